#include "screens/sidemenu/RecordsModel.h"

#include "Languages.h"
#include <QCoreApplication>

#include "Controllers/InstallationRecord.h"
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
#include "screens/home/SendFlow.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace kestova {
namespace {

RecordsModel::ReportRenderer &renderer()
{
    static RecordsModel::ReportRenderer r;
    return r;
}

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

QProperty<int> &RecordsModel::visitsKept()
{
    static QProperty<int> count{0};
    return count;
}

void RecordsModel::recordVisit(const QString &event, const QString &result, const QList<MeasuredLevel> &levels)
{
    try {
        VisitRecord record = currentVisit(ProductController::to(), event);
        record.result = result;
        record.levels = levels;
        VisitHistory().add(record);
        visitsKept() = visitsKept().value() + 1;
    } catch (const OperationError &e) {
        error(QCoreApplication::translate("SendFlow", "The unit was written, but the visit could not be recorded: %1").arg(e.text()));
    }
}

void RecordsModel::setReportRenderer(ReportRenderer r) { renderer() = std::move(r); }

QProperty<bool> &RecordsModel::configLoaded() const { return ProductController::to().configLoaded; }

QString RecordsModel::unitSerial() const
{
    const auto &product = ProductController::to();
    if (!product.usbApi->device() && !MainInfoController::to().mainInfo.value())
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

bool RecordsModel::showsChangesBeforeSend() const { return SendFlow::showsChangesBeforeSend(); }
void RecordsModel::setShowsChangesBeforeSend(bool on) const { SendFlow::setShowsChangesBeforeSend(on); }
bool RecordsModel::verifiesWrites() const { return SendFlow::verifiesWrites(); }
void RecordsModel::setVerifiesWrites(bool on) const { SendFlow::setVerifiesWrites(on); }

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
    auto &product = ProductController::to();
    if (!renderer()) {
        error(QCoreApplication::translate("RecordsModel", "Reports cannot be drawn here"));
        co_return false;
    }
    if (product.configChanged()) {
        // The report is a record of the unit: settings not yet sent are not in it.
        error(QCoreApplication::translate("RecordsModel", "Send or read the configuration first: the report shows what the unit holds"));
        co_return false;
    }
    const bool present = co_await product.usbApi->checkDeviceStatus(true);
    if (!present)
        co_return false;
    if (!product.configLoaded.value()) {
        const bool read = co_await product.readDeviceInformation();
        if (!read)
            co_return false; // the read showed why
    }

    VisitRecord visit = currentVisit(product, QStringLiteral("report"));
    try {
        visit.levels = co_await measureLevels(product.usbApi);
    } catch (const std::exception &e) {
        reportFailure(e);
        co_return false;
    }
    visit.installer = installer.trimmed();
    visit.site = site.trimmed();
    const VisitHistory records;
    const std::optional<VisitRecord> previous = records.latest(visit.serial);

    try {
        files::writeFile(files::fromText(path), renderer()(visit, previous), files::SpecialTarget::Refuse);
    } catch (const OperationError &e) {
        error(QCoreApplication::translate("RecordsModel", "Cannot write %1").arg(e.text()));
        co_return false;
    }
    try {
        records.add(visit);
        visitsKept() = visitsKept().value() + 1;
    } catch (const OperationError &e) {
        error(QCoreApplication::translate("RecordsModel", "The report was written, but the visit could not be recorded: %1").arg(e.text()));
        co_return false;
    }
    logLine(QStringLiteral("Report written: %1").arg(QDir::toNativeSeparators(path)));
    // Where it lies the window says in a dialog that offers to open it.
    co_return true;
}

} // namespace kestova
