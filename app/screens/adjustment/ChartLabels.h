#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <memory>

class QGraphicsSimpleTextItem;

namespace kestova {

class Channel;
class LevelChartView;
struct BarGroup;

// The texts on the level chart: the level titles beside the plot, a title under each group
// (upright where they do not fit side by side, in red or amber for the last check's marks),
// the permanent value label a group asks for, and the label of the bar a pointer touches.
class ChartLabels {
public:
    // Extra room around a bar that still counts as touching it.
    static constexpr int touchSlop = 5;

    explicit ChartLabels(LevelChartView &view);

    // A bar value as its label shows it: rounded to a whole number, halves away from zero.
    static QString valueText(double value);
    // The left edge of a value label of this width centred over a bar at centre, kept
    // within the chart's area.
    static qreal labelLeft(const QRectF &area, qreal centre, qreal width);

    // The titles and value labels of these groups; the plan names the channels.
    void setGroups(const QList<std::shared_ptr<BarGroup>> &groups, const QList<std::shared_ptr<Channel>> &plan);
    void clear();
    // Groups that failed the last check (titles in red) and those graded "warn" (amber).
    void setMarks(const QSet<int> &failing, const QSet<int> &warned);
    // Whether any group's permanent label gives this bar (0 measured, 1 target).
    bool labelsBar(int bar) const;

    // Keeps room around the plot for the titles and labels, the titles upright where a group
    // of this many pixels cannot hold them side by side.
    void makeRoom(qreal categoryPixels);
    // Puts every title and label where the plot now is.
    void place();

    // The label of the bar under a pointer at this point of the view's viewport.
    void touchAt(QPointF inViewport);
    // Shows the label of a bar that carries none of its own; a group of -1 hides it.
    void showTouch(int group, int bar);

    QStringList groupTitles() const { return m_titles; }
    bool uprightTitles() const { return m_uprightTitles; }
    QStringList levelTitles() const;
    QStringList valueLabels() const;
    QString touchLabel() const;
    QList<int> markedGroups() const;
    QList<int> warnedGroups() const;

private:
    QMargins chartMargins(int titleHeight) const;
    void placeTitles();
    void placeValueLabels();
    void placeAbove(QGraphicsSimpleTextItem *item, int group, int bar, qreal value) const;

    LevelChartView &m_view;
    struct GroupLabel {
        int bar = -1; // -1: the group shows no permanent label
        double value = 0;
    };
    QList<GroupLabel> m_labels;
    QList<QGraphicsSimpleTextItem *> m_labelItems;
    QStringList m_titles;
    QList<QGraphicsSimpleTextItem *> m_titleItems;
    QList<QGraphicsSimpleTextItem *> m_levelTitleItems;
    QFont m_titleFont;
    QColor m_titleColor;
    bool m_uprightTitles = false;
    QGraphicsSimpleTextItem *m_touchItem = nullptr;
    int m_touchGroup = -1;
    int m_touchBar = -1;
    QSet<int> m_marked;
    QSet<int> m_warned;
};

} // namespace kestova
