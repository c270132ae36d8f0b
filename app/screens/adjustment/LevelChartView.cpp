#include "screens/adjustment/LevelChartView.h"

#include "Services/functions.h"
#include "gui/Theme.h"
#include "widgets/Snackbar.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>

namespace kestova {
namespace {

// The bar sets grow in steps and never shrink: a change in the number of groups then only
// moves the range of the group axis, instead of making the chart rebuild every bar.
constexpr int capacityStep = 16;
// The band of good levels and the two bands of acceptable ones around it.
constexpr QRgb bandGreen = 0xFF4CAF50;
struct Band {
    int low;
    int high;
    qreal opacity;
};
constexpr Band bandTable[] = {{55, 65, 0.20}, {65, 90, 0.35}, {90, 100, 0.20}};

QColor themeColor(BarGroup::ColorRole role)
{
    return theme::color(role == BarGroup::ColorRole::Accent ? theme::ColorRole::Accent
                                                            : theme::ColorRole::PageBackground);
}

// A transparent set between the two keeps the bars of a group apart.
void makeSets(QBarSet *&measured, QBarSet *&gap, QBarSet *&target)
{
    measured = new QBarSet(QStringLiteral("measured"));
    gap = new QBarSet(QStringLiteral("gap"));
    target = new QBarSet(QStringLiteral("target"));
    measured->setPen(Qt::NoPen);
    target->setPen(Qt::NoPen);
    gap->setPen(Qt::NoPen);
    gap->setBrush(Qt::NoBrush);
}

} // namespace

LevelChartView::LevelChartView(QWidget *parent) : LevelChartView(buildChart(), parent) {}

LevelChartView::LevelChartView(Parts parts, QWidget *parent) : QChartView(parts.chart, parent), m_parts(std::move(parts))
{
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setBackgroundBrush(Qt::NoBrush);
    setStyleSheet(QStringLiteral("background: transparent"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

LevelChartView::Parts LevelChartView::buildChart()
{
    Parts p;
    p.chart = new QChart;
    p.chart->legend()->hide();
    p.chart->setBackgroundVisible(false);
    p.chart->setPlotAreaBackgroundVisible(false);
    p.chart->setMargins(QMargins(0, 0, 0, 0));
    p.chart->setBackgroundRoundness(0);
    p.chart->layout()->setContentsMargins(0, 0, 0, 0);
    p.chart->setAnimationOptions(QChart::SeriesAnimations);
    p.chart->setAnimationDuration(animationMs);
    p.chart->setAnimationEasingCurve(QEasingCurve(QEasingCurve::Linear));

    p.levelAxis = new QValueAxis(p.chart);
    p.levelAxis->setRange(axisMin, axisMax);
    p.levelAxis->setTickType(QValueAxis::TicksFixed);
    p.levelAxis->setTickCount((axisMax - axisMin) / gridStep + 1);
    p.levelAxis->setLabelFormat(QStringLiteral("%d"));
    // Its titles are the labels' own as well: an axis drops every other one where its
    // rich-text labels do not fit the height, and every 10 must show.
    p.levelAxis->setLabelsVisible(false);
    p.levelAxis->setLineVisible(false);
    p.levelAxis->setGridLineVisible(true);
    p.levelAxis->setGridLinePen(QPen(QColor(0x41, 0x46, 0x50, 0x38), 1));
    p.levelAxis->setMinorGridLineVisible(false);
    p.levelAxis->setMinorTickCount(0);

    // Groups sit at 0, 1, 2, ...; the axis shows nothing itself: the bottom titles are the
    // labels' own, cheap to change where an axis would lay out rich text for each of them.
    p.groupAxis = new QValueAxis(p.chart);
    p.groupAxis->setLabelsVisible(false);
    p.groupAxis->setGridLineVisible(false);
    p.groupAxis->setMinorGridLineVisible(false);
    p.groupAxis->setLineVisible(false);
    p.groupAxis->setRange(-0.5, 0.5);

    p.chart->addAxis(p.groupAxis, Qt::AlignBottom);
    p.chart->addAxis(p.levelAxis, Qt::AlignLeft);
    addBands(p);
    addBars(p);
    return p;
}

void LevelChartView::addBands(Parts &p)
{
    for (const Band &b : bandTable) {
        auto *upper = new QLineSeries;
        auto *lower = new QLineSeries;
        auto *area = new QAreaSeries(upper, lower);
        upper->setParent(area);
        lower->setParent(area);
        QColor fill = QColor::fromRgba(bandGreen);
        fill.setAlphaF(b.opacity);
        area->setBrush(fill);
        area->setPen(Qt::NoPen);
        area->setPointsVisible(false);
        p.chart->addSeries(area);
        area->attachAxis(p.groupAxis);
        area->attachAxis(p.levelAxis);
        p.bands.append(area);
    }
}

void LevelChartView::addBars(Parts &p)
{
    p.series = new QBarSeries;
    makeSets(p.measured, p.gap, p.target);
    p.measured->setBrush(theme::color(theme::ColorRole::Accent));
    p.target->setBrush(theme::color(theme::ColorRole::PageBackground));
    p.series->append({p.measured, p.gap, p.target});
    p.series->setLabelsVisible(false);
    p.chart->addSeries(p.series);
    p.series->attachAxis(p.groupAxis);
    p.series->attachAxis(p.levelAxis);
}

void LevelChartView::showGroups(const QList<std::shared_ptr<BarGroup>> &groups)
{
    const int count = int(groups.size());
    if (count == 0) {
        m_groupCount = 0;
        return;
    }
    // The groups name their colours; the chart has one set per bar of a group.
    const auto &first = *groups.first();
    m_parts.measured->setBrush(themeColor(first.measuredColor));
    m_parts.target->setBrush(themeColor(first.targetColor));
    m_barPixels = qMax(1, first.barWidth);

    ensureCapacity(count);
    // Bars beyond the groups lie outside the axis range; they drop to 0 all the same.
    const int capacity = m_parts.measured->count();
    for (int i = 0; i < capacity; ++i) {
        const qreal measured = i < count ? groups[i]->measured : 0.0;
        const qreal target = i < count ? groups[i]->target : 0.0;
        if (m_parts.measured->at(i) != measured)
            m_parts.measured->replace(i, measured);
        if (m_parts.target->at(i) != target)
            m_parts.target->replace(i, target);
    }
    if (count != m_groupCount) {
        m_parts.groupAxis->setRange(-0.5, count - 0.5);
        // The bands reach across every group.
        for (int i = 0; i < m_parts.bands.size(); ++i) {
            const Band &b = bandTable[i];
            m_parts.bands[i]->upperSeries()->replace({QPointF(-0.5, b.high), QPointF(count - 0.5, b.high)});
            m_parts.bands[i]->lowerSeries()->replace({QPointF(-0.5, b.low), QPointF(count - 0.5, b.low)});
        }
    }
    m_groupCount = count;
}

void LevelChartView::markBars(const QSet<int> &groups)
{
    m_parts.measured->deselectAllBars();
    m_parts.measured->setSelectedColor(Snackbar::errorColor);
    for (int g : groups)
        m_parts.measured->selectBar(g);
}

void LevelChartView::ensureCapacity(int count)
{
    const int capacity = int(m_parts.measured->count());
    if (count <= capacity)
        return;
    const int grown = (count + capacityStep - 1) / capacityStep * capacityStep;
    // New sets filled while detached: the chart takes each bar once, not once per set.
    QList<qreal> measured(grown, 0.0);
    QList<qreal> target(grown, 0.0);
    for (int i = 0; i < capacity; ++i) {
        measured[i] = m_parts.measured->at(i);
        target[i] = m_parts.target->at(i);
    }
    const QBrush measuredBrush = m_parts.measured->brush();
    const QBrush targetBrush = m_parts.target->brush();
    m_parts.series->clear();
    makeSets(m_parts.measured, m_parts.gap, m_parts.target);
    m_parts.measured->append(measured);
    m_parts.gap->append(QList<qreal>(grown, 0.0));
    m_parts.target->append(target);
    m_parts.measured->setBrush(measuredBrush);
    m_parts.target->setBrush(targetBrush);
    m_parts.series->append({m_parts.measured, m_parts.gap, m_parts.target});
}

qreal LevelChartView::fitBarWidth()
{
    if (m_groupCount == 0)
        return 0;
    const qreal categoryPixels = m_parts.chart->plotArea().width() / m_groupCount;
    if (categoryPixels <= 0)
        return 0;
    // Three bars of the given width (measured, gap, target) where they fit, else three
    // quarters of the group's room.
    const qreal wanted = 3.0 * m_barPixels / categoryPixels;
    const qreal fraction = qMin(wanted, 0.75);
    if (!qFuzzyCompare(m_parts.series->barWidth(), fraction))
        m_parts.series->setBarWidth(fraction);
    return categoryPixels;
}

double LevelChartView::barCentre(int group, int bar) const
{
    // Sets lie side by side across the bar width of the group: measured, gap, target.
    const int set = bar == 0 ? 0 : 2;
    const qreal w = m_parts.series->barWidth();
    return group - w / 2 + (set + 0.5) * w / 3;
}

qreal LevelChartView::barValue(int group, int bar) const
{
    return (bar == 0 ? m_parts.measured : m_parts.target)->at(group);
}

QPointF LevelChartView::barTop(int group, int bar, qreal value) const
{
    return m_parts.chart->mapToPosition(QPointF(barCentre(group, bar), qBound<double>(axisMin, value, axisMax)),
                                        m_parts.series);
}

QPointF LevelChartView::toViewport(QPointF inChart) const
{
    return viewportTransform().map(m_parts.chart->mapToScene(inChart));
}

QRectF LevelChartView::barRect(int group, int bar, QPointF viewportOrigin) const
{
    if (group < 0 || group >= m_groupCount || bar < 0 || bar > 1)
        return {};
    const qreal half = m_parts.series->barWidth() / 6;
    const double c = barCentre(group, bar);
    const double value = qBound<double>(axisMin, barValue(group, bar), axisMax);
    const QPointF topLeft = m_parts.chart->mapToPosition(QPointF(c - half, value), m_parts.series);
    const QPointF bottomRight = m_parts.chart->mapToPosition(QPointF(c + half, axisMin), m_parts.series);
    return QRectF(toViewport(topLeft) + viewportOrigin, toViewport(bottomRight) + viewportOrigin).normalized();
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
