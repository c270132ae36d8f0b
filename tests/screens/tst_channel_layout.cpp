// A unit that another tool configured with gaps between its channels (CA-1108 with slot 2
// blank and slot 5 zeroed): whatever the installer does with it, the unit ends up holding
// every channel it held before, each exactly once, and only what the step is for changes.
#include "support/RecordingUnit.h"
#include "support/UnitFixture.h"

#include "jobs/ChannelSearchJob.h"
#include "jobs/InstallationCheckJob.h"
#include "jobs/InstallationRecord.h"
#include "jobs/LevelTrimJob.h"
#include "Services/InstallationRules.h"
#include "Services/PlanCheck.h"
#include "models/Channel.h"
#include "models/ProfileDocument.h"
#include "screens/home/SendFlow.h"

#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>

using namespace kestova;
using kestova::testing::RecordingUnit;
using kestova::testing::UnitFixture;

namespace {

const QString gappedUnit = QStringLiteral(KESTOVA_SIM_UNITS "/sites/CA-1108-gaps.json");

// The channels a section's slots hold, by input and frequency, with how often each is held.
std::map<std::pair<int, int>, int> heldChannels(const UnitModel &m)
{
    std::map<std::pair<int, int>, int> held;
    for (const UnitSection &s : m.sections)
        for (const UnitSlot &slot : s.channelSlots)
            if (slot.enabled)
                ++held[{slot.inputID, slot.infreq}];
    return held;
}

// Each channel's slot level, by frequency.
std::map<int, int> levels(const UnitModel &m)
{
    std::map<int, int> out;
    for (const UnitSection &s : m.sections)
        for (const UnitSlot &slot : s.channelSlots)
            if (slot.enabled)
                out[slot.infreq] = slot.level;
    return out;
}

// The slots as they were, but for a blank slot now zeroed: a blank cannot be written.
bool sameSlots(const UnitModel &before, const UnitModel &after)
{
    for (size_t s = 0; s < before.sections.size(); ++s) {
        const auto &was = before.sections[s].channelSlots;
        const auto &now = after.sections[s].channelSlots;
        if (was.size() != now.size())
            return false;
        for (size_t k = 0; k < was.size(); ++k)
            if (!(was[k] == now[k]) && !(was[k].blank && now[k] == UnitSlot{}))
                return false;
    }
    return true;
}

struct Gapped {
    UnitFixture fx{QString{}};
    std::shared_ptr<RecordingUnit> rec;
    UnitModel before;

    Gapped()
    {
        UnitModel m = UnitModel::fromJsonFile(gappedUnit);
        m.site->noise = 0;
        rec = std::make_shared<RecordingUnit>(std::make_shared<VirtualUnit>(m));
        fx.backend->addPort({QStringLiteral("rec"), m.vid, m.pid, m.usbSerial}, rec);
        blockingWait(fx.api->findAvailableDevices());
        if (!blockingWait(fx.product->readDeviceInformation()))
            qFatal("the gapped unit was not read");
        before = rec->unit->model();
        rec->forget();
    }

    bool send() { return blockingWait(fx.product->writeConfigToDevice(false)); }
    // The slot of every code-16 request so far, in order.
    QList<int> writtenSlots() const
    {
        QList<int> out;
        for (const QByteArray &r : rec->requests())
            if (quint8(r.at(0)) == 16)
                out.append(quint8(r.at(2)));
        return out;
    }
};

TrimOptions quick()
{
    TrimOptions o;
    o.settleMs = 0;
    return o;
}

ScanOptions quickScan()
{
    ScanOptions o;
    o.settleMs = 0;
    return o;
}

} // namespace

class TestChannelLayout : public QObject {
    Q_OBJECT
private slots:
    void readSaysSoOnce();
    void everyStepKeepsEveryChannelOnce_data();
    void everyStepKeepsEveryChannelOnce();
    void trimAfterASendWritesEachChannelToItsOwnSlot();
    void aPartialWriteNeedsTheChannelsSlot();
    void estimatesNameSectionAndDuration();
};

void TestChannelLayout::readSaysSoOnce()
{
    Gapped g;
    // Slots 2 and 5 are not channels; the six others are, in slot order.
    QCOMPARE(g.fx.channels().channels.size(), 6);
    QCOMPARE(g.fx.channels().slotOf(0, *g.fx.channels().channels.at(2)), 3);
    QCOMPARE(g.fx.notices->seen.size(), 1);
    QVERIFY(g.fx.notices->seen.first().second.contains(QStringLiteral("not in consecutive slots (section 1)")));
    // Nothing measured that could belong to another slot.
    QVERIFY(g.fx.channels().channelBars.isEmpty());
    QVERIFY(g.fx.channels().layoutProblem(0).contains(QStringLiteral("empty slots between them")));

    // After a send the slots are in order: measured, and no note on the next read.
    QVERIFY(g.send());
    QVERIFY(g.fx.channels().layoutProblem(0).isEmpty());
    g.fx.notices->seen.clear();
    QVERIFY(blockingWait(g.fx.product->readDeviceInformation()));
    QVERIFY(g.fx.notices->seen.isEmpty());
    QCOMPARE(g.fx.channels().channelBars.size(), 6);
}

void TestChannelLayout::everyStepKeepsEveryChannelOnce_data()
{
    QTest::addColumn<QString>("step");
    // What may change: "nothing" (slot for slot, a blank may become zeroed), "order" (the
    // same channels and levels, moved to the first slots), "levels" (and their levels).
    QTest::addColumn<QString>("changes");
    QTest::newRow("trim") << "trim" << "nothing";
    QTest::newRow("trim, dry run") << "dry run" << "nothing";
    QTest::newRow("installation check") << "check" << "nothing";
    QTest::newRow("visit levels") << "visit levels" << "nothing";
    QTest::newRow("scan, cancelled midway") << "scan cancel" << "nothing";
    QTest::newRow("scan, cable pulled, then written back") << "scan pulled" << "nothing";
    QTest::newRow("send") << "send" << "order";
    QTest::newRow("write with verification") << "verify" << "order";
    QTest::newRow("adjustment step with a trim pending") << "adjust" << "levels";
    QTest::newRow("send from the adjustment tab") << "send from adjust" << "order";
    QTest::newRow("plan check applied, loaded and sent") << "plan check" << "order";
    QTest::newRow("send, then trim") << "send trim" << "levels";
}

void TestChannelLayout::everyStepKeepsEveryChannelOnce()
{
    QFETCH(QString, step);
    QFETCH(QString, changes);
    Gapped g;
    auto &channels = g.fx.channels();
    g.fx.questions->answer = true;

    if (step == QLatin1String("trim") || step == QLatin1String("dry run")) {
        TrimOptions o = quick();
        o.dryRun = step == QLatin1String("dry run");
        LevelTrimJob trim(g.fx.link(), o);
        const TrimResult r = blockingWait(trim.run());
        QCOMPARE(r.outcome, jobs::Outcome::Failed);
        QVERIFY2(r.error.contains(QStringLiteral("Send the configuration first")), qPrintable(r.error));
        QVERIFY(!g.rec->codes().contains(3) && !g.rec->codes().contains(16));
    } else if (step == QLatin1String("check")) {
        const RuleSet rules = RuleSet::load(RuleSet::defaultFor(QStringLiteral("LT")));
        InstallationCheckJob check(g.fx.link(), rules, OutletLoss{});
        const CheckResult r = blockingWait(check.run());
        QCOMPARE(r.outcome, jobs::Outcome::Failed);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(!g.rec->codes().contains(3));
    } else if (step == QLatin1String("visit levels")) {
        QVERIFY_THROWS_EXCEPTION(OperationError, blockingWait(measureLevels(g.fx.api)));
        QVERIFY(!g.rec->codes().contains(3));
    } else if (step == QLatin1String("scan cancel")) {
        ChannelSearchJob scan(g.fx.link(), quickScan());
        scan.onProgress = [&](const jobs::Progress &p) {
            if (p.done == 12)
                scan.cancel();
        };
        const ScanResult r = blockingWait(scan.run());
        QCOMPARE(r.outcome, jobs::Outcome::Cancelled);
        QVERIFY(r.restored);
        // The scan leaves the slots as it found them: still gapped, still not measured.
        QVERIFY(!channels.layoutProblem(0).isEmpty());
    } else if (step == QLatin1String("scan pulled")) {
        g.rec->armAt(16, 10, QStringLiteral("unplug:0"));
        ChannelSearchJob scan(g.fx.link(), quickScan());
        const ScanResult r = blockingWait(scan.run());
        QCOMPARE(r.outcome, jobs::Outcome::Failed);
        QVERIFY(!r.restored);
        QVERIFY2(r.unitState.contains(QStringLiteral("may hold channels of the scan")), qPrintable(r.unitState));
        // Where the unit holds what is no longer known: nothing is measured there.
        QVERIFY(channels.layoutProblem(0).contains(QStringLiteral("not known")));
        g.rec->unit->clearFaults();
        g.rec->unit->setConnected(true);
        QVERIFY(blockingWait(scan.restore()));
    } else if (step == QLatin1String("send")) {
        QVERIFY(g.send());
    } else if (step == QLatin1String("verify")) {
        const VerifiedWrite w = blockingWait(writeAndVerify(*g.fx.product));
        QVERIFY2(w.written && w.verified, qPrintable(w.difference));
    } else if (step == QLatin1String("adjust")) {
        channels.channels.at(3)->adjust(true);
        g.fx.product->markChanged();
        QVERIFY(blockingWait(g.fx.product->adjust()));
        QCOMPARE(channels.channelBars.size(), 6);
    } else if (step == QLatin1String("send from adjust")) {
        blockingWait(SendFlow().send(SendFlow::adjustmentTab));
        QVERIFY(!g.fx.product->configChanged());
        QCOMPARE(channels.channelBars.size(), 6);
    } else if (step == QLatin1String("plan check")) {
        const Json document = currentDocument(*g.fx.product);
        const auto plan = channels.channelsPlan.value();
        const Json applied = plancheck::apply(document, plancheck::check(document, plan), plan, {});
        QVERIFY(blockingWait(g.fx.profiles->apply(applied)));
        blockingWait(g.fx.profiles->planLoaded());
        // A profile's channels are not the records the unit was read into: not measured.
        QVERIFY(channels.layoutProblem(0).contains(QStringLiteral("not those the unit holds")));
        QVERIFY(g.send());
    } else if (step == QLatin1String("send trim")) {
        QVERIFY(g.send());
        LevelTrimJob trim(g.fx.link(), quick());
        const TrimResult r = blockingWait(trim.run());
        QCOMPARE(r.outcome, jobs::Outcome::Done);
    }

    const UnitModel after = g.rec->unit->model();
    QCOMPARE(heldChannels(after), heldChannels(g.before));
    for (const auto &[channel, count] : heldChannels(after))
        QVERIFY2(count == 1, qPrintable(QString::number(channel.second)));
    if (changes == QLatin1String("nothing"))
        QVERIFY(sameSlots(g.before, after));
    if (changes == QLatin1String("order"))
        QCOMPARE(levels(after), levels(g.before));
    if (changes != QLatin1String("nothing")) {
        // Written in order: the six channels in slots 0 to 5, the rest zeroed.
        const auto &held = after.sections[0].channelSlots;
        for (size_t k = 0; k < held.size(); ++k)
            QCOMPARE(bool(held[k].enabled), k < 6);
        QVERIFY(channels.layoutProblem(0).isEmpty());
    }
    // The section's settings stay as they were.
    QCOMPARE(after.sections[0].level, g.before.sections[0].level);
    QCOMPARE(after.sections[0].eq, g.before.sections[0].eq);
}

void TestChannelLayout::trimAfterASendWritesEachChannelToItsOwnSlot()
{
    Gapped g;
    QVERIFY(g.send());
    g.rec->forget();
    LevelTrimJob trim(g.fx.link(), quick());
    const TrimResult r = blockingWait(trim.run());
    QCOMPARE(r.outcome, jobs::Outcome::Done);
    QVERIFY(r.rounds > 0);
    // Each write goes to the slot the unit holds its channel in, and names it in the table.
    const UnitModel m = g.rec->unit->model();
    QList<int> changed;
    for (const TrimRow &row : r.rows) {
        QCOMPARE(row.slot, row.position);
        const UnitSlot &slot = m.sections[0].channelSlots[size_t(row.slot)];
        QCOMPARE(slot.infreq, row.channel->infreq);
        QCOMPARE(slot.level, row.channel->level);
        if (row.trimAfter != row.trimBefore)
            changed.append(row.slot);
    }
    QList<int> written = g.writtenSlots();
    std::sort(written.begin(), written.end());
    written.erase(std::unique(written.begin(), written.end()), written.end());
    QCOMPARE(written, changed);
}

void TestChannelLayout::aPartialWriteNeedsTheChannelsSlot()
{
    Gapped g;
    auto &channels = g.fx.channels();
    // A channel read from slot 3 is written to slot 3, never to its list position 2.
    const auto third = channels.channels.at(2);
    QVERIFY(blockingWait(channels.writeChannelInPlace(g.fx.api, 0, third)));
    QCOMPARE(g.writtenSlots(), QList<int>{3});
    // A plan channel the unit does not hold has no slot to go to: nothing is written.
    const auto fromPlan = channels.channelsPlan.at(0);
    QVERIFY_THROWS_EXCEPTION(OperationError, blockingWait(channels.writeChannelInPlace(g.fx.api, 0, fromPlan)));
    QCOMPARE(g.writtenSlots(), QList<int>{3});
    QVERIFY(sameSlots(g.before, g.rec->unit->model()));
}

void TestChannelLayout::estimatesNameSectionAndDuration()
{
    Gapped g;
    QVERIFY(g.send());
    // The link's own timing: a real unit's pause after each exchange.
    LinkTiming real;
    g.fx.api->setTiming(real);
    const ScanEstimate scan = ChannelSearchJob(g.fx.link(), ScanOptions{}).estimate();
    QVERIFY(scan.problem.isEmpty());
    QCOMPARE(scan.section, 0);
    QVERIFY(scan.channels > 8);
    QCOMPARE(scan.batches, (scan.channels + 7) / 8);
    // Every batch settles a second: the time is at least that, said in steps of 5 s.
    QVERIFY(scan.seconds >= scan.batches && scan.seconds % 5 == 0);
    QVERIFY2(scan.interruption().startsWith(QStringLiteral("TV on section 1 will be interrupted for about ")),
             qPrintable(scan.interruption()));

    const TrimEstimate trim = LevelTrimJob(g.fx.link(), TrimOptions{}).estimate();
    QCOMPARE(trim.channels, 6);
    QCOMPARE(trim.sections, QList<int>{0});
    QVERIFY(trim.seconds >= 4 && trim.seconds % 5 == 0);
    QVERIFY2(trim.interruption().startsWith(QStringLiteral("While Kestova levels the channels on section 1, ")),
             qPrintable(trim.interruption()));
    // A dry run writes nothing, so there is nothing to ask.
    TrimOptions dry;
    dry.dryRun = true;
    QVERIFY(LevelTrimJob(g.fx.link(), dry).estimate().sections.isEmpty());
}

QTEST_GUILESS_MAIN(TestChannelLayout)
#include "tst_channel_layout.moc"
