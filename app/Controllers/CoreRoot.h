#pragma once

// The composition root of the core: the one place that makes the device link and registers
// the controllers. Every front end builds the core through it: the window, kestova-cli, the
// test fixtures and the benchmarks.
//
// Building the root registers every controller (SupportedDevicesController, CLoader,
// SectionsController, MainInfoController, InputController, TempController,
// ChannelsController, ProductController), makes the link and the profile pieces: all of
// them are in place before any screen is built. What reads files or looks for units runs in
// two steps, so that the window can take each at its own moment:
//   startCatalogue()  loads the catalogue of supported units; the window takes it when its
//                     root is built, before the splash.
//   startSession()    the product controller's start-up: the stored country and, when it
//                     watches for units, the scan and the poll. The window takes it when the
//                     splash hands over.
// start() takes both at once (command-line tool, fixtures, benchmarks).
//
// The root owns the one device link (handed to the product controller) and outlives the
// controllers: its destructor empties the controller registry before the link goes. One
// root at a time.

#include "Controllers/CoreSession.h"
#include "Controllers/SessionSettings.h"
#include "Services/USB_API.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kestova {

class FileManager;
class ProductController;
class ProfileFiles;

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
    // Starts from an empty controller registry and registers every controller.
    explicit CoreRoot(CoreSettings settings = {});
    ~CoreRoot();
    CoreRoot(const CoreRoot &) = delete;
    CoreRoot &operator=(const CoreRoot &) = delete;

    // Each step runs once; calling it again does nothing.
    QCoro::Task<> startCatalogue();
    // Takes the catalogue step first when it has not run yet.
    QCoro::Task<> startSession();
    QCoro::Task<> start();

    USBAPI &link();
    ProductController &product();
    ProfileFiles &profiles();
    FileManager &profileStore();
    // Everything above and the other controllers, for the parts that work on them.
    const CoreSession &session() const { return m_session; }

    const CoreSettings &settings() const { return m_settings; }

private:
    const CoreSettings m_settings;
    std::unique_ptr<USBAPI> m_link;
    std::unique_ptr<ProfileFiles> m_profiles;
    std::unique_ptr<FileManager> m_profileStore;
    CoreSession m_session;
    bool m_catalogueStarted = false;
    bool m_sessionStarted = false;
};

} // namespace kestova
