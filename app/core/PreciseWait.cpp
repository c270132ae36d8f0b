#include "core/PreciseWait.h"

#include <QCoroTimer>
#include <QTimer>

namespace kestova {

QCoro::Task<> waitUntil(std::chrono::steady_clock::time_point deadline)
{
    using namespace std::chrono;
    for (;;) {
        const auto left = deadline - steady_clock::now();
        if (left <= steady_clock::duration::zero())
            co_return;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setSingleShot(true);
        // Whole milliseconds, rounded up: the timer's own resolution.
        timer.start(ceil<milliseconds>(left));
        co_await timer;
    }
}

QCoro::Task<> waitAtLeast(std::chrono::nanoseconds duration)
{
    const auto deadline = std::chrono::steady_clock::now() + duration;
    co_await waitUntil(deadline);
}

} // namespace kestova
