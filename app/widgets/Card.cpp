#include "widgets/Card.h"

#include "gui/Theme.h"

#include <QPainter>

namespace kestova {

Card::Card(QWidget *parent, qreal radius, const QColor &color) : QWidget(parent), m_radius(radius), m_color(color) {}

void Card::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void Card::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void Card::setShadow(const QColor &color, QPointF offset, qreal blur, int room)
{
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_shadowBlur = blur;
    const int delta = room - m_room;
    m_room = room;
    QMargins m = contentsMargins();
    setContentsMargins(m.left() + delta, m.top() + delta, m.right() + delta, m.bottom() + delta);
    update();
}

void Card::setBorder(const QColor &color, qreal width)
{
    m_borderColor = color;
    m_borderWidth = width;
    update();
}

QRectF Card::panelRect() const
{
    return QRectF(rect()).adjusted(m_room, m_room, -m_room, -m_room);
}

void Card::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = panelRect();
    if (m_shadowColor.isValid() && m_shadowColor.alpha() > 0)
        theme::paintBoxShadow(p, panel, m_radius, m_shadowColor, m_shadowOffset, m_shadowBlur);
    p.setBrush(m_color);
    if (m_borderWidth > 0 && m_borderColor.isValid()) {
        p.setPen(QPen(m_borderColor, m_borderWidth));
        const qreal h = m_borderWidth / 2;
        p.drawRoundedRect(panel.adjusted(h, h, -h, -h), m_radius, m_radius);
    } else {
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(panel, m_radius, m_radius);
    }
}

} // namespace kestova
