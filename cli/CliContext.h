#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace kestova {
class CoreRoot;
class USBAPI;
} // namespace kestova

namespace kestova::cli {

// Exit statuses of every command.
enum Exit { Ok = 0, Failed = 1, Usage = 2 };

// What every command gets: its own arguments and the global options.
struct Context {
    QStringList args;        // after the command name
    QStringList portEntries; // --port
    QString assetsDir;       // --assets
    bool verbose = false;
    CoreRoot *root = nullptr; // the core of this run, catalogue registered
};

// Thrown for a usage error; main() prints it with the usage text and exits 2.
struct UsageError {
    QString message;
};

// The device link of this run: desktop back-ends plus --port entries.
USBAPI &link(const Context &ctx);

void out(const QString &line); // standard output, one line
void err(const QString &line); // standard error, one line

int parseByte(const QString &text, const char *what); // 0..255, decimal or 0x hex

} // namespace kestova::cli
