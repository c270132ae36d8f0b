#pragma once

#include <QCoroTask>
#include <chrono>

namespace kestova {

// Waits on the event loop that are never shorter than asked. A unit may need every
// millisecond of a pause, and Qt's default (coarse) timers may fire up to 5 % early, so these
// use precise timers and check the monotonic clock, sleeping again for what is left. Each
// lets the event loop run at least once, even for a deadline that has passed.
QCoro::Task<> waitUntil(std::chrono::steady_clock::time_point deadline);
QCoro::Task<> waitAtLeast(std::chrono::nanoseconds duration);

} // namespace kestova
