#include "screens/devicechooser/DeviceChooserModel.h"

#include "Controllers/ProfileFiles.h"
#include "Controllers/SupportedDevicesController.h"

namespace kestova {

ObservableList<SupportedDevice> &DeviceChooserModel::devices() const
{
    return m_core.catalogue->suportedDevices;
}

QCoro::Task<bool> DeviceChooserModel::applyDefaultProfile(QString profilePath) const
{
    return m_core.profiles->applyAsset(std::move(profilePath));
}

} // namespace kestova
