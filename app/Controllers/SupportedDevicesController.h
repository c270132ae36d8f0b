#pragma once

#include "core/ControllerRegistry.h"
#include "core/Json.h"
#include "core/ObservableList.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace kestova {

// One catalogue entry: a supported model and how its USB port is recognised.
struct SupportedDevice {
    QString modelName;
    int deviceIdMask = 0; // product id's high byte, low byte 0
    int vendorId = 0;
    QString imagePath;
    QString profilePath;
    QStringList features;
    QStringList compatibleDevices;

    // Throws OperationError on a missing key, a wrong type or a list string that is no array.
    static SupportedDevice fromJson(const Json &json);
    Json toJson() const;
};

class SupportedDevicesController : public Controller {
public:
    static SupportedDevicesController &to() { return ControllerRegistry::get<SupportedDevicesController>(); }

    ObservableList<SupportedDevice> suportedDevices;

    // Loads the catalogue; a bad catalogue is logged and start-up goes on with none.
    QCoro::Task<> onInit() override;
    // Appends the entries of the catalogue asset; false for an empty text or JSON null,
    // throws OperationError on anything else that is wrong.
    QCoro::Task<bool> loadSupportedDevices();
    // Same, from a given text (the asset's content).
    bool loadFromText(const QByteArray &text);

    std::shared_ptr<SupportedDevice> findDevice(std::optional<int> vid, std::optional<int> pid) const;
    bool deviceSupported(std::optional<int> vid, std::optional<int> pid, const QString &modelName) const;
};

} // namespace kestova
