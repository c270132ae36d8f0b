#pragma once

#include <QChartView>
#include <QList>
#include <QSet>
#include <memory>

class QAreaSeries;
class QBarSeries;
class QBarSet;
class QChart;
class QValueAxis;

namespace kestova {

struct BarGroup;

// The level chart: the measured and target bar of every group against the three bands of
// good levels, on a level axis and a group axis that show no titles of their own. Says where
// the pointer touches and when the plot changes size; the labels decide which bar that is.
class LevelChartView : public QChartView {
    Q_OBJECT
public:
    static constexpr int animationMs = 150;
    static constexpr int axisMin = 40;
    static constexpr int axisMax = 120;
    static constexpr int gridStep = 10;

    explicit LevelChartView(QWidget *parent = nullptr);

    QBarSeries *barSeries() const { return m_parts.series; }
    QBarSet *measuredBars() const { return m_parts.measured; }
    QBarSet *targetBars() const { return m_parts.target; }
    QValueAxis *groupAxis() const { return m_parts.groupAxis; }
    QValueAxis *levelAxis() const { return m_parts.levelAxis; }
    QList<QAreaSeries *> bands() const { return m_parts.bands; }
    int groupCount() const { return m_groupCount; }

    // The bars of these groups, in their colours; an empty list only drops the count (the
    // tab then shows its empty page instead).
    void showGroups(const QList<std::shared_ptr<BarGroup>> &groups);
    // The measured bars of these groups in the error colour.
    void markBars(const QSet<int> &groups);
    // Sets the bars' width for the plot's current size; returns the room of one group in
    // pixels, 0 while there is none (no groups, or a plot not laid out yet).
    qreal fitBarWidth();

    // Centre of a bar (0 measured, 1 target) on the group axis, in category units.
    double barCentre(int group, int bar) const;
    // A bar's value (0 measured, 1 target).
    qreal barValue(int group, int bar) const;
    // Where a bar's value sits in the chart's coordinates, held within the level axis.
    QPointF barTop(int group, int bar, qreal value) const;
    // A point of the chart's coordinates in the viewport's.
    QPointF toViewport(QPointF inChart) const;
    // A bar's rectangle at the values the chart is heading for, in the coordinates of a
    // widget whose origin the viewport's top left corner lies at.
    QRectF barRect(int group, int bar, QPointF viewportOrigin = {}) const;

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

private:
    struct Parts {
        QChart *chart = nullptr;
        QBarSeries *series = nullptr;
        QBarSet *measured = nullptr;
        QBarSet *gap = nullptr;
        QBarSet *target = nullptr;
        QValueAxis *groupAxis = nullptr;
        QValueAxis *levelAxis = nullptr;
        QList<QAreaSeries *> bands;
    };
    // The chart is whole before the view takes it.
    LevelChartView(Parts parts, QWidget *parent);
    static Parts buildChart();
    static void addBands(Parts &parts);
    static void addBars(Parts &parts);
    void ensureCapacity(int count);

    Parts m_parts;
    int m_groupCount = 0;
    int m_barPixels = 10;
};

} // namespace kestova
