#pragma once

// The visits the jobs keep, and a count of them that whatever lists the visits follows.

#include "Services/VisitHistory.h"
#include "core/Wording.h"

#include <QProperty>
#include <QString>

namespace kestova {
class ProductController;
}

namespace kestova::jobs {

// Counts the visits kept by this process.
QProperty<int> &visitsKept();

// Keeps `record` in the visit history; answers the store's reason when it cannot, empty when
// it was kept.
QString keepVisit(const VisitRecord &record);

// Keeps the configuration in hand as a visit after the unit was written ("write", "country
// change", "levelling", ...); a visit that cannot be kept is the notice "Error" and does not
// undo the write.
void recordVisit(const ProductController &product, const QString &event, const QString &result = {},
                 const QList<MeasuredLevel> &levels = {});

// "The unit was written, but the visit could not be recorded: REASON".
QString visitNotKept(const QString &reason, Wording wording);

} // namespace kestova::jobs
