// The automatic trim and the scan of the channels on air of a unit at its site, over a
// pseudo-terminal, against the floor of their pauses and waits: the mandated pause per
// exchange, every byte on the wire at 115200 baud, and the settle wait of each round or batch.
// Exchanges and bytes come from the same operation run in-process first.
#include "support/SimProcess.h"
#include "VirtualUnit.h"

#include "jobs/ChannelSearchJob.h"
#include "Controllers/CoreRoot.h"
#include "jobs/LevelTrimJob.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "models/Section.h"
#include "Services/USB_API.h"
#include "support/InProcessPort.h"
#include "core/Log.h"
#include "core/Sync.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>

using namespace kestova;
using kestova::testing::SimProcess;

namespace {

// Sits between the in-process port and the virtual unit and passes bytes through unchanged both
// ways, tallying them as they go. The tallies give trim() and scan() the work of an operation,
// which main() then prices with pauses, settle waits and wire time.
class CountingDevice : public StreamDevice {
public:
    explicit CountingDevice(std::shared_ptr<VirtualUnit> unit) : m_unit(std::move(unit)) {}
    void receiveFromHost(const QByteArray &bytes) override
    {
        toUnit += bytes.size();
        // Each carriage return ends one request, so a request delivered in several pieces still
        // counts once.
        requests += bytes.count('\r');
        m_line += bytes;
        // A write is recognised by how its request begins, so bytes are held until the whole line
        // is there. "10...\r05" counts one write and leaves "05" waiting for the next call.
        for (qsizetype cr = m_line.indexOf('\r'); cr >= 0; cr = m_line.indexOf('\r')) {
            if (m_line.startsWith("10")) // code 16, a channel write
                ++writes;
            m_line.remove(0, cr + 1);
        }
        m_unit->receiveFromHost(bytes);
    }
    QByteArray takeForHost(int timeoutMs) override
    {
        const QByteArray b = m_unit->takeForHost(timeoutMs);
        toHost += b.size();
        return b;
    }
    bool isConnected() const override { return m_unit->isConnected(); }
    // Leaves m_line alone, so a request cut in two by a reset is still recognised when its end
    // arrives.
    void reset() { toUnit = toHost = requests = writes = 0; }

    // Atomic because the port may move bytes on another thread than the one that reads and resets
    // these.
    std::atomic<qint64> toUnit{0}, toHost{0}, requests{0}, writes{0};

private:
    std::shared_ptr<VirtualUnit> m_unit;
    // The request received so far, without its carriage return.
    QByteArray m_line;
};

// Starts a core, finds the unit and reads it in full, in that order, because the jobs work on a
// unit already read. Any failure ends the program, so callers get a usable root.
std::unique_ptr<CoreRoot> session(CoreSettings settings)
{
    settings.session.watchForUnits = false;
    auto root = std::make_unique<CoreRoot>(std::move(settings));
    blockingWait(root->start());
    blockingWait(root->link().findAvailableDevices());
    // The read is attempted only if a device was found.
    if (!root->link().device() || !blockingWait(root->product().readDeviceInformation())) {
        std::fprintf(stderr, "the unit could not be read\n");
        std::exit(1);
    }
    return root;
}

double wireMs(qint64 bytes)
{
    // Ten bits per byte, start and stop bits included: 1152 bytes take 100 ms.
    return bytes * 10.0 * 1000.0 / 115200.0;
}

// Results of one run. Exchanges, writes and bytes stay 0 without a counter; within holds the rows
// in tolerance for a trim and the channels on air for a scan.
struct Figures {
    qint64 exchanges = 0, writes = 0, bytes = 0;
    int rounds = 0, rows = 0, within = 0, settles = 0;
    double ms = 0;
};

// Pass a null counter for a timed run. The clock covers the job alone, not its construction.
Figures trim(USBAPI &link, CountingDevice *counter)
{
    LevelTrimJob run(link, TrimOptions{});
    QElapsedTimer clock;
    clock.start();
    const TrimResult r = blockingWait(run.run());
    Figures f;
    f.ms = clock.nsecsElapsed() / 1e6;
    if (r.outcome != jobs::Outcome::Done) {
        std::fprintf(stderr, "trim failed: %s\n", qPrintable(r.error));
        std::exit(1);
    }
    // A trim settles once per round.
    f.rounds = f.settles = r.rounds;
    f.rows = int(r.rows.size());
    for (const TrimRow &row : r.rows)
        f.within += row.within;
    if (counter) {
        f.exchanges = counter->requests;
        f.writes = counter->writes;
        f.bytes = counter->toUnit + counter->toHost;
    }
    return f;
}

// Leaves settles at 0; main() works it out from the rows and the slot count.
Figures scan(USBAPI &link, CountingDevice *counter)
{
    ChannelSearchJob run(link, ScanOptions{});
    QElapsedTimer clock;
    clock.start();
    const ScanResult r = blockingWait(run.run());
    Figures f;
    f.ms = clock.nsecsElapsed() / 1e6;
    // A scan that did not put the unit back as it was counts as failed, even if it finished.
    if (r.outcome != jobs::Outcome::Done || !r.restored) {
        std::fprintf(stderr, "scan failed: %s %s\n", qPrintable(r.error), qPrintable(r.unitState));
        std::exit(1);
    }
    f.rows = int(r.findings.size());
    for (const ScanFinding &s : r.findings)
        f.within += s.onAir;
    if (counter) {
        f.exchanges = counter->requests;
        f.writes = counter->writes;
        f.bytes = counter->toUnit + counter->toHost;
    }
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString unitFile = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                      : QStringLiteral(KESTOVA_SIM_UNITS "/sites/CA-3432.json");
    setLogSink([](const QString &) {});

    // In-process: what each operation puts on the wire.
    Figures countedTrim, countedScan;
    // Channels per scan batch, kept at 1 or more because it divides: 20 rows in 8 slots make (20 +
    // 7) / 8 = 3 batches.
    int slotCount = 1;
    {
        auto counter = std::make_shared<CountingDevice>(VirtualUnit::fromJsonFile(unitFile));
        const UnitModel m = UnitModel::fromJsonFile(unitFile);
        auto backend = std::make_shared<testing::InProcessBackend>();
        backend->addPort({QStringLiteral("counted"), m.vid, m.pid, m.usbSerial}, counter);
        CoreSettings settings;
        settings.portBackends = {backend};
        // No pause is needed to count exchanges; the floor adds it later from the timed session's
        // settings.
        settings.linkTiming.pauseMs = 0;
        const auto root = session(std::move(settings));
        // Drops what session() spent reading the unit, so that only the trim is counted.
        counter->reset();
        countedTrim = trim(root->link(), counter.get());
        counter->reset();
        countedScan = scan(root->link(), counter.get());
        slotCount = std::max(1, SectionsController::to().sections.value().first()->maxChannelCnt);
    }

    // Over a pseudo-terminal, timed: a fresh unit, so the trim starts where it did above.
    SimProcess sim({QStringLiteral("--unit"), unitFile});
    if (!sim.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.error()));
        return 1;
    }
    CoreSettings settings;
    settings.portEntries = {sim.entry()};
    const auto root = session(std::move(settings));
    const double pauseMs = root->settings().linkTiming.pauseMs;
    const double settleMs = TrimOptions{}.settleMs;
    // Same order as the counted runs, since the scan meets the unit as the trim left it.
    Figures timedTrim = trim(root->link(), nullptr);
    Figures timedScan = scan(root->link(), nullptr);

    // Batches of the scan: one settle each.
    countedScan.settles = int((countedScan.rows + slotCount - 1) / slotCount);

    // Takes the counts from c and the elapsed time from t. With 100 exchanges, a 30 ms pause, no
    // settles and 1152 bytes the floor is 3000 + 100 = 3100 ms, and a measured 3410 ms gives a
    // ratio of 1.1.
    auto report = [&](const char *what, const Figures &c, const Figures &t) {
        const double waits = c.exchanges * pauseMs + c.settles * settleMs;
        const double floor = waits + wireMs(c.bytes);
        std::printf("%s: %lld exchanges (%lld writes), %lld bytes, %d settle waits; measured %.0f ms; "
                    "floor %.0f ms (ratio %.3f); pauses and waits alone %.0f ms (ratio %.3f)\n",
                    what, c.exchanges, c.writes, c.bytes, c.settles, t.ms, floor, t.ms / floor, waits, t.ms / waits);
    };
    std::printf("unit: %s\n", qPrintable(unitFile.section(QLatin1Char('/'), -2)));
    std::printf("trim: %d channels, %d rounds, %d within 1 dB at the end (pty run: %d rounds, %d within)\n",
                countedTrim.rows, countedTrim.rounds, countedTrim.within, timedTrim.rounds, timedTrim.within);
    // What the rounds need: every channel measured once before and once after each round,
    // and one write per trim that changed.
    const qint64 needed = qint64(countedTrim.rows) * (countedTrim.rounds + 1) + countedTrim.writes;
    // Ten channels, 3 rounds and 12 writes need 10 * 4 + 12 = 52; a higher count made means the
    // job sent something more.
    std::printf("trim exchanges needed by its rounds: %lld (reads %lld + writes %lld); made: %lld\n", needed,
                qint64(countedTrim.rows) * (countedTrim.rounds + 1), countedTrim.writes, countedTrim.exchanges);
    report("trim", countedTrim, timedTrim);
    std::printf("scan of section 0: %d plan channels at its inputs, %d on air, %d batches\n", countedScan.rows,
                countedScan.within, countedScan.settles);
    report("scan", countedScan, timedScan);
    return 0;
}
