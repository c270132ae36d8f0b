#pragma once

#include "widgets/ChannelGrid/drag_select_grid_view/selection.h"

#include <QObject>

namespace kestova {

// The observable holder of a grid's current selection, shared by the grid and the screen
// that shows it. The grid adopts selections set here from outside.
class DragSelectGridViewController : public QObject {
    Q_OBJECT
public:
    explicit DragSelectGridViewController(Selection initial = {}, QObject *parent = nullptr);

    const Selection &value() const { return m_value; }
    // A selection equal to the current one (same selected cells) is dropped unseen.
    void setValue(const Selection &value);
    // Selects exactly `keep` and makes those cells the unselectable ones.
    void clear(const IndexSet &keep, int maxSelectedAmount);

signals:
    void valueChanged(const kestova::Selection &value);

private:
    Selection m_value;
};

} // namespace kestova
