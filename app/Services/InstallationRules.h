#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestova {

// A rule set for the levels at the outlets (assets/rules/NAME.json): the window of levels for
// each kind of signal and the limits between channels. Grading is a pure function of a rule
// set, the measured levels and the cable network's losses.
struct SignalWindow {
    QString name; // "DVB-T 64-QAM"
    double min = 0, max = 0;             // outside: fail
    double warnBelow = 0, warnAbove = 0; // inside the window but beyond these: warn
};

struct RuleSet {
    QString name;  // file name without ".json"
    QString title;
    bool summary = false;
    bool fallback = false; // the default where no rule set names the country
    QStringList countries;
    SignalWindow window;   // the kind of signal graded
    double adjacentMaxDb = 3;
    double bandSpanMaxDb = 12;

    // Throws OperationError naming the file and what is wrong.
    static RuleSet fromJson(const QByteArray &text, const QString &name);
    static RuleSet load(const QString &name); // assets/rules/NAME.json; NAME is a plain name
    static QStringList available();           // the names in assets/rules, sorted
    // The rule set that names `country`, else the fallback.
    static QString defaultFor(const QString &country);
};

// The cable network's loss from the unit to its best and its worst outlet, dB.
struct OutletLoss {
    double best = 0;
    double worst = 0;
    // "BEST:WORST", e.g. "8:21.5"; none for anything else (negative, best above worst).
    static std::optional<OutletLoss> parse(const QString &text);
    QString toString() const;
    // Remembered per unit serial number in the preferences.
    static std::optional<OutletLoss> stored(const QString &serial);
    static void store(const QString &serial, const OutletLoss &loss);
};

enum class Grade { Pass, Warn, Fail };
QString gradeName(Grade g); // "pass", "warn", "fail"

struct MeasuredChannel {
    QString label;
    int freqKhz = 0;
    int bandwidthKhz = 0;
    int section = 0;
    double level = 0; // at the unit's output, dBuV
};

struct ChannelGrade {
    MeasuredChannel channel;
    double atBest = 0;  // level at the best outlet
    double atWorst = 0; // at the worst
    Grade grade = Grade::Pass;
    QStringList reasons;
};

struct InstallationReport {
    QList<ChannelGrade> channels; // by frequency
    double spread = 0;            // highest less lowest level, dB
    Grade spreadGrade = Grade::Pass;
    double tilt = 0;              // highest-frequency channel less the lowest, dB
    QStringList warnings;         // added by the caller (mobile bands, LTE filter)
    Grade overall() const;
};

InstallationReport gradeInstallation(const RuleSet &rules, QList<MeasuredChannel> channels, const OutletLoss &loss);

} // namespace kestova
