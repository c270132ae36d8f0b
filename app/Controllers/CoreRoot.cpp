/*
 * Builds the core's objects in the order they depend on each other and takes them down users
 * first. The registry owns the controllers, and the root owns the link and the profile pieces;
 * m_session only holds raw pointers to them, so it is valid no longer than the root. The start
 * coroutines come after construction and run the catalogue before the session.
 */
#include "Controllers/CoreRoot.h"

#include "Controllers/CLoader.h"
#include "Controllers/ChannelsController.h"
#include "Controllers/InputController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/ProfileFiles.h"
#include "Controllers/SectionsController.h"
#include "Controllers/SupportedDevicesController.h"
#include "Controllers/TempController.h"
#include "Services/fileManagment.h"
#include "core/Assets.h"
#include "core/ControllerRegistry.h"

namespace kestova {

// The argument is moved into m_settings first, so the body reads m_settings and not `settings`.
CoreRoot::CoreRoot(CoreSettings settings)
    : m_settings(std::move(settings))
{
    ControllerRegistry::reset();
    if (!m_settings.assetRoot.isEmpty())
        assets::setRoot(m_settings.assetRoot);

    // Nothing here reads a file or touches a port: that is the start steps' work.
    auto &catalogue = ControllerRegistry::add(std::make_unique<SupportedDevicesController>());
    // The link is given the catalogue, and the product controller below is given the link, which
    // fixes this order.
    m_link = std::make_unique<USBAPI>(catalogue);
    m_link->setBackends(m_settings.portBackends.empty() ? USBAPI::desktopBackends(m_settings.portEntries)
                                                        : m_settings.portBackends);
    m_link->setTiming(m_settings.linkTiming);
    m_link->setExchangeLog(m_settings.logExchanges);

    ControllerRegistry::add(std::make_unique<CLoader>());
    m_session.link = m_link.get();
    m_session.catalogue = &catalogue;
    m_session.sections = &ControllerRegistry::add(std::make_unique<SectionsController>());
    m_session.identity = &ControllerRegistry::add(std::make_unique<MainInfoController>());
    m_session.inputs = &ControllerRegistry::add(std::make_unique<InputController>());
    m_session.temperature = &ControllerRegistry::add(std::make_unique<TempController>());
    m_session.channels =
        &ControllerRegistry::add(std::make_unique<ChannelsController>(m_settings.session.chartSettleMs));
    m_session.product = &ControllerRegistry::add(std::make_unique<ProductController>(*m_link, m_settings.session));

    m_profiles = std::make_unique<ProfileFiles>(*m_session.product);
    // The callback keeps a raw pointer to the object in m_profiles, so the store has to be
    // destroyed first, as the destructor does.
    m_profileStore = std::make_unique<FileManager>(
        [profiles = m_profiles.get()](QString description) { return profiles->documentText(std::move(description)); });
    m_session.profiles = m_profiles.get();
    m_session.profileStore = m_profileStore.get();
}

CoreRoot::~CoreRoot()
{
    // The profile pieces work on the controllers, and the controllers hold the link.
    m_profileStore.reset();
    m_profiles.reset();
    ControllerRegistry::reset();
    m_link.reset();
    // Undone only if the constructor set it, so a root built on the default leaves the setting
    // alone.
    if (!m_settings.assetRoot.isEmpty())
        assets::setRoot(QString());
}

QCoro::Task<> CoreRoot::startCatalogue()
{
    if (m_catalogueStarted)
        co_return;
    // Set before the await: a second call returns at once, even while the first load is still
    // running or after it failed.
    m_catalogueStarted = true;
    co_await ControllerRegistry::start(*m_session.catalogue);
}

QCoro::Task<> CoreRoot::startSession()
{
    if (m_sessionStarted)
        co_return;
    // Returns at once if the window has already taken this step.
    co_await startCatalogue();
    m_sessionStarted = true;
    co_await ControllerRegistry::start(*m_session.product);
}

QCoro::Task<> CoreRoot::start()
{
    co_await startSession();
}

USBAPI &CoreRoot::link() { return *m_link; }
ProductController &CoreRoot::product() { return *m_session.product; }
ProfileFiles &CoreRoot::profiles() { return *m_profiles; }
FileManager &CoreRoot::profileStore() { return *m_profileStore; }

} // namespace kestova
