/*
 * Blocks until the session has started, then hands out the product controller through which
 * readUnit checks for the unit and reads it.
 */
#include "Session.h"

#include "Controllers/CoreRoot.h"
#include "Controllers/ProductController.h"
#include "Services/USB_API.h"
#include "core/Sync.h"

namespace kestova::cli {

ProductController &startSession(const Context &ctx)
{
    blockingWait(ctx.root->startSession());
    return ctx.root->product();
}

QCoro::Task<bool> readUnit(ProductController *product)
{
    const bool present = co_await product->usbApi->checkDeviceStatus(true);
    // An absent unit skips the read and gives the same false as a failed one.
    if (!present)
        co_return false;
    const bool read = co_await product->readDeviceInformation();
    co_return read;
}

} // namespace kestova::cli
