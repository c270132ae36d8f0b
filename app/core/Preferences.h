#pragma once

#include <QString>
#include <QVariant>

namespace kestova {

// The one stored preference store ("lastCountry"): QSettings of organisation and
// application "Kestova", or an INI file named by tests.
namespace preferences {
QString text(const QString &key);
void setText(const QString &key, const QString &value);
void useFile(const QString &iniPath); // empty: back to the user's settings
} // namespace preferences

} // namespace kestova
