#pragma once

#include "CommandLine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace kestova {
class CoreRoot;
class USBAPI;
} // namespace kestova

namespace kestova::cli {

// Exit statuses of every command.
enum Exit {
    Ok = 0,
    Failed = 1,
    Usage = 2,
    Different = 101, // exits 1 like Failed, but nothing went wrong: the compared things differ
};

// What every command gets: its own arguments and the global options.
struct Context {
    QStringList args;        // after the command name
    QList<QByteArray> rawArgs; // the same as the system handed them over (file names)
    QStringList portEntries; // --port
    QString assetsDir;       // --assets
    QString profilesDir;     // --profiles, else KESTOVA_PROFILES
    bool verbose = false;
    CoreRoot *root = nullptr; // the core of this run, catalogue registered
};

// The device link of this run: desktop back-ends plus --port entries.
USBAPI &link(const Context &ctx);

void out(const QString &line); // standard output, one line
void err(const QString &line); // standard error, one line
// "Error: MESSAGE" on standard error, in the run's language; the core's own texts (the
// notice table) are translated here too. Decides the exit status: see errorPrinted().
void error(const QString &message);
// Whether an error line went to standard error so far.
bool errorPrinted();
void diagnostic(const QString &line); // standard error, one line of the diagnostic log

} // namespace kestova::cli
