#pragma once

#include "Controllers/CoreSession.h"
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
    explicit MenuModel(const CoreSession &core) : m_core(core) {}

    Observable<std::shared_ptr<MainInfo>> &identity() const;
    Observable<std::shared_ptr<Temperature>> &temperature() const;
    ObservableList<SupportedDevice> &supportedDevices() const;
    // The picture of the catalogue entry the identified model belongs to; empty when none.
    QString picturePath() const;

    // Ends in a notice either way.
    QCoro::Task<bool> resetTemperature() const;

    // What a change of country would lose: the unit is rewritten (a unit is attached), the
    // channels chosen are cleared (some are chosen). Neither: nothing to ask.
    bool countryChangeWritesUnit() const;
    bool countryChangeClearsChannels() const;
    // The rewrite sends the whole configuration: changes not yet sent go with it.
    bool countryChangeSendsUnsentChanges() const;
    // The country change (the unit is rewritten with every slot blank, the new plan loaded);
    // a rewrite is kept as a visit and ends in a notice naming `shownName`.
    QCoro::Task<bool> changeCountry(QString code, QString shownName) const;

    // The window's language: applied at once (every screen rebuilds its texts) and remembered.
    QString language() const;
    void setLanguage(const QString &code) const;

private:
    CoreSession m_core;
};

} // namespace kestova
