#include "screens/adjustment/ChartLabels.h"

#include "Services/functions.h"
#include "core/Figures.h"
#include "gui/Theme.h"
#include "models/Channel.h"
#include "screens/adjustment/AdjustmentStyle.h"
#include "screens/adjustment/LevelChartView.h"
#include "widgets/Snackbar.h"

#include <QBarSeries>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace kestova {
namespace {

constexpr int labelGap = 2;     // between a bar and its label
constexpr int labelPadding = 2; // inside the label
constexpr int titleGap = 10;    // between the plot and the bottom titles
constexpr int titleSpacing = 6; // least room between two titles side by side
const QColor warnColor(0xE6, 0x8A, 0x00); // amber, as the check dialog marks "warn"
constexpr int levelTitleGap = 20; // between the level titles and the plot

using adjustment::pageTextScale;
using adjustment::smallestLabelPixels;

// The bottom title of a group: the name of the plan channel at its frequency, else the
// frequency itself in MHz (a plan of another country, say).
QString groupTitle(int x, const QList<std::shared_ptr<Channel>> &plan)
{
    for (const auto &c : plan) {
        if (c->outfreq == x)
            return c->label;
    }
    return figures::megahertz(x);
}

QList<int> sorted(const QSet<int> &groups)
{
    QList<int> out(groups.begin(), groups.end());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

ChartLabels::ChartLabels(LevelChartView &view) : m_view(view)
{
    const theme::TextStyle &axisStyle = theme::textStyle(theme::TextRole::TitleLarge);
    m_titleFont = axisStyle.font(pageTextScale());
    m_titleColor = axisStyle.color;
    for (int v = LevelChartView::axisMin; v <= LevelChartView::axisMax; v += LevelChartView::gridStep) {
        auto *item = new QGraphicsSimpleTextItem(QString::number(v), m_view.chart());
        item->setFont(m_titleFont);
        item->setBrush(m_titleColor);
        m_levelTitleItems.append(item);
    }
    m_touchItem = new QGraphicsSimpleTextItem(m_view.chart());
    m_touchItem->setZValue(1000);
    m_touchItem->hide();
}

QString ChartLabels::valueText(double value)
{
    // std::round takes halves away from zero: 74.5 -> 75, -74.5 -> -75.
    return QString::number(static_cast<long long>(std::round(value)));
}

qreal ChartLabels::labelLeft(const QRectF &area, qreal centre, qreal width)
{
    // Centred over its bar, but never past the chart's edges. A label wider than the chart
    // (a chart not laid out yet is empty) starts at its left edge, so that it reads from
    // the beginning; bounding it both ways would ask for a left edge right of the right one.
    if (width >= area.width())
        return area.left();
    return qBound(area.left(), centre - width / 2, area.right() - width);
}

void ChartLabels::setGroups(const QList<std::shared_ptr<BarGroup>> &groups, const QList<std::shared_ptr<Channel>> &plan)
{
    m_titles.clear();
    m_labels.clear();
    m_titles.reserve(groups.size());
    for (const auto &g : groups) {
        m_titles.append(groupTitle(g->x, plan));
        GroupLabel label;
        if (g->tooltipBar == 0 || g->tooltipBar == 1) {
            label.bar = g->tooltipBar;
            label.value = g->tooltipBar == 0 ? g->measured : g->target;
        }
        m_labels.append(label);
    }
}

void ChartLabels::clear()
{
    m_marked.clear();
    m_warned.clear();
    m_labels.clear();
    m_titles.clear();
}

void ChartLabels::setMarks(const QSet<int> &failing, const QSet<int> &warned)
{
    m_marked = failing;
    m_warned = warned;
}

bool ChartLabels::labelsBar(int bar) const
{
    return std::any_of(m_labels.begin(), m_labels.end(), [bar](const GroupLabel &l) { return l.bar == bar; });
}

QMargins ChartLabels::chartMargins(int titleHeight) const
{
    // Left: the level titles and their gap; top: a value label over a bar at the top of the
    // scale; bottom: the group titles.
    const QFontMetrics labels(theme::textStyle(theme::TextRole::TitleMedium).font(pageTextScale()));
    qreal widest = 0;
    for (const QGraphicsSimpleTextItem *item : m_levelTitleItems)
        widest = qMax(widest, item->boundingRect().width());
    const int left = qCeil(widest) + 1 + levelTitleGap;
    const int top = labels.height() + labelGap + labelPadding;
    return QMargins(left, top, 0, titleGap + titleHeight + 2);
}

void ChartLabels::makeRoom(qreal categoryPixels)
{
    // Titles stand upright where they do not fit side by side; the chart keeps room below
    // the plot for them.
    const QFontMetrics fm(m_titleFont);
    int widest = 0;
    for (const QString &t : std::as_const(m_titles))
        widest = qMax(widest, fm.horizontalAdvance(t));
    const bool upright = widest + titleSpacing > categoryPixels;
    QMargins room = chartMargins(upright ? widest : fm.height());
    // An upright title is a line high across: the last one must not stick out at the right.
    if (upright)
        room.setRight(qMax(0, qCeil((fm.height() - categoryPixels) / 2) + 1));
    if (upright != m_uprightTitles || m_view.chart()->margins() != room) {
        m_uprightTitles = upright;
        m_view.chart()->setMargins(room);
    }
}

void ChartLabels::place()
{
    placeTitles();
    placeValueLabels();
    if (m_touchGroup >= 0)
        showTouch(m_touchGroup, m_touchBar);
}

void ChartLabels::placeTitles()
{
    QChart *chart = m_view.chart();
    const QRectF plot = chart->plotArea();
    for (int i = 0; i < m_levelTitleItems.size(); ++i) {
        QGraphicsSimpleTextItem *item = m_levelTitleItems[i];
        const QRectF box = item->boundingRect();
        const QPointF at(0, LevelChartView::axisMin + i * LevelChartView::gridStep);
        const qreal y = chart->mapToPosition(at, m_view.barSeries()).y();
        item->setPos(plot.left() - levelTitleGap - box.width(), y - box.height() / 2);
    }
    while (m_titleItems.size() > m_titles.size())
        delete m_titleItems.takeLast();
    while (m_titleItems.size() < m_titles.size()) {
        auto *item = new QGraphicsSimpleTextItem(chart);
        item->setFont(m_titleFont);
        item->setBrush(m_titleColor);
        m_titleItems.append(item);
    }
    const qreal top = plot.bottom() + titleGap;
    for (int g = 0; g < m_titles.size(); ++g) {
        QGraphicsSimpleTextItem *item = m_titleItems[g];
        if (item->text() != m_titles[g])
            item->setText(m_titles[g]);
        item->setBrush(m_marked.contains(g) ? Snackbar::errorColor : m_warned.contains(g) ? warnColor : m_titleColor);
        const QRectF box = item->boundingRect();
        const qreal x = chart->mapToPosition(QPointF(g, LevelChartView::axisMin), m_view.barSeries()).x();
        if (m_uprightTitles) {
            // Read from the bottom up, ending just under the plot.
            item->setRotation(-90);
            item->setPos(x - box.height() / 2, top + box.width());
        } else {
            item->setRotation(0);
            item->setPos(x - box.width() / 2, top);
        }
    }
}

void ChartLabels::placeValueLabels()
{
    // One item per group that asks for a label; kept while the count holds.
    const int wanted = int(std::count_if(m_labels.begin(), m_labels.end(), [](const GroupLabel &l) { return l.bar >= 0; }));
    while (m_labelItems.size() > wanted)
        delete m_labelItems.takeLast();
    const theme::TextStyle &style = theme::textStyle(theme::TextRole::TitleMedium);
    QFont font = style.font(pageTextScale());
    // Crowded groups get smaller labels, so neighbours do not run into each other.
    const int groups = m_view.groupCount();
    if (groups > 0) {
        const qreal room = m_view.chart()->plotArea().width() / groups - 2;
        const int needed = QFontMetrics(font).horizontalAdvance(QStringLiteral("000"));
        if (needed > room && room > 0) {
            const int px = qMax(smallestLabelPixels, int(font.pixelSize() * room / needed));
            font.setPixelSize(px);
        }
    }
    while (m_labelItems.size() < wanted) {
        auto *item = new QGraphicsSimpleTextItem(m_view.chart());
        item->setZValue(900);
        m_labelItems.append(item);
    }
    int k = 0;
    for (int g = 0; g < m_labels.size(); ++g) {
        const GroupLabel &l = m_labels[g];
        if (l.bar < 0)
            continue;
        QGraphicsSimpleTextItem *item = m_labelItems[k++];
        item->setFont(font);
        item->setBrush(style.color);
        item->setText(valueText(l.value));
        placeAbove(item, g, l.bar, l.value);
    }
}

void ChartLabels::placeAbove(QGraphicsSimpleTextItem *item, int group, int bar, qreal value) const
{
    const QPointF anchor = m_view.barTop(group, bar, value);
    const QRectF box = item->boundingRect();
    item->setPos(labelLeft(m_view.chart()->rect(), anchor.x(), box.width()), anchor.y() - labelGap - labelPadding - box.height());
}

void ChartLabels::touchAt(QPointF inViewport)
{
    for (int g = 0; g < m_view.groupCount(); ++g) {
        for (int bar = 0; bar < 2; ++bar) {
            const QRectF r = m_view.barRect(g, bar).adjusted(-touchSlop, -touchSlop, touchSlop, touchSlop);
            if (r.contains(inViewport)) {
                showTouch(g, bar);
                return;
            }
        }
    }
    showTouch(-1, -1);
}

void ChartLabels::showTouch(int group, int bar)
{
    m_touchGroup = group;
    m_touchBar = bar;
    if (group < 0 || group >= m_view.groupCount()) {
        m_touchGroup = -1;
        m_touchItem->hide();
        return;
    }
    // A bar that carries its label already needs no second one.
    const GroupLabel &l = m_labels.value(group);
    if (l.bar == bar) {
        m_touchItem->hide();
        return;
    }
    const theme::TextStyle &style = theme::textStyle(theme::TextRole::TitleMedium);
    const qreal value = m_view.barValue(group, bar);
    m_touchItem->setFont(style.font(pageTextScale()));
    m_touchItem->setBrush(style.color);
    m_touchItem->setText(valueText(value));
    placeAbove(m_touchItem, group, bar, value);
    m_touchItem->show();
}

QStringList ChartLabels::levelTitles() const
{
    QStringList out;
    for (const QGraphicsSimpleTextItem *item : m_levelTitleItems)
        out.append(item->text());
    return out;
}

QStringList ChartLabels::valueLabels() const
{
    QStringList out;
    for (const GroupLabel &l : m_labels)
        out.append(l.bar < 0 ? QString() : valueText(l.value));
    return out;
}

QString ChartLabels::touchLabel() const { return m_touchItem->isVisible() ? m_touchItem->text() : QString(); }

QList<int> ChartLabels::markedGroups() const { return sorted(m_marked); }

QList<int> ChartLabels::warnedGroups() const { return sorted(m_warned); }

} // namespace kestova
