#pragma once

#include "core/ObservableList.h"

#include <QCoroTask>
#include <QString>

namespace kestova {

struct SupportedDevice;

// What the device chooser shows and does: the catalogue's models, and applying a model's
// default profile when one is chosen.
class DeviceChooserModel {
public:
    ObservableList<SupportedDevice> &devices() const;
    QCoro::Task<bool> applyDefaultProfile(QString profilePath) const;
};

} // namespace kestova
