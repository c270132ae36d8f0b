#pragma once

#include "kestova_engine.h"

#include <chrono>
#include <set>

namespace kestova::host {

// The thread's message loop. Between window messages it services the running engines, each
// as soon as it asked to be, so that neither starves the other.
class MessageLoop {
public:
    void addEngine(KestovaEngine *engine);
    void removeEngine(KestovaEngine *engine);

    // Returns when the quit message arrives.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    // Runs every engine's pending work; answers the earliest time one of them asked for.
    Clock::time_point serviceEngines();

    std::set<KestovaEngine *> m_engines;
};

} // namespace kestova::host
