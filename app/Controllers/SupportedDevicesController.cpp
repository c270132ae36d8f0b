#include "Controllers/SupportedDevicesController.h"

#include "core/Assets.h"
#include "core/Log.h"
#include "core/OperationError.h"

#include <cstdint>
#include <limits>

namespace kestova {
namespace {

const Json &member(const Json &obj, const char *key)
{
    auto it = obj.find(key);
    if (it == obj.end())
        throw OperationError(QStringLiteral("Catalogue entry lacks \"%1\"").arg(QLatin1String(key)));
    return *it;
}

QString textMember(const Json &obj, const char *key)
{
    const Json &v = member(obj, key);
    if (!v.is_string())
        throw OperationError(QStringLiteral("Catalogue entry: \"%1\" is not a text").arg(QLatin1String(key)));
    return toQString(v.get<std::string>());
}

int intMember(const Json &obj, const char *key)
{
    const Json &v = member(obj, key);
    if (!v.is_number_integer())
        throw OperationError(QStringLiteral("Catalogue entry: \"%1\" is not an integer").arg(QLatin1String(key)));
    // get<int>() would silently wrap a larger number into a plausible mask or vendor id.
    const bool fits = v.is_number_unsigned()
        ? v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
        : v.get<std::int64_t>() >= std::numeric_limits<int>::min() && v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits)
        throw OperationError(QStringLiteral("Catalogue entry: \"%1\" is out of range").arg(QLatin1String(key)));
    return v.get<int>();
}

// The two lists are JSON arrays carried inside JSON strings.
QStringList listMember(const Json &obj, const char *key)
{
    const QString text = textMember(obj, key);
    Json inner;
    try {
        inner = Json::parse(text.toStdString());
    } catch (const Json::exception &) {
        throw OperationError(QStringLiteral("Catalogue entry: \"%1\" does not hold a JSON array").arg(QLatin1String(key)));
    }
    if (!inner.is_array())
        throw OperationError(QStringLiteral("Catalogue entry: \"%1\" does not hold a JSON array").arg(QLatin1String(key)));
    QStringList out;
    for (const Json &e : inner) {
        if (!e.is_string())
            throw OperationError(QStringLiteral("Catalogue entry: \"%1\" holds a value that is not a text").arg(QLatin1String(key)));
        out << toQString(e.get<std::string>());
    }
    return out;
}

std::string listText(const QStringList &list)
{
    Json arr = Json::array();
    for (const QString &s : list)
        arr.push_back(s.toStdString());
    return arr.dump();
}

} // namespace

SupportedDevice SupportedDevice::fromJson(const Json &json)
{
    if (!json.is_object())
        throw OperationError("Catalogue entry is not an object");
    SupportedDevice d;
    d.modelName = textMember(json, "modelName");
    d.deviceIdMask = intMember(json, "deviceIdMask");
    d.vendorId = intMember(json, "vendorId");
    d.imagePath = textMember(json, "imagePath");
    d.profilePath = textMember(json, "profilePath");
    d.features = listMember(json, "features");
    d.compatibleDevices = listMember(json, "compatibleDevices");
    return d;
}

Json SupportedDevice::toJson() const
{
    Json j = Json::object();
    j["modelName"] = modelName.toStdString();
    j["deviceIdMask"] = deviceIdMask;
    j["vendorId"] = vendorId;
    j["imagePath"] = imagePath.toStdString();
    j["profilePath"] = profilePath.toStdString();
    j["features"] = listText(features);
    j["compatibleDevices"] = listText(compatibleDevices);
    return j;
}

QCoro::Task<> SupportedDevicesController::onInit()
{
    try {
        const bool loaded = co_await loadSupportedDevices();
        if (!loaded)
            logLine(QStringLiteral("Supported devices catalogue is empty"));
    } catch (const std::exception &e) {
        // A broken catalogue must not stop start-up; no unit is recognised then.
        logLine(QStringLiteral("Failed to load supported devices: %1").arg(QString::fromUtf8(e.what())));
    }
}

QCoro::Task<bool> SupportedDevicesController::loadSupportedDevices()
{
    co_return loadFromText(assets::read(QStringLiteral("assets/supportedDevices.json")));
}

bool SupportedDevicesController::loadFromText(const QByteArray &text)
{
    if (text.trimmed().isEmpty())
        return false;
    Json doc;
    try {
        doc = Json::parse(text.constData(), text.constData() + text.size());
    } catch (const Json::exception &e) {
        throw OperationError(QStringLiteral("Catalogue is not JSON: %1").arg(QString::fromUtf8(e.what())));
    }
    if (doc.is_null())
        return false;
    if (!doc.is_array())
        throw OperationError("Catalogue is not a JSON array");
    // Build every entry first, so a bad one leaves the list as it was.
    QList<std::shared_ptr<SupportedDevice>> entries;
    for (const Json &e : doc)
        entries.append(std::make_shared<SupportedDevice>(SupportedDevice::fromJson(e)));
    suportedDevices.append(entries);
    return true;
}

std::shared_ptr<SupportedDevice> SupportedDevicesController::findDevice(std::optional<int> vid, std::optional<int> pid) const
{
    if (!vid || !pid)
        return nullptr;
    for (const auto &d : suportedDevices) {
        if (d->vendorId == *vid && d->deviceIdMask == (*pid & 0xFF00))
            return d;
    }
    return nullptr;
}

bool SupportedDevicesController::deviceSupported(std::optional<int> vid, std::optional<int> pid, const QString &modelName) const
{
    const auto d = findDevice(vid, pid);
    return d && d->compatibleDevices.contains(modelName, Qt::CaseSensitive);
}

} // namespace kestova
