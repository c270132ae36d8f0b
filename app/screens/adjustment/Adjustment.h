#pragma once

#include "screens/adjustment/AdjustModel.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QSet>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAbstractButton;
class QAreaSeries;
class QBarSeries;
class QBarSet;
class QChart;
class QGraphicsSimpleTextItem;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QValueAxis;

namespace kestova {

class AdjustColumn;
class AdjustRow;
class InstallationCheckModel;
class LevelChartView;
class LevelTrimModel;
class TextButton;
class Watcher;

// The adjustment tab: the measured and target level of every selected channel as a bar chart
// against the band of good levels, and under it a pair of up and down buttons per channel
// that trim the channel's adjustment. It only displays the chart groups that the channels
// controller builds and edits the channels' adjustments in place.
class Adjustment : public QWidget {
    Q_OBJECT
public:
    explicit Adjustment(QWidget *parent = nullptr);
    ~Adjustment() override;

    static constexpr int animationMs = 150;
    static constexpr int axisMin = 40;
    static constexpr int axisMax = 120;
    static constexpr int gridStep = 10;
    // Extra room around a bar that still counts as touching it.
    static constexpr int touchSlop = 5;
    // Platforms other than the desktop scroll the chart sideways from this many groups on.
    static constexpr int scrollingGroups = 15;
    static inline const QString emptyText = QStringLiteral("No device connected or no Channels selected");

    // A bar value as its label shows it: rounded to a whole number, halves away from zero.
    static QString valueText(double value);
    // The left edge of a value label of this width centred over a bar at centre, kept
    // within the chart's area.
    static qreal labelLeft(const QRectF &area, qreal centre, qreal width);

    // What the tab shows; for tests, benchmarks and pictures.
    bool showsEmptyText() const;
    int groupCount() const { return m_groupCount; }
    QChart *chart() const { return m_chart; }
    QBarSeries *barSeries() const { return m_series; }
    QBarSet *measuredBars() const { return m_measured; }
    QBarSet *targetBars() const { return m_target; }
    // Groups lie at 0, 1, 2, ... on this axis; it shows no labels of its own.
    QValueAxis *groupAxis() const { return m_groupAxis; }
    // The bottom title of each group, in order.
    QStringList groupTitles() const { return m_titles; }
    // Whether the titles stand upright (too many groups for them side by side).
    bool uprightTitles() const { return m_uprightTitles; }
    // The titles beside the level axis, bottom up.
    QStringList levelTitles() const;
    QValueAxis *levelAxis() const { return m_levelAxis; }
    // The three bands of good levels, lowest first.
    QList<QAreaSeries *> bands() const { return m_bands; }
    // One text per group: its permanent value label, empty where the group asks for none.
    QStringList valueLabels() const;
    // The label of the bar being touched (empty while none is).
    QString touchLabel() const;
    // A bar's rectangle (bar 0 measured, 1 target) in this widget's coordinates, at the
    // values the chart is heading for.
    QRectF barRect(int group, int bar) const;
    int adjusterCount() const;
    QAbstractButton *upButton(int channel) const;
    QAbstractButton *downButton(int channel) const;
    QLabel *adjustLabel(int channel) const;
    // The column of a channel's buttons in this widget's coordinates.
    QRect adjusterGeometry(int channel) const;

    // "Level channels" and "Check installation" in the unit's strip over the chart.
    TextButton *levelButton() const { return m_levelButton; }
    TextButton *checkButton() const { return m_checkButton; }
    // Whether the tab says the unit is gone (its bars are the last measured).
    bool showsOffline() const;
    // The chart's legend as rich text: the two bars, and which of them the figures give.
    QString legendText() const;
    // The groups marked as failing the last installation check.
    QList<int> markedGroups() const;
    // The groups graded "warn" by the last check (titles in amber).
    QList<int> warnedGroups() const;
    void levelChannels();
    void checkInstallation();

    // Rebuilds at once instead of on the event loop.
    void refreshNow();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    AdjustModel m_model;

    void rebuildChart();
    void rebuildAdjusters();
    void updateCardWidth();
    void placeLabels();
    void placeTitles();
    QMargins chartMargins(int titleHeight) const;
    void ensureCapacity(int count);
    void fitBarsToPlot();
    void alignRow();
    void showTouchLabel(int group, int bar);
    void applyMarks();
    void refreshMarks();
    void refreshOffline();
    void refreshLegend();
    // The label of the bar under a pointer at this point of the chart view's viewport.
    void touchAt(QPointF inViewport);
    // Centre of a bar on the group axis (in category units).
    double barCentre(int group, int bar) const;
    // A point of the chart's own coordinates in this widget's.
    QPointF chartToTab(QPointF inChart) const;

    QScrollArea *m_scroller = nullptr;
    QWidget *m_card = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_empty = nullptr;
    LevelChartView *m_view = nullptr;
    AdjustRow *m_row = nullptr;

    QChart *m_chart = nullptr;
    QBarSeries *m_series = nullptr;
    QBarSet *m_measured = nullptr;
    QBarSet *m_gap = nullptr;
    QBarSet *m_target = nullptr;
    QValueAxis *m_groupAxis = nullptr;
    QValueAxis *m_levelAxis = nullptr;
    QList<QAreaSeries *> m_bands;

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
    int m_groupCount = 0;
    int m_barPixels = 10;

    std::shared_ptr<LevelTrimModel> m_trimModel;
    std::shared_ptr<InstallationCheckModel> m_checkModel;
    TextButton *m_levelButton = nullptr;
    TextButton *m_checkButton = nullptr;
    QSet<int> m_marked;
    QSet<int> m_warned;

    Watcher *m_chartWatcher = nullptr;
    Watcher *m_columnsWatcher = nullptr;
    Watcher *m_offlineWatcher = nullptr;
    QLabel *m_offline = nullptr;
    QLabel *m_legend = nullptr;
};

} // namespace kestova
