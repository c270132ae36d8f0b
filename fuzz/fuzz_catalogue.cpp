// The supported-device catalogue from any text: entries or a failure, and the lookups on
// what was taken.

#include "FuzzCommon.h"

#include "Controllers/SupportedDevicesController.h"
#include "core/Json.h"
#include "core/OperationError.h"

#include <nlohmann/json.hpp>

using namespace kestova;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SupportedDevicesController catalogue;
    try {
        catalogue.loadFromText(fuzz::bytes(data, size));
    } catch (const OperationError &) {
        if (!catalogue.suportedDevices.isEmpty())
            fuzz::broken("a refused catalogue left entries behind");
        return 0;
    }
    for (const auto &entry : catalogue.suportedDevices) {
        if (catalogue.findDevice(entry->vendorId, entry->deviceIdMask) == nullptr && (entry->deviceIdMask & 0xFF) == 0)
            fuzz::broken("an entry is not found by its own identifiers");
        for (const QString &model : entry->compatibleDevices)
            catalogue.deviceSupported(entry->vendorId, entry->deviceIdMask, model);
        const SupportedDevice back = SupportedDevice::fromJson(entry->toJson());
        if (back.compatibleDevices != entry->compatibleDevices || back.features != entry->features)
            fuzz::broken("catalogue entry: JSON round trip");
    }
    return 0;
}
