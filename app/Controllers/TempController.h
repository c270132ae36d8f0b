#pragma once

#include "core/ControllerRegistry.h"
#include "core/Observable.h"

#include <QCoroTask>
#include <memory>

namespace kestova {

class USBAPI;
class Temperature;

class TempController : public Controller {
public:
    TempController();
    static TempController &to() { return ControllerRegistry::get<TempController>(); }

    Observable<std::shared_ptr<Temperature>> temperature;

    QCoro::Task<bool> readTemperature(USBAPI *link);
    QCoro::Task<bool> resetTemperature(USBAPI *link);
};

} // namespace kestova
