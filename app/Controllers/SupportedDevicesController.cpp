#include "Controllers/SupportedDevicesController.h"

#include "core/Assets.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/OperationError.h"

namespace kestova {

QCoro::Task<> SupportedDevicesController::onInit()
{
    try {
        const bool loaded = co_await loadSupportedDevices();
        if (!loaded)
            logLine(QStringLiteral("Supported devices catalogue is empty"));
    } catch (const std::exception &e) {
        // A broken catalogue must not stop start-up; no unit is recognised then, and the
        // front ends can say why.
        m_loadError = errorText(e);
        logLine(QStringLiteral("Failed to load supported devices: %1").arg(m_loadError));
    }
}

QCoro::Task<bool> SupportedDevicesController::loadSupportedDevices()
{
    const QString path = assets::filePath(QStringLiteral("assets/supportedDevices.json"));
    bool loaded = false;
    try {
        loaded = loadFromText(assets::readFile(path));
    } catch (const std::exception &e) {
        throw OperationError(QStringLiteral("catalogue %1: %2").arg(path, errorText(e)));
    }
    co_return loaded;
}

bool SupportedDevicesController::loadFromText(const QByteArray &text)
{
    if (text.trimmed().isEmpty())
        return false;
    Json doc;
    try {
        doc = parseJson(text);
    } catch (const JsonSyntaxError &e) {
        throw OperationError(QStringLiteral("not JSON (%1)").arg(e.reason()));
    }
    if (doc.is_null())
        return false;
    if (!doc.is_array())
        throw OperationError("not a JSON array");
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
