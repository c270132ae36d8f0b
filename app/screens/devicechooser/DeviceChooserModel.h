#pragma once

#include "Controllers/CoreSession.h"
#include "core/ObservableList.h"

#include <QCoroTask>
#include <QString>

namespace kestova {

struct SupportedDevice;

// What the device chooser shows and does: the catalogue's models, and applying a model's
// default profile when one is chosen.
class DeviceChooserModel {
public:
    explicit DeviceChooserModel(const CoreSession &core) : m_core(core) {}

    ObservableList<SupportedDevice> &devices() const;
    QCoro::Task<bool> applyDefaultProfile(QString profilePath) const;

private:
    CoreSession m_core;
};

} // namespace kestova
