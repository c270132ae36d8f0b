#include "WidgetServices.h"

#include "core/Log.h"
#include "widgets/QuestionDialog.h"
#include "widgets/Snackbar.h"
#include "widgets/loader.h"

namespace kestova {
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
    return s;
}

void uninstallWidgetServices()
{
    ui::setNoticeSink(nullptr);
    ui::setQuestionService(nullptr);
    ui::setLoaderSink(nullptr);
}

} // namespace kestova
