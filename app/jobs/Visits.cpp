#include "jobs/Visits.h"

#include "core/OperationError.h"
#include "core/UiServices.h"
#include "jobs/InstallationRecord.h"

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

void recordVisit(const ProductController &product, const QString &event, const QString &result,
                 const QList<MeasuredLevel> &levels)
{
    VisitRecord record = currentVisit(product, event);
    record.result = result;
    record.levels = levels;
    if (const QString problem = keepVisit(record); !problem.isEmpty())
        ui::notices().showNotice(QStringLiteral("Error"), visitNotKept(problem, Wording::Translated));
}

QString visitNotKept(const QString &reason, Wording w)
{
    return w("kestova::jobs::SendJob",
             QT_TRANSLATE_NOOP("kestova::jobs::SendJob", "The unit was written, but the visit could not be recorded: %1"))
        .arg(reason);
}

} // namespace kestova::jobs
