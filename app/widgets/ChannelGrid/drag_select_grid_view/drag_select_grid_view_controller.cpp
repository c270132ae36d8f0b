#include "widgets/ChannelGrid/drag_select_grid_view/drag_select_grid_view_controller.h"

namespace kestova {

DragSelectGridViewController::DragSelectGridViewController(Selection initial, QObject *parent)
    : QObject(parent)
    , m_value(std::move(initial))
{
}

void DragSelectGridViewController::setValue(const Selection &value)
{
    if (value == m_value)
        return;
    m_value = value;
    const Selection current = m_value; // a listener may set the value again
    emit valueChanged(current);
}

void DragSelectGridViewController::clear(const IndexSet &keep, int maxSelectedAmount)
{
    setValue(Selection(keep, maxSelectedAmount, keep));
}

} // namespace kestova
