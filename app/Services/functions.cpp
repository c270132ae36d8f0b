#include "Services/functions.h"

#include "core/UiServices.h"

namespace kestova {

void Utils::showSnackbar(const QString &title, const QString &message)
{
    ui::notices().showNotice(title, message);
}

} // namespace kestova
