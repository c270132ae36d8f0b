#pragma once

// Commands that measure the site: automatic trim, the installation check, the scan of the
// channels on air.

#include "CliContext.h"

#include <QCoroTask>
#include <QStringList>
#include <optional>

namespace kestova::cli {

// trim [--section N] [--tolerance DB] [--dry-run]
struct TrimArgs {
    std::optional<int> section;
    double tolerance = 1.0;
    bool dryRun = false;
};
TrimArgs parseTrimArgs(const QStringList &args);

// check [--rules NAME] [--loss BEST:WORST] [--signal CHANNEL=TYPE]...
struct CheckArgs {
    QString rules; // empty: the default of the unit's country
    QString loss;  // empty: the one remembered for the unit
    QList<QPair<QString, QString>> signalTypes; // channel label, type as typed
};
CheckArgs parseCheckArgs(const QStringList &args);

// scan [--section N]
int parseScanArgs(const QStringList &args);

QCoro::Task<int> trim(Context ctx);
QCoro::Task<int> check(Context ctx);
QCoro::Task<int> scan(Context ctx);

} // namespace kestova::cli
