// The profile operations of ProductController: building a profile document from the
// controllers, applying one to them, and loading one from a file or a model's default.

#include "Controllers/ProductController.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/InputController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/SectionsController.h"
#include "Services/fileManagment.h"
#include "Services/functions.h"
#include "core/Assets.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/Section.h"

#include <QList>
#include <optional>

namespace kestova {

namespace {

// Compact, UTF-8 kept as it is; a text that is not UTF-8 cannot come from a QString,
// but a broken record must not take the whole document down with it.
std::string compact(const Json &value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

template <typename Record>
std::string arrayText(const ObservableList<Record> &list)
{
    Json array = Json::array();
    for (const auto &record : list)
        array.push_back(record->toJson());
    return compact(array);
}

const Json &member(const Json &document, const char *key)
{
    const auto it = document.find(key);
    if (it == document.end())
        throw OperationError(QStringLiteral("Profile document has no \"%1\"").arg(QLatin1String(key)));
    return *it;
}

template <typename Record>
QList<std::shared_ptr<Record>> readArray(const Json &document, const char *key)
{
    const Json &array = member(document, key);
    if (!array.is_array())
        throw OperationError(QStringLiteral("Profile member \"%1\" is not an array").arg(QLatin1String(key)));
    QList<std::shared_ptr<Record>> records;
    records.reserve(qsizetype(array.size()));
    for (const Json &element : array)
        records.append(Record::fromJson(element));
    return records;
}

// The apply does not wait for the plan; its own failure must not escape into the void.
QCoro::Task<> loadPlanDetached(QString country)
{
    auto *channels = ControllerRegistry::find<ChannelsController>();
    if (!channels)
        co_return;
    try {
        co_await channels->loadChannelPlan(country);
    } catch (const std::exception &e) {
        const QString text = QString::fromUtf8(e.what());
        logLine(QStringLiteral("Profile channel plan: %1").arg(text));
        Utils::showSnackbar(QStringLiteral("Error"), text);
    }
}

// The decoded object of a profile text; null when it is not JSON or not an object.
std::optional<Json> decodeProfile(const QByteArray &utf8, const QString &source)
{
    Json document = Json::parse(utf8.constData(), utf8.constData() + utf8.size(), nullptr, false);
    if (document.is_discarded()) {
        logLine(QStringLiteral("Profile %1 is not JSON").arg(source));
        return std::nullopt;
    }
    if (!document.is_object()) {
        logLine(QStringLiteral("Profile %1 is not a JSON object").arg(source));
        return std::nullopt;
    }
    return document;
}

} // namespace

std::vector<std::pair<std::string, std::string>> ProductController::encodeDeviceToJson(const QString &description) const
{
    const auto &info = MainInfoController::to().mainInfo.value();
    const ChannelsController &channels = ChannelsController::to();
    return {
        {"description", compact(Json(toStd(description)))},
        {"sections", arrayText(SectionsController::to().sections)},
        {"inputs", arrayText(InputController::to().inputs)},
        {"mainInfo", compact(info ? info->toJson() : MainInfo().toJson())},
        {"channels", arrayText(channels.channels)},
        {"channelsPlan", arrayText(channels.channelsPlan)},
    };
}

QCoro::Task<QString> ProductController::saveDeviceProfile(QString description)
{
    std::string text = "{";
    bool first = true;
    for (const auto &[key, value] : encodeDeviceToJson(description)) {
        if (!first)
            text += ", ";
        first = false;
        text += '"';
        text += key;
        text += "\": ";
        text += value;
    }
    text += '}';
    co_return QString::fromStdString(text);
}

QCoro::Task<bool> ProductController::loadDevicefromJson(Json document)
{
    try {
        if (!document.is_object())
            throw OperationError("Profile document is not a JSON object");

        MainInfoController &mainInfoController = MainInfoController::to();
        const auto &previousInfo = mainInfoController.mainInfo.value();
        const QString previousCountry = previousInfo ? previousInfo->country.value() : QString();

        mainInfoController.readMainInfoFromJson(member(document, "mainInfo"));
        SectionsController::to().sections.replace(readArray<Section>(document, "sections"));
        InputController::to().inputs.replace(readArray<Input>(document, "inputs"));
        ChannelsController &channels = ChannelsController::to();
        channels.channelBars.clear();
        channels.channels.replace(readArray<Channel>(document, "channels"));

        const auto &info = mainInfoController.mainInfo.value();
        if (info->country.value().isEmpty())
            info->country.setValue(previousCountry);
        m_profilePlan = loadPlanDetached(info->country.value());

        configLoaded = true;
        configChanged = true;
        co_return true;
    } catch (const std::exception &e) {
        logLine(QStringLiteral("loadDevicefromJson: %1").arg(QString::fromUtf8(e.what())));
        Utils::showSnackbar(QStringLiteral("Error"), QStringLiteral("Failed to load device profile from file"));
        co_return false;
    }
}

QCoro::Task<> ProductController::profilePlanLoaded()
{
    if (!m_profilePlan.isReady())
        co_await m_profilePlan;
}

QCoro::Task<bool> ProductController::loadDeviceProfileFromFile(QString name)
{
    const QString text = co_await FileManager::readProfileFromFile(name);
    if (text.isEmpty())
        co_return false;
    const std::optional<Json> document = decodeProfile(text.toUtf8(), QStringLiteral("\"%1\"").arg(name));
    if (!document)
        co_return false;
    configChanged = true;
    auto result = co_await loadDevicefromJson(*document);
    co_return result;
}

QCoro::Task<bool> ProductController::loadDeviceProfile(QString profilePath)
{
    QByteArray bytes;
    try {
        bytes = assets::read(profilePath);
    } catch (const std::exception &e) {
        logLine(QStringLiteral("loadDeviceProfile: %1").arg(QString::fromUtf8(e.what())));
        co_return false;
    }
    const std::optional<Json> document = decodeProfile(bytes, profilePath);
    if (!document)
        co_return false;
    auto result = co_await loadDevicefromJson(*document);
    co_return result;
}

} // namespace kestova
