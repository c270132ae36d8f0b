#pragma once

// The command line of kestova-cli taken apart, before anything is run. Pure functions: they
// touch no file, unit or controller, so every input can be tried on them alone.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestova::cli {

// Thrown for a usage error; main() prints it with the usage text and exits 2.
struct UsageError {
    QString message;
};

struct CommandLine {
    bool help = false;
    bool version = false;
    QString command;            // empty: none given
    QStringList args;           // the command's own arguments, as text
    QList<QByteArray> rawArgs;  // the same as the system handed them over (file names)
    QStringList portEntries;    // --port
    QString assetsDir;          // --assets
    QString profilesDir;        // --profiles: the shared folder of profiles and visit records
    bool verbose = false;
};

// The global options and the command. `argv` leaves out the program name.
CommandLine parseCommandLine(const QList<QByteArray> &argv);

// A number from 0 to 255, decimal or 0x hex.
int parseByte(const QString &text, const char *what);
// Pairs of hex digits as bytes; "-" is none.
QByteArray parseHexPayload(const QString &text);

// raw read CODE [DATABYTE...] | raw write CODE HEXPAYLOAD|- [DATABYTE...]
struct RawRequest {
    bool write = false;
    int code = 0;
    QByteArray payload;
    QList<int> dataBytes;
};
RawRequest parseRaw(const QStringList &args);

// read [--output FILE] [--description TEXT]
struct ReadOptions {
    std::optional<QByteArray> output; // the file name as given
    QString description;
};
ReadOptions parseReadOptions(const QStringList &args, const QList<QByteArray> &rawArgs);

// write FILE: the file name as given.
QByteArray parseWriteFile(const QStringList &args, const QList<QByteArray> &rawArgs);

} // namespace kestova::cli
