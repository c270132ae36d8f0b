#pragma once

#include "core/ControllerRegistry.h"
#include "core/JsonFwd.h"
#include "core/Observable.h"

#include <QCoroTask>
#include <memory>

namespace kestova {

class USBAPI;
class MainInfo;

// The unit's identity record.
class MainInfoController : public Controller {
public:
    MainInfoController();
    static MainInfoController &to() { return ControllerRegistry::get<MainInfoController>(); }

    // Replaced whole by a read or a profile; the country changes inside it.
    Observable<std::shared_ptr<MainInfo>> mainInfo;

    QCoro::Task<bool> readMainInfo(USBAPI *link);
    void readMainInfoFromJson(const Json &json);
    QCoro::Task<bool> changeCountry(QString code);
};

} // namespace kestova
