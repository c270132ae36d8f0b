/*
 * Draws a spinning arc and a window-covering wait layer, and decides when that layer comes and
 * goes. Show and hide requests record just the wanted state and queue one zero-delay timer;
 * flush() then compares that state with the overlay that exists and creates or deletes it. The
 * spinner follows its own visibility, so the controller never starts or stops it. Keyboard focus
 * is remembered before the layer takes it and handed back once the layer is gone.
 */
#include "widgets/loader.h"

#include "gui/Retranslate.h"
#include "gui/Theme.h"
#include "widgets/Card.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

namespace kestova {
namespace {
constexpr int spinCycleMs = 1333;
const QColor overlayColor(0, 0, 0, 77); // black at 30 %
} // namespace

// CircularProgress --------------------------------------------------------------------------

CircularProgress::CircularProgress(QWidget *parent, qreal strokeWidth) : QWidget(parent), m_stroke(strokeWidth)
{
    setFixedSize(36, 36);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(spinCycleMs);
    // A loop count of -1 repeats until stop() is called, which hideEvent() does.
    m_animation.setLoopCount(-1);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_phase = v.toReal();
        update();
    });
}

void CircularProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::color(theme::ColorRole::Accent), m_stroke, Qt::SolidLine, Qt::FlatCap));
    // Half the pen lies outside the path it follows, so the inset keeps the stroke within the
    // widget: a stroke of 2 gives 3 per side and a 30 by 30 arc box.
    const qreal inset = m_stroke / 2 + 2;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // The arc grows and shrinks once per cycle while the whole turns.
    const qreal span = 20 + 250 * (0.5 - 0.5 * std::cos(2 * M_PI * m_phase));
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock, so 90 is
    // the top and negative values run clockwise. At phase 0.5 the start is -180 (nine o'clock) and
    // the span 270, passed as -2880 and -4320.
    const qreal start = -(m_phase * 540.0) + 90.0;
    p.drawArc(r, int(start * 16), int(-span * 16));
}

void CircularProgress::showEvent(QShowEvent *e)
{
    m_animation.start();
    QWidget::showEvent(e);
}

void CircularProgress::hideEvent(QHideEvent *e)
{
    m_animation.stop();
    QWidget::hideEvent(e);
}

// LoadingOverlay ----------------------------------------------------------------------------

LoadingOverlay::LoadingOverlay(QWidget *host) : WindowLayer(host)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);

    auto *card = new Card(this, 10, theme::color(theme::ColorRole::Card));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    m_label = new QLabel(card);
    //: The loading overlay's text while the unit is read or written.
    setTrText(m_label, QT_TRANSLATE_NOOP("Screens", "Please wait ..."));
    theme::applyTextStyle(m_label, theme::TextRole::TitleMedium,
                          theme::clampedTextScale(minTextScale, maxTextScale));
    m_label->setAlignment(Qt::AlignCenter);
    column->addWidget(m_label, 0, Qt::AlignHCenter);
    m_progress = new CircularProgress(card, 2);
    column->addWidget(m_progress, 0, Qt::AlignHCenter);
    m_box = card;

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card, 0, Qt::AlignCenter);
}

void LoadingOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), overlayColor);
}

// Accepting the event ends its handling here, so input meant for the covered window is swallowed.
void LoadingOverlay::mousePressEvent(QMouseEvent *e) { e->accept(); }
void LoadingOverlay::mouseReleaseEvent(QMouseEvent *e) { e->accept(); }
void LoadingOverlay::mouseDoubleClickEvent(QMouseEvent *e) { e->accept(); }
void LoadingOverlay::mouseMoveEvent(QMouseEvent *e) { e->accept(); }
void LoadingOverlay::wheelEvent(QWheelEvent *e) { e->accept(); }
void LoadingOverlay::keyPressEvent(QKeyEvent *e) { e->accept(); }

// LoadingOverlayController ------------------------------------------------------------------

LoadingOverlayController::LoadingOverlayController(QWidget *host) : m_host(host) {}

LoadingOverlayController::~LoadingOverlayController()
{
    // The overlay is built on the host, not on this object, so it must be deleted here; the
    // QPointer is null if it has already been destroyed.
    if (m_overlay)
        delete m_overlay.data();
}

void LoadingOverlayController::setHost(QWidget *host)
{
    m_host = host;
    // A show that was flushed without a host is still wanted, and is retried here. An overlay
    // already on display stays where it is.
    if (m_wanted && !m_overlay)
        scheduleFlush();
}

void LoadingOverlayController::showOverlay()
{
    if (m_wanted)
        return; // shown or about to be
    m_wanted = true;
    scheduleFlush();
}

void LoadingOverlayController::hideOverlay()
{
    if (!m_wanted)
        return; // nothing shown, nothing coming
    m_wanted = false;
    scheduleFlush();
}

void LoadingOverlayController::scheduleFlush()
{
    if (m_flushPending)
        return;
    m_flushPending = true;
    // After the current frame: the requests made while a screen is being built never change
    // the window under it.
    QTimer::singleShot(0, this, [this] {
        // A direct flush() clears the flag, which leaves this timer nothing to do.
        if (m_flushPending)
            flush();
    });
}

void LoadingOverlayController::flush()
{
    // Cleared before any signal goes out, so a slot that makes a new request can schedule another
    // flush.
    m_flushPending = false;
    if (m_wanted && !m_overlay) {
        if (!m_host)
            return;
        m_previousFocus = QApplication::focusWidget();
        m_overlay = new LoadingOverlay(m_host);
        m_overlay->showOnTop();
        m_overlay->setFocus(Qt::OtherFocusReason);
        ++m_timesShown;
        emit shownChanged(true);
    } else if (!m_wanted && m_overlay) {
        // Deleting clears the QPointer, so isShown() is already false when shownChanged(false)
        // arrives.
        delete m_overlay.data();
        if (m_previousFocus && m_previousFocus->isVisible())
            m_previousFocus->setFocus(Qt::OtherFocusReason);
        emit shownChanged(false);
    }
}

} // namespace kestova
