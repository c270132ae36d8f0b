// For a Qt built without accessibility (the Qt for Windows cross-built here: Debian 12's
// mingw-w64 headers lack the UI Automation interfaces Qt's Windows plug-in needs). QWidget then
// has no accessible name; the names the screens give are kept as a dynamic property instead,
// so that the screens compile unchanged. Force-included by the top-level CMakeLists.txt.
#pragma once

#ifdef __cplusplus
#include <QtGui/qtguiglobal.h>

#if !QT_CONFIG(accessibility)
#include <QtCore/qstring.h>
#include <QtCore/qvariant.h>
#define setAccessibleName(...) setProperty("accessibleName", QVariant(QString(__VA_ARGS__)))
#endif
#endif
