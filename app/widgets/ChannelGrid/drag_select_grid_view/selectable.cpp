#include "widgets/ChannelGrid/drag_select_grid_view/selectable.h"

#include <QResizeEvent>

namespace kestova {

Selectable::Selectable(int index, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
    , m_child(child ? child : new QWidget)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_child->setParent(this);
    m_child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_child->setGeometry(rect());
    m_child->show();
}

bool Selectable::containsOffset(const QWidget *ancestor, const QPointF &point) const
{
    const QPointF topLeft = ancestor ? QPointF(mapTo(ancestor, QPoint(0, 0))) : QPointF(pos());
    const double x = point.x() - topLeft.x();
    const double y = point.y() - topLeft.y();
    return x >= 0 && y >= 0 && x < width() && y < height();
}

void Selectable::resizeEvent(QResizeEvent *event)
{
    m_child->setGeometry(QRect(QPoint(0, 0), event->size()));
}

} // namespace kestova
