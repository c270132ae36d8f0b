// The full read and the full write of a unit over a pseudo-terminal, against the
// protocol's floor: the mandated pauses and waits plus every byte on the wire at 115200 baud.
// The floor's byte and exchange counts come from the same operation run in-process.
#include "support/SimProcess.h"
#include "VirtualUnit.h"

#include "Controllers/CoreRoot.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Services/USB_API.h"
#include "support/InProcessPort.h"
#include "core/Log.h"
#include "core/Sync.h"
#include "models/Section.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <cstdio>

using namespace kestova;
using kestova::testing::SimProcess;

namespace {

// Counts what crosses the wire of an in-process unit.
class CountingDevice : public StreamDevice {
public:
    explicit CountingDevice(std::shared_ptr<VirtualUnit> unit) : m_unit(std::move(unit)) {}
    void receiveFromHost(const QByteArray &bytes) override
    {
        toUnit += bytes.size();
        // A request ends in a carriage return, so counting those gives the exchanges even when a
        // request arrives in pieces or several arrive in one call.
        requests += bytes.count('\r');
        m_unit->receiveFromHost(bytes);
    }
    QByteArray takeForHost(int timeoutMs) override
    {
        // Bytes are counted as they are handed over, so a wait that brings nothing adds zero.
        const QByteArray b = m_unit->takeForHost(timeoutMs);
        toHost += b.size();
        return b;
    }
    bool isConnected() const override { return m_unit->isConnected(); }
    // Called between the read and the write, so that the write's figures start from zero.
    void reset() { toUnit = toHost = requests = 0; }

    std::atomic<qint64> toUnit{0}, toHost{0}, requests{0};

private:
    std::shared_ptr<VirtualUnit> m_unit;
};

// The core as kestova-cli builds it, with its unit selected.
std::unique_ptr<CoreRoot> session(CoreSettings settings)
{
    // The explicit search below looks for the unit instead, once the core has started.
    settings.session.watchForUnits = false;
    auto root = std::make_unique<CoreRoot>(std::move(settings));
    blockingWait(root->start());
    blockingWait(root->link().findAvailableDevices());
    return root;
}

// Wall-clock times in milliseconds, with the fraction kept.
struct Timings {
    double readMs = 0;
    double writeMs = 0;
};

// Times a full read, then a full write, on the same session. With a counter, each array receives
// the exchanges at index 0 and the bytes of both directions at index 1. Without one the arrays are
// never touched, so they may be null. A failed operation ends the process, so a caller never gets
// the time of a partial run.
Timings runBoth(ProductController &product, CountingDevice *counter, qint64 *readCounts, qint64 *writeCounts)
{
    Timings t;
    QElapsedTimer clock;
    clock.start();
    if (!blockingWait(product.readDeviceInformation())) {
        std::fprintf(stderr, "full read failed\n");
        std::exit(1);
    }
    t.readMs = clock.nsecsElapsed() / 1e6;
    if (counter) {
        readCounts[0] = counter->requests;
        readCounts[1] = counter->toUnit + counter->toHost;
        counter->reset();
    }
    clock.restart();
    if (!blockingWait(product.writeConfigToDevice(false))) {
        std::fprintf(stderr, "full write failed\n");
        std::exit(1);
    }
    t.writeMs = clock.nsecsElapsed() / 1e6;
    if (counter) {
        writeCounts[0] = counter->requests;
        writeCounts[1] = counter->toUnit + counter->toHost;
    }
    return t;
}

// A byte takes ten bits on the wire: a start bit, eight data bits and a stop bit. For example, 100
// exchanges with a 10 ms pause and 1152 bytes give 1000 ms + 100 ms = 1100 ms, before the waits
// are added.
double floorMs(qint64 exchanges, qint64 bytes, double pauseMs, double waitsMs)
{
    return exchanges * pauseMs + bytes * 10.0 * 1000.0 / 115200.0 + waitsMs;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Both passes load this one unit file, so the counts of the first apply to the times of the
    // second.
    const QString unitFile = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                      : QStringLiteral(KESTOVA_SIM_UNITS "/CA-3432.json");
    setLogSink([](const QString &) {});

    // In-process: what the operations put on the wire.
    qint64 readCounts[2] = {0, 0}, writeCounts[2] = {0, 0};
    // Declared outside the block because the floor needs it after the in-process core is gone.
    // That core is destroyed at the block's end, before the timed one is built.
    int sectionsWithSlots = 0;
    {
        auto counter = std::make_shared<CountingDevice>(VirtualUnit::fromJsonFile(unitFile));
        // A second instance, loaded only for the USB identity that the port is listed with.
        const UnitModel m = VirtualUnit::fromJsonFile(unitFile)->model();
        auto backend = std::make_shared<testing::InProcessBackend>();
        backend->addPort({QStringLiteral("counted"), m.vid, m.pid, m.usbSerial}, counter);
        CoreSettings settings;
        settings.portBackends = {backend};
        const auto root = session(std::move(settings));
        runBoth(root->product(), counter.get(), readCounts, writeCounts);
        // Counted while this core still exists. Each section with room for channels adds one chart
        // wait to the read's floor; one with a maximum of 0 adds none.
        for (const auto &s : SectionsController::to().sections)
            sectionsWithSlots += s->maxChannelCnt > 0 ? 1 : 0;
    }

    // Over a pseudo-terminal, timed.
    SimProcess sim({QStringLiteral("--unit"), unitFile});
    if (!sim.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.error()));
        return 1;
    }
    CoreSettings settings;
    settings.portEntries = {sim.entry()};
    const auto root = session(std::move(settings));
    // Both figures come from the timed session's own settings, so the floor follows the pauses
    // that session is configured with.
    const double pauseMs = root->settings().linkTiming.pauseMs;
    const double chartWaitMs = root->settings().session.chartSettleMs;
    // session() does not report whether its search found a unit, so that is checked here before
    // anything is timed.
    if (!root->link().device()) {
        std::fprintf(stderr, "virtual unit not found (%s)\n", qPrintable(sim.entry()));
        return 1;
    }
    const Timings t = runBoth(root->product(), nullptr, nullptr, nullptr);

    // A pseudo-terminal moves bytes at memory speed, so the measured time is also set against
    // the pauses and waits alone (the part of the floor that a pseudo-terminal can show).
    const double readFloor = floorMs(readCounts[0], readCounts[1], pauseMs, sectionsWithSlots * chartWaitMs);
    // Zero bytes drops the wire term and leaves the pauses and chart waits.
    const double readWaits = floorMs(readCounts[0], 0, pauseMs, sectionsWithSlots * chartWaitMs);
    // The write's floor has no chart waits, hence the final 0.
    const double writeFloor = floorMs(writeCounts[0], writeCounts[1], pauseMs, 0);
    const double writeWaits = floorMs(writeCounts[0], 0, pauseMs, 0);
    std::printf("unit: %s\n", qPrintable(unitFile.section(QLatin1Char('/'), -1)));
    std::printf("full read:  %lld exchanges, %lld bytes, %d chart waits; measured %.0f ms; "
                "floor %.0f ms (ratio %.3f); pauses and waits alone %.0f ms (ratio %.3f)\n",
                readCounts[0], readCounts[1], sectionsWithSlots, t.readMs, readFloor, t.readMs / readFloor,
                readWaits, t.readMs / readWaits);
    std::printf("full write: %lld exchanges, %lld bytes; measured %.0f ms; "
                "floor %.0f ms (ratio %.3f); pauses alone %.0f ms (ratio %.3f)\n",
                writeCounts[0], writeCounts[1], t.writeMs, writeFloor, t.writeMs / writeFloor, writeWaits,
                t.writeMs / writeWaits);
    // The ratios are only reported: a slow run still exits with 0.
    return 0;
}
