#pragma once

#include "core/JsonFwd.h"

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

// The catalogue as the device link sees it: which USB identifiers belong to a supported model.
class DeviceCatalogue {
public:
    virtual ~DeviceCatalogue() = default;
    // The entry whose vendor id and product-id mask match; none when either id is absent.
    virtual std::shared_ptr<SupportedDevice> findDevice(std::optional<int> vid, std::optional<int> pid) const = 0;
};

} // namespace kestova
