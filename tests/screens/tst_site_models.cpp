// The adjustment tab's site models without widgets, over the virtual CA-3432 at its site:
// "Level channels" (progress, the result rows, the chart measured again, how a run ends) and
// the installation check (rule set by country, losses per unit, grades and the chart's marks).
#include "screens/adjustment/InstallationCheckModel.h"
#include "screens/adjustment/LevelTrimModel.h"

#include "support/UnitFixture.h"

#include "Services/functions.h"
#include "models/Channel.h"
#include "models/MainInfo.h"

#include <QTest>
#include <algorithm>

using namespace kestova;
using namespace kestova::testing;

namespace {

const QString sited = QStringLiteral("sites/CA-3432");

TrimOptions quickTrim()
{
    TrimOptions o;
    o.settleMs = 0;
    return o;
}

} // namespace

class TestSiteModels : public QObject {
    Q_OBJECT

private slots:
    void levelChannels()
    {
        UnitFixture fx(sited);
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        QVERIFY(blockingWait(fx.channels().generateAllChannelBars(fx.api)));
        LevelTrimModel model;
        model.setOptions(quickTrim());
        QStringList progress;
        model.onProgress = [&](const TrimProgress &p) {
            QVERIFY(model.running());
            progress.append(LevelTrimModel::progressText(&p, model.tolerance()));
        };

        const TrimResult r = blockingWait(model.run());
        QVERIFY(!model.running());
        QCOMPARE(int(r.outcome), int(TrimResult::Outcome::Done));
        QVERIFY(r.rounds >= 1 && r.rounds <= 4);
        QCOMPARE(progress.size(), r.rounds + 1);
        QVERIFY2(progress.first().startsWith(QStringLiteral("Measured: ")), qPrintable(progress.first()));
        QVERIFY2(progress.last().startsWith(QStringLiteral("Round %1 of 4: ").arg(r.rounds)), qPrintable(progress.last()));
        QVERIFY(progress.last().endsWith(QStringLiteral("channels within 1 dB")));

        // One row per channel; every channel reached its aim or is marked at its limit.
        const auto rows = LevelTrimModel::rows(r);
        QCOMPARE(rows.size(), r.rows.size());
        QCOMPARE(rows.size(), fx.channels().channelBars.value().size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].channel, r.rows[i].label);
            QCOMPARE(rows[i].trimAfter, QString::number(r.rows[i].channel->adjustlvl.value()));
            QVERIFY2(rows[i].within || rows[i].atLimit, qPrintable(rows[i].channel));
        }
        QVERIFY(std::any_of(rows.begin(), rows.end(), [](const auto &x) { return x.trimAfter != x.trimBefore; }));

        // The chart was measured again: each channel's bar at its last measured level.
        for (const auto &g : fx.channels().channelBars.value()) {
            const auto row = std::find_if(r.rows.begin(), r.rows.end(), [&](const TrimRow &t) { return t.channel == g->channel; });
            QVERIFY(row != r.rows.end());
            QVERIFY(row->measuredAfter);
            QVERIFY2(std::abs(g->measured - *row->measuredAfter) <= 1, qPrintable(row->label));
        }
        QVERIFY(LevelTrimModel::summary(r, 1.0).endsWith(QStringLiteral("channels within 1 dB after %1 round(s).").arg(r.rounds)));
    }

    // Every ending says what the unit holds; the chart stays as it was where nothing was written.
    void levelChannelsEndings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("summary");
        QTest::newRow("cancel at the first measurement")
            << "cancel" << int(TrimResult::Outcome::Cancelled) << "Cancelled. Nothing was written; the unit keeps its trims.";
        QTest::newRow("unit pulled") << "pull" << int(TrimResult::Outcome::Failed) << "Device not found. Nothing was written.";
        QTest::newRow("changes not sent")
            << "unsent" << int(TrimResult::Outcome::Failed)
            << "The configuration has changes not sent to the unit; send them first. Nothing was written.";
    }
    void levelChannelsEndings()
    {
        QFETCH(QString, how);
        QFETCH(int, outcome);
        QFETCH(QString, summary);
        UnitFixture fx(sited);
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        QVERIFY(blockingWait(fx.channels().generateAllChannelBars(fx.api)));
        QList<double> chartBefore;
        for (const auto &g : fx.channels().channelBars.value())
            chartBefore.append(g->measured);
        LevelTrimModel model;
        model.setOptions(quickTrim());
        if (how == QLatin1String("cancel"))
            model.onProgress = [&](const TrimProgress &) { model.cancel(); };
        else if (how == QLatin1String("pull"))
            fx.unplug();
        else
            fx.product->configChanged = true;

        const TrimResult r = blockingWait(model.run());
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(LevelTrimModel::summary(r, 1.0), summary);
        QVERIFY(!model.running());
        QList<double> chartAfter;
        for (const auto &g : fx.channels().channelBars.value())
            chartAfter.append(g->measured);
        QCOMPARE(chartAfter, chartBefore);
        for (const auto &row : LevelTrimModel::rows(r))
            QCOMPARE(row.trimAfter, row.trimBefore);
    }

    void installationCheck()
    {
        UnitFixture fx(sited);
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        InstallationCheckModel::forget();
        InstallationCheckModel model;
        QVERIFY(model.ruleSets().contains(model.defaultRuleSet()));
        QCOMPARE(model.defaultRuleSet(), RuleSet::defaultFor(fx.mainInfo().mainInfo.value()->country.value()));
        QVERIFY(!model.storedLoss());
        QVERIFY(InstallationCheckModel::failingFrequencies().isEmpty());

        // Losses high enough that the weakest channels fail at the worst outlet.
        const OutletLoss loss{10, 55};
        const InstallationReport report = blockingWait(model.run(model.defaultRuleSet(), loss));
        QCOMPARE(InstallationCheckModel().storedLoss()->toString(), loss.toString());

        const auto rows = InstallationCheckModel::rows(report);
        QCOMPARE(rows.size(), report.channels.size());
        QSet<int> failing;
        for (int i = 0; i < rows.size(); ++i) {
            const ChannelGrade &g = report.channels[i];
            QCOMPARE(rows[i].grade, g.grade);
            QCOMPARE(rows[i].atWorst.toDouble(), g.channel.level - 55);
            QCOMPARE(rows[i].why.isEmpty(), g.grade == Grade::Pass);
            if (g.grade == Grade::Fail)
                failing.insert(g.channel.freqKhz);
        }
        QVERIFY(!failing.isEmpty());
        QCOMPARE(InstallationCheckModel::failingFrequencies(), failing);
        QVERIFY(InstallationCheckModel::bandText(report, RuleSet::load(model.defaultRuleSet())).startsWith(QStringLiteral("Spread ")));

        // A rule file that does not exist is refused before anything is measured.
        bool refused = false;
        try {
            blockingWait(model.run(QStringLiteral("no-such-rules"), loss));
        } catch (const std::exception &) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(InstallationCheckModel::failingFrequencies(), failing);
    }
};

QTEST_GUILESS_MAIN(TestSiteModels)
#include "tst_site_models.moc"
