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
    ReportCheck out;
    out.ruleSet = check->rules.title.isEmpty() ? check->rules.name : check->rules.title;
    out.lossBest = check->loss.best;
    out.lossWorst = check->loss.worst;
    out.overall = gradeName(check->report.overall());
    out.band = InstallationCheckModel::bandText(check->report, check->rules);
    for (const QString &warning : check->report.warnings)
        out.warnings.append(InstallationCheckModel::checkText(warning));
    out.when = check->when;
    data.check = out;
    for (ReportChannel &c : data.channels)
        for (const ChannelGrade &g : check->report.channels)
            if (g.channel.freqKhz == c.outfreq)
                c.grade = gradeName(g.grade);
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
