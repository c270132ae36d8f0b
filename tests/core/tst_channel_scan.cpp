// The scan of the channels on air: exactly the site's channels found at each input, and the
// unit's own slots as before, also after a cancel and after a pulled cable once it is back.
#include "support/RecordingUnit.h"
#include "support/UnitFixture.h"

#include "jobs/ChannelSearchJob.h"
#include "models/Channel.h"

#include <QtTest>
#include <algorithm>
#include <set>

using namespace kestova;
using kestova::testing::RecordingUnit;
using kestova::testing::UnitFixture;

namespace {

// Runs ChannelSearchJob on simulated units whose model file lists the channels on air at the site,
// and compares the findings with that list. Each scan test plugs a recorded unit, reads the device
// information, copies the unit's model and only then scans, so that the copy shows whether the
// slots came back. The same comparison follows a full scan, a cancel, a refused channel and a lost
// connection; in the last case it holds only after a separate restore().
QString sitedUnit(const QString &model)
{
    return QStringLiteral(KESTOVA_SIM_UNITS "/sites/") + model + QStringLiteral(".json");
}

// Wraps a VirtualUnit in a recorder and adds it as a port with the model's own USB ids. The device
// search must follow addPort, as it is what lets the api meet the new port. The caller keeps the
// recorder to arm faults and to look at the unit itself.
std::shared_ptr<RecordingUnit> plugModel(UnitFixture &fx, const UnitModel &m)
{
    auto rec = std::make_shared<RecordingUnit>(std::make_shared<VirtualUnit>(m));
    fx.backend->addPort({QStringLiteral("rec"), m.vid, m.pid, m.usbSerial}, rec);
    blockingWait(fx.api->findAvailableDevices());
    return rec;
}

ScanOptions quick(int section)
{
    ScanOptions o;
    o.section = section;
    o.settleMs = 0;
    return o;
}

using Found = std::set<std::pair<int, int>>; // input id, kHz

// Reduces the findings to a set, so their order does not matter, while one frequency on air at two
// inputs still counts as two entries.
Found onAir(const ScanResult &r)
{
    Found out;
    for (const ScanFinding &f : r.findings)
        if (f.onAir)
            out.insert({f.inputId, f.planChannel->infreq});
    return out;
}

// The site's channels at the inputs of the section's ids that the plan holds.
Found expected(const UnitModel &m, const std::set<int> &inputs, const QList<std::shared_ptr<Channel>> &plan)
{
    Found out;
    for (const OnAirChannel &c : m.site->onAir) {
        // A finding points to a plan channel, so a site channel whose frequency the plan lacks
        // cannot be found and must not be expected.
        const bool planned = std::any_of(plan.begin(), plan.end(), [&](const auto &p) { return p->infreq == c.infreq; });
        if (inputs.count(c.inputId) && planned)
            out.insert({c.inputId, c.infreq});
    }
    return out;
}

} // namespace

class TestChannelScan : public QObject {
    Q_OBJECT
private slots:
    void findsExactlyTheChannelsOnAir_data();
    void findsExactlyTheChannelsOnAir();
    void cancelWritesTheSlotsBack();
    void pulledCableWritesThemBackWhenTheUnitReturns();
    void refusals();
};

void TestChannelScan::findsExactlyTheChannelsOnAir_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("section");
    QTest::addColumn<QList<int>>("inputs");
    QTest::newRow("CA-3432 section 0, four inputs") << QStringLiteral("CA-3432") << 0 << QList<int>{1, 2, 3, 4};
    QTest::newRow("CA-3432 section 2") << QStringLiteral("CA-3432") << 2 << QList<int>{6, 7};
    QTest::newRow("CA-1108") << QStringLiteral("CA-1108") << 0 << QList<int>{1};
}

void TestChannelScan::findsExactlyTheChannelsOnAir()
{
    QFETCH(QString, model);
    QFETCH(int, section);
    QFETCH(QList<int>, inputs);
    UnitFixture fx(QString{});
    const UnitModel m = UnitModel::fromJsonFile(sitedUnit(model));
    auto rec = plugModel(fx, m);
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    const UnitModel before = rec->unit->model();
    // Drops the requests of the device read, so that the codes checked at the end come from the
    // scan.
    rec->forget();

    QList<jobs::Progress> progress;
    ChannelSearchJob scan(fx.link(), quick(section));
    scan.onProgress = [&](const jobs::Progress &p) { progress.append(p); };
    const ScanResult r = blockingWait(scan.run());
    QCOMPARE(r.outcome, jobs::Outcome::Done);
    QVERIFY(r.restored);
    const Found found = onAir(r);
    QCOMPARE(found, expected(m, std::set<int>(inputs.begin(), inputs.end()), fx.channels().channelsPlan.value()));
    // Two empty sets would also compare equal, so a minimum number of finds is required.
    QVERIFY(found.size() >= 6);
    // Per input, the plan's own records, ready to become the input's selection.
    const auto plan = fx.channels().channelsPlan.value();
    for (int input : inputs) {
        for (const auto &c : r.onAirAt(input)) {
            QVERIFY(plan.contains(c));
            QVERIFY(found.count({input, c->infreq}));
        }
    }
    // Leaves a gap between the two groups: a level from 60 to 90 fails the test whichever way the
    // channel was judged.
    for (const ScanFinding &f : r.findings)
        QVERIFY2(f.onAir ? f.level > 90 : f.level < 60, qPrintable(f.planChannel->label));
    QCOMPARE(progress.last().done, int(r.findings.size()));
    QCOMPARE(progress.last().total, int(r.findings.size()));
    QVERIFY(rec->unit->model() == before);
    // Only the slots it used were read and written back; the tool's own lists are untouched.
    QVERIFY(!rec->codes().contains(17) && !rec->codes().contains(18));
}

void TestChannelScan::cancelWritesTheSlotsBack()
{
    UnitFixture fx(QString{});
    auto rec = plugModel(fx, UnitModel::fromJsonFile(sitedUnit(QStringLiteral("CA-3432"))));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    const UnitModel before = rec->unit->model();

    ChannelSearchJob scan(fx.link(), quick(0));
    scan.onProgress = [&](const jobs::Progress &p) {
        // Cancels from inside the progress callback, while the job is running. Exactly ten
        // findings are expected, so no further channel may be added after this report.
        if (p.done == 10)
            scan.cancel();
    };
    const ScanResult r = blockingWait(scan.run());
    QCOMPARE(r.outcome, jobs::Outcome::Cancelled);
    QCOMPARE(r.findings.size(), 10);
    QVERIFY(r.restored);
    QVERIFY(rec->unit->model() == before);
}

void TestChannelScan::pulledCableWritesThemBackWhenTheUnitReturns()
{
    UnitFixture fx(QString{});
    auto rec = plugModel(fx, UnitModel::fromJsonFile(sitedUnit(QStringLiteral("CA-3432"))));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    const UnitModel before = rec->unit->model();
    // Counts writes with code 16 from one, so the fault strikes at the 40th.
    rec->armAt(16, 40, QStringLiteral("unplug:0")); // during the second batch

    ChannelSearchJob scan(fx.link(), quick(0));
    const ScanResult r = blockingWait(scan.run());
    QCOMPARE(r.outcome, jobs::Outcome::Failed);
    QVERIFY(!r.error.isEmpty());
    QVERIFY(!r.restored);
    QVERIFY2(r.unitState.contains(QStringLiteral("could not be written back")), qPrintable(r.unitState));
    // Shows that the scan left changed slots behind. Without this check the last comparison could
    // pass even if restore() did nothing.
    QVERIFY(!(rec->unit->model() == before));

    rec->unit->clearFaults();
    rec->unit->setConnected(true);
    // Must be the same job object, since it took the old slots, and must come after the reconnect.
    QVERIFY(blockingWait(scan.restore()));
    QVERIFY(rec->unit->model() == before);
}

void TestChannelScan::refusals()
{
    UnitFixture fx(QString{});
    auto rec = plugModel(fx, UnitModel::fromJsonFile(sitedUnit(QStringLiteral("CA-3432"))));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    const UnitModel before = rec->unit->model();

    ChannelSearchJob noSlots(fx.link(), quick(1));
    const ScanResult none = blockingWait(noSlots.run());
    QCOMPARE(none.outcome, jobs::Outcome::Failed);
    QCOMPARE(none.error, QStringLiteral("Section 1 has no channel slots"));

    // The fifth channel write is refused but the connection stays up, so here the job can write
    // the slots back itself and reports restored, unlike after the pulled cable.
    rec->armAt(16, 5, QStringLiteral("refuse@16x1"));
    ChannelSearchJob scan(fx.link(), quick(0));
    const ScanResult r = blockingWait(scan.run());
    QCOMPARE(r.outcome, jobs::Outcome::Failed);
    QVERIFY2(r.error.startsWith(QStringLiteral("The unit refused channel")), qPrintable(r.error));
    QVERIFY(r.restored);
    QVERIFY(rec->unit->model() == before);
}

QTEST_GUILESS_MAIN(TestChannelScan)
#include "tst_channel_scan.moc"
