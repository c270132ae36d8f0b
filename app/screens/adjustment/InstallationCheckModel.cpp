/*
 * Takes the installation check from the unit to the window: run measures through a job, setSignal
 * grades the same levels again, and the static text methods turn a report into rows and sentences.
 * The last report, its session record and the chart's groups of that moment are function-local
 * statics, so model objects share them and they outlast the dialog. run fills the three together
 * once a check has succeeded, setSignal renews only the graded parts, and forget empties them.
 */
#include "screens/adjustment/InstallationCheckModel.h"

#include "Controllers/ChannelsController.h"
#include "jobs/InstallationCheckJob.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Services/USB_API.h"
#include "Services/functions.h"
#include "core/ControllerRegistry.h"
#include "core/OperationError.h"
#include "models/MainInfo.h"
#include "core/Figures.h"
#include "core/Wording.h"

namespace kestova {
namespace {

// Created empty on the first call and handed out by reference, so callers assign and reset it in
// place.
std::optional<InstallationReport> &last()
{
    static std::optional<InstallationReport> report;
    return report;
}

// Changes in step with last(): whatever replaces or resets one has to do the same to the other.
std::optional<InstallationCheckModel::SessionCheck> &session()
{
    static std::optional<InstallationCheckModel::SessionCheck> check;
    return check;
}

// The chart's groups when the last check ended: its marks hold only for those measurements.
QList<std::shared_ptr<BarGroup>> &checkedBars()
{
    static QList<std::shared_ptr<BarGroup>> bars;
    return bars;
}

} // namespace

// Empty until the unit's main information is there; storedLoss and run then neither look up nor
// store a loss.
QString InstallationCheckModel::unitSerial() const
{
    const auto info = m_session.mainInfo->mainInfo.value();
    return info ? info->serialNumber : QString();
}

QStringList InstallationCheckModel::ruleSets() const { return RuleSet::available(); }

QString InstallationCheckModel::defaultRuleSet() const
{
    return RuleSet::defaultFor(unitCountry());
}

std::optional<OutletLoss> InstallationCheckModel::storedLoss() const
{
    const QString s = unitSerial();
    return s.isEmpty() ? std::nullopt : OutletLoss::stored(s);
}

SignalChoices InstallationCheckModel::storedSignals() const { return SignalChoices::stored(unitSerial()); }

// The parameters are values because the coroutine goes on after its caller has returned, when
// references to the caller's objects could dangle.
QCoro::Task<InstallationReport> InstallationCheckModel::run(QString ruleSet, OutletLoss loss)
{
    const RuleSet rules = RuleSet::load(ruleSet);
    // Stored ahead of the measurement, so the losses entered are kept even if the check then
    // fails.
    if (const QString s = unitSerial(); !s.isEmpty())
        OutletLoss::store(s, loss);
    const SignalChoices choices = storedSignals();
    InstallationCheckJob job(m_session.link(), rules, loss, choices);
    const CheckResult result = co_await job.run();
    // Thrown before anything below is assigned: a failed check leaves the previous report and its
    // marks in place.
    if (!result.ok())
        throw OperationError(result.error);
    const InstallationReport &report = result.report;
    last() = report;
    session() = SessionCheck{rules, loss, report, unitSerial(), QDateTime::currentDateTime()};
    // Holding the shared pointers keeps these groups alive, so a later group cannot turn up at the
    // same address and pass for one of them in frequenciesGraded.
    checkedBars() = m_session.channels->channelBars.value();
    co_return report;
}

InstallationReport InstallationCheckModel::setSignal(const QString &ruleSet, const QString &label, const QString &type)
{
    const RuleSet rules = RuleSet::load(ruleSet);
    // The whole set is read, one entry changed and the set written back, so the other channels
    // keep their types.
    SignalChoices choices = storedSignals();
    choices.byChannel.insert(label, type);
    SignalChoices::store(unitSerial(), choices);
    // The choice has been handed to the store by now; without a check there are no levels to
    // grade.
    if (!last())
        return {};
    // The levels as measured, graded again: the type changes the window, not the level.
    QList<MeasuredChannel> measured;
    for (const ChannelGrade &g : last()->channels) {
        MeasuredChannel c = g.channel;
        c.signal = choices.byChannel.value(c.label);
        measured.append(c);
    }
    // Uses the losses of the last report and not those in the dialog's boxes, which may have
    // changed since the measurement.
    InstallationReport report = gradeInstallation(rules, measured, last()->loss);
    // The warnings come from the check itself and are carried over unchanged.
    report.warnings = last()->warnings;
    last() = report;
    // The losses, serial and time stay as they are: they describe the measurement, which was not
    // repeated.
    if (session()) {
        session()->rules = rules;
        session()->report = report;
    }
    return report;
}

const std::optional<InstallationReport> &InstallationCheckModel::lastReport() { return last(); }

const std::optional<InstallationCheckModel::SessionCheck> &InstallationCheckModel::sessionCheck() { return session(); }

QSet<int> InstallationCheckModel::frequenciesGraded(Grade grade)
{
    QSet<int> out;
    auto *channels = ControllerRegistry::find<ChannelsController>();
    // Compares pointers and not levels: newly built groups count as different even with equal
    // values. Before a check both lists can be empty and so equal; last() then holds nothing and
    // the result is still empty.
    if (!channels || channels->channelBars.value() != checkedBars())
        return out; // measured again (a trim, a read, another unit) since
    if (last())
        for (const ChannelGrade &g : last()->channels)
            if (g.grade == grade)
                out.insert(g.channel.freqKhz);
    return out;
}

QSet<int> InstallationCheckModel::failingFrequencies() { return frequenciesGraded(Grade::Fail); }

QSet<int> InstallationCheckModel::warningFrequencies() { return frequenciesGraded(Grade::Warn); }

void InstallationCheckModel::forget()
{
    last().reset();
    session().reset();
    checkedBars().clear();
}

QList<InstallationCheckModel::Row> InstallationCheckModel::rows(const InstallationReport &report)
{
    QList<Row> out;
    for (const ChannelGrade &g : report.channels) {
        Row row;
        // Passed on as it is, since setSignal needs it as the key; only the channel text falls
        // back to the frequency when the label is empty.
        row.label = g.channel.label;
        row.signal = g.signal;
        row.channel = g.channel.label.isEmpty() ? figures::frequency(g.channel.freqKhz) : g.channel.label;
        row.output = figures::db(g.channel.level);
        row.atBest = figures::db(g.atBest);
        row.atWorst = figures::db(g.atWorst);
        row.grade = g.grade;
        row.why = worded(g.reasons, Wording::Translated).join(QStringLiteral("; "));
        out.append(row);
    }
    return out;
}

QString InstallationCheckModel::gradeText(Grade grade)
{
    // Without a default branch, a compiler that checks enum switches can report a grade added
    // later. The return after it covers a value outside the enum.
    switch (grade) {
    case Grade::Pass:
        return tr("pass");
    case Grade::Warn:
        return tr("warn");
    case Grade::Fail:
        return tr("fail");
    }
    return {};
}

QString InstallationCheckModel::unitCountry() const
{
    const auto info = m_session.mainInfo->mainInfo.value();
    return info ? info->country.value() : QString();
}

QStringList InstallationCheckModel::warningTexts(const InstallationReport &report)
{
    return worded(report.warnings, Wording::Translated);
}

QString InstallationCheckModel::bandText(const InstallationReport &report, const RuleSet &rules)
{
    // Only a tilt above zero gets a plus in front: 2 does, while 0 and -2 stay as figures::db
    // writes them.
    const QString tilt = (report.tilt > 0 ? QStringLiteral("+") : QString()) + figures::db(report.tilt);
    return tr("Spread %1 dB (at most %2): %3 · tilt %4 dB")
        .arg(figures::db(report.spread), figures::db(rules.bandSpanMaxDb), gradeText(report.spreadGrade), tilt);
}

QString InstallationCheckModel::notesText(const RuleSet &rules)
{
    const QStringList own = worded(rules.ownFigures(), Wording::Translated);
    const QString meter = tr("A unit measures levels only: MER, C/N and BER need a meter at the outlet.");
    // With no own figures the longer sentence would list nothing, so the meter note stands alone.
    if (own.isEmpty())
        return meter;
    //: %1 lists the figures the rule set marks as the tool's own choice; %2 says what a unit cannot measure.
    return tr("The tool's own figures, no published source: %1. %2").arg(own.join(QStringLiteral("; ")), meter);
}

} // namespace kestova
