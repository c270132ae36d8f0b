#pragma once

#include "Services/InstallationRules.h"
#include "jobs/SiteSession.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestova {

// The installation check on the adjustment tab: the rule sets to choose from (by default the
// unit's country's), the outlet losses remembered per unit serial, the graded channels as rows
// and the channels the chart marks as failing.
class InstallationCheckModel {
    Q_DECLARE_TR_FUNCTIONS(InstallationCheckModel)

public:
    explicit InstallationCheckModel(SiteSession session) : m_session(session) {}

    struct Row {
        QString channel;
        QString label;     // the channel's label, which its signal type is remembered by
        QString signal;    // the type it was graded as
        QString output;    // dBuV at the unit
        QString atBest;    // at the best outlet
        QString atWorst;   // at the worst
        Grade grade = Grade::Pass;
        QString why;
    };

    QStringList ruleSets() const;
    // The rule set of the unit's country, else the fallback.
    QString defaultRuleSet() const;
    // The losses remembered for the attached unit; none when none were given for it.
    std::optional<OutletLoss> storedLoss() const;

    // The signal types the installer set for the attached unit's channels.
    SignalChoices storedSignals() const;

    // Measures and grades, each channel by its remembered type; remembers `loss` for the
    // unit. Throws the transport's failure and a rule file's fault.
    QCoro::Task<InstallationReport> run(QString ruleSet, OutletLoss loss);
    // The installer's type for a channel: remembered for the unit, and the last report
    // graded again with it at once (no new measurement). Throws a rule file's fault.
    InstallationReport setSignal(const QString &ruleSet, const QString &label, const QString &type);

    // The last report of this window (none before a check), and the outfreqs (kHz) of its
    // failing channels, which the chart marks while it shows the levels that were checked.
    static const std::optional<InstallationReport> &lastReport();
    // The check made last in this window with what it was graded against, for the
    // installation report.
    struct SessionCheck {
        RuleSet rules;
        OutletLoss loss;
        InstallationReport report;
        QString serial; // the unit's
        QDateTime when;
    };
    static const std::optional<SessionCheck> &sessionCheck();
    static QSet<int> failingFrequencies();
    // The same for the channels graded "warn", which the chart marks in amber.
    static QSet<int> warningFrequencies();
    static void forget();

    static QList<Row> rows(const InstallationReport &report);
    // "pass", "warn", "fail" as the window writes them.
    static QString gradeText(Grade grade);
    // The check's warnings (mobile bands, the LTE filter) in the window's language.
    // The unit's country code, empty before a read.
    QString unitCountry() const;
    static QStringList warningTexts(const InstallationReport &report);
    // The band: "Spread 6 dB (at most 12): pass · tilt +2 dB".
    static QString bandText(const InstallationReport &report, const RuleSet &rules);
    // Under the table: the rule set's own figures and what a unit cannot measure.
    static QString notesText(const RuleSet &rules);

private:
    static QSet<int> frequenciesGraded(Grade grade);
    QString unitSerial() const;

    const SiteSession m_session;
};

} // namespace kestova
