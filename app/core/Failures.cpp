#include "core/Failures.h"

#include "core/UiServices.h"

namespace kestova {

void reportFailure(const std::exception &e)
{
    const QString text = errorText(e);
    logLine(text);
    ui::notices().showNotice(QStringLiteral("Error"), text);
}

} // namespace kestova
