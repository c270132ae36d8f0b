#include "core/PreciseWait.h"

#include <QCoroTimer>
#include <QTimer>

namespace kestova {

QCoro::Task<> waitUntil(std::chrono::steady_clock::time_point deadline)
{
    using namespace std::chrono;
    // Always through the event loop at least once, as a zero wait of a Qt timer is: an
    // operation made of exchanges with no pause still lets the window breathe between them.
    for (bool first = true;; first = false) {
        const auto left = deadline - steady_clock::now();
        if (left <= steady_clock::duration::zero() && !first)
            co_return;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        // Whole milliseconds, rounded up: the timer's own resolution.
        timer.start(std::max(milliseconds(0), ceil<milliseconds>(left)));
        co_await timer;
    }
}

QCoro::Task<> waitAtLeast(std::chrono::nanoseconds duration)
{
    const auto deadline = std::chrono::steady_clock::now() + duration;
    co_await waitUntil(deadline);
}

} // namespace kestova
