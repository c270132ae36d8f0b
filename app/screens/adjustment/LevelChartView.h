#pragma once

#include <QChartView>

namespace kestova {

// The chart's view: says where the pointer touches and when the plot changes size; the tab
// decides which bar that is.
class LevelChartView : public QChartView {
    Q_OBJECT
public:
    explicit LevelChartView(QChart *chart, QWidget *parent = nullptr);

signals:
    // A pointer at this point of the view's viewport.
    void touched(QPointF inViewport);
    void left();
    void resized();

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
};

} // namespace kestova
