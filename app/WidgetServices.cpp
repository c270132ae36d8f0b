#include "WidgetServices.h"

#include "Controllers/ProductController.h"
#include "Services/ProfileDiff.h"
#include "core/Log.h"
#include "report/InstallationReport.h"
#include "screens/adjustment/InstallationCheckModel.h"
#include "screens/sidemenu/RecordsModel.h"
#include "widgets/QuestionDialog.h"
#include "widgets/Snackbar.h"
#include "widgets/loader.h"

namespace kestova {
namespace {

// The check made last in this window goes into the report of the same unit.
void addSessionCheck(ReportData &data, const QString &serial)
{
    const auto &check = InstallationCheckModel::sessionCheck();
    if (!check || check->serial != serial)
        return;
    addCheck(data, check->report, check->rules, Wording::Translated);
    ReportCheck::Session session;
    session.loss = check->loss;
    session.overall = gradeName(check->report.overall());
    session.band = InstallationCheckModel::bandText(check->report, check->rules);
    session.warnings = InstallationCheckModel::warningTexts(check->report);
    session.when = check->when;
    data.check->session = session;
}

} // namespace

QCoro::Task<bool> DialogQuestions::ask(QString title, QString content)
{
    if (!m_host) {
        logLine(QStringLiteral("Question declined, no window: %1").arg(title));
        co_return false;
    }
    const bool yes = co_await QuestionDialog::ask(title, content, m_host);
    co_return yes;
}

WidgetServices installWidgetServices(QWidget *window)
{
    WidgetServices s;
    s.notices = std::make_shared<SnackbarNotices>(window);
    s.questions = std::make_shared<DialogQuestions>(window);
    s.loader = std::make_shared<LoadingOverlayController>(window);
    ui::setNoticeSink(s.notices);
    ui::setQuestionService(s.questions);
    ui::setLoaderSink(s.loader);
    RecordsModel::setReportRenderer([](const VisitRecord &visit, const std::optional<VisitRecord> &previous) {
        ReportData data = collectReport(ProductController::to(), visit.levels);
        data.installer = visit.installer;
        data.site = visit.site;
        addSessionCheck(data, data.serialNumber);
        if (previous) {
            data.previousVisit = previous->date;
            for (const profile::Difference &d : profile::differences(previous->profile, visit.profile, profile::Wording::Translated))
                data.changesSincePrevious.append(d.line());
        }
        return renderReport(data, reportPageSize());
    });
    return s;
}

void uninstallWidgetServices()
{
    ui::setNoticeSink(nullptr);
    ui::setQuestionService(nullptr);
    ui::setLoaderSink(nullptr);
    RecordsModel::setReportRenderer({});
}

} // namespace kestova
