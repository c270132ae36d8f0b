#pragma once

#include <QList>
#include <QWidget>

namespace kestova {

class AdjustColumn;

// The row of columns, spread evenly over a span that the chart gives (its plot area), so a
// channel's buttons sit under its bar group.
class AdjustRow : public QWidget {
public:
    explicit AdjustRow(QWidget *parent);

    void setCount(int count);
    AdjustColumn *column(int i) const { return m_columns.value(i); }
    int count() const { return int(m_columns.size()); }
    void setSpan(qreal left, qreal width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *) override { place(); }

private:
    void place();

    QList<AdjustColumn *> m_columns;
    qreal m_left = 0;
    qreal m_width = 0;
};

} // namespace kestova
