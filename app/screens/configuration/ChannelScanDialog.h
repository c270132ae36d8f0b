#pragma once

#include "widgets/ModalDialog.h"

#include <functional>
#include <memory>
#include <set>

class QLabel;
class QProgressBar;

namespace kestova {

class ChannelScanModel;
class Input;
class ResultTable;
class TextButton;
namespace jobs {
struct Progress;
}
struct ScanResult;

// "Find channels": scans the input's section as soon as it opens, with the progress and
// Cancel, then lists each plan channel on air (with its level) or not and offers the
// channels found as the input's selection.
class ChannelScanDialog : public ModalDialog {
    Q_OBJECT
public:
    using OnUse = std::function<void(const std::set<int> &positions)>;

    ChannelScanDialog(std::shared_ptr<ChannelScanModel> model, std::shared_ptr<Input> input,
                      std::set<int> unselectable, int room, QWidget *host);

    // Opens the dialog and starts the scan; "Use found channels" hands the plan positions found
    // (at most `room`, none of `unselectable`) to `onUse` and closes.
    static ChannelScanDialog *start(std::shared_ptr<Input> input, std::set<int> unselectable, int room,
                                    QWidget *host, OnUse onUse, std::shared_ptr<ChannelScanModel> model = nullptr);

    void showProgress(const jobs::Progress *progress);
    void showResult(const ScanResult &result);
    void showStopped();

    QLabel *statusLabel() const { return m_status; }
    ResultTable *table() const { return m_table; }
    TextButton *cancelButton() const { return m_cancel; }
    TextButton *closeButton() const { return m_close; }
    TextButton *useButton() const { return m_use; }

protected:
    void backRequested() override;

private:
    std::shared_ptr<ChannelScanModel> m_model;
    std::shared_ptr<Input> m_input;
    std::set<int> m_unselectable;
    int m_room = 0;
    std::set<int> m_found;
    OnUse m_onUse;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    ResultTable *m_table = nullptr;
    TextButton *m_cancel = nullptr;
    TextButton *m_close = nullptr;
    TextButton *m_use = nullptr;
    bool m_running = true;
};

} // namespace kestova
