#include "Services/usbhost/UsbHostService.h"

#include "core/PreciseWait.h"

#include <algorithm>
#include <cmath>

namespace kestova::usbhost {

QCoro::Task<> UsbHostEnvironment::sleepFor(std::chrono::milliseconds duration)
{
    co_await waitAtLeast(duration);
}

qint64 UsbHostEnvironment::elapsedMs()
{
    if (!m_clock.isValid())
        m_clock.start();
    return m_clock.elapsed();
}

double UsbHostEnvironment::random()
{
    std::lock_guard lock(m_randomMutex);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Some standard libraries can round up to the excluded end.
    return std::min(uniform(m_random), std::nextafter(1.0, 0.0));
}

std::chrono::milliseconds retryDelay(int attemptsMade, double r)
{
    constexpr double baseMs = 200.0;
    constexpr double capMs = 30000.0;
    const double ms = baseMs * std::pow(2.0, attemptsMade) * (1.0 + 0.25 * (2.0 * r - 1.0));
    return std::chrono::milliseconds(std::llround(std::clamp(ms, 0.0, capMs)));
}

} // namespace kestova::usbhost
