// The pauses a unit sees between exchanges, over a pseudo-terminal with kestova-sim: from
// the close of the port at the end of one exchange to the open at the start of the next.
// First N read exchanges one after the other, then a full read and a full write of a unit,
// whose longer gaps are the chart's 1-second waits before the level reads.
#include "support/SimProcess.h"
#include "support/TimedPorts.h"

#include "Controllers/CoreRoot.h"
#include "Controllers/ProductController.h"
#include "Services/USB_API.h"
#include "Services/serial/VirtualPortBackend.h"
#include "core/Log.h"
#include "core/Sync.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kestova;
using kestova::testing::SimProcess;
using kestova::testing::TimedPorts;

namespace {

double quantile(const std::vector<double> &sorted, double q)
{
    if (sorted.empty())
        return 0;
    const double at = q * double(sorted.size() - 1);
    const size_t lo = size_t(at);
    const size_t hi = std::min(lo + 1, sorted.size() - 1);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (at - double(lo));
}

void report(const char *what, std::vector<double> ms, double wantedMs)
{
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) {
        std::printf("%s: none\n", what);
        return;
    }
    const auto shorter = std::count_if(ms.begin(), ms.end(), [&](double v) { return v < wantedMs; });
    std::printf("%s (%zu, wanted %.1f ms): min %.3f  median %.3f  p90 %.3f  p99 %.3f  max %.3f ms; "
                "shorter than wanted: %lld\n",
                what, ms.size(), wantedMs, ms.front(), quantile(ms, 0.5), quantile(ms, 0.9), quantile(ms, 0.99),
                ms.back(), static_cast<long long>(shorter));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int exchanges = argc > 1 ? std::atoi(argv[1]) : 300;
    const QString unitFile = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                      : QStringLiteral(KESTOVA_SIM_UNITS "/CA-3432.json");
    setLogSink([](const QString &) {});

    SimProcess sim({QStringLiteral("--unit"), unitFile});
    if (!sim.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(sim.error()));
        return 1;
    }
    auto timed = std::make_shared<TimedPorts>(std::make_shared<serial::VirtualPortBackend>(QStringList{sim.entry()}));
    CoreSettings settings;
    settings.portBackends = {timed};
    settings.session.watchForUnits = false;
    CoreRoot root(std::move(settings));
    blockingWait(root.start());
    USBAPI &api = root.link();
    blockingWait(api.findAvailableDevices());
    if (!api.device()) {
        std::fprintf(stderr, "virtual unit not found (%s)\n", qPrintable(sim.entry()));
        return 1;
    }
    const double pauseMs = api.timing().pauseMs;
    const double chartWaitMs = root.settings().session.chartSettleMs;

    auto run = [&]() -> QCoro::Task<> {
        for (int i = 0; i < exchanges; ++i)
            co_await api.readData(i % 2 ? 5 : 0);
    };
    blockingWait(run());
    report("pauses between read exchanges", timed->pausesMs(), pauseMs);

    timed->forget();
    if (!blockingWait(root.product().readDeviceInformation()) || !blockingWait(root.product().writeConfigToDevice(false))) {
        std::fprintf(stderr, "full read or write failed\n");
        return 1;
    }
    // Gaps of more than half the chart wait hold the chart wait as well as the pause.
    std::vector<double> pauses, chartGaps;
    for (double ms : timed->pausesMs())
        (ms > chartWaitMs / 2 ? chartGaps : pauses).push_back(ms);
    std::printf("unit: %s\n", qPrintable(unitFile.section(QLatin1Char('/'), -1)));
    report("pauses in the full read and write", pauses, pauseMs);
    report("gaps holding the chart wait", chartGaps, chartWaitMs);
    return 0;
}
