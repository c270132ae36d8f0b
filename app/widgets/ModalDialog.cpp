/*
 * Shows a dialog as a child of a barrier laid over the host's window and reports its end to signal
 * listeners and to a waiting coroutine. open() builds the barrier, moves the dialog into it and
 * centres it with place(), which runs again on window resizes and layout requests. accept(),
 * reject() and, by default, the back action end in done(), which takes effect once and deletes the
 * barrier with the dialog inside. DialogClosed shares a result with its signal handlers, so the
 * waiter gets an answer even when the dialog is gone.
 */
#include "widgets/ModalDialog.h"

#include "gui/Theme.h"
#include "gui/WindowLayer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>

namespace kestova {

// The dimmed layer between the window's content and a dialog.
class ModalBarrier : public WindowLayer {
public:
    ModalBarrier(QWidget *host, ModalDialog *dialog) : WindowLayer(host), m_dialog(dialog)
    {
        setAttribute(Qt::WA_NoMousePropagation);
        setFocusPolicy(Qt::NoFocus);
        connect(this, &WindowLayer::windowResized, this, [this] {
            if (m_dialog)
                m_dialog->place();
        });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_dialog ? m_dialog->barrierColor() : QColor(0, 0, 0, 138));
        if (m_dialog && m_dialog->isVisible()) {
            p.setRenderHint(QPainter::Antialiasing);
            // The shadow falls outside the dialog's rectangle, where the dialog itself cannot
            // paint, so the barrier draws it; place() repaints the barrier for this reason.
            theme::paintBoxShadow(p, QRectF(m_dialog->geometry()), m_dialog->cornerRadius(), QColor(0, 0, 0, 90),
                                  QPointF(0, 6), 14);
        }
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        e->accept();
        // QWidget ignores presses by default, so a press on the dialog's bare surface arrives here
        // too, mapped to the barrier. The geometry check keeps it from dismissing the dialog.
        if (m_dialog && m_dialog->barrierDismissible() && !m_dialog->geometry().contains(e->position().toPoint()))
            m_dialog->backRequested();
    }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent *e) override { e->accept(); }
    void wheelEvent(QWheelEvent *e) override { e->accept(); }

private:
    QPointer<ModalDialog> m_dialog;
};

// DialogClosed ----------------------------------------------------------------------------

DialogClosed::DialogClosed(ModalDialog *dialog) : m_dialog(dialog), m_result(std::make_shared<int>(ModalDialog::Rejected))
{
    if (dialog && dialog->isFinished())
        *m_result = dialog->result();
}

bool DialogClosed::await_ready() const noexcept { return !m_dialog || m_dialog->isFinished(); }

// finished and destroyed lead to the same lambda, and destroyed still follows after a normal
// close. The shared flag lets just the first through, since a coroutine must not be resumed twice
// for one suspension.
void DialogClosed::await_suspend(std::coroutine_handle<> waiting)
{
    auto fired = std::make_shared<bool>(false);
    auto result = m_result;
    auto resume = [waiting, fired, result](int r) {
        if (*fired)
            return;
        *fired = true;
        *result = r;
        // Resume from the event loop, after the dialog has finished its own handling.
        QMetaObject::invokeMethod(qApp, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
    };
    ModalDialog *d = m_dialog.data();
    QObject::connect(d, &ModalDialog::finished, d, resume);
    QObject::connect(d, &QObject::destroyed, qApp, [resume] { resume(ModalDialog::Rejected); });
}

int DialogClosed::await_resume() const noexcept
{
    // Once the dialog is deleted, the shared value answers: the code sent with finished, or
    // Rejected if it was destroyed unfinished.
    if (m_dialog && m_dialog->isFinished())
        return m_dialog->result();
    return *m_result;
}

// ModalDialog -----------------------------------------------------------------------------

ModalDialog::ModalDialog(QWidget *host) : QWidget(nullptr), m_host(host)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StyledBackground, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme::color(theme::ColorRole::Card));
    setPalette(pal);
}

// No signal is emitted here; a coroutine still waiting learns of the deletion through
// QObject::destroyed.
ModalDialog::~ModalDialog()
{
    if (m_open && !m_finished) {
        m_finished = true;
        m_open = false;
    }
}

void ModalDialog::setCornerRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void ModalDialog::setBarrierColor(const QColor &color)
{
    m_barrierColor = color;
    if (m_barrier)
        m_barrier->update();
}

void ModalDialog::setInsets(const QMargins &insets)
{
    m_insets = insets;
    relayout();
}

QWidget *ModalDialog::barrier() const { return m_barrier; }

void ModalDialog::open()
{
    if (m_open || m_finished)
        return;
    m_open = true;
    m_previousFocus = QApplication::focusWidget();
    QWidget *window = m_host ? m_host->window() : nullptr;
    if (window) {
        auto *barrier = new ModalBarrier(window, this);
        m_barrier = barrier;
        // From here the barrier owns the dialog. setParent() hides a widget, so show() must
        // follow, with place() before it so the dialog appears in its final spot.
        setParent(barrier);
        barrier->showOnTop();
        place();
        show();
    } else {
        // No window to draw in: a window of its own, modal for the application.
        setWindowFlags(Qt::Dialog);
        setWindowModality(Qt::ApplicationModal);
        setAutoFillBackground(true);
        adjustSize();
        show();
    }
    // No control holds the focus when the dialog opens; the dialog itself takes the keys.
    setFocus(Qt::OtherFocusReason);
}

void ModalDialog::relayout()
{
    if (m_open && m_barrier)
        place();
}

// With the default insets a 1000 x 600 window allows 920 x 552. A window smaller than the insets
// gives negative values, which place() raises to 1.
QSize ModalDialog::maximumDialogSize(const QSize &windowSize) const
{
    return QSize(windowSize.width() - m_insets.left() - m_insets.right(),
                 windowSize.height() - m_insets.top() - m_insets.bottom());
}

void ModalDialog::place()
{
    if (!m_barrier)
        return;
    const QSize area = m_barrier->size();
    const QSize most = maximumDialogSize(area).boundedTo(maximumSize()).expandedTo(QSize(1, 1));
    // The wanted size is the hint raised to both minimums, then cut to what the window allows. In
    // a 1000 x 600 barrier a 500 x 300 hint ends up at (250, 150).
    const QSize hint = sizeHint().expandedTo(minimumSizeHint()).expandedTo(minimumSize());
    const int w = qMin(hint.width(), most.width());
    // Wrapped text grows taller when the width was cut, so the height is asked for the final
    // width.
    int h = hasHeightForWidth() ? heightForWidth(w) : hint.height();
    if (h <= 0)
        h = hint.height();
    h = qMin(qMax(h, minimumHeight()), most.height());
    setGeometry((area.width() - w) / 2, (area.height() - h) / 2, w, h);
    m_barrier->update();
}

void ModalDialog::done(int result)
{
    if (m_finished)
        return;
    // State is set before any signal, so a slot calling done() again returns at once and result()
    // is already valid.
    m_finished = true;
    m_open = false;
    m_result = result;
    hide();
    if (m_barrier)
        m_barrier->hide();
    // Focus returns before the signals, so a slot that opens another dialog records this widget as
    // its previous focus. It may have been deleted or hidden meanwhile.
    if (m_previousFocus && m_previousFocus->isVisible())
        m_previousFocus->setFocus(Qt::OtherFocusReason);
    emit finished(result);
    if (result == Accepted)
        emit accepted();
    else
        emit rejected();
    if (m_barrier)
        m_barrier->deleteLater(); // takes the dialog with it
    else
        deleteLater();
}

void ModalDialog::backRequested() { reject(); }

void ModalDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::Window));
    if (m_barrier)
        p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    else
        p.drawRect(rect());
}

void ModalDialog::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Back) {
        e->accept();
        backRequested();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Qt passes a child's Tab key up through its parents to this override. Returning true even with
// nothing to focus keeps Tab from moving to the window's other widgets.
bool ModalDialog::focusNextPrevChild(bool next)
{
    // Focus moves among the dialog's own controls only.
    QList<QWidget *> chain;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain.append(w);
    }
    if (chain.isEmpty())
        return true;
    QWidget *current = QApplication::focusWidget();
    qsizetype i = chain.indexOf(current);
    // When no listed control has the focus, as right after open(), i starts just outside the list:
    // with three controls Tab goes from -1 to 0, and Backtab from 3 to (3 - 1 + 3) % 3 = 2.
    if (i < 0)
        i = next ? -1 : chain.size();
    i = next ? (i + 1) % chain.size() : (i - 1 + chain.size()) % chain.size();
    chain.at(i)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool ModalDialog::event(QEvent *e)
{
    if (e->type() == QEvent::LayoutRequest)
        relayout();
    // done() hides and deletes the dialog itself, so the close event is ignored; after m_finished
    // is set, close events take the normal path.
    if (e->type() == QEvent::Close && m_open && !m_finished) {
        // Closing the own window counts as No.
        e->ignore();
        reject();
        return true;
    }
    return QWidget::event(e);
}

} // namespace kestova
