#include "widgets/Buttons.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace kestova {
namespace {
constexpr int splashGrowMs = 280;
constexpr int splashFadeMs = 220;
} // namespace

InkButton::InkButton(QWidget *parent) : QAbstractButton(parent), m_style(plainTextButtonStyle())
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_grow.setDuration(splashGrowMs);
    m_grow.setStartValue(0.0);
    m_grow.setEndValue(1.0);
    m_grow.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_grow, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_splashGrow = v.toReal();
        update();
    });
    m_fade.setDuration(splashFadeMs);
    m_fade.setStartValue(1.0);
    m_fade.setEndValue(0.0);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_splashAlpha = v.toReal();
        update();
    });
}

void InkButton::setButtonStyle(const ButtonStyle &style)
{
    m_style = style;
    updateGeometry();
    update();
}

QPainterPath InkButton::inkShape() const
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), m_style.radius, m_style.radius);
    return path;
}

qreal InkButton::splashRadius() const
{
    return std::hypot(width(), height());
}

void InkButton::paintInk(QPainter &p)
{
    if (!isEnabled())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPainterPath shape = inkShape();
    p.setClipPath(shape);
    if (isDown())
        p.fillPath(shape, m_style.pressOverlay);
    else if (m_hovered || hasFocus())
        p.fillPath(shape, m_style.hoverOverlay);
    if (m_splashAlpha > 0 && m_style.splashColor.isValid()) {
        QColor c = m_style.splashColor;
        c.setAlphaF(c.alphaF() * m_splashAlpha);
        p.setBrush(c);
        const qreal r = splashRadius() * qMax<qreal>(0.15, m_splashGrow);
        p.drawEllipse(m_splashCentre, r, r);
    }
    p.restore();
}

void InkButton::startSplash(QPointF centre)
{
    m_splashCentre = centre;
    m_fade.stop();
    m_splashAlpha = 1.0;
    m_grow.stop();
    m_grow.start();
}

void InkButton::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        startSplash(splashOrigin(e->position()));
    QAbstractButton::mousePressEvent(e);
}

void InkButton::mouseReleaseEvent(QMouseEvent *e)
{
    QAbstractButton::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        m_fade.start();
}

void InkButton::keyPressEvent(QKeyEvent *e)
{
    // Select (as on remote controls and some keyboards) works like Space and Enter.
    const bool activate = e->key() == Qt::Key_Select || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (activate && !e->isAutoRepeat()) {
        startSplash(splashOrigin(QRectF(rect()).center()));
        m_fade.start();
        click();
        e->accept();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void InkButton::enterEvent(QEnterEvent *e)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(e);
}

void InkButton::leaveEvent(QEvent *e)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void InkButton::focusInEvent(QFocusEvent *e)
{
    update();
    QAbstractButton::focusInEvent(e);
}

void InkButton::focusOutEvent(QFocusEvent *e)
{
    update();
    QAbstractButton::focusOutEvent(e);
}

// TextButton ------------------------------------------------------------------------------

TextButton::TextButton(const QString &text, theme::TextRole role, const ButtonStyle &style, qreal textScale,
                       QWidget *parent)
    : InkButton(parent)
{
    setText(text);
    setButtonStyle(style);
    setTextRole(role, textScale);
}

void TextButton::setTextRole(theme::TextRole role, qreal textScale)
{
    const theme::TextStyle &s = theme::textStyle(role);
    setFont(s.font(textScale));
    m_color = s.color;
    updateGeometry();
    update();
}

void TextButton::setTextColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize TextButton::sizeHint() const
{
    const QFontMetrics fm(font());
    const QSize text(fm.horizontalAdvance(this->text()), fm.height());
    const QSize withPadding = text.grownBy(m_style.padding);
    return withPadding.expandedTo(QSize(64, 36));
}

QSize TextButton::minimumSizeHint() const { return sizeHint(); }

void TextButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintInk(p);
    QColor c = m_color;
    if (!isEnabled())
        c.setAlphaF(c.alphaF() * 0.38);
    p.setPen(c);
    p.setFont(font());
    p.drawText(rect().marginsRemoved(m_style.padding), Qt::AlignCenter | Qt::TextSingleLine, text());
}

// IconButton ------------------------------------------------------------------------------

IconButton::IconButton(const QString &iconName, const QColor &color, int iconSize, theme::IconStyle style,
                       QWidget *parent)
    : InkButton(parent), m_iconName(iconName), m_iconStyle(style), m_color(color)
{
    QColor overlay = color;
    overlay.setAlphaF(0.12);
    QColor press = color;
    press.setAlphaF(0.24);
    setButtonStyle(ButtonStyle{QMargins(), overlay, press, press, 0});
    setIconSize(QSize(iconSize, iconSize));
    setIcon(theme::icon(iconName, color, style));
}

void IconButton::setPadding(int padding)
{
    m_padding = qMax(0, padding);
    updateGeometry();
}

void IconButton::setSplashRadius(qreal radius)
{
    m_splashRadius = radius;
    update();
}

void IconButton::setIconName(const QString &name, theme::IconStyle style)
{
    m_iconName = name;
    m_iconStyle = style;
    setIcon(theme::icon(name, m_color, style));
}

void IconButton::setIconColor(const QColor &color)
{
    m_color = color;
    setIcon(theme::icon(m_iconName, color, m_iconStyle));
}

QSize IconButton::sizeHint() const
{
    return iconSize() + QSize(2 * m_padding, 2 * m_padding);
}

QPainterPath IconButton::inkShape() const
{
    QPainterPath path;
    const QPointF c = QRectF(rect()).center();
    const qreal r = splashRadius();
    path.addEllipse(c, r, r);
    return path;
}

qreal IconButton::splashRadius() const
{
    if (m_splashRadius > 0)
        return m_splashRadius;
    return qMax(width(), height()) / 2.0;
}

void IconButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintInk(p);
    const QSize s = iconSize();
    const QRect target(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    icon().paint(&p, target, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

} // namespace kestova
