#pragma once

// Commands that read a unit fully and work on its configuration.

#include "CliContext.h"

#include <QCoroTask>

namespace kestova::cli {

QCoro::Task<int> info(Context ctx);
QCoro::Task<int> levels(Context ctx);
QCoro::Task<int> country(Context ctx);
QCoro::Task<int> resetTemp(Context ctx);

} // namespace kestova::cli
