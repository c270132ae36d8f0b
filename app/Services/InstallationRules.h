#pragma once

#include "core/Wording.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestova {

// A rule set for the levels at the outlets (assets/rules/NAME.json): a window of levels per
// signal type (system, modulation and code rate) and the limits between channels, every
// figure with the document it comes from. Grading is a pure function of a rule set, the
// measured levels with the type each channel carries, and the cable network's losses.
struct RuleSource {
    QString id;     // the key in the file's "sources"; "own" is the tool's own choice
    QString title;
    QString issuer;
    QString date;
    QString read;   // where it was read, or that it was taken as cited
};

struct SignalWindow {
    QString name; // "DVB-T 64-QAM 2/3"
    double min = 0, max = 0;             // outside: fail
    double warnBelow = 0, warnAbove = 0; // inside the window but beyond these: warn
    QString minSource, maxSource;        // source ids
    // A type with no published figure is graded against another type's window: its name,
    // and why (the rule file's note).
    QString gradeAs;
    QString gradeAsNote;
};

struct RuleSet {
    QString name;  // file name without ".json"
    QString title;
    bool summary = false;
    bool fallback = false; // the default where no rule set names the country
    QStringList countries;
    QList<SignalWindow> windows; // in the file's order; stand-ins carry the window they borrow
    QString defaultSignal;       // the type a channel carries unless the installer says otherwise
    QString defaultSignalSource;
    double warnBelowDb = 0, warnAboveDb = 0; // margins inside each window
    QString warnBelowSource, warnAboveSource;
    double adjacentMaxDb = 3;
    double bandSpanMaxDb = 12;
    QString limitsSource;
    QMap<QString, RuleSource> sources;

    // The window of a type (case as written or not); the default type's for an unknown one.
    const SignalWindow &window(const QString &signal = {}) const;
    bool hasSignal(const QString &signal) const;
    QStringList signalNames() const;
    // The type as the file spells it, or empty when the rule set has no such type.
    QString signalName(const QString &anyCase) const;
    bool isOwn(const QString &sourceId) const { return sourceId == QLatin1String("own"); }
    // The tool's own figures of this rule set, one short sentence each ("warn 3 dB inside
    // each window", "neighbours within 3 dB, ...", a stand-in's window), for the check and the
    // report. (A default type of the tool's choosing is marked in the file only.)
    QList<Sentence> ownFigures() const;

    // Throws OperationError naming the file and what is wrong.
    static RuleSet fromJson(const QByteArray &text, const QString &name);
    static RuleSet load(const QString &name); // assets/rules/NAME.json; NAME is a plain name
    static QStringList available();           // the names in assets/rules, sorted
    // The rule set that names `country`, else the fallback.
    static QString defaultFor(const QString &country);
};

// The signal type the installer set per channel (by label), remembered per unit serial in
// the preferences beside the outlet losses.
struct SignalChoices {
    QMap<QString, QString> byChannel; // label -> type name
    static SignalChoices stored(const QString &serial);
    static void store(const QString &serial, const SignalChoices &choices);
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
    QString signal;   // the type it carries; empty: the rule set's default
};

struct ChannelGrade {
    MeasuredChannel channel;
    double atBest = 0;  // level at the best outlet
    double atWorst = 0; // at the worst
    Grade grade = Grade::Pass;
    QList<Sentence> reasons;
    QString signal;  // the type graded
    QString window;  // the window it was graded against (differs for a stand-in)
};

struct InstallationReport {
    QList<ChannelGrade> channels; // by frequency
    double spread = 0;            // highest less lowest level, dB
    Grade spreadGrade = Grade::Pass;
    double tilt = 0;              // highest-frequency channel less the lowest, dB
    QList<Sentence> warnings;     // added by the caller (mobile bands, LTE filter)
    OutletLoss loss;              // the losses graded with
    Grade overall() const;
};

InstallationReport gradeInstallation(const RuleSet &rules, QList<MeasuredChannel> channels, const OutletLoss &loss);

} // namespace kestova
