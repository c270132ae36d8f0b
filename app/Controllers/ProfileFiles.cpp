#include "Controllers/ProfileFiles.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/InputController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Services/fileManagment.h"
#include "Services/functions.h"
#include "core/Assets.h"
#include "core/Failures.h"
#include "core/Log.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/ProfileDocument.h"
#include "models/Section.h"

#include <optional>

namespace kestova {

namespace {

// The apply does not wait for the plan; its own failure must not escape into the void.
QCoro::Task<> loadPlanDetached(QString country)
{
    auto *channels = ControllerRegistry::find<ChannelsController>();
    if (!channels)
        co_return;
    try {
        co_await channels->loadChannelPlan(country);
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Profile channel plan: %1").arg(errorText(e)));
        Utils::showSnackbar(QStringLiteral("Error"), errorText(e));
    }
}

} // namespace

ProfileFiles::ProfileFiles(ProductController &product) : m_product(product) {}

ProfileFiles::~ProfileFiles() = default;

std::vector<std::pair<std::string, std::string>> ProfileFiles::members(const QString &description)
{
    const auto &info = MainInfoController::to().mainInfo.value();
    const ChannelsController &channels = ChannelsController::to();
    return {
        {"description", profile::compact(Json(toStd(description)))},
        {"sections", profile::arrayText(SectionsController::to().sections.value())},
        {"inputs", profile::arrayText(InputController::to().inputs.value())},
        {"mainInfo", profile::compact(info ? info->toJson() : MainInfo().toJson())},
        {"channels", profile::arrayText(channels.channels.value())},
        {"channelsPlan", profile::arrayText(channels.channelsPlan.value())},
    };
}

QCoro::Task<QString> ProfileFiles::documentText(QString description) const
{
    co_return profile::documentText(members(description));
}

QCoro::Task<bool> ProfileFiles::apply(Json document)
{
    try {
        if (!document.is_object())
            throw OperationError("Profile document is not a JSON object");

        MainInfoController &mainInfoController = MainInfoController::to();
        const auto &previousInfo = mainInfoController.mainInfo.value();
        const QString previousCountry = previousInfo ? previousInfo->country.value() : QString();

        mainInfoController.readMainInfoFromJson(profile::member(document, "mainInfo"));
        SectionsController::to().sections.replace(profile::readArray<Section>(document, "sections"));
        InputController::to().inputs.replace(profile::readArray<Input>(document, "inputs"));
        ChannelsController &channels = ChannelsController::to();
        channels.channelBars.clear();
        channels.channels.replace(profile::readArray<Channel>(document, "channels"));

        const auto &info = mainInfoController.mainInfo.value();
        if (info->country.value().isEmpty())
            info->country.setValue(previousCountry);
        m_plan = loadPlanDetached(info->country.value());

        m_product.noteProfileApplied();
        co_return true;
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Applying a profile: %1").arg(errorText(e)));
        Utils::showSnackbar(QStringLiteral("Error"), QStringLiteral("Failed to load device profile from file"));
        co_return false;
    }
}

QCoro::Task<> ProfileFiles::planLoaded()
{
    if (!m_plan.isReady())
        co_await m_plan;
}

QCoro::Task<bool> ProfileFiles::applyFile(QString name)
{
    const QString text = co_await FileManager::readProfileFromFile(name);
    if (text.isEmpty())
        co_return false;
    const std::optional<Json> document = profile::decode(text.toUtf8(), QStringLiteral("\"%1\"").arg(name));
    if (!document)
        co_return false;
    // What was in hand is replaced even when the document then proves unfit.
    m_product.markChanged();
    auto result = co_await apply(*document);
    co_return result;
}

QCoro::Task<bool> ProfileFiles::applyAsset(QString assetPath)
{
    QByteArray bytes;
    try {
        bytes = assets::read(assetPath);
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Applying a default profile: %1").arg(errorText(e)));
        co_return false;
    }
    const std::optional<Json> document = profile::decode(bytes, assetPath);
    if (!document)
        co_return false;
    auto result = co_await apply(*document);
    co_return result;
}

} // namespace kestova
