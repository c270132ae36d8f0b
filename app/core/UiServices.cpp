/*
 * Keeps one process-wide implementation of each front-end service in a function-local static, so
 * the core can call them before a front end has plugged in its own. The setters swap the shared
 * pointer in a slot, and the accessors dereference whatever the slot holds at that moment.
 */
#include "core/UiServices.h"

#include "core/Log.h"

namespace kestova {
namespace {
class LogNotices : public NoticeSink {
public:
    void showNotice(const QString &title, const QString &message) override
    {
        logLine(QStringLiteral("%1: %2").arg(title, message));
    }
};
class DeclineQuestions : public QuestionService {
public:
    QCoro::Task<bool> ask(QString, QString) override { co_return false; }
};
class NoLoader : public LoaderSink {
public:
    void showOverlay() override {}
    void hideOverlay() override {}
};

std::shared_ptr<NoticeSink> &noticeSlot()
{
    static std::shared_ptr<NoticeSink> s = std::make_shared<LogNotices>();
    return s;
}
std::shared_ptr<QuestionService> &questionSlot()
{
    static std::shared_ptr<QuestionService> s = std::make_shared<DeclineQuestions>();
    return s;
}
std::shared_ptr<LoaderSink> &loaderSlot()
{
    static std::shared_ptr<LoaderSink> s = std::make_shared<NoLoader>();
    return s;
}
} // namespace

namespace ui {
void setNoticeSink(std::shared_ptr<NoticeSink> sink)
{
    // Null puts the default back, so the slot stays filled and notices() can dereference it
    // without a check.
    noticeSlot() = sink ? std::move(sink) : std::make_shared<LogNotices>();
}
void setQuestionService(std::shared_ptr<QuestionService> service)
{
    questionSlot() = service ? std::move(service) : std::make_shared<DeclineQuestions>();
}
void setLoaderSink(std::shared_ptr<LoaderSink> sink)
{
    loaderSlot() = sink ? std::move(sink) : std::make_shared<NoLoader>();
}
// The reference carries no ownership: a later setNoticeSink() may destroy the object behind it, so
// fetch it anew for each use.
NoticeSink &notices() { return *noticeSlot(); }
QuestionService &questions() { return *questionSlot(); }
LoaderSink &loader() { return *loaderSlot(); }
} // namespace ui

} // namespace kestova
