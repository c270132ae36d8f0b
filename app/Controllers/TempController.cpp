#include "Controllers/TempController.h"

#include "Controllers/ReplyPayload.h"
#include "Services/USB_API.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "models/Temperature.h"

namespace kestova {

TempController::TempController() : temperature(std::make_shared<Temperature>()) {}

QCoro::Task<bool> TempController::readTemperature(USBAPI *link)
{
    try {
        const bool present = co_await link->checkDeviceStatus(true);
        if (!present)
            co_return false;
        const Payload payload = co_await link->readData(5, QList<int>{});
        if (carriesNoValue(payload))
            co_return false;
        temperature.assign(Temperature::fromBinary(payload));
        co_return true;
    } catch (const PortAccessError &) {
        throw;
    } catch (const std::exception &e) {
        logLine(QStringLiteral("readTemperature: %1").arg(QString::fromUtf8(e.what())));
        throw OperationError("Failed to read Temperature");
    }
}

QCoro::Task<bool> TempController::resetTemperature(USBAPI *link)
{
    try {
        const bool present = co_await link->checkDeviceStatus(true);
        if (!present)
            co_return false;
        const bool accepted = co_await link->writeData(20, QByteArray(), QList<int>{});
        if (accepted)
            temperature.value()->maxResTemp = 0;
        // The record's fields are plain integers: its observers learn of the change only here.
        temperature.notify();
        co_return accepted;
    } catch (const PortAccessError &) {
        throw;
    } catch (const std::exception &e) {
        logLine(QStringLiteral("resetTemperature: %1").arg(QString::fromUtf8(e.what())));
        throw OperationError("Failed to reset Temperature ");
    }
}

} // namespace kestova
