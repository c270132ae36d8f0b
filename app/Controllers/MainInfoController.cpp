#include "Controllers/MainInfoController.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/ProductController.h"
#include "Services/CommandFrame.h"
#include "Services/USB_API.h"
#include "Services/functions.h"
#include "core/Failures.h"
#include "core/Json.h"
#include "core/Preferences.h"
#include "models/Channel.h"
#include "models/MainInfo.h"

namespace kestova {

MainInfoController::MainInfoController() : mainInfo(std::make_shared<MainInfo>()) {}

QCoro::Task<bool> MainInfoController::readMainInfo(USBAPI *link)
{
    // A broken exchange already carries the text the user should see.
    const Payload payload = co_await link->readData(frame::ReadMainInfo);
    auto decode = [payload]() -> QCoro::Task<std::shared_ptr<MainInfo>> { co_return MainInfo::fromBinary(payload); };
    auto decoding = rethrowingAs(QStringLiteral("Failed to read MainInfo"), QStringLiteral("readMainInfo"),
                                 std::move(decode));
    auto info = co_await decoding;
    mainInfo.assign(std::move(info));
    co_return true;
}

void MainInfoController::readMainInfoFromJson(const Json &json)
{
    mainInfo.assign(MainInfo::fromJson(json));
}

QCoro::Task<bool> MainInfoController::changeCountry(QString code)
{
    auto change = [this, code]() -> QCoro::Task<bool> {
        const QString country = MainInfo::cutCountry(code);
        const QString previous = mainInfo.value()->country.value();

        USBAPI *link = ProductController::to().usbApi;
        const bool connected = co_await link->checkDeviceStatus(false);

        bool outcome = true;
        if (connected) {
            // The section parameters of the write carry the country; the old country's
            // channels mean nothing in the new plan, so every slot gets blanked.
            mainInfo.value()->country.setValue(country);
            ChannelsController::to().channels.clear();
            outcome = co_await ProductController::to().writeConfigToDevice(true);
        }

        if (!outcome) {
            mainInfo.value()->country.setValue(previous);
            co_return false;
        }

        preferences::setText(QStringLiteral("lastCountry"), country);
        mainInfo.value()->country.setValue(country);
        ChannelsController &channels = ChannelsController::to();
        channels.channelBars.clear();
        channels.channels.clear();
        channels.channelsPlan.clear();
        auto plan = co_await Utils::getChannelPlan(country);
        channels.channelsPlan.replace(std::move(plan));
        co_return true;
    };
    auto changing = rethrowingAs(QStringLiteral("Failed to change Country"), QStringLiteral("changeCountry"),
                                 std::move(change));
    const bool changed = co_await changing;
    co_return changed;
}

} // namespace kestova
