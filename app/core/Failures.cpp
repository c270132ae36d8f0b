#include "core/Failures.h"

#include "core/UiServices.h"

namespace kestova {

void reportFailure(const std::exception &e)
{
    const QString text = errorText(e);
    logLine(text);
    ui::notices().showNotice(QStringLiteral("Error"), text);
}

void reportEscapedError(const std::exception &error)
{
    const QString text = QString::fromUtf8(error.what());
    logLine(QStringLiteral("Operation failed: %1").arg(text));
    ui::notices().showNotice(QStringLiteral("Error"), text);
}

void reportEscapedError()
{
    logLine(QStringLiteral("Operation failed with an unknown error"));
    ui::notices().showNotice(QStringLiteral("Error"), QStringLiteral("Unexpected error"));
}

} // namespace kestova
