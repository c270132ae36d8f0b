#pragma once

namespace kestova::startupTrace {

// With KESTOVA_STARTUP_TRACE set, writes one line to standard error: the wall time since the
// first mark, the process's CPU time so far (the loader's share before main included) and
// `what`. Off by default; costs a flag test then.
void mark(const char *what);

} // namespace kestova::startupTrace
