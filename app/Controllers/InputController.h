#pragma once

#include "core/ControllerRegistry.h"
#include "core/ObservableList.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

namespace kestova {

class USBAPI;
class Input;

class InputController : public Controller {
public:
    static InputController &to() { return ControllerRegistry::get<InputController>(); }

    ObservableList<Input> inputs;

    QCoro::Task<bool> readInput(USBAPI *link, int sectionIndex, int inputIndex);
    QCoro::Task<bool> writeDCValues(USBAPI *link);
    QString getDcValue(int inputId, int inputIndex) const;

    // The payload of code 18 for one input.
    static QByteArray dcValuePayload(const Input &input);
};

} // namespace kestova
