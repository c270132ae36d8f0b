#pragma once

// The composition root of the core: the one place that makes the device link and registers
// the controllers. Every front end builds the core through it: the window, kestova-cli, the
// test fixtures and the benchmarks.
//
// Two steps, so that the window can take each at its own moment:
//   registerCatalogue()  SupportedDevicesController (the catalogue of supported units);
//                        the window takes it when its root is built, before the splash.
//   registerSession()    CLoader, FileManager, SectionsController and ProductController,
//                        in this order; the product controller's start-up then registers
//                        MainInfoController, InputController, TempController and
//                        ChannelsController. The window takes it when the splash hands over.
// start() takes both at once (command-line tool, fixtures, benchmarks).
//
// The root owns the one device link (made after the catalogue, which it recognises units by,
// and handed to the product controller as its usbApi) and outlives the controllers: its
// destructor empties the controller registry before the link goes. One root at a time.

#include "Controllers/SessionSettings.h"
#include "Services/USB_API.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kestova {

class ProductController;

struct CoreSettings {
    // The asset root; empty: the default (next to the executable, else the source tree).
    QString assetRoot;
    // Where the link looks for units. Empty: the desktop's, that is the USB serial ports and
    // the virtual units of KESTOVA_VIRTUAL_PORTS and of portEntries ("PATH@VID:PID:SERIAL").
    std::vector<std::shared_ptr<serial::PortBackend>> portBackends;
    QStringList portEntries;
    LinkTiming linkTiming;
    // Every exchange on one line of the diagnostic log (kestova-cli --verbose).
    bool logExchanges = false;
    SessionSettings session;
};

class CoreRoot {
public:
    // Starts from an empty controller registry.
    explicit CoreRoot(CoreSettings settings = {});
    ~CoreRoot();
    CoreRoot(const CoreRoot &) = delete;
    CoreRoot &operator=(const CoreRoot &) = delete;

    // Each step runs once; calling it again does nothing.
    QCoro::Task<> registerCatalogue();
    // Takes the catalogue step first when it has not run yet.
    QCoro::Task<> registerSession();
    QCoro::Task<> start();

    // The device link, made on first use (after the catalogue step).
    USBAPI &link();
    // The registered product controller (after the session step).
    ProductController &product();

    const CoreSettings &settings() const { return m_settings; }

private:
    const CoreSettings m_settings;
    std::unique_ptr<USBAPI> m_link;
    bool m_catalogue = false;
    bool m_session = false;
};

} // namespace kestova
