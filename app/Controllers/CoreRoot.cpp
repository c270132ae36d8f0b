#include "Controllers/CoreRoot.h"

#include "Controllers/CLoader.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Controllers/SupportedDevicesController.h"
#include "Services/fileManagment.h"
#include "core/Assets.h"
#include "core/ControllerRegistry.h"
#include "core/OperationError.h"

namespace kestova {

CoreRoot::CoreRoot(CoreSettings settings)
    : m_settings(std::move(settings))
{
    ControllerRegistry::reset();
    if (!m_settings.assetRoot.isEmpty())
        assets::setRoot(m_settings.assetRoot);
}

CoreRoot::~CoreRoot()
{
    // The controllers hold the link; they go first.
    ControllerRegistry::reset();
    m_link.reset();
    if (!m_settings.assetRoot.isEmpty())
        assets::setRoot(QString());
}

QCoro::Task<> CoreRoot::registerCatalogue()
{
    if (m_catalogue)
        co_return;
    m_catalogue = true;
    co_await ControllerRegistry::put(std::make_unique<SupportedDevicesController>());
}

QCoro::Task<> CoreRoot::registerSession()
{
    if (m_session)
        co_return;
    co_await registerCatalogue();
    m_session = true;
    USBAPI &usb = link();
    co_await ControllerRegistry::put(std::make_unique<CLoader>());
    // The store writes what the product controller, registered after it, makes of the configuration.
    co_await ControllerRegistry::put(std::make_unique<FileManager>(
        [](QString description) { return ProductController::to().saveDeviceProfile(std::move(description)); }));
    co_await ControllerRegistry::put(std::make_unique<SectionsController>());
    co_await ControllerRegistry::put(std::make_unique<ProductController>(usb, m_settings.session));
}

QCoro::Task<> CoreRoot::start()
{
    co_await registerSession();
}

USBAPI &CoreRoot::link()
{
    if (!m_link) {
        auto *catalogue = ControllerRegistry::find<SupportedDevicesController>();
        if (!catalogue)
            throw OperationError("The device link needs the catalogue: register it first");
        m_link = std::make_unique<USBAPI>(*catalogue);
        m_link->setBackends(m_settings.portBackends.empty() ? USBAPI::desktopBackends(m_settings.portEntries)
                                                            : m_settings.portBackends);
        m_link->setTiming(m_settings.linkTiming);
        m_link->setExchangeLog(m_settings.logExchanges);
    }
    return *m_link;
}

ProductController &CoreRoot::product() { return ProductController::to(); }

} // namespace kestova
