#include "widgets/ChannelGrid/drag_select_grid_view/selection.h"

#include <QDebug>
#include <utility>

namespace kestova {

Selection::Selection(IndexSet selectedIndexes, int maxSelectedAmount, IndexSet unselectableIndexes)
    : m_selectedIndexes(std::move(selectedIndexes))
    , m_unselectableIndexes(std::move(unselectableIndexes))
    , m_maxSelectedAmount(maxSelectedAmount)
{
}

QString Selection::toString() const
{
    return QStringLiteral("Selection{_selectedIndexes: ") + formatIndexSet(m_selectedIndexes)
        + QLatin1Char('}');
}

size_t qHash(const Selection &selection, size_t seed) noexcept
{
    return qHashRangeCommutative(selection.selectedIndexes().begin(),
                                 selection.selectedIndexes().end(), seed);
}

QDebug operator<<(QDebug debug, const Selection &selection)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << selection.toString();
    return debug;
}

void SelectionManager::setSelectedIndexes(const IndexSet &indexes)
{
    endDrag();
    m_selectedIndexes = indexes;
}

bool SelectionManager::ableToAdd(int index) const
{
    return roomForOneMore() && !isUnselectable(index);
}

void SelectionManager::tap(int index)
{
    if (m_selectedIndexes.erase(index) != 0)
        return;
    if (ableToAdd(index))
        m_selectedIndexes.insert(index);
}

void SelectionManager::startDrag(int index)
{
    if (!ableToAdd(index))
        return;
    m_dragStartIndex = index;
    m_dragEndIndex = index;
    m_selectedIndexes.insert(index);
}

void SelectionManager::updateDrag(int index)
{
    if (index < 0 || !isDragging())
        return;
    const int s = m_dragStartIndex;
    const int e = m_dragEndIndex;
    // Reaching past the end, away from the start: fold the range back to the start first,
    // so the whole range is grown again from the start in ascending order.
    if ((index < s && index < e) || (index > s && index > e)) {
        updateDragForwardOrBackward(s);
        m_dragEndIndex = s;
    }
    updateDragForwardOrBackward(index);
    m_dragEndIndex = index;
}

void SelectionManager::endDrag()
{
    m_dragStartIndex = -1;
    m_dragEndIndex = -1;
}

void SelectionManager::clear()
{
    endDrag();
    m_selectedIndexes.clear();
}

void SelectionManager::updateDragForwardOrBackward(int target)
{
    const int s = m_dragStartIndex;
    const int e = m_dragEndIndex;
    const IndexSet range = intSetFromRange(target, e);
    bool shrink;
    if (target > s)
        shrink = target < e;
    else if (target == s)
        shrink = true;
    else
        shrink = target > e;
    if (shrink)
        removeIndexesDraggedByExceptTheCurrent(range, target);
    else
        grow(range);
}

void SelectionManager::grow(const IndexSet &range)
{
    for (int i : range) {
        if (roomForOneMore() && !isUnselectable(i))
            m_selectedIndexes.insert(i);
    }
}

void SelectionManager::removeIndexesDraggedByExceptTheCurrent(IndexSet range, int current)
{
    range.erase(current);
    for (int i : range) {
        if (!isUnselectable(i))
            m_selectedIndexes.erase(i);
    }
}

} // namespace kestova
