#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

namespace kestova {

// What the core asks of a front end. The window, the terminal and the tests each plug in
// their own; until then notices go to the diagnostic log, questions are declined and the
// loading overlay is not drawn.

class NoticeSink {
public:
    virtual ~NoticeSink() = default;
    // A transient notice; returns at once.
    virtual void showNotice(const QString &title, const QString &message) = 0;
};

class QuestionService {
public:
    virtual ~QuestionService() = default;
    // A yes/no question; completes with true only for "Yes".
    virtual QCoro::Task<bool> ask(QString title, QString content) = 0;
};

class LoaderSink {
public:
    virtual ~LoaderSink() = default;
    virtual void showOverlay() = 0;
    virtual void hideOverlay() = 0;
};

namespace ui {
void setNoticeSink(std::shared_ptr<NoticeSink> sink);
void setQuestionService(std::shared_ptr<QuestionService> service);
void setLoaderSink(std::shared_ptr<LoaderSink> sink);

NoticeSink &notices();
QuestionService &questions();
LoaderSink &loader();
} // namespace ui

} // namespace kestova
