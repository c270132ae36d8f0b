#pragma once

#include <QPointF>
#include <QWidget>

namespace kestova {

// One cell of the drag-select grid: holds the cell widget that the grid's item builder made
// and answers hit tests for it. Mouse input passes through to the grid.
class Selectable : public QWidget {
    Q_OBJECT
public:
    Selectable(int index, QWidget *child, QWidget *parent = nullptr);

    int index() const { return m_index; }
    QWidget *child() const { return m_child; }

    // Whether `point`, in the coordinates of `ancestor`, lies in this cell: left and top edges
    // included, right and bottom edges excluded.
    bool containsOffset(const QWidget *ancestor, const QPointF &point) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_index;
    QWidget *m_child;
};

} // namespace kestova
