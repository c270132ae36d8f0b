// Read exchanges against kestova-sim over a pseudo-terminal: the link's own cost per
// exchange beyond the mandated 30 ms pause, and the longest stall of the event loop
// while exchanges run (the port I/O must stay off that thread).
#include "support/SimProcess.h"

#include "Controllers/CoreRoot.h"
#include "Services/USB_API.h"
#include "core/Log.h"
#include "core/Sync.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QCoroTimer>
#include <cstdio>

using namespace kestova;
using kestova::testing::SimProcess;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int exchanges = argc > 1 ? std::atoi(argv[1]) : 300;
    setLogSink([](const QString &) {});

    SimProcess sim;
    if (!sim.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.error()));
        return 1;
    }
    CoreSettings settings;
    settings.portEntries = {sim.entry()};
    CoreRoot root(std::move(settings));
    blockingWait(root.startCatalogue());
    USBAPI &api = root.link();
    blockingWait(api.findAvailableDevices());
    if (!api.device()) {
        std::fprintf(stderr, "virtual unit not found (%s)\n", qPrintable(sim.entry()));
        return 1;
    }

    // A 1 ms ticker measures how long the event loop goes unserved.
    QElapsedTimer tickClock;
    qint64 lastTick = 0, worstGapNs = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = tickClock.nsecsElapsed();
        worstGapNs = std::max(worstGapNs, now - lastTick);
        lastTick = now;
    });

    auto run = [&]() -> QCoro::Task<qint64> {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < exchanges; ++i)
            co_await api.readData(i % 2 ? 5 : 0, i % 2 ? QList<int>{} : QList<int>{});
        co_return t.nsecsElapsed();
    };
    tickClock.start();
    ticker.start();
    const qint64 totalNs = blockingWait(run());
    ticker.stop();
    const qint64 busyWorstNs = worstGapNs;

    // The same ticker on an idle loop for as long: what the machine itself does to it.
    worstGapNs = 0;
    lastTick = tickClock.nsecsElapsed();
    ticker.start();
    blockingWait([](qint64 ns) -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::nanoseconds(ns)); }(totalNs));
    ticker.stop();
    const qint64 idleWorstNs = worstGapNs;

    const double perExchangeMs = totalNs / 1e6 / exchanges;
    const double pauseMs = api.timing().pauseMs;
    std::printf("exchanges: %d (codes 0 and 5 alternating) over a pseudo-terminal\n", exchanges);
    std::printf("time per exchange: %.2f ms\n", perExchangeMs);
    std::printf("overhead per exchange beyond the %.0f ms pause: %.2f ms\n", pauseMs, perExchangeMs - pauseMs);
    std::printf("longest event-loop stall while exchanging: %.2f ms\n", busyWorstNs / 1e6);
    std::printf("longest event-loop stall on an idle loop (machine noise): %.2f ms\n", idleWorstNs / 1e6);
    return 0;
}
