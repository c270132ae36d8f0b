#include "widgets/Snackbar.h"
#include "core/NoticeTexts.h"

#include "core/Log.h"
#include "gui/Theme.h"
#include "gui/WindowMetrics.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace kestova {
namespace {
constexpr int shadowRoom = 8;  // free pixels around the card for its shadow
constexpr qreal cardRadius = 12;
constexpr int stripWidth = 5;  // status colour along the left edge
constexpr int iconSize = 28;
const QColor shadowColor(0, 0, 0, 115); // black at 45 %
constexpr QPointF shadowOffset(3, 3);
constexpr qreal shadowBlur = 3;
} // namespace

Snackbar::Snackbar(QWidget *host, const QString &title, const QString &message, qreal timeScale)
    : QWidget(host ? host->window() : nullptr),
      m_window(host ? host->window() : nullptr),
      m_title(title),
      m_message(message),
      m_success(isSuccessTitle(title))
{
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::PointingHandCursor);
    const qreal scale = theme::clampedTextScale(1.15, 1.35);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(shadowRoom + stripWidth + 14, shadowRoom + 10, shadowRoom + 16, shadowRoom + 10);
    row->setSpacing(14);

    auto *icon = new QLabel(this);
    const qreal dpr = devicePixelRatioF();
    QPixmap pm = theme::icon(iconName(), statusColor()).pixmap(QSize(iconSize, iconSize), dpr);
    icon->setPixmap(pm);
    icon->setFixedSize(iconSize, iconSize);
    row->addWidget(icon, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    m_titleLabel = new QLabel(noticeText(title), this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(theme::kanit(700, qRound(16 * scale)));
    m_messageLabel = new QLabel(noticeText(message), this);
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setFont(theme::kanit(400, qRound(14 * scale)));
    QPalette titlePal = m_titleLabel->palette();
    titlePal.setColor(QPalette::WindowText, theme::textStyle(theme::TextRole::HeadlineMedium).color);
    m_titleLabel->setPalette(titlePal);
    QPalette messagePal = m_messageLabel->palette();
    messagePal.setColor(QPalette::WindowText, theme::color(theme::ColorRole::PageBackground));
    m_messageLabel->setPalette(messagePal);
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_messageLabel);
    row->addLayout(texts, 1);

    m_stay.setSingleShot(true);
    m_stay.setInterval(qMax(1, qRound(double(duration().count()) * timeScale)));
    connect(&m_stay, &QTimer::timeout, this, &Snackbar::dismiss);

    m_slide.setDuration(slideMs);
    m_slide.setStartValue(0.0);
    m_slide.setEndValue(1.0);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_slideValue = v.toReal();
        place();
    });

    if (m_window) {
        m_window->installEventFilter(this);
        WindowMetrics::follow(this, [this](QSize) { place(); });
        show();
        raise();
        m_slide.start();
    }
    m_stay.start();
}

QSize Snackbar::sizeHint() const
{
    const int w = m_window ? WindowMetrics::windowSize(this).width() - 2 * margin + 2 * shadowRoom : 600;
    return QSize(w, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(w) : layout()->sizeHint().height());
}

QRect Snackbar::cardGeometry() const
{
    return geometry().adjusted(shadowRoom, shadowRoom, -shadowRoom, -shadowRoom);
}

void Snackbar::place()
{
    if (!m_window)
        return;
    const QSize s = sizeHint();
    // Slides in from above the window's top edge.
    const int restY = margin - shadowRoom;
    const int y = qRound(restY - (1.0 - m_slideValue) * (s.height() + margin));
    setGeometry(margin - shadowRoom, y, s.width(), s.height());
}

void Snackbar::dismiss()
{
    if (m_dismissed)
        return;
    m_dismissed = true;
    m_stay.stop();
    m_slide.stop();
    hide();
    emit dismissed();
    deleteLater();
}

void Snackbar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(shadowRoom, shadowRoom, -shadowRoom, -shadowRoom);
    theme::paintBoxShadow(p, card, cardRadius, shadowColor, shadowOffset, shadowBlur);
    QPainterPath shape;
    shape.addRoundedRect(card, cardRadius, cardRadius);
    p.fillPath(shape, theme::color(theme::ColorRole::Card));
    p.save();
    p.setClipPath(shape);
    p.fillRect(QRectF(card.left(), card.top(), stripWidth, card.height()), statusColor());
    p.restore();
}

void Snackbar::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    dismiss();
}

bool Snackbar::eventFilter(QObject *watched, QEvent *event)
{
    // A layer put into the window later (overlay, dialog) does not cover the notice.
    if (watched == m_window && event->type() == QEvent::ChildAdded && !m_dismissed)
        QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

// SnackbarNotices ---------------------------------------------------------------------------

SnackbarNotices::SnackbarNotices(QWidget *host) : m_host(host) {}

SnackbarNotices::~SnackbarNotices()
{
    if (m_current)
        delete m_current.data();
}

void SnackbarNotices::showNotice(const QString &title, const QString &message)
{
    if (m_current)
        m_current->dismiss();
    if (!m_host) {
        logLine(QStringLiteral("%1: %2").arg(title, message));
        return;
    }
    m_current = new Snackbar(m_host, title, message, m_timeScale);
    emit noticeShown(m_current);
}

Snackbar *SnackbarNotices::current() const
{
    return m_current && !m_current->isDismissed() ? m_current.data() : nullptr;
}

} // namespace kestova
