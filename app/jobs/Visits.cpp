#include "jobs/Visits.h"

#include "core/OperationError.h"

#include <QCoreApplication>

namespace kestova::jobs {

QProperty<int> &visitsKept()
{
    static QProperty<int> count{0};
    return count;
}

QString keepVisit(const VisitRecord &record)
{
    try {
        VisitHistory().add(record);
    } catch (const OperationError &e) {
        return e.text();
    }
    visitsKept() = visitsKept().value() + 1;
    return {};
}

QString visitNotKept(const QString &reason, Wording w)
{
    return w("kestova::jobs::SendJob",
             QT_TRANSLATE_NOOP("kestova::jobs::SendJob", "The unit was written, but the visit could not be recorded: %1"))
        .arg(reason);
}

} // namespace kestova::jobs
