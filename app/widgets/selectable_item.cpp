/*
 * Paints a tile whose colours follow one number, m_value, running between 0 and 1. setSelected
 * flips the state at once and lets m_animation move that number; each tick stores it and asks for
 * a repaint. paintEvent then derives the fill, text and border colours afresh from m_value, the
 * two flags and the two stored colours, so the other setters need only store their value and call
 * update().
 */
#include "widgets/selectable_item.h"

#include "gui/Theme.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kestova {
namespace {
const QColor shadowColor(0, 0, 0, 66); // black at 26 %
constexpr QPointF shadowOffset(3, 3);
constexpr qreal shadowBlur = 3;
// Room kept free right and below for the shadow, which a widget cannot draw outside itself.
constexpr qreal shadowRoom = 3;

QColor lerp(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

const QEasingCurve &ease()
{
    // The common "ease" curve: cubic (0.25, 0.1) (0.25, 1.0).
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
        return c;
    }();
    return curve;
}
} // namespace

// m_value starts at the end that matches `selected`, so a new tile shows its colours without a
// fade.
SelectableItem::SelectableItem(const QString &text, const QColor &selectedColor, const QColor &disabledColor,
                               bool selected, bool selectable, QWidget *parent)
    : QWidget(parent),
      m_text(text),
      m_selectedColor(selectedColor),
      m_disabledColor(disabledColor),
      m_selected(selected),
      m_selectable(selectable),
      m_value(selected ? 1.0 : 0.0)
{
    // Layouts ask for heightForWidth only when the policy says so; it returns the width, which
    // requests square tiles.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_value = v.toReal();
        update();
    });
}

void SelectableItem::setText(const QString &text)
{
    m_text = text;
    update();
}

void SelectableItem::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    const qreal target = selected ? 1.0 : 0.0;
    // Flipped back at 0.25, the way to 0 takes 50 ms; with no distance left, the minimum of 1 ms
    // applies.
    m_animation.stop();
    // Runs on from where it is, so a reversal takes only the way back.
    const int ms = qMax(1, int(std::lround(animationMs * std::abs(target - m_value))));
    m_animation.setStartValue(m_value);
    m_animation.setEndValue(target);
    m_animation.setDuration(ms);
    m_animation.start();
}

void SelectableItem::setSelectable(bool selectable)
{
    if (selectable == m_selectable)
        return;
    m_selectable = selectable;
    update();
}

// m_value itself runs linearly; the curve is applied only on reading, so a reversal continues from
// the same colour.
qreal SelectableItem::eased() const { return ease().valueForProgress(qBound(0.0, m_value, 1.0)); }

QColor SelectableItem::colorAnimation() const { return lerp(Qt::white, m_selectedColor, eased()); }
QColor SelectableItem::colorAnimationText() const { return lerp(m_selectedColor, Qt::white, eased()); }

QColor SelectableItem::backgroundColor() const
{
    if (!m_selectable && m_selected)
        return m_disabledColor;
    return colorAnimation();
}

QColor SelectableItem::textColor() const
{
    if (!m_selectable && !m_selected)
        return m_disabledColor;
    return colorAnimationText();
}

// Right after a change from a finished fade, both branches give white and then move to the
// selected colour, so the border fades in anew on selecting and on deselecting alike.
QColor SelectableItem::borderColor() const
{
    if (!m_selectable)
        return m_disabledColor;
    return m_selected ? colorAnimation() : colorAnimationText();
}

void SelectableItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A 44 x 44 tile leaves a 39 x 39 box: 1 px margin on all sides, 3 px more right and below.
    const QRectF box = QRectF(rect()).adjusted(margin, margin, -margin - shadowRoom, -margin - shadowRoom);
    if (box.width() <= 2 || box.height() <= 2)
        return;
    theme::paintBoxShadow(p, box, radius, shadowColor, shadowOffset, shadowBlur);
    // The pen is centred on the path; moving it inward by half its width keeps the whole border
    // inside the box.
    const qreal h = borderWidth / 2;
    p.setPen(QPen(borderColor(), borderWidth));
    p.setBrush(backgroundColor());
    p.drawRoundedRect(box.adjusted(h, h, -h, -h), radius, radius);

    const int px = qBound(10, int(box.height() * 0.46), 40);
    QFont f = theme::bebasNeue(px);
    // Shrink long labels to one line inside the tile.
    QFontMetricsF fm(f);
    const qreal room = box.width() - 4;
    if (fm.horizontalAdvance(m_text) > room && room > 0) {
        // For a 39 px box, px is 17 and room 35: a label 50 wide gets 17 * 35 / 50, cut to 11.
        // Below 8 it stops shrinking.
        f.setPixelSize(qMax(8, int(px * room / fm.horizontalAdvance(m_text))));
    }
    p.setFont(f);
    p.setPen(textColor());
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, m_text);

    if (m_mark.isValid()) {
        // A triangle in the top right corner, inside the rounded edge.
        const qreal side = qBound(6.0, box.height() * 0.3, 14.0);
        const QPointF corner = box.topRight() + QPointF(-radius / 2, radius / 2);
        QPainterPath mark;
        mark.moveTo(corner);
        mark.lineTo(corner - QPointF(side, 0));
        mark.lineTo(corner + QPointF(0, side));
        mark.closeSubpath();
        p.fillPath(mark, m_mark);
    }
}

void SelectableItem::setMark(const QColor &color)
{
    if (color == m_mark)
        return;
    m_mark = color;
    update();
}

} // namespace kestova
