#pragma once

#include "core/ObservableList.h"
#include "screens/configuration/ConfigEditor.h"
#include "widgets/ChannelGrid/misc/utils.h"
#include "widgets/ModalDialog.h"

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace kestova {

class Channel;
class DragSelectGridView;
class DragSelectGridViewController;
class Input;
class TextButton;
class Watcher;

// The content of the channel dialog: every plan channel as a tile of a drag-select grid, the
// counter of selected channels against the maximum, and "Clear all", "Cancel", "Accept".
// "Accept" hands the selection without the unselectable positions to onAccept.
class ChannelSelection : public QWidget {
    Q_OBJECT
public:
    using OnAccept = std::function<void(const IndexSet &accepted)>;

    static constexpr qreal minTextScale = 1.15;
    static constexpr qreal maxTextScale = 1.4;
    static constexpr qreal titleTextScale = 1.35;
    static constexpr int columns = 12;
    static constexpr int contentMargin = 48; // left and right of the grid
    static constexpr int gridTop = 10;
    static constexpr int actionsLeft = 25;
    static constexpr int actionsRight = 20;
    static constexpr int actionsBottom = 4;
    static constexpr int actionsGap = 50; // between "Cancel" and "Accept"

    ChannelSelection(OnAccept onAccept, IndexSet selectedIndexes, int maxSelectedAmount,
                     IndexSet unselectableIndexes, const ObservableList<Channel> &items, QWidget *parent = nullptr);
    ~ChannelSelection() override;

    // The grid's area in a window of the given size: 0.6 of its width (0.75 on tablets) and
    // 0.8 of its height, at most 600 x 300.
    static QSize gridAreaSize(const QSize &windowSize);
    void setWindowSize(const QSize &windowSize);

    DragSelectGridViewController *controller() const { return m_controller.get(); }
    DragSelectGridView *grid() const { return m_grid; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *noticeLabel() const { return m_notice; }
    bool isNoticeShown() const;
    TextButton *clearAllButton() const { return m_clearAll; }
    TextButton *cancelButton() const { return m_cancel; }
    TextButton *acceptButton() const { return m_accept; }
    TextButton *findButton() const { return m_find; }
    QLabel *mobileLegend() const { return m_mobileLegend; }
    // The corner mark of a channel in a band given over to mobile service.
    static inline const QColor mobileBandMark{0xE6, 0x8A, 0x00};

    // The counter and the notice follow the controller's selection.
    void scheduleRebuild();
    // The back request while the dialog is shown: the grid clears the whole selection.
    void handleBackRequest();

public slots:
    void clearAll();
    void cancel();
    void accept();

signals:
    // The dialog that holds the content is to close (after onAccept ran, when accepted).
    void closeRequested(bool accepted);
    // "Find channels": the dialog scans the input's section.
    void findRequested();

private:
    OnAccept m_onAccept;
    IndexSet m_selectedIndexes;
    IndexSet m_unselectableIndexes;
    int m_maxSelectedAmount;
    std::unique_ptr<DragSelectGridViewController> m_controller;
    DragSelectGridView *m_grid = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_notice = nullptr;
    TextButton *m_clearAll = nullptr;
    TextButton *m_cancel = nullptr;
    TextButton *m_accept = nullptr;
    TextButton *m_find = nullptr;
    QLabel *m_mobileLegend = nullptr;
};

// The modal dialog in which the user picks an input's channels. A tap outside does not close
// it. Its content follows the channel lists: the selection of ChannelSelection while a plan is
// loaded, otherwise a notice that no channel plan is loaded, with only a way to close it.
// Accepting replaces the input's channels (Input::updateChannels) and marks the configuration
// as changed; nothing is sent to the unit.
class ChannelSelectionDialog : public ModalDialog {
    Q_OBJECT
public:
    static constexpr qreal dialogRadius = 5;

    ChannelSelectionDialog(std::shared_ptr<Input> input, std::shared_ptr<ConfigEditor> editor, QWidget *host);

    // Creates the dialog for `input` over the window of `host` and opens it.
    static ChannelSelectionDialog *open(std::shared_ptr<Input> input, std::shared_ptr<ConfigEditor> editor,
                                        QWidget *host);

    const std::shared_ptr<Input> &input() const { return m_input; }
    // The selection content; null while no plan is loaded.
    ChannelSelection *selection() const { return m_selection; }
    bool showsNoPlan() const { return m_noPlan != nullptr; }
    QLabel *noPlanLabel() const { return m_noPlanText; }
    TextButton *closeButton() const { return m_close; }
    // Scans the input's section; the channels found become the grid's selection, to accept.
    void findChannels();

protected:
    void backRequested() override;

private:
    void rebuild();
    void apply(const IndexSet &accepted);
    QSize windowSize() const;

    std::shared_ptr<Input> m_input;
    std::shared_ptr<ConfigEditor> m_editor;
    QPointer<QWidget> m_host;
    Watcher *m_watcher = nullptr;
    QPointer<ChannelSelection> m_selection;
    std::optional<IndexSet> m_proposal;
    QPointer<QWidget> m_noPlan;
    QLabel *m_noPlanText = nullptr;
    TextButton *m_close = nullptr;
};

} // namespace kestova
