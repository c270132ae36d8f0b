#include "DeviceCommands.h"

#include "Session.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/TempController.h"
#include "Services/USB_API.h"
#include "models/Channel.h"
#include "models/MainInfo.h"
#include "models/Temperature.h"
#include <QCoreApplication>

namespace kestova::cli {

namespace {
void noArguments(const Context &ctx, const char *command)
{
    if (!ctx.args.isEmpty())
        //: %1 is the command's name (info, levels, reset-temp).
        throw UsageError{QCoreApplication::translate("DeviceCommands", "%1 takes no arguments").arg(QLatin1String(command))};
}
} // namespace

QCoro::Task<int> info(Context ctx)
{
    noArguments(ctx, "info");
    ProductController &product = startSession(ctx);
    const bool read = co_await readUnit(&product);
    if (!read)
        co_return Failed;
    const auto m = MainInfoController::to().mainInfo.value();
    const auto t = TempController::to().temperature.value();
    out(QStringLiteral("modelName: %1").arg(m->modelName));
    out(QStringLiteral("softVersion: %1").arg(m->softVersion));
    out(QStringLiteral("broadcomVersion: %1").arg(m->broadcomVersion));
    out(QStringLiteral("hardVersion: %1").arg(m->hardVersion));
    out(QStringLiteral("serialNumber: %1").arg(m->serialNumber));
    out(QStringLiteral("sectionCnt: %1").arg(m->sectionCnt));
    out(QStringLiteral("country: %1").arg(m->country.value()));
    out(QStringLiteral("currTemp: %1").arg(t->currTemp));
    out(QStringLiteral("maxResTemp: %1").arg(t->maxResTemp));
    co_return Ok;
}

QCoro::Task<int> levels(Context ctx)
{
    noArguments(ctx, "levels");
    ProductController &product = startSession(ctx);
    const bool read = co_await readUnit(&product);
    if (!read)
        co_return Failed;
    const bool adjusted = co_await product.adjust();
    if (!adjusted)
        co_return Failed;
    // One bar group per channel in a section's slots, in the order of the selected channels.
    for (const auto &bar : ChannelsController::to().channelBars.value()) {
        const QString label = bar->channel ? bar->channel->label : QString();
        out(QStringList{label, QString::number(bar->x), QString::number(bar->measured), QString::number(bar->target)}
                .join(QLatin1Char('\t')));
    }
    co_return Ok;
}

QCoro::Task<int> country(Context ctx)
{
    if (ctx.args.size() != 1 || ctx.args[0].isEmpty())
        throw UsageError{QCoreApplication::translate("DeviceCommands", "country needs one country code, e.g. country IT")};
    ProductController &product = startSession(ctx);
    const bool read = co_await readUnit(&product);
    if (!read)
        co_return Failed;
    const bool ok = co_await MainInfoController::to().changeCountry(ctx.args[0]);
    co_return ok ? Ok : Failed;
}

QCoro::Task<int> resetTemp(Context ctx)
{
    noArguments(ctx, "reset-temp");
    ProductController &product = startSession(ctx);
    const bool ok = co_await TempController::to().resetTemperature(product.usbApi);
    // A refusal shows no notice of its own.
    if (!ok && !errorPrinted())
        error(QCoreApplication::translate("DeviceCommands", "The unit refused to reset its temperature record"));
    co_return ok ? Ok : Failed;
}

} // namespace kestova::cli
