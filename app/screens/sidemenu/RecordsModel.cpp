#include "screens/sidemenu/RecordsModel.h"

#include "Languages.h"
#include <QCoreApplication>

#include "jobs/InstallationRecord.h"
#include "jobs/ReportJob.h"
#include "jobs/SendJob.h"
#include "jobs/Visits.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Services/StorageFolders.h"
#include "Services/USB_API.h"
#include "core/Failures.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/UiServices.h"
#include "models/MainInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace kestova {
namespace {

// The visits' events as the history names them, shown translated.
[[maybe_unused]] constexpr const char *visitEvents[] = {
    //: A visit's event: the configuration was sent to the unit.
    QT_TRANSLATE_NOOP("RecordsModel", "write"),
    //: A visit's event: sent and read back to check it.
    QT_TRANSLATE_NOOP("RecordsModel", "verified write"),
    //: A visit's event: the installation report was written.
    QT_TRANSLATE_NOOP("RecordsModel", "report"),
    //: A visit's event: the unit's country was changed and the unit rewritten.
    QT_TRANSLATE_NOOP("RecordsModel", "country change"),
    //: A visit's event: "Level channels" trimmed the channels.
    QT_TRANSLATE_NOOP("RecordsModel", "levelling"),
};

void error(const QString &message) { ui::notices().showNotice(QStringLiteral("Error"), message); }

} // namespace

RecordsModel::RecordsModel(ReportRenderer renderer, std::function<void(ReportData &)> complete, jobs::UnitSession session)
    : m_renderer(std::move(renderer)), m_complete(std::move(complete)), m_s(session)
{
}

QProperty<int> &RecordsModel::visitsKept() { return jobs::visitsKept(); }

QProperty<bool> &RecordsModel::configLoaded() const { return m_s.product.configLoaded; }

QString RecordsModel::unitSerial() const
{
    const auto &product = m_s.product;
    if (!product.usbApi->device() && !m_s.mainInfo.mainInfo.value())
        return {};
    return currentVisit(product, QString()).serial;
}

QStringList RecordsModel::lastVisits(int count) const
{
    const QString serial = unitSerial();
    if (serial.isEmpty())
        return {};
    // With a shared folder the visits kept on this computer before stay listed beside those
    // of the shared folder, each saying where it lives.
    struct Place {
        QString root;
        QString name;
    };
    QList<Place> places{{storage::visitsFolder(), QString()}};
    if (!storage::sharedFolder().isEmpty()) {
        //: Where a listed visit is kept: the shared folder chosen in the side menu.
        places[0].name = QCoreApplication::translate("RecordsModel", "shared folder");
        //: Where a listed visit is kept: this computer's own folder.
        places.append({storage::ownVisitsFolder(), QCoreApplication::translate("RecordsModel", "this computer")});
    }
    struct Listed {
        VisitRecord visit;
        QString place;
    };
    QList<Listed> listed;
    QStringList roots;
    for (const Place &place : places) {
        const QString root = QDir::cleanPath(place.root);
        if (roots.contains(root))
            continue; // the shared folder's visits are this computer's
        roots.append(root);
        for (const VisitEntry &entry : VisitHistory(root).visits(serial)) {
            if (entry.record) // an unreadable file is named by the history listing, not here
                listed.append({*entry.record, place.name});
        }
    }
    std::stable_sort(listed.begin(), listed.end(), [](const Listed &a, const Listed &b) { return a.visit.date > b.visit.date; });
    // English keeps its form; another language its locale's date and its words.
    const bool english = i18n::current() == QLatin1String("en");
    QStringList lines;
    for (const Listed &l : listed.mid(0, count)) {
        const VisitRecord &v = l.visit;
        const QString date = english ? QLocale::c().toString(v.date.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm"))
                                     : QLocale().toString(v.date.toLocalTime(), QLocale::ShortFormat);
        const QString result = v.result.isEmpty() ? QCoreApplication::translate("RecordsModel", "ok") : v.result;
        QString line = QStringLiteral("%1  %2  %3").arg(date, QCoreApplication::translate("RecordsModel", v.event.toUtf8().constData()), result);
        if (!l.place.isEmpty())
            line += QStringLiteral("  (%1)").arg(l.place);
        lines.append(line);
    }
    return lines;
}

bool RecordsModel::showsChangesBeforeSend() const
{
    return jobs::SendPreferences::showsChangesBeforeSend(m_s.product.profileApplied());
}
void RecordsModel::setShowsChangesBeforeSend(bool on) const { jobs::SendPreferences::setShowsChangesBeforeSend(on); }
bool RecordsModel::verifiesWrites() const { return jobs::SendPreferences::verifiesWrites(); }
void RecordsModel::setVerifiesWrites(bool on) const { jobs::SendPreferences::setVerifiesWrites(on); }

QString RecordsModel::sharedFolder() const { return storage::storedSharedFolder(); }

QString RecordsModel::setSharedFolder(const QString &folder) const
{
    if (!folder.isEmpty()) {
        const QFileInfo info(folder);
        if (!info.isDir())
            return QCoreApplication::translate("RecordsModel", "%1 is not a folder").arg(QDir::toNativeSeparators(folder));
        if (!info.isWritable())
            return QCoreApplication::translate("RecordsModel", "%1 cannot be written to").arg(QDir::toNativeSeparators(folder));
    }
    storage::storeSharedFolder(folder);
    return {};
}

QCoro::Task<bool> RecordsModel::exportReport(QString path, QString installer, QString site) const
{
    jobs::ReportJob job(m_s.product, m_renderer);
    job.installer = installer;
    job.site = site;
    job.complete = m_complete;
    const jobs::ReportResult result = co_await job.run(files::fromText(path));
    if (!result.failure.isEmpty())
        error(result.failure);
    if (const QString problem = result.visitProblem(Wording::Translated); !problem.isEmpty()) {
        error(problem);
        co_return false;
    }
    // Where it lies the window says in a dialog that offers to open it.
    co_return result.written;
}

} // namespace kestova
