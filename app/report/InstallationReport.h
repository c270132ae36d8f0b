#pragma once

// The installation report: one PDF of what a unit was set to and what it measured, for the
// installer to leave with the building's owner. Drawn with Qt's own PDF writer (QtGui, no
// widget): text stays text (searchable, copyable) and the level chart stays vector lines.

#include "jobs/ReportData.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kestova {

// A shipped rule set's title in the language of the run; another's as its file writes it.
QString ruleSetTitle(const QString &title);

// A4, or Letter where the locale measures in US units.
QPageSize reportPageSize(const QLocale &locale = QLocale::system());

// The PDF's bytes. Needs a QGuiApplication. The tool's fonts are registered on first use.
QByteArray renderReport(const ReportData &report, const QPageSize &pageSize);

} // namespace kestova
