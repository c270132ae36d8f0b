#pragma once

// Commands that move profile documents between units, files and the profiles folder.

#include "CliContext.h"

#include <QCoroTask>

namespace kestova::cli {

QCoro::Task<int> readProfile(Context ctx);
QCoro::Task<int> writeProfile(Context ctx);
QCoro::Task<int> listProfiles(Context ctx);

} // namespace kestova::cli
