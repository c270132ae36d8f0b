#pragma once

// Commands that move profile documents between units, files and the profiles folder.

#include "CliContext.h"

#include "core/Json.h"

#include <QCoroTask>
#include <filesystem>

namespace kestova::cli {

QCoro::Task<int> readProfile(Context ctx);
QCoro::Task<int> writeProfile(Context ctx);
QCoro::Task<int> listProfiles(Context ctx);

// A profile file decoded to its JSON object; throws OperationError naming the file and the fault.
Json decodeDocument(const std::filesystem::path &path);

} // namespace kestova::cli
