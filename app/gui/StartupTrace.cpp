/*
 * Prints timing lines to standard error when the environment variable is set, which is read once,
 * at the first mark.
 */
#include "gui/StartupTrace.h"

#include <QElapsedTimer>
#include <QtGlobal>
#include <cstdio>
#include <ctime>

namespace kestova::startupTrace {
namespace {

struct Trace {
    bool on = false;
    QElapsedTimer wall;
};

Trace &trace()
{
    // The clock starts here, inside the first mark, so that line shows a wall time near zero.
    static Trace t = [] {
        Trace made;
        made.on = qEnvironmentVariableIsSet("KESTOVA_STARTUP_TRACE");
        made.wall.start();
        return made;
    }();
    return t;
}

} // namespace

void mark(const char *what)
{
    Trace &t = trace();
    if (!t.on)
        return;
    const double cpuMs = double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
    std::fprintf(stderr, "startup %8.2f ms  cpu %8.2f ms  %s\n", t.wall.nsecsElapsed() / 1e6, cpuMs, what);
    std::fflush(stderr);
}

} // namespace kestova::startupTrace
