#pragma once

#include "CliContext.h"

#include <QCoroTask>

namespace kestova {
class ProductController;
}

namespace kestova::cli {

// The controllers of a terminal session, registered as the window does (without the poll).
ProductController &startSession(const Context &ctx);

// Selects the unit and reads it fully; false after a failure (already shown as a notice).
QCoro::Task<bool> readUnit(ProductController *product);

} // namespace kestova::cli
