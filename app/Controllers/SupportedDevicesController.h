#pragma once

#include "core/ControllerRegistry.h"
#include "core/ObservableList.h"
#include "models/SupportedDevice.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace kestova {

class SupportedDevicesController : public Controller, public DeviceCatalogue {
public:
    static SupportedDevicesController &to() { return ControllerRegistry::get<SupportedDevicesController>(); }

    ObservableList<SupportedDevice> suportedDevices;

    // Loads the catalogue; a bad catalogue is logged and start-up goes on with none.
    QCoro::Task<> onInit() override;
    // Why the start-up could not load the catalogue ("catalogue PATH: reason"); empty when it could.
    const QString &loadError() const { return m_loadError; }
    // Appends the entries of the catalogue asset; false for an empty text or JSON null,
    // throws OperationError ("catalogue PATH: reason") on anything else that is wrong.
    QCoro::Task<bool> loadSupportedDevices();
    // Same, from a given text (the asset's content).
    bool loadFromText(const QByteArray &text);

    std::shared_ptr<SupportedDevice> findDevice(std::optional<int> vid, std::optional<int> pid) const override;
    bool deviceSupported(std::optional<int> vid, std::optional<int> pid, const QString &modelName) const;

private:
    QString m_loadError;
};

} // namespace kestova
