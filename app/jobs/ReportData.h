#pragma once

// What the installation report says: the unit's identity, configuration, measured levels,
// the visit's people and place, the changes since the last visit and the installation check.
// Gathered once by the report job; the report library (QtGui) draws it.

#include "Services/InstallationRules.h"
#include "Services/VisitHistory.h"

#include <QDateTime>
#include <QList>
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
    QString grade;  // from an installation check; empty when none was made
    QString signal; // the signal type it was graded as
};

// What the report says of the installation check under the channel table.
struct ReportCheck {
    QString ruleSet;        // "EN 60728-1 outlet levels (summary)"
    QStringList ownFigures; // the rule set's figures with no published source, worded
    // The window's last check of the session, as the installer ran it: the losses it was
    // graded with, how it came out and when. None for a check the caller grades itself.
    struct Session {
        OutletLoss loss;
        QString overall;      // "pass", "warn", "fail"
        QString band;         // spread and tilt, in the report's language
        QStringList warnings; // in the report's language
        QDateTime when;
    };
    std::optional<Session> session;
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
    std::optional<ReportCheck> check; // none: no check was made
};

// The report of the configuration the controllers hold after a full read, with `levels`
// measured for it.
ReportData collectReport(const ProductController &product, const QList<MeasuredLevel> &levels);

// The grades and signal types of an installation check onto the report's channels (matched
// by section and output frequency), and the check's notes.
// The rule set's notes are worded in `wording`: the report's language for the installer.
void addCheck(ReportData &report, const InstallationReport &check, const RuleSet &rules,
              Wording wording = Wording::Translated);

} // namespace kestova
