#pragma once

#include "core/Observable.h"
#include "core/ObservableList.h"

#include <QCoroTask>
#include <QString>
#include <memory>

namespace kestova {

class MainInfo;
struct SupportedDevice;
class Temperature;

// What the side menu shows and does: the unit's identity and temperatures, the picture of its
// model, resetting the highest temperature and changing the country.
class MenuModel {
public:
    Observable<std::shared_ptr<MainInfo>> &identity() const;
    Observable<std::shared_ptr<Temperature>> &temperature() const;
    ObservableList<SupportedDevice> &supportedDevices() const;
    // The picture of the catalogue entry the identified model belongs to; empty when none.
    QString picturePath() const;

    QCoro::Task<bool> resetTemperature() const;
    QCoro::Task<bool> changeCountry(QString code) const;

    // The window's language: applied at once (every screen rebuilds its texts) and remembered.
    QString language() const;
    void setLanguage(const QString &code) const;
};

} // namespace kestova
