#pragma once

#include <QCoroTask>
#include <functional>

namespace kestova {

// How the product and channel controllers behave over time. The defaults are the tool's;
// the command-line tool and the tests pass their own through the composition root.
struct SessionSettings {
    // Start-up scans, polls for a plugged-in unit every pollIntervalMs and reads a unit it
    // finds (the window). Off: the controllers are registered and nothing more (the
    // command-line tool and the tests drive them).
    bool watchForUnits = true;
    int pollIntervalMs = 5000;
    // The adjustment step's waits: after writing pending changes, before reading the levels.
    int settleAfterWriteMs = 3000;
    int settleBeforeBarsMs = 100;
    // The wait before the level reads of the chart.
    int chartSettleMs = 1000;
    // Takes the adjustment step's waits instead of sleeping (tests see what was asked for).
    std::function<QCoro::Task<>(int ms)> adjustWait;
};

} // namespace kestova
