/*
 * Runs a report from checking the unit to keeping the visit, as one coroutine whose steps each
 * return early when they cannot go on. The visit record is begun before the levels are measured,
 * and both the report's data and the stored visit draw on it, so they agree on levels, installer
 * and site. The visit is kept only once the file has been written.
 */
#include "jobs/ReportJob.h"

#include "Controllers/ProductController.h"
#include "Services/ProfileDiff.h"
#include "Services/USB_API.h"
#include "core/Failures.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "jobs/InstallationRecord.h"
#include "jobs/Visits.h"

#include <QCoreApplication>

namespace kestova::jobs {

namespace {
// Must equal the context literal in the QT_TRANSLATE_NOOP calls below, or the translations are not
// found.
constexpr const char *kReportContext = "kestova::jobs::ReportJob";
}

QString ReportResult::visitProblem(Wording w) const
{
    if (!written || visitFailure.isEmpty())
        return {};
    return w(kReportContext, QT_TRANSLATE_NOOP("kestova::jobs::ReportJob", "The report was written, but the visit could not be recorded: %1"))
        .arg(visitFailure);
}

ReportJob::ReportJob(ProductController &product, Renderer render, Wording wording)
    : m_product(product), m_render(std::move(render)), m_wording(wording)
{
}

// The path is taken by value because the coroutine outlives the call that starts it; the product
// is held by reference and must live until the run ends.
QCoro::Task<ReportResult> ReportJob::run(std::filesystem::path file)
{
    ReportResult r;
    const auto say = [&](const char *source) { return m_wording(kReportContext, source); };
    if (!m_render) {
        r.failure = say(QT_TRANSLATE_NOOP("kestova::jobs::ReportJob", "Reports cannot be drawn here"));
        co_return r;
    }
    if (m_product.configChanged()) {
        // The report is a record of the unit: settings not yet sent are not in it.
        r.failure = say(QT_TRANSLATE_NOOP("kestova::jobs::ReportJob",
                                          "Send or read the configuration first: the report shows what the unit holds"));
        co_return r;
    }
    const bool present = co_await m_product.usbApi->checkDeviceStatus(true);
    if (!present)
        co_return r;
    // A configuration already loaded is used as it stands, without reading the unit again.
    if (!m_product.configLoaded.value()) {
        const bool read = co_await m_product.readDeviceInformation();
        if (!read)
            co_return r; // the read said why
    }
    // A cancel here leaves written false and failure empty, just as when the unit's check or read
    // failed.
    if (cancelRequested())
        co_return r;

    VisitRecord visit = currentVisit(m_product, QStringLiteral("report"));
    try {
        visit.levels = co_await measureLevels(m_product.usbApi);
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Report: %1").arg(errorText(e)));
        r.failure = errorText(e);
        co_return r;
    }
    visit.installer = installer.trimmed();
    visit.site = site.trimmed();

    ReportData data = collectReport(m_product, visit.levels);
    data.installer = visit.installer;
    data.site = visit.site;
    // Looked up before this visit is kept, so the comparison is with an earlier visit and not with
    // this one.
    const VisitHistory records;
    if (const auto previous = records.latest(visit.serial)) {
        data.previousVisit = previous->date;
        for (const profile::Difference &d : profile::differences(previous->profile, visit.profile, Wording::Translated))
            data.changesSincePrevious.append(d.line());
    }
    // Called after all the data is gathered, so it can add to or replace any of it before drawing.
    if (complete)
        complete(data);

    try {
        // Drawing happens inside the try as well, so an OperationError from the renderer is also
        // reported as a failed write.
        files::writeFile(file, m_render(data), special);
    } catch (const OperationError &e) {
        //: %1 is the file name and the reason.
        r.failure = say(QT_TRANSLATE_NOOP("kestova::jobs::ReportJob", "Cannot write %1")).arg(e.text());
        co_return r;
    }
    // Set before the visit is kept: a failure to record it does not take back the report, and is
    // told separately through visitFailure.
    r.written = true;
    logLine(QStringLiteral("Report written: %1").arg(files::displayName(file)));
    r.visitFailure = keepVisit(visit);
    if (r.visitFailure.isEmpty())
        r.visit = std::move(visit);
    co_return r;
}

} // namespace kestova::jobs
