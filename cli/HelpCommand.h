#pragma once

// The installer's manual in a terminal.

#include "CliContext.h"

#include <QCoroTask>

namespace kestova::cli {

// help: the manual's topics; help TOPIC: that page as text, in the run's language.
QCoro::Task<int> help(Context ctx);

} // namespace kestova::cli
