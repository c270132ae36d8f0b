// The adjustment tab's site models without widgets, over the virtual CA-3432 at its site:
// "Level channels" (progress, the result rows, the chart measured again, how a run ends), the
// installation check (rule set by country, losses per unit, grades and the chart's marks) and
// "Find channels" (the channels on air, the selection offered, the mobile-band marks).
#include "screens/adjustment/InstallationCheckModel.h"
#include "screens/adjustment/LevelTrimModel.h"
#include "screens/configuration/ChannelScanModel.h"
#include "screens/home/SendFlow.h"
#include "jobs/InstallationRecord.h"

#include "support/UnitFixture.h"

#include "Languages.h"

#include "Services/functions.h"
#include "models/Channel.h"
#include "models/Input.h"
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
        LevelTrimModel model(SiteSession::registered());
        model.setOptions(quickTrim());
        QStringList progress;
        model.onProgress = [&](const jobs::Progress &p) {
            QVERIFY(model.running());
            progress.append(LevelTrimModel::progressText(&p));
        };

        const TrimResult r = blockingWait(model.run());
        QVERIFY(!model.running());
        QCOMPARE(int(r.outcome), int(jobs::Outcome::Done));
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

        // The trims written are what the unit holds: nothing left to send, and the run is a visit.
        QVERIFY(!fx.product->configChanged());
        QCOMPARE(SendFlow().changesToSend(), QStringList());
        const auto visit = VisitHistory().latest(currentVisit(*fx.product, QString()).serial);
        QVERIFY(visit);
        QCOMPARE(visit->event, QStringLiteral("levelling"));
        QVERIFY(visit->result.isEmpty());
        QCOMPARE(visit->levels.size(), r.rows.size());
    }

    // Every ending says what the unit holds; the chart stays as it was where nothing was written.
    void levelChannelsEndings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("summary");
        QTest::newRow("cancel at the first measurement")
            << "cancel" << int(jobs::Outcome::Cancelled) << "Cancelled. Nothing was written; the unit keeps its trims.";
        QTest::newRow("unit pulled") << "pull" << int(jobs::Outcome::Failed) << "Device not found. Nothing was written.";
        QTest::newRow("changes not sent")
            << "unsent" << int(jobs::Outcome::Failed)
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
        LevelTrimModel model(SiteSession::registered());
        model.setOptions(quickTrim());
        if (how == QLatin1String("cancel"))
            model.onProgress = [&](const jobs::Progress &) { model.cancel(); };
        else if (how == QLatin1String("pull"))
            fx.unplug();
        else
            fx.product->markChanged();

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
        InstallationCheckModel model(SiteSession::registered());
        QVERIFY(model.ruleSets().contains(model.defaultRuleSet()));
        QCOMPARE(model.defaultRuleSet(), RuleSet::defaultFor(fx.mainInfo().mainInfo.value()->country.value()));
        QVERIFY(!model.storedLoss());
        QVERIFY(InstallationCheckModel::failingFrequencies().isEmpty());

        // Losses high enough that the weakest channels fail at the worst outlet.
        const OutletLoss loss{10, 55};
        const InstallationReport report = blockingWait(model.run(model.defaultRuleSet(), loss));
        QCOMPARE(InstallationCheckModel(SiteSession::registered()).storedLoss()->toString(), loss.toString());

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

        // Each channel carries the rule set's default type until the installer sets another:
        // remembered for the unit, and the measured levels graded again at once.
        QCOMPARE(rows[0].signal, RuleSet::load(model.defaultRuleSet()).defaultSignal);
        const QString label = rows[0].label;
        const InstallationReport strict = model.setSignal(model.defaultRuleSet(), label, QStringLiteral("DVB-T 64-QAM 7/8"));
        QCOMPARE(strict.channels.size(), report.channels.size());
        QCOMPARE(strict.channels[0].signal, QStringLiteral("DVB-T 64-QAM 7/8"));
        QCOMPARE(strict.channels[0].atWorst, report.channels[0].atWorst);
        QVERIFY(strict.channels[0].grade >= report.channels[0].grade);
        QCOMPARE(strict.warnings, report.warnings);
        QCOMPARE(InstallationCheckModel::lastReport()->channels[0].signal, QStringLiteral("DVB-T 64-QAM 7/8"));
        QCOMPARE(model.storedSignals().byChannel.value(label), QStringLiteral("DVB-T 64-QAM 7/8"));
        const InstallationReport remeasured = blockingWait(model.run(model.defaultRuleSet(), loss));
        QCOMPARE(remeasured.channels[0].signal, QStringLiteral("DVB-T 64-QAM 7/8"));
        QCOMPARE(remeasured.channels[1].signal, report.channels[1].signal);
        // The notes under the table: the rule set's own figures and what a unit cannot measure.
        const QString notes = InstallationCheckModel::notesText(RuleSet::load(model.defaultRuleSet()));
        QVERIFY2(notes.startsWith(QStringLiteral("The tool's own figures, no published source: warn 3 dB inside each window;")), qPrintable(notes));
        QVERIFY(notes.endsWith(QStringLiteral("A unit measures levels only: MER, C/N and BER need a meter at the outlet.")));

        // A rule file that does not exist is refused before anything is measured.
        bool refused = false;
        try {
            blockingWait(model.run(QStringLiteral("no-such-rules"), loss));
        } catch (const std::exception &) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(InstallationCheckModel::failingFrequencies(), failing);

        // Once the chart is measured again the marks no longer hold.
        QVERIFY(blockingWait(fx.channels().generateAllChannelBars(fx.api)));
        QVERIFY(InstallationCheckModel::failingFrequencies().isEmpty());
    }

    // Figures with a fraction in the window's language; English prints them as it always did.
    void figuresInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected"); // channel, at the unit, at best, at worst, why, warning, trim summary, trim row
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringList{QStringLiteral("177.5 MHz"), QStringLiteral("80.5"), QStringLiteral("72.5"),
                                           QStringLiteral("58.5"), QStringLiteral("58.5 dBuV at the worst outlet, below 60"),
                                           QStringLiteral("K5 (177.5 MHz) lies in the LTE 700 mobile band in DE"),
                                           QStringLiteral("3 of 4 channels within 0.5 dB after 2 round(s)."), QStringLiteral("2150.125 MHz")};
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringList{QStringLiteral("177,5 MHz"), QStringLiteral("80,5"), QStringLiteral("72,5"),
                                           QStringLiteral("58,5"), QStringLiteral("58,5 dBµV an der schlechtesten Dose, unter dem Mindestpegel 60"),
                                           QStringLiteral("K5 (177,5 MHz) liegt im Mobilfunkband LTE 700 in DE"),
                                           QStringLiteral("3 von 4 Kanälen innerhalb von 0,5 dB, Durchgänge: 2."), QStringLiteral("2150,125 MHz")};
    }

    void figuresInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        QVERIFY(i18n::apply(language) || language == QLatin1String("en"));
        RuleSet rules;
        SignalWindow w;
        w.name = rules.defaultSignal = QStringLiteral("DVB-T");
        w.min = 60;
        w.max = 80;
        w.warnBelow = 65;
        w.warnAbove = 77;
        rules.windows = {w};
        const InstallationReport report =
            gradeInstallation(rules, {MeasuredChannel{QString(), 177500, 7000, 0, 80.5, QString()}}, OutletLoss{8, 22});
        const auto rows = InstallationCheckModel::rows(report);
        // A warning as the core says it; its figure is worded in the window's language.
        InstallationReport warned;
        warned.warnings = {Sentence{"InstallationCheck", "%1 (%2 MHz) lies in the %3 mobile band in %4",
                                    {QStringLiteral("K5"), Sentence::megahertz(177500), QStringLiteral("LTE 700"), QStringLiteral("DE")}}};
        TrimResult trim;
        TrimRow far;
        far.outfreq = 2150125;
        TrimRow near;
        near.within = true;
        trim.rows = {far, near, near, near};
        trim.rounds = 2;
        const QStringList shown{rows.value(0).channel, rows.value(0).output, rows.value(0).atBest, rows.value(0).atWorst,
                                rows.value(0).why,
                                InstallationCheckModel::warningTexts(warned).value(0),
                                LevelTrimModel::summary(trim, 0.5), LevelTrimModel::rows(trim).value(0).channel};
        i18n::apply(QStringLiteral("en"));
        QCOMPARE(shown, expected);
    }

    void findChannels()
    {
        UnitFixture fx(sited);
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        std::shared_ptr<Input> input;
        for (const auto &in : fx.inputs().inputs.value())
            if (in->id == 1)
                input = in;
        QVERIFY(input);
        ChannelScanModel model(SiteSession::registered());
        ScanOptions quick;
        quick.settleMs = 0;
        model.setOptions(quick);
        QStringList progress;
        model.onProgress = [&](const jobs::Progress &p) { progress.append(ChannelScanModel::progressText(&p)); };
        const ScanResult r = blockingWait(model.run(input));
        QCOMPARE(int(r.outcome), int(jobs::Outcome::Done));
        QVERIFY(!progress.isEmpty());
        QVERIFY2(progress.last().startsWith(QStringLiteral("Scanned ")), qPrintable(progress.last()));
        // Only what the input can take is searched, and the count says so.
        const int takes = int(fx.channels().channelsPlan.size())
            - int(fx.channels().getUnavailableChannels(input->frequecyRange).size());
        QVERIFY(std::all_of(r.findings.begin(), r.findings.end(), [](const ScanFinding &f) { return f.inputId == 1; }));
        QCOMPARE(int(r.findings.size()), takes);
        QCOMPARE(progress.last(), QStringLiteral("Scanned %1 of %1 channels").arg(takes));

        // Exactly the site's channels at input 1 are on air, each with its level.
        QMap<QString, int> onAir;
        const auto rows = ChannelScanModel::rows(r, *input);
        for (const auto &row : rows)
            if (row.onAir)
                onAir.insert(row.channel, row.level.toInt());
        QCOMPARE(onAir.keys(), (QStringList{"22", "23", "25", "28", "29", "32"}));
        QVERIFY(std::all_of(onAir.begin(), onAir.end(), [](int level) { return level > 60; }));
        QVERIFY(ChannelScanModel::summary(r, *input).startsWith(QStringLiteral("6 channel(s) on air at %1.").arg(input->title)));

        // The offer: the strongest first up to the room left, never an unselectable channel.
        auto indexOf = [&](const QString &label) {
            for (const auto &f : r.findings)
                if (f.planChannel->label == label)
                    return f.planChannel->index;
            return -1;
        };
        std::set<int> all;
        for (const auto &label : onAir.keys())
            all.insert(indexOf(label));
        QCOMPARE(ChannelScanModel::proposal(r, *input, {}, 10), all);
        const std::set<int> two = ChannelScanModel::proposal(r, *input, {indexOf("22")}, 2);
        QCOMPARE(int(two.size()), 2);
        QVERIFY(!two.count(indexOf("22")));
        for (int index : two) {
            const auto weaker = std::find_if(r.findings.begin(), r.findings.end(), [&](const ScanFinding &f) {
                return f.onAir && f.inputId == 1 && !two.count(f.planChannel->index) && f.planChannel->index != indexOf("22");
            });
            const auto chosen = std::find_if(r.findings.begin(), r.findings.end(),
                                             [&](const ScanFinding &f) { return f.planChannel->index == index && f.inputId == 1; });
            QVERIFY(weaker == r.findings.end() || weaker->level <= chosen->level);
        }
    }

    void findChannelsEndings()
    {
        UnitFixture fx(sited);
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        auto input = fx.inputs().inputs.value().first();
        ChannelScanModel model(SiteSession::registered());
        ScanOptions quick;
        quick.settleMs = 0;
        model.setOptions(quick);
        model.onProgress = [&](const jobs::Progress &) { model.cancel(); };
        const ScanResult cancelled = blockingWait(model.run(input));
        QCOMPARE(int(cancelled.outcome), int(jobs::Outcome::Cancelled));
        QVERIFY(cancelled.restored);
        QVERIFY2(ChannelScanModel::summary(cancelled, *input).startsWith(QStringLiteral("Cancelled. ")),
                 qPrintable(ChannelScanModel::summary(cancelled, *input)));

        // An input whose section the unit does not have is refused before any exchange.
        Input::Values v;
        v.title = QStringLiteral("Stray");
        v.id = 9;
        v.sectionId = 200;
        auto stray = std::make_shared<Input>(v);
        const ScanResult refused = blockingWait(model.run(stray));
        QCOMPARE(int(refused.outcome), int(jobs::Outcome::Failed));
        QCOMPARE(ChannelScanModel::summary(refused, *stray), QStringLiteral("The unit has no section for %1.").arg(stray->title));
    }

    // Channels in a band given over to mobile service in the unit's country (here 694-790 MHz).
    void mobileBandMarks()
    {
        UnitFixture fx(sited);
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        QMap<QString, QString> bands;
        for (const auto &c : fx.channels().channelsPlan.value())
            if (const auto band = ChannelScanModel::mobileBandOf(*c))
                bands.insert(c->label, *band);
        QVERIFY(!bands.contains(QStringLiteral("48")));
        QCOMPARE(bands.value(QStringLiteral("49")), QStringLiteral("700 MHz"));
        QCOMPARE(bands.value(QStringLiteral("60")), QStringLiteral("700 MHz")); // 782-790 MHz
        QVERIFY(!bands.contains(QStringLiteral("E5")));
        QCOMPARE(int(ChannelScanModel::mobilePositions(fx.channels().channelsPlan.value()).size()), int(bands.size()));
    }
};

QTEST_GUILESS_MAIN(TestSiteModels)
#include "tst_site_models.moc"
