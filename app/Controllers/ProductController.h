#pragma once

#include "core/ControllerRegistry.h"
#include "core/Json.h"

#include <QCoroTask>
#include <QProperty>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QTimer;

namespace kestova {

class USBAPI;

// Top-level controller: owns the device link, starts the configuration controllers,
// watches for units and drives the full read, the full write and the adjustment step.
class ProductController : public Controller {
public:
    // Takes the link to use; null: the desktop's (USB ports and virtual units).
    explicit ProductController(std::unique_ptr<USBAPI> link = nullptr);
    ~ProductController() override;
    static ProductController &to() { return ControllerRegistry::get<ProductController>(); }

    std::unique_ptr<USBAPI> usbApi;
    std::unique_ptr<QTimer> timer;
    QProperty<bool> configLoaded{false};
    QProperty<bool> readingDevice{false};
    QProperty<bool> configChanged{false};

    QCoro::Task<> onInit() override;
    QCoro::Task<QString> readCountry();
    QCoro::Task<bool> readDeviceInformation();
    QCoro::Task<bool> readConfigFromDevice();
    QCoro::Task<bool> writeConfigToDevice(bool showLoader);
    QCoro::Task<bool> adjust();

    // One poll step (the timer runs it every pollIntervalMs).
    QCoro::Task<> pollStep();
    int pollIntervalMs = 5000;
    // Waits of the adjustment step; tests shorten them.
    int settleAfterWriteMs = 3000;
    int settleBeforeBarsMs = 100;
    // Takes the adjustment step's waits instead of sleeping (tests see what was asked for).
    std::function<QCoro::Task<>(int ms)> waitHook;

    // Profiles.
    std::vector<std::pair<std::string, std::string>> encodeDeviceToJson(const QString &description) const;
    QCoro::Task<QString> saveDeviceProfile(QString description);
    QCoro::Task<bool> loadDevicefromJson(Json document);
    QCoro::Task<bool> loadDeviceProfileFromFile(QString name);
    QCoro::Task<bool> loadDeviceProfile(QString profilePath);
    // Completes once the channel plan that the last applied document started loading is in
    // place (at once when none is pending): the apply itself does not wait for it.
    QCoro::Task<> profilePlanLoaded();

private:
    QCoro::Task<bool> writeConfiguration(bool withLoader);
    QCoro::Task<> pause(int ms);

    bool m_busy = false;    // a full read, write or adjustment is running
    bool m_polling = false; // a poll step is scanning or asking
    QCoro::Task<> m_profilePlan; // the plan load started by the last apply
};

} // namespace kestova
