#include "screens/home/SendFlow.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Services/USB_API.h"
#include "core/Failures.h"
#include "core/Log.h"

namespace kestova {

QProperty<bool> &SendFlow::configLoaded() const { return ProductController::to().configLoaded; }
QProperty<bool> &SendFlow::readingDevice() const { return ProductController::to().readingDevice; }
ObservableList<Section> &SendFlow::sections() const { return SectionsController::to().sections; }

bool SendFlow::unitSelected() const { return ProductController::to().usbApi->device() != nullptr; }

bool SendFlow::showsTabs() const { return !sections().isEmpty() && configLoaded().value(); }

void SendFlow::leaveConfiguration() { ProductController::to().configLoaded = false; }

QCoro::Task<bool> SendFlow::read() { return ProductController::to().readConfigFromDevice(); }

QCoro::Task<> SendFlow::adjustBeforeTab(int index)
{
    if (index != adjustmentTab)
        co_return;
    try {
        const bool adjusted = co_await ProductController::to().adjust();
        Q_UNUSED(adjusted);
    } catch (const std::exception &e) {
        reportEscapedError(e);
    }
}

QCoro::Task<> SendFlow::send(int index)
{
    bool barsReady = true;
    if (index == adjustmentTab) {
        try {
            auto &product = ProductController::to();
            const bool regenerated = co_await ChannelsController::to().generateAllChannelBars(product.usbApi);
            Q_UNUSED(regenerated);
        } catch (const std::exception &e) {
            barsReady = false;
            logLine(QStringLiteral("Send skipped, the level bars failed: %1").arg(QString::fromUtf8(e.what())));
        }
    }
    if (barsReady) {
        try {
            const bool written = co_await ProductController::to().writeConfigToDevice(false);
            Q_UNUSED(written); // it reports success and failure itself
        } catch (const std::exception &e) {
            reportEscapedError(e);
        }
    }
}

} // namespace kestova
