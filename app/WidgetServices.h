#pragma once

#include "core/UiServices.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace kestova {

class LoadingOverlayController;
class SnackbarNotices;

// Questions of the core as QuestionDialogs over the window; ask() completes when the dialog
// closes, true for "Yes", without a nested event loop. Declined while there is no window.
class DialogQuestions : public QuestionService {
public:
    explicit DialogQuestions(QWidget *host = nullptr) : m_host(host) {}
    void setHost(QWidget *host) { m_host = host; }
    QCoro::Task<bool> ask(QString title, QString content) override;

private:
    QPointer<QWidget> m_host;
};

// The widget implementations of the core's UI services, bound to one window.
struct WidgetServices {
    std::shared_ptr<SnackbarNotices> notices;       // NoticeSink -> Snackbar
    std::shared_ptr<DialogQuestions> questions;     // QuestionService -> QuestionDialog
    std::shared_ptr<LoadingOverlayController> loader; // LoaderSink -> LoadingOverlay
};

// Creates the three services for `window` and installs them (ui::setNoticeSink, ...).
WidgetServices installWidgetServices(QWidget *window);
// Puts the core's defaults back (log, decline, nothing drawn).
void uninstallWidgetServices();

} // namespace kestova
