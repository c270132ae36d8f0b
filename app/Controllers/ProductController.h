#pragma once

#include "Controllers/SessionSettings.h"
#include "core/ControllerRegistry.h"
#include "core/JsonFwd.h"

#include <QCoroTask>
#include <QProperty>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class QTimer;

namespace kestova {

class USBAPI;

// Top-level controller: carries the device link, watches for units and drives the full read,
// the full write and the adjustment step over the other controllers (all registered before
// it by the composition root). Profile documents are ProfileFiles'.
class ProductController : public Controller {
public:
    // `link` is owned by the composition root and outlives the controller.
    explicit ProductController(USBAPI &link, SessionSettings settings = {});
    ~ProductController() override;
    static ProductController &to() { return ControllerRegistry::get<ProductController>(); }

    USBAPI *const usbApi;
    QProperty<bool> configLoaded{false};
    QProperty<bool> readingDevice{false};
    // The profile document of the configuration as the unit holds it: as the last full read
    // found it or the last completed write left it (null before either), and whether a profile
    // was applied since the last read: what a send is compared with.
    const std::shared_ptr<const Json> &lastReadDocument() const { return m_lastReadDocument; }
    bool profileApplied() const { return m_profileApplied; }
    // Counts the full writes that completed, so that a caller can tell whether an operation
    // (a country change, the adjustment step) wrote the unit.
    int writesCompleted() const { return m_writesCompleted; }
    // A unit that was selected went away while nothing ran: the screens show what it last
    // held until a unit is found again.
    QProperty<bool> unitLost{false};
    // Whether the configuration in hand holds changes the unit does not: set by every edit
    // through markChanged(), cleared only by a completed full read or full write.
    bool configChanged() const { return m_configChanged.value(); }
    void markChanged() { m_configChanged = true; }

    QCoro::Task<> onInit() override;
    QCoro::Task<QString> readCountry();
    QCoro::Task<bool> readDeviceInformation();
    QCoro::Task<bool> readConfigFromDevice();
    QCoro::Task<bool> writeConfigToDevice(bool showLoader);
    QCoro::Task<bool> adjust();
    // About how long a write of the whole configuration takes, in whole seconds rounded up to
    // 5: what an installer is told before a write they did not start themselves.
    int aboutWriteSeconds() const;
    // After site operations that wrote single channels over a configuration with nothing
    // unsent: the configuration in hand is what the unit holds.
    void noteUnitHoldsConfiguration();

    // One poll step (the timer runs it every pollIntervalMs of the settings). With a unit
    // selected it only checks that the unit is still there and forgets it once it is gone, so
    // that it is offered again when it comes back.
    QCoro::Task<> pollStep();
    // Whether the poll's timer runs (only when the settings watch for units).
    bool pollRunning() const;

    // A profile document replaced the configuration in hand (ProfileFiles): it is loaded,
    // not what the unit holds, and a send is compared with the last read.
    void noteProfileApplied();

private:
    friend struct ProductControllerTestAccess;
    QProperty<bool> m_configChanged{false};
    std::shared_ptr<const Json> m_lastReadDocument;
    bool m_profileApplied = false;
    int m_writesCompleted = 0;
    QCoro::Task<bool> writeConfiguration(bool withLoader);
    QCoro::Task<> pause(int ms);

    const SessionSettings m_settings;
    std::unique_ptr<QTimer> m_timer;
    bool m_busy = false;    // a full read, write or adjustment is running
    bool m_polling = false; // a poll step is scanning or asking
};

} // namespace kestova
