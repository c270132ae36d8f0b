#pragma once

// The installation report: one PDF of what a unit was set to and what it measured, for the
// installer to leave with the building's owner. Drawn with Qt's own PDF writer (QtGui, no
// widget): text stays text (searchable, copyable) and the level chart stays vector lines.

#include "Services/VisitHistory.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestova {

class ProductController;

struct ReportInput {
    QString title;
    QString dcSupply; // the chosen DC option, "" when the input offers none
    QString gain;     // the input's level range, "45-85 dB"
};

struct ReportSection {
    int id = 0;
    std::optional<int> level; // none: the section has no level setting
    QString levelRange;       // "100-120"
    std::optional<int> equalizer;
    QList<ReportInput> inputs;
};

struct ReportChannel {
    int section = 0;
    int slot = 0;
    QString input;
    QString label;
    int infreq = 0;  // kHz
    int outfreq = 0; // kHz
    int trim = 0;    // the installer's correction, dB
    std::optional<int> measured;
    int target = 0;
    QString grade; // from an installation check; empty when none was made
};

// The installation check made last in the session, as the report prints it; the grade of
// each channel goes into its ReportChannel.
struct ReportCheck {
    QString ruleSet; // the rule set's title
    double lossBest = 0, lossWorst = 0;
    QString overall; // "pass", "warn", "fail"
    QString band;    // spread and tilt, in the report's language
    QStringList warnings;
    QDateTime when;
};

struct ReportData {
    QString model, softVersion, broadcomVersion, hardVersion, serialNumber;
    QDateTime date; // local time of the visit
    QString country, countryName, planName;
    QList<ReportSection> sections;
    QList<ReportChannel> channels;
    std::optional<int> currentTemperature, highestTemperature;
    QString installer, site;
    // Changes since the previous visit (its date), when there was one.
    std::optional<QDateTime> previousVisit;
    QStringList changesSincePrevious;
    std::optional<ReportCheck> check;
};

// The report of the configuration the controllers hold after a full read, with `levels`
// measured for it.
ReportData collectReport(const ProductController &product, const QList<MeasuredLevel> &levels);

// A4, or Letter where the locale measures in US units.
QPageSize reportPageSize(const QLocale &locale = QLocale::system());

// The PDF's bytes. Needs a QGuiApplication. The tool's fonts are registered on first use.
QByteArray renderReport(const ReportData &report, const QPageSize &pageSize);

} // namespace kestova
