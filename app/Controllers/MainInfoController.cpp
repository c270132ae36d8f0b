#include "Controllers/MainInfoController.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/ProductController.h"
#include "Services/USB_API.h"
#include "Services/functions.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/Preferences.h"
#include "models/Channel.h"
#include "models/MainInfo.h"

namespace kestova {

MainInfoController::MainInfoController() : mainInfo(std::make_shared<MainInfo>()) {}

QCoro::Task<bool> MainInfoController::readMainInfo(USBAPI *link)
{
    // A broken exchange already carries the text the user should see.
    const Payload payload = co_await link->readData(0);
    std::shared_ptr<MainInfo> info;
    try {
        info = MainInfo::fromBinary(payload);
    } catch (const std::exception &e) {
        logLine(QStringLiteral("readMainInfo: %1").arg(QString::fromUtf8(e.what())));
        throw OperationError("Failed to read MainInfo");
    }
    mainInfo.assign(std::move(info));
    co_return true;
}

void MainInfoController::readMainInfoFromJson(const Json &json)
{
    mainInfo.assign(MainInfo::fromJson(json));
}

QCoro::Task<bool> MainInfoController::changeCountry(QString code)
{
    try {
        code = MainInfo::cutCountry(code);
        const QString previous = mainInfo.value()->country.value();

        USBAPI *link = ProductController::to().usbApi;
        bool connected = false;
        if (link)
            connected = co_await link->checkDeviceStatus(false);

        bool outcome = true;
        if (connected) {
            // The section parameters of the write carry the country; the old country's
            // channels mean nothing in the new plan, so every slot gets blanked.
            mainInfo.value()->country.setValue(code);
            ChannelsController::to().channels.clear();
            outcome = co_await ProductController::to().writeConfigToDevice(true);
        }

        if (!outcome) {
            mainInfo.value()->country.setValue(previous);
            co_return false;
        }

        preferences::setText(QStringLiteral("lastCountry"), code);
        mainInfo.value()->country.setValue(code);
        ChannelsController &channels = ChannelsController::to();
        channels.channelBars.clear();
        channels.channels.clear();
        channels.channelsPlan.clear();
        auto plan = co_await Utils::getChannelPlan(code);
        ChannelsController::to().channelsPlan.replace(std::move(plan));
        co_return true;
    } catch (const std::exception &e) {
        logLine(QStringLiteral("changeCountry: %1").arg(QString::fromUtf8(e.what())));
        throw OperationError("Failed to change Country");
    }
}

} // namespace kestova
