#pragma once

// What every fuzz target shares: an application object for the event loop that awaited
// tasks run in, a silent log and notices, the shipped assets.

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace kestova::fuzz {

// Once per process, from LLVMFuzzerInitialize or main.
void initialise(int *argc, char ***argv);

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Stops the process the way libFuzzer reports a crash, with a message: for a property that
// must hold whatever the input.
[[noreturn]] void broken(const char *what);

} // namespace kestova::fuzz
