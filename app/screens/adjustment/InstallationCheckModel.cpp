#include "screens/adjustment/InstallationCheckModel.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/InstallationCheck.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Services/USB_API.h"
#include "Services/functions.h"
#include "core/ControllerRegistry.h"
#include "models/MainInfo.h"

#include <cmath>

namespace kestova {
namespace {

std::optional<InstallationReport> &last()
{
    static std::optional<InstallationReport> report;
    return report;
}

// The chart's groups when the last check ended: its marks hold only for those measurements.
QList<std::shared_ptr<BarGroup>> &checkedBars()
{
    static QList<std::shared_ptr<BarGroup>> bars;
    return bars;
}

QString dbText(double v)
{
    return QString::number(v, 'f', std::abs(v - std::round(v)) < 1e-9 ? 0 : 1);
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

QCoro::Task<InstallationReport> InstallationCheckModel::run(QString ruleSet, OutletLoss loss)
{
    const RuleSet rules = RuleSet::load(ruleSet);
    if (const QString s = unitSerial(); !s.isEmpty())
        OutletLoss::store(s, loss);
    InstallationReport report = co_await installationCheck::run(*ProductController::to().usbApi, rules, loss);
    last() = report;
    checkedBars() = ChannelsController::to().channelBars.value();
    co_return report;
}

const std::optional<InstallationReport> &InstallationCheckModel::lastReport() { return last(); }

QSet<int> InstallationCheckModel::failingFrequencies()
{
    QSet<int> out;
    auto *channels = ControllerRegistry::find<ChannelsController>();
    if (!channels || channels->channelBars.value() != checkedBars())
        return out; // measured again (a trim, a read, another unit) since
    if (last())
        for (const ChannelGrade &g : last()->channels)
            if (g.grade == Grade::Fail)
                out.insert(g.channel.freqKhz);
    return out;
}

void InstallationCheckModel::forget()
{
    last().reset();
    checkedBars().clear();
}

QList<InstallationCheckModel::Row> InstallationCheckModel::rows(const InstallationReport &report)
{
    QList<Row> out;
    for (const ChannelGrade &g : report.channels) {
        Row row;
        row.channel = g.channel.label.isEmpty() ? QStringLiteral("%1 MHz").arg(g.channel.freqKhz / 1000.0) : g.channel.label;
        row.output = dbText(g.channel.level);
        row.atBest = dbText(g.atBest);
        row.atWorst = dbText(g.atWorst);
        row.grade = g.grade;
        row.why = g.reasons.join(QStringLiteral("; "));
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

QString InstallationCheckModel::bandText(const InstallationReport &report, const RuleSet &rules)
{
    const QString tilt = (report.tilt > 0 ? QStringLiteral("+") : QString()) + dbText(report.tilt);
    return tr("Spread %1 dB (at most %2): %3 · tilt %4 dB")
        .arg(dbText(report.spread), dbText(rules.bandSpanMaxDb), gradeText(report.spreadGrade), tilt);
}

} // namespace kestova
