#pragma once

#include "widgets/ModalDialog.h"

#include <memory>

class QLabel;
class QProgressBar;

namespace kestova {

class LevelTrimModel;
class ResultTable;
class TextButton;
namespace jobs {
struct Progress;
}
struct TrimResult;

// "Level channels": runs the automatic trim as soon as it opens, shows the round and how many
// channels are within the tolerance with Cancel, then the result table and Close.
class LevelTrimDialog : public ModalDialog {
    Q_OBJECT
public:
    LevelTrimDialog(std::shared_ptr<LevelTrimModel> model, QWidget *host);

    // Opens the dialog and starts the trim; `done` runs after the trim ended.
    static LevelTrimDialog *start(std::shared_ptr<LevelTrimModel> model, QWidget *host, std::function<void()> done = {});

    void showProgress(const jobs::Progress *progress);
    void showResult(const TrimResult &result);
    // The run ended in an escaped failure (its notice is shown).
    void showStopped();

    QLabel *statusLabel() const { return m_status; }
    QProgressBar *progressBar() const { return m_progress; }
    ResultTable *table() const { return m_table; }
    QLabel *noteLabel() const { return m_note; }
    TextButton *cancelButton() const { return m_cancel; }
    TextButton *closeButton() const { return m_close; }

protected:
    void backRequested() override;

private:
    void cancelRun();

    std::shared_ptr<LevelTrimModel> m_model;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    ResultTable *m_table = nullptr;
    QLabel *m_note = nullptr;
    TextButton *m_cancel = nullptr;
    TextButton *m_close = nullptr;
    bool m_running = true;
};

} // namespace kestova
