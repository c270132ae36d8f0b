#pragma once

// How failures travel. A controller operation turns whatever broke inside it into its own
// fixed text (rethrowingAs); the operation that the user started shows the text as the
// notice "Error" (reportFailure). The broken step's own text goes to the diagnostic log.

#include "core/Log.h"
#include "core/OperationError.h"

#include <QCoroTask>
#include <QString>
#include <exception>
#include <type_traits>

namespace kestova {

// Awaits the task that `work()` starts. A failure is written to the diagnostic log as
// "context: its text" (its text alone when `context` is empty) and thrown again as
// OperationError(text). `work` is kept until its task ends, so it may capture by value.
template <typename Work>
auto rethrowingAs(QString text, QString context, Work work) -> std::invoke_result_t<Work &>
{
    using Value = typename std::invoke_result_t<Work &>::value_type;
    try {
        auto task = work();
        if constexpr (std::is_void_v<Value>) {
            co_await task;
            co_return;
        } else {
            Value value = co_await task;
            co_return value;
        }
    } catch (const PortAccessError &) {
        // Its text tells the user what fixes it; a fixed text would hide that.
        throw;
    } catch (const std::exception &e) {
        logLine(context.isEmpty() ? errorText(e) : QStringLiteral("%1: %2").arg(context, errorText(e)));
    }
    throw OperationError(text);
}

// A failure of an operation the user started: its text to the diagnostic log and shown as
// the notice "Error".
void reportFailure(const std::exception &e);

// An error that escaped an operation a screen started: a notice titled "Error" with the
// error's text, and a line in the diagnostic log.
void reportEscapedError(const std::exception &error);
void reportEscapedError();

} // namespace kestova
