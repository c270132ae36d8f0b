/*
 * Converts a catalogue entry between JSON and SupportedDevice. fromJson goes through typed readers
 * that turn a missing key, a wrong type or a number outside int into an OperationError naming the
 * key, so a caller gets a fully read entry or an exception. The two lists travel as JSON text
 * inside a string, which listText writes and listMember parses again, so those two must stay
 * matched.
 */
#include "models/SupportedDevice.h"

#include "core/Json.h"
#include "core/OperationError.h"

#include <cstdint>
#include <limits>

namespace kestova {
namespace {

// The result refers into obj and is valid only while obj lives unchanged.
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
    // The unsigned case is compared as 64-bit unsigned, so a huge number cannot look negative. For
    // example, 4294967297 is refused here, where narrowing it would give 1.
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
        inner = parseJson(text.toUtf8());
    } catch (const JsonSyntaxError &) {
        throw OperationError(QStringLiteral("Catalogue entry: \"%1\" does not hold a JSON array").arg(QLatin1String(key)));
    }
    if (!inner.is_array())
        throw OperationError(QStringLiteral("Catalogue entry: \"%1\" does not hold a JSON array").arg(QLatin1String(key)));
    // One entry of another type rejects the whole list; an empty array gives an empty list.
    QStringList out;
    for (const Json &e : inner) {
        if (!e.is_string())
            throw OperationError(QStringLiteral("Catalogue entry: \"%1\" holds a value that is not a text").arg(QLatin1String(key)));
        out << toQString(e.get<std::string>());
    }
    return out;
}

// The array is returned as text, so toJson stores a string and not a JSON array; an empty list
// becomes "[]".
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
    // Without this test an array would be reported as lacking "modelName", because find gives
    // end() on anything but an object.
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

} // namespace kestova
