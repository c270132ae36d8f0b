#include "Controllers/TempController.h"

#include "Controllers/ReplyPayload.h"
#include "Services/CommandFrame.h"
#include "Services/USB_API.h"
#include "core/Failures.h"
#include "models/Temperature.h"

namespace kestova {

TempController::TempController() : temperature(std::make_shared<Temperature>()) {}

QCoro::Task<bool> TempController::readTemperature(USBAPI *link)
{
    auto read = [this, link]() -> QCoro::Task<bool> {
        const bool present = co_await link->checkDeviceStatus(true);
        if (!present)
            co_return false;
        const Payload payload = co_await link->readData(frame::ReadTemperature, QList<int>{});
        if (carriesNoValue(payload))
            co_return false;
        temperature.assign(Temperature::fromBinary(payload));
        co_return true;
    };
    auto reading = rethrowingAs(QStringLiteral("Failed to read Temperature"), QStringLiteral("readTemperature"),
                                std::move(read));
    const bool done = co_await reading;
    co_return done;
}

QCoro::Task<bool> TempController::resetTemperature(USBAPI *link)
{
    auto reset = [this, link]() -> QCoro::Task<bool> {
        const bool present = co_await link->checkDeviceStatus(true);
        if (!present)
            co_return false;
        const bool accepted = co_await link->writeData(frame::ResetTemperature, QByteArray(), QList<int>{});
        if (accepted)
            temperature.value()->maxResTemp = 0;
        // The record's fields are plain integers: its observers learn of the change only here.
        temperature.notify();
        co_return accepted;
    };
    auto resetting = rethrowingAs(QStringLiteral("Failed to reset Temperature "), QStringLiteral("resetTemperature"),
                                  std::move(reset));
    const bool accepted = co_await resetting;
    co_return accepted;
}

} // namespace kestova
