/*
 * Turns the controllers of one session into the answers and actions a side menu needs. The
 * accessors hand out references to the controllers' own observables, so no state is copied here
 * and a caller can watch them directly. The countryChange questions read the link, the chosen
 * channels and the product as they stand, so they have to be asked before changeCountry alters
 * them. Both tasks wait for a controller first and then report the outcome as a notice.
 */
#include "screens/sidemenu/MenuModel.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SupportedDevicesController.h"
#include "Controllers/TempController.h"
#include "Services/USB_API.h"
#include "Controllers/ConfigurationDocument.h"
#include "Services/ProfileDiff.h"
#include "models/MainInfo.h"
#include "models/SupportedDevice.h"
#include "core/Json.h"
#include "core/Preferences.h"
#include "core/UiServices.h"
#include "jobs/Visits.h"

#include <QCoreApplication>
#include "Languages.h"

namespace kestova {

Observable<std::shared_ptr<MainInfo>> &MenuModel::identity() const { return m_core.identity->mainInfo; }
Observable<std::shared_ptr<Temperature>> &MenuModel::temperature() const { return m_core.temperature->temperature; }
ObservableList<SupportedDevice> &MenuModel::supportedDevices() const { return m_core.catalogue->suportedDevices; }

QString MenuModel::picturePath() const
{
    const auto record = identity().value();
    const QString model = record ? record->modelName : QString();
    // Without a record or a model name the catalogue is not searched. Otherwise the first entry
    // listing the model wins, so the catalogue's order decides between duplicates.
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
    const bool reset = co_await m_core.temperature->resetTemperature(m_core.link);
    if (reset)
        ui::notices().showNotice(QStringLiteral("Success"), QCoreApplication::translate("MenuModel", "The highest temperature was reset"));
    else if (m_core.link->device())
        ui::notices().showNotice(QStringLiteral("Error"),
                                 QCoreApplication::translate("MenuModel", "The unit refused to reset its highest temperature"));
    co_return reset;
}

bool MenuModel::countryChangeWritesUnit() const { return m_core.link->device() != nullptr; }

bool MenuModel::countryChangeClearsChannels() const { return !m_core.channels->channels.isEmpty(); }

bool MenuModel::countryChangeSendsUnsentChanges() const
{
    // Without a unit nothing is sent, and the two documents are compared just when the product
    // reports a change.
    if (!countryChangeWritesUnit() || !m_core.product->configChanged())
        return false;
    // Before any read the unit's configuration is unknown: everything counts as a change.
    const auto &before = m_core.product->lastReadDocument();
    return !profile::differences(before ? *before : Json::object(), currentDocument(*m_core.product)).isEmpty();
}

QCoro::Task<bool> MenuModel::changeCountry(QString code, QString shownName) const
{
    auto &product = *m_core.product;
    // Counted before the wait, to tell a change that rewrote the unit from one that did not: 3
    // before and 4 after gives the notice and the visit, 3 and 3 just returns the result.
    const int writes = product.writesCompleted();
    const bool changed = co_await m_core.identity->changeCountry(std::move(code));
    if (changed && product.writesCompleted() != writes) {
        const auto info = identity().value();
        ui::notices().showNotice(QStringLiteral("Success"),
                                 //: %1 is the country's name, %2 the unit's model.
                                 QCoreApplication::translate("MenuModel", "Country changed to %1; %2 was rewritten")
                                     .arg(shownName, info ? info->modelName : QString()));
        jobs::recordVisit(*m_core.product, QStringLiteral("country change"));
    }
    co_return changed;
}

QString MenuModel::language() const { return i18n::current(); }

void MenuModel::setLanguage(const QString &code) const
{
    // An unsupported code or the language already in use changes nothing and is not stored.
    if (!i18n::isSupported(code) || code == i18n::current())
        return;
    i18n::apply(code);
    preferences::setText(i18n::preferenceKey, code);
}

} // namespace kestova
