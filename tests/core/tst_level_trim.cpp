// Automatic trim against the virtual unit with a site: convergence, the exact exchanges of a
// round, the dry run, cancel and a pulled cable, on CA-3432 and on a unit whose two sections
// both have slots.
#include "support/RecordingUnit.h"
#include "support/UnitFixture.h"

#include "jobs/LevelTrimJob.h"
#include "models/Channel.h"
#include "models/Section.h"

#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <msgpack.hpp>

using namespace kestova;
using kestova::testing::RecordingUnit;
using kestova::testing::UnitFixture;

namespace {

// The macro must expand to a string literal, because the path is joined at compile time. The tests
// below count on this unit having eight channels: five in section 0 and three in section 1.
const QString twoSections = QStringLiteral(KESTOVA_TEST_DATA "/two-sections.json");

QString sitedUnit(const QString &model)
{
    return QStringLiteral(KESTOVA_SIM_UNITS "/sites/") + model + QStringLiteral(".json");
}

// Every channel in the slots on air at the given input levels in turn, no noise.
UnitModel withSite(UnitModel m, const QList<double> &levels, double noise = 0)
{
    // Each enabled slot takes the next level and the list starts again when it runs out, so with
    // {45, 85, 65, 60} and eight channels the fifth gets 45 again. The list must not be empty,
    // since its size is the divisor. With the default noise of 0 the readings depend on the levels
    // alone, which the exact comparisons rely on.
    UnitSite site;
    site.noise = noise;
    site.seed = 7;
    int k = 0;
    for (const UnitSection &s : m.sections)
        for (const UnitSlot &slot : s.channelSlots)
            if (slot.enabled)
                site.onAir.push_back({slot.inputID, slot.infreq, levels.at(k++ % levels.size())});
    m.site = site;
    return m;
}

// Wraps a virtual unit in a recorder and waits until the search for devices has finished, so the
// caller can read from the unit straight away. The returned pointer gives a test both views: the
// requests that were sent and, through its unit, what the unit now holds.
std::shared_ptr<RecordingUnit> plugModel(UnitFixture &fx, const UnitModel &m)
{
    auto rec = std::make_shared<RecordingUnit>(std::make_shared<VirtualUnit>(m));
    fx.backend->addPort({QStringLiteral("rec"), m.vid, m.pid, m.usbSerial}, rec);
    blockingWait(fx.api->findAvailableDevices());
    return rec;
}

// Trimming removes the whitespace around the command text, so that it compares equal to the bare
// hex that lines() makes of a recorded request.
QByteArray line(int code, const QList<int> &data, const QByteArray &payload = {})
{
    return USBAPI::createCmd(code, data, payload).trimmed();
}

QList<QByteArray> lines(const QList<QByteArray> &requests)
{
    QList<QByteArray> out;
    for (const QByteArray &r : requests)
        out.append(r.toHex());
    return out;
}

// The six values are packed one after another with no enclosing array or map, so their order is
// the format. The level is passed in separately because the unit gets the sum of equalizer level
// and trim, not a field of the channel as it stood before the run.
QByteArray channelPayload(const Channel &c, int level)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> p(buffer);
    p.pack(c.enabled), p.pack(c.inputID), p.pack(c.infreq), p.pack(c.outfreq), p.pack(c.bandwidth), p.pack(level);
    return QByteArray(buffer.data(), qsizetype(buffer.size()));
}

// The default of 4 rounds also appears in the progress text that reachesTheAimFromThreeDbSpread
// expects, "Round %1 of 4", so change both together.
TrimOptions quick(int rounds = 4)
{
    TrimOptions o;
    o.settleMs = 0;
    o.maxRounds = rounds;
    return o;
}

// What the unit holds in the slot of every row equals what the tool holds for the channel.
void verifyUnitMatchesTool(const VirtualUnit &unit, const QList<TrimRow> &rows)
{
    // A failing QCOMPARE returns from this helper only: the test is marked as failed, but its
    // remaining lines still run.
    const UnitModel m = unit.model();
    for (const TrimRow &r : rows) {
        const UnitSlot &slot = m.sections[size_t(r.section)].channelSlots[size_t(r.slot)];
        QCOMPARE(slot.infreq, r.channel->infreq);
        QCOMPARE(slot.level, r.channel->eqlvl.value() + r.channel->adjustlvl.value());
        QCOMPARE(r.channel->level, slot.level);
    }
}

// The trim one round should arrive at, worked out independently of the job. With a trim of 1, an
// aim of 60 and a reading of 63 the channel is 3 dB too high, so the new trim is 1 + 60 - 63 = -2.
// Results beyond the limit are cut to plus or minus maxAdjust.
int step(const TrimRow &r)
{
    return std::clamp(r.trimBefore + r.aim - r.measuredBefore, -Channel::maxAdjust, Channel::maxAdjust);
}

} // namespace

class TestLevelTrim : public QObject {
    Q_OBJECT
private slots:
    void reachesTheAimFromThreeDbSpread();
    void oneRoundsExactExchanges();
    void dryRunWritesNothing();
    void cancelLeavesAWholeRound_data();
    void cancelLeavesAWholeRound();
    void failuresSayWhatTheUnitHolds_data();
    void failuresSayWhatTheUnitHolds();
    void ca3432WithItsSite();
    void refusesUnsentChanges();
};

void TestLevelTrim::reachesTheAimFromThreeDbSpread()
{
    UnitFixture fx(QString{});
    // Inputs across the regulation window: -2..+2 dB, plus the ripple of -1..1 dB.
    const UnitModel m = withSite(UnitModel::fromJsonFile(twoSections), {45, 85, 55, 75, 65, 50, 80, 60}, 0.5);
    auto rec = plugModel(fx, m);
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    // Start from no trims at all.
    for (const auto &c : fx.channels().channels)
        c->adjustlvl = 0;
    // The zeroed trims have to reach the unit before a job starts: a job refuses to run while
    // changes are unsent, as refusesUnsentChanges shows.
    QVERIFY(blockingWait(fx.product->writeConfigToDevice(false)));

    // A dry run serves as the measuring tool here: it gives the deviation of each channel without
    // altering the starting point for the real run.
    LevelTrimJob dry(fx.link(), [] { auto o = quick(); o.dryRun = true; return o; }());
    const TrimResult before = blockingWait(dry.run());
    int low = 0, high = 0;
    for (const TrimRow &r : before.rows) {
        low = std::min(low, r.measuredBefore - r.aim);
        high = std::max(high, r.measuredBefore - r.aim);
    }
    // Proves that the start is really out of tune in both directions, at least 2 dB low on one
    // channel and 2 dB high on another, but no further than 4 dB. Without this the convergence
    // checks below could pass with nothing to correct.
    QVERIFY2(low <= -2 && high >= 2 && low >= -4 && high <= 4, qPrintable(QStringLiteral("%1..%2").arg(low).arg(high)));

    QList<jobs::Progress> progress;
    LevelTrimJob trim(fx.link(), quick());
    trim.onProgress = [&](const jobs::Progress &p) { progress.append(p); };
    const TrimResult r = blockingWait(trim.run());
    QCOMPARE(r.outcome, jobs::Outcome::Done);
    QVERIFY(r.rounds >= 1 && r.rounds <= 4);
    QCOMPARE(r.rows.size(), 8);
    for (const TrimRow &row : r.rows) {
        QVERIFY2(row.measuredAfter && std::abs(*row.measuredAfter - row.aim) <= 1, qPrintable(row.label));
        QVERIFY(row.within && !row.atLimit);
    }
    verifyUnitMatchesTool(*rec->unit, r.rows);
    // The trims the job set in the tool were also written by it, so nothing may be left marked as
    // unsent.
    QVERIFY(!fx.product->configChanged());
    // Progress: the first measurement, then each round, the last with every channel within.
    QCOMPARE(progress.size(), r.rounds + 1);
    QVERIFY2(progress.first().step.startsWith(QStringLiteral("Measured: ")), qPrintable(progress.first().step));
    QCOMPARE(progress.last().step, QStringLiteral("Round %1 of 4: 8 of 8 channels within 1 dB").arg(r.rounds));
    QCOMPARE(progress.last().done, 8);
    QCOMPARE(progress.last().total, 8);
}

void TestLevelTrim::oneRoundsExactExchanges()
{
    UnitFixture fx(QString{});
    auto rec = plugModel(fx, withSite(UnitModel::fromJsonFile(twoSections), {45, 85, 65, 60, 72, 50, 80, 68}));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    // Drops the exchanges of the initial read, so that the recording starts with the job's first
    // request.
    rec->forget();

    // A limit of one round fixes the traffic to three blocks: eight reads, the writes, and eight
    // reads again.
    LevelTrimJob trim(fx.link(), quick(1));
    const TrimResult r = blockingWait(trim.run());
    QCOMPARE(r.outcome, jobs::Outcome::Done);
    QCOMPARE(r.rounds, 1);

    // Section 0 holds five channels in slots 0..4, section 1 three in slots 0..2.
    QList<QByteArray> reads;
    for (int slot = 0; slot < 5; ++slot)
        reads << line(3, {0, slot});
    for (int slot = 0; slot < 3; ++slot)
        reads << line(3, {1, slot});
    QList<QByteArray> expected = reads;
    int changed = 0;
    for (const TrimRow &row : r.rows) {
        // A channel within 1 dB keeps its trim: 66 against an aim of 65 is left alone, while 67
        // lowers the trim by 2.
        const bool wasWithin = std::abs(row.measuredBefore - row.aim) <= 1;
        QCOMPARE(row.trimAfter, wasWithin ? row.trimBefore : step(row));
        // No write is expected for an unchanged trim. That covers channels already within 1 dB and
        // also one whose trim already sits at the limit, where the clamped step gives the same
        // value again.
        if (row.trimAfter == row.trimBefore)
            continue;
        ++changed;
        expected << line(16, {row.section, row.slot}, channelPayload(*row.channel, row.channel->eqlvl.value() + row.trimAfter));
    }
    // Guards the test itself: with too few writes the comparison of the exchanges would say little
    // about their order and content.
    QVERIFY(changed >= 4);
    // The second measurement reads all eight channels again, including those that were not
    // written.
    expected << reads;
    QCOMPARE(lines(rec->requests()), expected);
    verifyUnitMatchesTool(*rec->unit, r.rows);
}

void TestLevelTrim::dryRunWritesNothing()
{
    UnitFixture fx(QString{});
    auto rec = plugModel(fx, withSite(UnitModel::fromJsonFile(twoSections), {45, 85, 65, 60}));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    // A copy of the whole model, so the comparison after the run catches a change to any part of
    // it that takes part in equality, not just the levels.
    const UnitModel before = rec->unit->model();
    QList<int> trims;
    for (const auto &c : fx.channels().channels)
        trims << c->adjustlvl.value();
    rec->forget();

    TrimOptions o = quick();
    o.dryRun = true;
    LevelTrimJob trim(fx.link(), o);
    const TrimResult r = blockingWait(trim.run());
    QCOMPARE(r.outcome, jobs::Outcome::Done);
    QCOMPARE(r.rounds, 0);
    QVERIFY(!rec->codes().contains(16));
    QCOMPARE(rec->codes().size(), 8); // one level read per channel
    QVERIFY(rec->unit->model() == before);
    QList<int> after;
    for (const auto &c : fx.channels().channels)
        after << c->adjustlvl.value();
    QCOMPARE(after, trims);
    int proposals = 0;
    for (const TrimRow &row : r.rows) {
        // Nothing was applied, so there is no second reading, and trimAfter is only a proposal
        // that the channels in the tool must not have taken over.
        QVERIFY(!row.measuredAfter);
        QCOMPARE(row.trimAfter, row.within ? row.trimBefore : step(row));
        proposals += row.trimAfter != row.trimBefore;
    }
    // At least one channel must need a new trim, otherwise writing nothing would prove nothing.
    QVERIFY(proposals > 0);
}

void TestLevelTrim::cancelLeavesAWholeRound_data()
{
    // The value is compared with the running number of the progress report: 0 is the report on the
    // first measurement, 1 the one after round 1. No report has the number -1, so that case
    // cancels through a timer instead.
    QTest::addColumn<int>("cancelAtRound");
    QTest::newRow("during the first measurement") << -1;
    QTest::newRow("after the first measurement") << 0;
    QTest::newRow("after round 1") << 1;
}

void TestLevelTrim::cancelLeavesAWholeRound()
{
    QFETCH(int, cancelAtRound);
    UnitFixture fx(QString{});
    auto rec = plugModel(fx, withSite(UnitModel::fromJsonFile(twoSections), {40, 90, 65, 60}));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    const UnitModel before = rec->unit->model();
    rec->forget();

    LevelTrimJob trim(fx.link(), quick());
    int reads = 0;
    if (cancelAtRound < 0) {
        // Cancelled while the first level is read: the run stops at the next exchange.
        QTimer::singleShot(0, [&] { trim.cancel(); });
    } else {
        // A report at the first measurement, then one per round.
        trim.onProgress = [&, round = 0](const jobs::Progress &) mutable {
            // The counter lives in the lambda and is compared before it is raised. For a value of
            // 1 the first report compares 0 and passes, and the second compares 1 and cancels.
            if (round++ == cancelAtRound)
                trim.cancel();
        };
    }
    const TrimResult r = blockingWait(trim.run());
    QCOMPARE(r.outcome, jobs::Outcome::Cancelled);
    QCOMPARE(r.rounds, std::max(0, cancelAtRound));
    for (int code : rec->codes())
        reads += code == 3;
    // Fewer than eight reads shows that the run stopped in the middle of the measurement instead
    // of finishing it first.
    if (cancelAtRound < 0)
        QVERIFY2(reads < 8, qPrintable(QString::number(reads)));
    if (cancelAtRound <= 0) {
        QVERIFY(!rec->codes().contains(16));
        QVERIFY(rec->unit->model() == before);
        QVERIFY(r.unitState.contains(QStringLiteral("Nothing was written")));
    } else {
        QVERIFY(r.unitState.contains(QStringLiteral("round 1")));
        QCOMPARE(reads, 16); // measured before and after round 1, not again
    }
    verifyUnitMatchesTool(*rec->unit, r.rows);
}

void TestLevelTrim::failuresSayWhatTheUnitHolds_data()
{
    // The fault strikes at the nth request with this code, where 3 reads a level and 16 writes a
    // channel.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("changedUnit");
    QTest::newRow("cable pulled during the first measurement")
        << 3 << 4 << QStringLiteral("unplug:0") << QStringLiteral("Error USB communication")
        << QStringLiteral("Nothing was written") << false;
    // Two writes have landed when the third fails, so the unit differs from its start although the
    // run fails, and the state text has to name that count.
    QTest::newRow("cable pulled at the third write")
        << 16 << 3 << QStringLiteral("unplug:0") << QStringLiteral("Error USB communication")
        << QStringLiteral("Round 1 was written for 2 of") << true;
    // The first measurement takes reads 1 to 8, so the tenth read is the second one after the
    // writes of round 1. That round is then completely written but only partly measured.
    QTest::newRow("a level read unanswered after round 1")
        << 3 << 10 << QStringLiteral("noanswer@3x1") << QStringLiteral("Error USB communication")
        << QStringLiteral("round 1") << true;
    QTest::newRow("first write refused")
        << 16 << 1 << QStringLiteral("refuse@16x1") << QStringLiteral("The unit refused channel")
        << QStringLiteral("Nothing was written") << false;
}

void TestLevelTrim::failuresSayWhatTheUnitHolds()
{
    QFETCH(int, code);
    QFETCH(int, nth);
    QFETCH(QString, fault);
    QFETCH(QString, error);
    QFETCH(QString, state);
    QFETCH(bool, changedUnit);
    UnitFixture fx(QString{});
    auto rec = plugModel(fx, withSite(UnitModel::fromJsonFile(twoSections), {40, 90, 65, 60}));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    const UnitModel before = rec->unit->model();
    // Armed only after the device information has been read, so that the fault hits the job and
    // not the setup.
    rec->armAt(code, nth, fault);

    LevelTrimJob trim(fx.link(), quick());
    const TrimResult r = blockingWait(trim.run());
    QCOMPARE(r.outcome, jobs::Outcome::Failed);
    QVERIFY2(r.error.startsWith(error), qPrintable(r.error));
    QVERIFY2(r.unitState.contains(state), qPrintable(r.unitState));
    // Back on the cable, the unit holds exactly what the tool says it holds.
    rec->unit->clearFaults();
    rec->unit->setConnected(true);
    QCOMPARE(!(rec->unit->model() == before), changedUnit);
    // For a write that failed, the tool must still show the old trim, and for those that went
    // through before it the new one.
    verifyUnitMatchesTool(*rec->unit, r.rows);
}

void TestLevelTrim::ca3432WithItsSite()
{
    UnitFixture fx(QString{});
    auto rec = plugModel(fx, UnitModel::fromJsonFile(sitedUnit(QStringLiteral("CA-3432"))));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    rec->forget();

    LevelTrimJob trim(fx.link(), quick());
    const TrimResult r = blockingWait(trim.run());
    // Done says that the run came to its end, not that every channel reached its aim: the 698 MHz
    // row below stays outside and the outcome is still Done.
    QCOMPARE(r.outcome, jobs::Outcome::Done);
    QCOMPARE(r.rows.size(), 13 + 6);
    // Byte 1 of a request carries the section number.
    for (const QByteArray &request : rec->requests())
        QVERIFY(quint8(request.at(1)) != 1); // section 1 has no slots: never asked
    // 698 MHz comes in at 40 dBuV, below the input's window: no trim reaches its aim.
    for (const TrimRow &row : r.rows) {
        // Frequencies are in kHz, so 698000 is 698 MHz. Its input is too weak, so the correction
        // keeps pointing upwards and the trim ends at the positive limit.
        if (row.outfreq == 698000) {
            QVERIFY(row.atLimit && !row.within);
            QCOMPARE(row.trimAfter, Channel::maxAdjust);
        } else {
            QVERIFY2(row.within && !row.atLimit, qPrintable(row.label));
        }
    }
    verifyUnitMatchesTool(*rec->unit, r.rows);

    // One section alone.
    TrimOptions o = quick();
    o.section = 2;
    LevelTrimJob second(fx.link(), o);
    const TrimResult only = blockingWait(second.run());
    QCOMPARE(only.rows.size(), 6);
    for (const TrimRow &row : only.rows)
        QCOMPARE(row.section, 2);
    // Asking for a section without slots is an error with its own message, not an empty result
    // that counts as done.
    o.section = 1;
    LevelTrimJob none(fx.link(), o);
    const TrimResult noSlots = blockingWait(none.run());
    QCOMPARE(noSlots.outcome, jobs::Outcome::Failed);
    QCOMPARE(noSlots.error, QStringLiteral("Section 1 has no channel slots"));
}

void TestLevelTrim::refusesUnsentChanges()
{
    UnitFixture fx(QString{});
    auto rec = plugModel(fx, withSite(UnitModel::fromJsonFile(twoSections), {60}));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    // Only the mark is set and no value is altered, so the mark alone must be enough for the job
    // to refuse.
    fx.product->markChanged();
    rec->forget();
    LevelTrimJob trim(fx.link(), quick());
    const TrimResult r = blockingWait(trim.run());
    QCOMPARE(r.outcome, jobs::Outcome::Failed);
    QVERIFY(r.error.contains(QStringLiteral("send them first")));
    // The refusal comes before any exchange, so not even a level is read.
    QVERIFY(rec->requests().isEmpty());
}

// Supplies a main() with a QCoreApplication, so the tests get an event loop without needing a
// display. The moc file is included below because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TestLevelTrim)
#include "tst_level_trim.moc"
