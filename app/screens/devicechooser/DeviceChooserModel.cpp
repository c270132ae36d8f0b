#include "screens/devicechooser/DeviceChooserModel.h"

#include "Controllers/ProductController.h"
#include "Controllers/SupportedDevicesController.h"

namespace kestova {

ObservableList<SupportedDevice> &DeviceChooserModel::devices() const
{
    return SupportedDevicesController::to().suportedDevices;
}

QCoro::Task<bool> DeviceChooserModel::applyDefaultProfile(QString profilePath) const
{
    return ProductController::to().loadDeviceProfile(std::move(profilePath));
}

} // namespace kestova
