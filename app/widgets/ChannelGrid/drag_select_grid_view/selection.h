#pragma once

#include "widgets/ChannelGrid/misc/utils.h"

#include <QHashFunctions>
#include <QString>
#include <cstddef>
#include <functional>

class QDebug;

namespace kestova {

// An immutable selection of grid cells. Two selections are equal when they select the
// same cells; the unselectable cells and the cap take no part in equality or hash.
class Selection {
public:
    Selection() = default;
    Selection(IndexSet selectedIndexes, int maxSelectedAmount, IndexSet unselectableIndexes = {});

    const IndexSet &selectedIndexes() const { return m_selectedIndexes; }
    const IndexSet &unselectableIndexes() const { return m_unselectableIndexes; }
    int maxSelectedAmount() const { return m_maxSelectedAmount; }
    int amount() const { return int(m_selectedIndexes.size()); }
    bool contains(int index) const { return m_selectedIndexes.count(index) != 0; }

    friend bool operator==(const Selection &a, const Selection &b)
    {
        return a.m_selectedIndexes == b.m_selectedIndexes;
    }
    friend bool operator!=(const Selection &a, const Selection &b) { return !(a == b); }

    // "Selection{_selectedIndexes: {1, 2}}"
    QString toString() const;

private:
    IndexSet m_selectedIndexes;
    IndexSet m_unselectableIndexes;
    int m_maxSelectedAmount = 0;
};

size_t qHash(const Selection &selection, size_t seed = 0) noexcept;
QDebug operator<<(QDebug debug, const Selection &selection);

// The selection rules of one grid: taps, drags, the cap and the unselectable cells.
class SelectionManager {
public:
    int dragStartIndex() const { return m_dragStartIndex; }
    int dragEndIndex() const { return m_dragEndIndex; }
    bool isDragging() const { return m_dragStartIndex != -1 && m_dragEndIndex != -1; }

    const IndexSet &selectedIndexes() const { return m_selectedIndexes; }
    // Writing the selection ends any drag.
    void setSelectedIndexes(const IndexSet &indexes);
    const IndexSet &unselectableIndexes() const { return m_unselectableIndexes; }
    void setUnselectableIndexes(const IndexSet &indexes) { m_unselectableIndexes = indexes; }
    int maxSelectedAmount() const { return m_maxSelectedAmount; }
    void setMaxSelectedAmount(int amount) { m_maxSelectedAmount = amount; }

    bool ableToAdd(int index) const;
    void tap(int index);
    void startDrag(int index);
    void updateDrag(int index);
    void endDrag();
    void clear();

private:
    bool isUnselectable(int index) const { return m_unselectableIndexes.count(index) != 0; }
    bool roomForOneMore() const { return int(m_selectedIndexes.size()) + 1 <= m_maxSelectedAmount; }
    void updateDragForwardOrBackward(int target);
    void grow(const IndexSet &range);
    void removeIndexesDraggedByExceptTheCurrent(IndexSet range, int current);

    int m_dragStartIndex = -1;
    int m_dragEndIndex = -1;
    IndexSet m_selectedIndexes;
    IndexSet m_unselectableIndexes;
    int m_maxSelectedAmount = 0;
};

} // namespace kestova

template <>
struct std::hash<kestova::Selection> {
    size_t operator()(const kestova::Selection &s) const noexcept { return kestova::qHash(s); }
};
