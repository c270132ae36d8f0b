#include "Console.h"

#include "kestova_engine.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>

namespace kestova::host {

namespace {

// A stream that the program was not given (a graphical program started without redirection)
// has no system handle behind it.
bool isConnected(FILE *stream)
{
    const int descriptor = _fileno(stream);
    return descriptor >= 0 && _get_osfhandle(descriptor) >= 0;
}

void reopenOnConsole(bool keepRedirected)
{
    FILE *reopened = nullptr;
    if (!(keepRedirected && isConnected(stdout)))
        freopen_s(&reopened, "CONOUT$", "w", stdout);
    // Standard error then shares whatever standard output has.
    if (!(keepRedirected && isConnected(stderr)) && freopen_s(&reopened, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    kestova_engine_resync_output_streams();
}

} // namespace

void attachConsole()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        // The C runtime set its streams up before the console was there; output that the
        // prompt redirected to a file stays where it goes.
        reopenOnConsole(true);
        return;
    }
    if (IsDebuggerPresent() && AllocConsole())
        reopenOnConsole(false);
}

} // namespace kestova::host
