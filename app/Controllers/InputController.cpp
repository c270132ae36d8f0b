#include "Controllers/InputController.h"

#include "Controllers/ReplyPayload.h"
#include "Services/USB_API.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "models/Input.h"
#include "models/Payload.h"

namespace kestova {

QCoro::Task<bool> InputController::readInput(USBAPI *link, int sectionIndex, int inputIndex)
{
    std::shared_ptr<Input> input;
    const QList<int> address{sectionIndex, inputIndex};
    try {
        const Payload payload = co_await link->readData(6, address);
        input = Input::fromBinary(payload, inputIndex, sectionIndex);
        if (input->dcTypeMask > 0) {
            const Payload dc = co_await link->readData(7, address);
            if (!carriesNoValue(dc))
                input->dcValue.setValue(PayloadReader(dc, QStringLiteral("DC value")).readInt("dcValue"));
        }
    } catch (const PortAccessError &) {
        throw;
    } catch (const std::exception &e) {
        logLine(QStringLiteral("readInput %1/%2: %3").arg(sectionIndex).arg(inputIndex).arg(QString::fromUtf8(e.what())));
        throw OperationError("Failed to read Input");
    }
    inputs.append(std::move(input));
    co_return true;
}

QCoro::Task<bool> InputController::writeDCValues(USBAPI *link)
{
    try {
        bool result = true;
        const auto list = inputs.value(); // the list may be replaced while a write waits
        for (const auto &input : list) {
            if (!result)
                break;
            if (input->dcTypeMask < 1)
                continue;
            const QList<int> address{input->sectionId, input->index};
            result = co_await link->writeData(18, dcValuePayload(*input), address);
        }
        co_return result;
    } catch (const PortAccessError &) {
        throw;
    } catch (const std::exception &e) {
        logLine(QStringLiteral("writeDCValues: %1").arg(QString::fromUtf8(e.what())));
        throw OperationError("Failed to Load write DC Value");
    }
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
