// kestova-cli's command line: the input is the argument list, split at NUL bytes. Every
// command line is taken apart or refused as a usage error.

#include "FuzzCommon.h"

#include "CommandLine.h"
#include "Services/serial/VirtualPortBackend.h"

using namespace kestova;
using namespace kestova::cli;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> argv = fuzz::bytes(data, size).split('\0');
    try {
        const CommandLine line = parseCommandLine(argv);
        if (line.args.size() != line.rawArgs.size())
            fuzz::broken("arguments lost between the raw and the text form");
        for (const QString &entry : line.portEntries)
            serial::VirtualPortBackend::parseEntry(entry);
        if (line.command == QLatin1String("raw")) {
            const RawRequest r = parseRaw(line.args);
            for (int b : r.dataBytes)
                if (b < 0 || b > 255)
                    fuzz::broken("a data byte outside 0 to 255");
        } else if (line.command == QLatin1String("read")) {
            parseReadOptions(line.args, line.rawArgs);
        } else if (line.command == QLatin1String("write")) {
            parseWriteFile(line.args, line.rawArgs);
        }
    } catch (const UsageError &) {
    }
    return 0;
}
