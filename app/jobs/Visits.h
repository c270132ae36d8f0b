#pragma once

// The visits the jobs keep, and a count of them that whatever lists the visits follows.

#include "Services/VisitHistory.h"
#include "core/Wording.h"

#include <QProperty>
#include <QString>

namespace kestova::jobs {

// Counts the visits kept by this process.
QProperty<int> &visitsKept();

// Keeps `record` in the visit history; answers the store's reason when it cannot, empty when
// it was kept.
QString keepVisit(const VisitRecord &record);

// "The unit was written, but the visit could not be recorded: REASON".
QString visitNotKept(const QString &reason, Wording wording);

} // namespace kestova::jobs
