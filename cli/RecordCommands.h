#pragma once

// The installation records from a terminal: the report, the visit history, differences
// between configurations and profiles held against a channel plan.

#include "CliContext.h"

#include <QCoroTask>

namespace kestova::cli {

QCoro::Task<int> report(Context ctx);
QCoro::Task<int> history(Context ctx);
QCoro::Task<int> diff(Context ctx);
QCoro::Task<int> planCheck(Context ctx);

} // namespace kestova::cli
