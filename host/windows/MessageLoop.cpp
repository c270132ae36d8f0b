/*
 * Pumps the thread's window messages and runs the registered engines in between. run() sleeps
 * until a message arrives or the earliest time an engine asked for; serviceEngines() works through
 * the engines and returns that time, which becomes the limit of the next sleep.
 */
#include "MessageLoop.h"

#include <windows.h>

#include <algorithm>

namespace kestova::host {

namespace {

using Clock = std::chrono::steady_clock;

// Whole milliseconds until `when`, rounded up so that an engine is never woken before the
// time it asked for.
DWORD waitTimeout(Clock::time_point when)
{
    if (when == Clock::time_point::max())
        return INFINITE;
    const Clock::time_point now = Clock::now();
    if (when <= now)
        return 0;
    // With 1.2 ms left this gives 2. The cap stays one below INFINITE, so that a very long wait is
    // not taken for an endless one.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - now).count();
    return static_cast<DWORD>(std::min<long long>(left, INFINITE - 1));
}

} // namespace

void MessageLoop::addEngine(KestovaEngine *engine)
{
    m_engines.insert(engine);
}

void MessageLoop::removeEngine(KestovaEngine *engine)
{
    m_engines.erase(engine);
}

void MessageLoop::run()
{
    // Already due, so the first wait returns at once and the engines get their first turn without
    // a window message.
    Clock::time_point nextEngineTime = Clock::now();
    for (;;) {
        MsgWaitForMultipleObjectsEx(0, nullptr, waitTimeout(nextEngineTime), QS_ALLINPUT, MWMO_INPUTAVAILABLE);

        nextEngineTime = Clock::time_point::max();
        bool hadMessage = false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            hadMessage = true;
            if (message.message == WM_QUIT)
                return;
            TranslateMessage(&message);
            DispatchMessageW(&message);
            nextEngineTime = std::min(nextEngineTime, serviceEngines());
        }
        if (!hadMessage)
            nextEngineTime = std::min(nextEngineTime, serviceEngines());
    }
}

Clock::time_point MessageLoop::serviceEngines()
{
    Clock::time_point earliest = Clock::time_point::max();
    // An engine may be removed while it works (its window closed); walk a copy.
    const std::set<KestovaEngine *> engines = m_engines;
    for (KestovaEngine *engine : engines) {
        // Removed earlier in this pass, so its pointer may already dangle.
        if (!m_engines.count(engine))
            continue;
        const uint64_t delay = kestova_engine_process_messages(engine);
        if (delay == KESTOVA_ENGINE_NEVER)
            continue;
        const Clock::time_point now = Clock::now();
        // Caps the delay at what the clock can still represent, so that adding it to now cannot
        // overflow.
        const auto maxDelay = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::time_point::max() - now);
        const auto asked = std::chrono::nanoseconds(std::min<uint64_t>(delay, static_cast<uint64_t>(maxDelay.count())));
        earliest = std::min(earliest, now + std::chrono::duration_cast<Clock::duration>(asked));
    }
    return earliest;
}

} // namespace kestova::host
