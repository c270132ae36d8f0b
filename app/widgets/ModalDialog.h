#pragma once

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <coroutine>
#include <memory>

namespace kestova {

class ModalDialog;

// co_await dialog->closed() waits until the dialog has been closed and gives its result,
// without a nested event loop: the waiting coroutine is resumed from the event loop after the
// dialog closed (or went away, which counts as Rejected).
class DialogClosed {
public:
    explicit DialogClosed(ModalDialog *dialog);
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> waiting);
    int await_resume() const noexcept;

private:
    QPointer<ModalDialog> m_dialog;
    std::shared_ptr<int> m_result;
};

// A dialog drawn inside the window, above a barrier that dims the window and takes all
// pointer input: the window's own modal layer. Open it with open(); it never blocks. Closing
// it (done/accept/reject) emits finished() and deletes it on the event loop, so a dialog is
// opened once. With no window to open in, it opens as a window of its own.
//
// Subclasses give it a layout; the dialog takes its size from the layout, bounded by the
// window less insets (maximumDialogSize).
class ModalDialog : public QWidget {
    Q_OBJECT
public:
    enum Result { Rejected = 0, Accepted = 1 };

    // host: a widget of the window to open in (may be null).
    explicit ModalDialog(QWidget *host);
    ~ModalDialog() override;

    void setCornerRadius(qreal radius);
    qreal cornerRadius() const { return m_radius; }
    // Whether a click on the barrier counts as the back action (default false).
    void setBarrierDismissible(bool dismissible) { m_barrierDismissible = dismissible; }
    bool barrierDismissible() const { return m_barrierDismissible; }
    void setBarrierColor(const QColor &color);
    QColor barrierColor() const { return m_barrierColor; }
    // Space kept free between the dialog and the window's edges (40 left and right, 24 above
    // and below by default).
    void setInsets(const QMargins &insets);

    void open();
    bool isOpen() const { return m_open; }
    bool isFinished() const { return m_finished; }
    int result() const { return m_result; }
    // The layer under the dialog (null before open() and in the own-window fallback).
    QWidget *barrier() const;

    DialogClosed closed() { return DialogClosed(this); }

    // Places the dialog anew (after its content changed size).
    void relayout();

public slots:
    void done(int result);
    void accept() { done(Accepted); }
    void reject() { done(Rejected); }

signals:
    void finished(int result);
    void accepted();
    void rejected();

protected:
    // The back action (Escape, a click on a dismissible barrier): rejects by default.
    virtual void backRequested();
    // Largest size within a window of the given size.
    virtual QSize maximumDialogSize(const QSize &windowSize) const;

    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *e) override;

private:
    friend class ModalBarrier;
    void place();

    QPointer<QWidget> m_host;
    QPointer<QWidget> m_barrier;
    QPointer<QWidget> m_previousFocus;
    QColor m_barrierColor{0, 0, 0, 138}; // black at 54 %
    QMargins m_insets{40, 24, 40, 24};
    qreal m_radius = 10;
    bool m_barrierDismissible = false;
    bool m_open = false;
    bool m_finished = false;
    int m_result = Rejected;
};

} // namespace kestova
