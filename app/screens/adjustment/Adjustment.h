#pragma once

#include "screens/adjustment/ChartLabels.h"
#include "screens/adjustment/LevelChartView.h"

#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAbstractButton;
class QAreaSeries;
class QBarSeries;
class QBarSet;
class QChart;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QValueAxis;

namespace kestova {

class AdjustModel;
class AdjustRow;
class InstallationCheckModel;
class LevelTrimModel;
class TextButton;
class Watcher;

// The adjustment tab: the level chart of every selected channel with its labels, and under it
// a pair of up and down buttons per channel that trim the channel's adjustment; over it the
// legend and the site operations ("Level channels", "Check installation") with their dialogs.
// It only displays the chart groups that the channels controller builds and edits the
// channels' adjustments in place.
class Adjustment : public QWidget {
    Q_OBJECT
public:
    explicit Adjustment(std::shared_ptr<AdjustModel> model, QWidget *parent = nullptr);
    ~Adjustment() override;

    static constexpr int animationMs = LevelChartView::animationMs;
    static constexpr int axisMin = LevelChartView::axisMin;
    static constexpr int axisMax = LevelChartView::axisMax;
    static constexpr int gridStep = LevelChartView::gridStep;
    static constexpr int touchSlop = ChartLabels::touchSlop;
    // Platforms other than the desktop scroll the chart sideways from this many groups on.
    static constexpr int scrollingGroups = 15;
    static inline const QString emptyText = QStringLiteral("No device connected or no Channels selected");

    static QString valueText(double value) { return ChartLabels::valueText(value); }
    static qreal labelLeft(const QRectF &area, qreal centre, qreal width)
    {
        return ChartLabels::labelLeft(area, centre, width);
    }

    // What the tab shows; for tests, benchmarks and pictures.
    bool showsEmptyText() const;
    int groupCount() const { return m_view->groupCount(); }
    QChart *chart() const { return m_view->chart(); }
    QBarSeries *barSeries() const { return m_view->barSeries(); }
    QBarSet *measuredBars() const { return m_view->measuredBars(); }
    QBarSet *targetBars() const { return m_view->targetBars(); }
    // Groups lie at 0, 1, 2, ... on this axis; it shows no labels of its own.
    QValueAxis *groupAxis() const { return m_view->groupAxis(); }
    // The bottom title of each group, in order.
    QStringList groupTitles() const { return m_labels->groupTitles(); }
    // Whether the titles stand upright (too many groups for them side by side).
    bool uprightTitles() const { return m_labels->uprightTitles(); }
    // The titles beside the level axis, bottom up.
    QStringList levelTitles() const { return m_labels->levelTitles(); }
    QValueAxis *levelAxis() const { return m_view->levelAxis(); }
    // The three bands of good levels, lowest first.
    QList<QAreaSeries *> bands() const { return m_view->bands(); }
    // One text per group: its permanent value label, empty where the group asks for none.
    QStringList valueLabels() const { return m_labels->valueLabels(); }
    // The label of the bar being touched (empty while none is).
    QString touchLabel() const { return m_labels->touchLabel(); }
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
    QList<int> markedGroups() const { return m_labels->markedGroups(); }
    // The groups graded "warn" by the last check (titles in amber).
    QList<int> warnedGroups() const { return m_labels->warnedGroups(); }
    void levelChannels();
    void checkInstallation();

    // Rebuilds at once instead of on the event loop.
    void refreshNow();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    // The steps of building the tab, in order.
    void paintBackground();
    QWidget *buildPages();
    QHBoxLayout *buildStrip(QWidget *chartPage);
    void buildChart(QWidget *chartPage);
    void watchModel();

    void rebuildChart();
    void rebuildAdjusters();
    void updateCardWidth();
    // The bars' width and the room for the labels for the plot's size, the labels placed
    // and the buttons under their groups.
    void layOutChart();
    void alignRow();
    void applyMarks();
    void refreshMarks();
    void refreshOffline();
    void refreshLegend();
    QPointF viewportOrigin() const;

    std::shared_ptr<AdjustModel> m_model;
    std::shared_ptr<LevelTrimModel> m_trimModel;
    std::shared_ptr<InstallationCheckModel> m_checkModel;

    QScrollArea *m_scroller = nullptr;
    QWidget *m_card = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_empty = nullptr;
    QWidget *m_chartPage = nullptr;
    LevelChartView *m_view = nullptr;
    std::unique_ptr<ChartLabels> m_labels;
    AdjustRow *m_row = nullptr;

    TextButton *m_levelButton = nullptr;
    TextButton *m_checkButton = nullptr;
    QLabel *m_offline = nullptr;
    QLabel *m_legend = nullptr;

    Watcher *m_chartWatcher = nullptr;
    Watcher *m_columnsWatcher = nullptr;
    Watcher *m_offlineWatcher = nullptr;
};

} // namespace kestova
