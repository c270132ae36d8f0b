#pragma once

// The installation records from a terminal: the report, the visit history, differences
// between configurations and profiles held against a channel plan.

#include "CliContext.h"

#include <QCoroTask>

namespace kestova {
class ProductController;
}

namespace kestova::cli {

QCoro::Task<int> report(Context ctx);
QCoro::Task<int> history(Context ctx);
QCoro::Task<int> diff(Context ctx);
QCoro::Task<int> planCheck(Context ctx);

// Keeps the visit record of what was just written (event "write" or "verified write",
// `result` empty when it went well). A record that cannot be kept is an error line.
void recordWrite(const ProductController &product, const QString &event, const QString &result);

} // namespace kestova::cli
