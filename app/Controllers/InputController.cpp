#include "Controllers/InputController.h"

#include "Controllers/ReplyPayload.h"
#include "Services/CommandFrame.h"
#include "Services/USB_API.h"
#include "core/Failures.h"
#include "models/Input.h"
#include "models/Payload.h"

namespace kestova {

QCoro::Task<bool> InputController::readInput(USBAPI *link, int sectionIndex, int inputIndex)
{
    auto read = [link, sectionIndex, inputIndex]() -> QCoro::Task<std::shared_ptr<Input>> {
        const QList<int> address{sectionIndex, inputIndex};
        const Payload payload = co_await link->readData(frame::ReadInput, address);
        auto input = Input::fromBinary(payload, inputIndex, sectionIndex);
        if (input->dcTypeMask > 0) {
            const Payload dc = co_await link->readData(frame::ReadDcValue, address);
            if (!carriesNoValue(dc))
                input->dcValue.setValue(PayloadReader(dc, QStringLiteral("DC value")).readInt("dcValue"));
        }
        co_return input;
    };
    auto reading = rethrowingAs(QStringLiteral("Failed to read Input"),
                                QStringLiteral("readInput %1/%2").arg(sectionIndex).arg(inputIndex), std::move(read));
    auto input = co_await reading;
    inputs.append(std::move(input));
    co_return true;
}

QCoro::Task<bool> InputController::writeDCValues(USBAPI *link)
{
    // The list as it is now: it may be replaced while a write waits.
    auto write = [link, list = inputs.value()]() -> QCoro::Task<bool> {
        bool result = true;
        for (const auto &input : list) {
            if (!result)
                break;
            if (input->dcTypeMask < 1)
                continue;
            const QList<int> address{input->sectionId, input->index};
            result = co_await link->writeData(frame::WriteDcValue, dcValuePayload(*input), address);
        }
        co_return result;
    };
    auto writing = rethrowingAs(QStringLiteral("Failed to Load write DC Value"), QStringLiteral("writeDCValues"),
                                std::move(write));
    const bool result = co_await writing;
    co_return result;
}

QString InputController::getDcValue(int inputId, int inputIndex) const
{
    for (const auto &input : inputs) {
        if (input->id == inputId && input->index == inputIndex)
            // A profile may carry a position the mask does not offer: no option is marked then.
            return input->getDCOptions().value(input->dcValue.value());
    }
    return {};
}

QByteArray InputController::dcValuePayload(const Input &input)
{
    PayloadWriter w;
    w.writeInt(input.dcValue.value()).writeInt(0);
    return w.data();
}

} // namespace kestova
