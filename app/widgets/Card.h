#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

namespace kestova {

// A rounded panel in one colour, optionally with a soft shadow drawn inside its own margin
// (so the shadow needs no room in the parent's layout). Children go into its layout.
class Card : public QWidget {
    Q_OBJECT
public:
    explicit Card(QWidget *parent = nullptr, qreal radius = 4, const QColor &color = Qt::white);

    void setRadius(qreal radius);
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // Shadow colour, offset and blur; the card keeps `room` pixels free on every side for it.
    void setShadow(const QColor &color, QPointF offset, qreal blur, int room);
    void setBorder(const QColor &color, qreal width);
    // The painted rectangle (the widget less the shadow room).
    QRectF panelRect() const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    qreal m_radius;
    QColor m_color;
    QColor m_shadowColor;
    QPointF m_shadowOffset;
    qreal m_shadowBlur = 0;
    int m_room = 0;
    QColor m_borderColor;
    qreal m_borderWidth = 0;
};

} // namespace kestova
