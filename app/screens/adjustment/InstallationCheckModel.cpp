#include "screens/adjustment/InstallationCheckModel.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/InstallationCheck.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Services/USB_API.h"
#include "Services/functions.h"
#include "core/ControllerRegistry.h"
#include "models/MainInfo.h"
#include "core/Figures.h"

#include <QRegularExpression>
#include <cmath>

namespace kestova {
namespace {

std::optional<InstallationReport> &last()
{
    static std::optional<InstallationReport> report;
    return report;
}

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

QString dbText(double v) { return figures::db(v); }

// The check's reasons and warnings as the core writes them (English: logs, the CLI and the
// tests read them); shown in the window's language with the figures in its locale.
constexpr const char *checkTexts[] = {
    //: Why a channel fails: its level (dBµV) at the worst outlet, below the rule set's minimum.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "%1 dBuV at the worst outlet, below %2"),
    //: Why a channel is a warning: its level (dBµV) at the worst outlet, below the rule set's comfortable level.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "%1 dBuV at the worst outlet, less than %2"),
    //: Why a channel fails: its level (dBµV) at the best outlet, above the rule set's maximum.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "%1 dBuV at the best outlet, above %2"),
    //: Why a channel is a warning: its level (dBµV) at the best outlet, above the rule set's comfortable level.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "%1 dBuV at the best outlet, more than %2"),
    //: %1: level difference in dB, %2: the neighbouring channel's name, %3: the largest difference allowed (dB).
    QT_TRANSLATE_NOOP("InstallationCheckModel", "%1 dB from its neighbour %2, more than %3"),
    //: %1: channel name, %2: its frequency, %3: the mobile band ("LTE 800"), %4: country code.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "%1 (%2 MHz) lies in the %3 mobile band in %4"),
    //: %1: section number, %2: channel name, %3: the mobile band ("LTE 800").
    QT_TRANSLATE_NOOP("InstallationCheckModel", "Section %1: the LTE filter stays off while %2 lies in the %3 mobile band"),
    //: %1: a signal type with no published level window, %2: the type whose window it is graded against.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "no published window for %1: graded as %2"),
    //: %1: the signal type set for the channel, %2: the rule set's default type used instead.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "%1 has no window in this rule set: graded as %2"),
    // The rule set's own figures (no published source).
    //: %1: dB; a warning when a level is less than this inside the window's ends.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "warn %1 dB inside each window"),
    //: %1: dB; a warning when a level is less than this above the window's minimum.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "warn %1 dB above each minimum"),
    //: %1: dB; a warning when a level is less than this below the window's maximum.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "warn %1 dB below each maximum"),
    //: %1: largest difference between neighbouring channels, %2: over all channels (dB).
    QT_TRANSLATE_NOOP("InstallationCheckModel", "neighbours within %1 dB, all channels within %2 dB"),
    //: %1: a signal type, %2: the signal type whose window it borrows.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "%1 graded as %2"),
    //: %1: a signal type whose window is the tool's own choice.
    QT_TRANSLATE_NOOP("InstallationCheckModel", "the window of %1"),
};

// A figure the core wrote ("12.5", "-3", "474 MHz") in the locale, with as many decimals.
QString localFigure(const QString &part)
{
    static const QRegularExpression figure(QStringLiteral("^(-?\\d+)(?:\\.(\\d+))?( MHz)?$"));
    const QRegularExpressionMatch m = figure.match(part);
    if (!m.hasMatch())
        return part;
    const double v = (m.captured(1) + QLatin1Char('.') + (m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2))).toDouble();
    return figures::decimal(v, int(m.captured(2).size())) + m.captured(3);
}

QString unitSerial()
{
    const auto info = MainInfoController::to().mainInfo.value();
    return info ? info->serialNumber : QString();
}

} // namespace

QStringList InstallationCheckModel::ruleSets() const { return RuleSet::available(); }

QString InstallationCheckModel::defaultRuleSet() const
{
    const auto info = MainInfoController::to().mainInfo.value();
    return RuleSet::defaultFor(info ? info->country.value() : QString());
}

std::optional<OutletLoss> InstallationCheckModel::storedLoss() const
{
    const QString s = unitSerial();
    return s.isEmpty() ? std::nullopt : OutletLoss::stored(s);
}

SignalChoices InstallationCheckModel::storedSignals() const { return SignalChoices::stored(unitSerial()); }

QCoro::Task<InstallationReport> InstallationCheckModel::run(QString ruleSet, OutletLoss loss)
{
    const RuleSet rules = RuleSet::load(ruleSet);
    if (const QString s = unitSerial(); !s.isEmpty())
        OutletLoss::store(s, loss);
    const SignalChoices choices = storedSignals();
    InstallationReport report = co_await installationCheck::run(*ProductController::to().usbApi, rules, loss, choices);
    last() = report;
    session() = SessionCheck{rules, loss, report, unitSerial(), QDateTime::currentDateTime()};
    checkedBars() = ChannelsController::to().channelBars.value();
    co_return report;
}

InstallationReport InstallationCheckModel::setSignal(const QString &ruleSet, const QString &label, const QString &type)
{
    const RuleSet rules = RuleSet::load(ruleSet);
    SignalChoices choices = storedSignals();
    choices.byChannel.insert(label, type);
    SignalChoices::store(unitSerial(), choices);
    if (!last())
        return {};
    // The levels as measured, graded again: the type changes the window, not the level.
    QList<MeasuredChannel> measured;
    for (const ChannelGrade &g : last()->channels) {
        MeasuredChannel c = g.channel;
        c.signal = choices.byChannel.value(c.label);
        measured.append(c);
    }
    InstallationReport report = gradeInstallation(rules, measured, last()->loss);
    report.warnings = last()->warnings;
    last() = report;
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
        row.label = g.channel.label;
        row.signal = g.signal;
        row.channel = g.channel.label.isEmpty() ? QStringLiteral("%1 MHz").arg(figures::megahertz(g.channel.freqKhz)) : g.channel.label;
        row.output = dbText(g.channel.level);
        row.atBest = dbText(g.atBest);
        row.atWorst = dbText(g.atWorst);
        row.grade = g.grade;
        QStringList why;
        for (const QString &reason : g.reasons)
            why.append(checkText(reason));
        row.why = why.join(QStringLiteral("; "));
        out.append(row);
    }
    return out;
}

QString InstallationCheckModel::gradeText(Grade grade)
{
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

QString InstallationCheckModel::checkText(const QString &english)
{
    for (const char *source : checkTexts) {
        // The source as a pattern: its placeholders match what the core put there.
        const QStringList pieces = QString::fromUtf8(source).split(QRegularExpression(QStringLiteral("%\\d")));
        QString pattern = QStringLiteral("^");
        for (int i = 0; i < pieces.size(); ++i)
            pattern += (i ? QStringLiteral("(.+?)") : QString()) + QRegularExpression::escape(pieces[i]);
        const QRegularExpressionMatch m = QRegularExpression(pattern + QLatin1Char('$')).match(english);
        if (!m.hasMatch())
            continue;
        QString text = QCoreApplication::translate("InstallationCheckModel", source);
        QStringList args;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            args.append(localFigure(m.captured(i)));
        switch (args.size()) {
        case 1: return text.arg(args[0]);
        case 2: return text.arg(args[0], args[1]);
        case 3: return text.arg(args[0], args[1], args[2]);
        case 4: return text.arg(args[0], args[1], args[2], args[3]);
        default: return english;
        }
    }
    return english;
}

QString InstallationCheckModel::bandText(const InstallationReport &report, const RuleSet &rules)
{
    const QString tilt = (report.tilt > 0 ? QStringLiteral("+") : QString()) + dbText(report.tilt);
    return tr("Spread %1 dB (at most %2): %3 · tilt %4 dB")
        .arg(dbText(report.spread), dbText(rules.bandSpanMaxDb), gradeText(report.spreadGrade), tilt);
}

} // namespace kestova

namespace kestova {

QString InstallationCheckModel::notesText(const RuleSet &rules)
{
    QStringList own;
    for (const QString &line : rules.ownFigures())
        own.append(checkText(line));
    const QString meter = tr("A unit measures levels only: MER, C/N and BER need a meter at the outlet.");
    if (own.isEmpty())
        return meter;
    //: %1 lists the figures the rule set marks as the tool's own choice; %2 says what a unit cannot measure.
    return tr("The tool's own figures, no published source: %1. %2").arg(own.join(QStringLiteral("; ")), meter);
}

} // namespace kestova
