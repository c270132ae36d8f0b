#include "screens/sidemenu/MenuModel.h"

#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SupportedDevicesController.h"
#include "Controllers/TempController.h"
#include "models/MainInfo.h"
#include "models/SupportedDevice.h"
#include "core/Preferences.h"
#include "Languages.h"

namespace kestova {

Observable<std::shared_ptr<MainInfo>> &MenuModel::identity() const { return MainInfoController::to().mainInfo; }
Observable<std::shared_ptr<Temperature>> &MenuModel::temperature() const { return TempController::to().temperature; }
ObservableList<SupportedDevice> &MenuModel::supportedDevices() const
{
    return SupportedDevicesController::to().suportedDevices;
}

QString MenuModel::picturePath() const
{
    const auto record = identity().value();
    const QString model = record ? record->modelName : QString();
    if (model.isEmpty())
        return {};
    for (const auto &device : supportedDevices()) {
        if (device->compatibleDevices.contains(model))
            return device->imagePath;
    }
    return {};
}

QCoro::Task<bool> MenuModel::resetTemperature() const
{
    return TempController::to().resetTemperature(ProductController::to().usbApi);
}

QCoro::Task<bool> MenuModel::changeCountry(QString code) const
{
    return MainInfoController::to().changeCountry(std::move(code));
}

QString MenuModel::language() const { return i18n::current(); }

void MenuModel::setLanguage(const QString &code) const
{
    if (!i18n::isSupported(code) || code == i18n::current())
        return;
    i18n::apply(code);
    preferences::setText(i18n::preferenceKey, code);
}

} // namespace kestova
