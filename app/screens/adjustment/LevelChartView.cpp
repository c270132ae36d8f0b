#include "screens/adjustment/LevelChartView.h"

#include <QMouseEvent>

namespace kestova {

LevelChartView::LevelChartView(QChart *chart, QWidget *parent) : QChartView(chart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::NoBrush);
    setStyleSheet(QStringLiteral("background: transparent"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Events of the view arrive in its viewport's coordinates.
void LevelChartView::mouseMoveEvent(QMouseEvent *e)
{
    emit touched(e->position());
    QChartView::mouseMoveEvent(e);
}

void LevelChartView::mousePressEvent(QMouseEvent *e)
{
    emit touched(e->position());
    QChartView::mousePressEvent(e);
}

void LevelChartView::leaveEvent(QEvent *e)
{
    emit left();
    QChartView::leaveEvent(e);
}

void LevelChartView::resizeEvent(QResizeEvent *e)
{
    QChartView::resizeEvent(e);
    emit resized();
}

} // namespace kestova
