#include "Session.h"

#include "Controllers/CLoader.h"
#include "Controllers/ChannelsController.h"
#include "Controllers/InputController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Controllers/TempController.h"
#include "Services/USB_API.h"
#include "Services/fileManagment.h"
#include "core/ControllerRegistry.h"
#include "core/Sync.h"
#include "models/MainInfo.h"

namespace kestova::cli {

ProductController &startSession(const Context &ctx)
{
    if (auto *p = ControllerRegistry::find<ProductController>())
        return *p;
    ControllerRegistry::putQuiet(std::make_unique<CLoader>());
    ControllerRegistry::putQuiet(std::make_unique<FileManager>());
    ControllerRegistry::putQuiet(std::make_unique<SectionsController>());
    auto link = std::make_unique<USBAPI>();
    link->setBackends(USBAPI::desktopBackends(ctx.portEntries));
    auto *product = ControllerRegistry::putQuiet(std::make_unique<ProductController>(std::move(link)));
    ControllerRegistry::putQuiet(std::make_unique<MainInfoController>());
    ControllerRegistry::putQuiet(std::make_unique<InputController>());
    ControllerRegistry::putQuiet(std::make_unique<TempController>());
    ControllerRegistry::putQuiet(std::make_unique<ChannelsController>());
    MainInfoController::to().mainInfo.value()->country = blockingWait(product->readCountry());
    return *product;
}

QCoro::Task<bool> readUnit(ProductController *product)
{
    const bool present = co_await product->usbApi->checkDeviceStatus(true);
    if (!present)
        co_return false;
    const bool read = co_await product->readDeviceInformation();
    co_return read;
}

} // namespace kestova::cli
