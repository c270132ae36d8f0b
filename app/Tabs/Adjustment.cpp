#include "Tabs/Adjustment.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/ProductController.h"
#include "gui/Theme.h"
#include "gui/Watcher.h"
#include "models/Channel.h"
#include "widgets/Buttons.h"
#include "widgets/Card.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

namespace kestova {
namespace {

// Sizes as the tab gives them.
constexpr int outerMargin = 5;
constexpr int cardRadius = 4;
constexpr int cardSideMargin = 16;
constexpr int cardBottomMargin = 4;
constexpr int unitStripHeight = 32;
constexpr int chartSideSpace = 4;
constexpr int arrowSize = 30;
constexpr qreal arrowSplashRadius = 28;
constexpr int labelGap = 2;     // between a bar and its label
constexpr int labelPadding = 2; // inside the label
constexpr int smallestLabelPixels = 8;
// The band of good levels and the two bands of acceptable ones around it.
constexpr QRgb bandGreen = 0xFF4CAF50;
struct Band {
    int low;
    int high;
    qreal opacity;
};
constexpr Band bandTable[] = {{55, 65, 0.20}, {65, 90, 0.35}, {90, 100, 0.20}};

#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
constexpr bool touchPlatform = true;
#else
constexpr bool touchPlatform = false;
#endif

// The home page holds its text scale within this range on the desktop.
qreal pageTextScale()
{
    return touchPlatform ? theme::clampedTextScale(1.15, 1.35) : theme::clampedTextScale(1.2, 1.35);
}

QColor themeColor(BarGroup::ColorRole role)
{
    return theme::color(role == BarGroup::ColorRole::Accent ? theme::ColorRole::Accent
                                                            : theme::ColorRole::PageBackground);
}

// The bottom title of a group: the name of the plan channel at its frequency, else the
// frequency itself in MHz (a plan of another country, say).
QString groupTitle(int x, const QList<std::shared_ptr<Channel>> &plan)
{
    for (const auto &c : plan) {
        if (c->outfreq == x)
            return c->label;
    }
    return QString::number(x / 1000.0, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

} // namespace

// One channel's column: up, the adjustment, down.
class AdjustColumn : public QWidget {
public:
    explicit AdjustColumn(QWidget *parent) : QWidget(parent)
    {
        const QColor accent = theme::color(theme::ColorRole::Accent);
        m_up = makeArrow(QStringLiteral("keyboard_arrow_up"), accent);
        m_down = makeArrow(QStringLiteral("keyboard_arrow_down"), accent);
        m_value = new QLabel(this);
        m_value->setAlignment(Qt::AlignCenter);
        m_value->setTextFormat(Qt::PlainText);
        theme::applyTextStyle(m_value, theme::TextRole::TitleMedium, pageTextScale());

        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(m_up, 0, Qt::AlignHCenter);
        column->addWidget(m_value);
        column->addWidget(m_down, 0, Qt::AlignHCenter);

        connect(m_up, &QAbstractButton::clicked, this, [this] { step(true); });
        connect(m_down, &QAbstractButton::clicked, this, [this] { step(false); });
    }

    void bind(std::shared_ptr<Channel> channel)
    {
        if (channel == m_channel)
            return;
        m_channel = std::move(channel);
        m_notifier = m_channel->adjustlvl.addNotifier([this] { showValue(); });
        showValue();
    }

    // Arrows narrower than their icon where the columns are crowded.
    void fitWidth(int width)
    {
        const int side = qBound(12, width, arrowSize);
        for (IconButton *b : {m_up, m_down}) {
            b->setIconSize(QSize(side, side));
            b->setFixedSize(side, arrowSize);
        }
    }

    IconButton *up() const { return m_up; }
    IconButton *down() const { return m_down; }
    QLabel *value() const { return m_value; }

private:
    IconButton *makeArrow(const QString &icon, const QColor &color)
    {
        auto *b = new IconButton(icon, color, arrowSize, theme::IconStyle::Filled, this);
        b->setPadding(0);
        b->setFixedSize(arrowSize, arrowSize);
        b->setSplashRadius(arrowSplashRadius);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    }

    void step(bool up)
    {
        if (!m_channel)
            return;
        // At the limit the value stays, yet the press still counts as an edit.
        m_channel->adjust(up);
        ProductController::to().configChanged.setValue(true);
    }

    void showValue() { m_value->setText(QString::number(m_channel->adjustlvl.value())); }

    IconButton *m_up;
    IconButton *m_down;
    QLabel *m_value;
    std::shared_ptr<Channel> m_channel;
    QPropertyNotifier m_notifier;
};

// The row of columns, spread evenly over a span that the chart gives (its plot area), so a
// channel's buttons sit under its bar group.
class AdjustRow : public QWidget {
public:
    explicit AdjustRow(QWidget *parent) : QWidget(parent) {}

    void setCount(int count)
    {
        while (m_columns.size() > count)
            delete m_columns.takeLast();
        while (m_columns.size() < count) {
            auto *c = new AdjustColumn(this);
            m_columns.append(c);
            c->show();
        }
        updateGeometry();
        place();
    }
    AdjustColumn *column(int i) const { return m_columns.value(i); }
    int count() const { return int(m_columns.size()); }

    void setSpan(qreal left, qreal width)
    {
        if (qFuzzyCompare(left + 1, m_left + 1) && qFuzzyCompare(width + 1, m_width + 1))
            return;
        m_left = left;
        m_width = width;
        place();
    }

    QSize sizeHint() const override
    {
        const int h = m_columns.isEmpty() ? 0 : m_columns.first()->sizeHint().height();
        return {0, h};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *) override { place(); }

private:
    void place()
    {
        if (m_columns.isEmpty())
            return;
        const qreal span = m_width > 0 ? m_width : width();
        const qreal left = m_width > 0 ? m_left : 0;
        const qreal step = span / m_columns.size();
        for (int i = 0; i < m_columns.size(); ++i) {
            const int x0 = qRound(left + i * step);
            const int x1 = qRound(left + (i + 1) * step);
            m_columns[i]->fitWidth(x1 - x0);
            m_columns[i]->setGeometry(x0, 0, x1 - x0, height());
        }
    }

    QList<AdjustColumn *> m_columns;
    qreal m_left = 0;
    qreal m_width = 0;
};

// The chart's view: tells the tab where the pointer touches.
class LevelChartView : public QChartView {
public:
    LevelChartView(QChart *chart, Adjustment *tab) : QChartView(chart), m_tab(tab)
    {
        setRenderHint(QPainter::Antialiasing);
        setMouseTracking(true);
        setFrameShape(QFrame::NoFrame);
        setBackgroundBrush(Qt::NoBrush);
        setStyleSheet(QStringLiteral("background: transparent"));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

protected:
    void mouseMoveEvent(QMouseEvent *e) override
    {
        touch(e->position());
        QChartView::mouseMoveEvent(e);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        touch(e->position());
        QChartView::mousePressEvent(e);
    }
    void leaveEvent(QEvent *e) override
    {
        m_tab->showTouchLabel(-1, -1);
        QChartView::leaveEvent(e);
    }
    void resizeEvent(QResizeEvent *e) override
    {
        QChartView::resizeEvent(e);
        m_tab->fitBarsToPlot();
        m_tab->placeLabels();
        m_tab->alignRow();
    }

private:
    void touch(QPointF pos)
    {
        // Events of the view arrive in its viewport's coordinates.
        const QPointF at = pos + QPointF(viewport()->mapTo(m_tab, QPoint(0, 0)));
        for (int g = 0; g < m_tab->m_groupCount; ++g) {
            for (int bar = 0; bar < 2; ++bar) {
                const QRectF r = m_tab->barRect(g, bar).adjusted(-Adjustment::touchSlop, -Adjustment::touchSlop,
                                                                 Adjustment::touchSlop, Adjustment::touchSlop);
                if (r.contains(at)) {
                    m_tab->showTouchLabel(g, bar);
                    return;
                }
            }
        }
        m_tab->showTouchLabel(-1, -1);
    }

    Adjustment *m_tab;
};

Adjustment::Adjustment(QWidget *parent) : QWidget(parent)
{
    const qreal scale = pageTextScale();
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme::color(theme::ColorRole::Background));
    setPalette(pal);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(outerMargin, 0, outerMargin, outerMargin);
    outer->setSpacing(0);

    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setHorizontalScrollBarPolicy(touchPlatform ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_scroller->viewport()->setAutoFillBackground(false);
    m_scroller->setAutoFillBackground(false);
    outer->addWidget(m_scroller);

    auto *card = new Card(nullptr, cardRadius, theme::color(theme::ColorRole::Card));
    m_card = card;
    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(cardSideMargin, 0, cardSideMargin, cardBottomMargin);
    cardLayout->setSpacing(0);
    m_scroller->setWidget(card);

    m_pages = new QStackedWidget(card);
    cardLayout->addWidget(m_pages);

    m_empty = new QLabel(emptyText, m_pages);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    theme::applyTextStyle(m_empty, theme::TextRole::DisplayMedium, scale);
    m_pages->addWidget(m_empty);

    auto *chartPage = new QWidget(m_pages);
    auto *chartColumn = new QVBoxLayout(chartPage);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->setSpacing(0);
    auto *unit = new QLabel(QStringLiteral("dBμV"), chartPage);
    theme::applyTextStyle(unit, theme::TextRole::TitleMedium, scale);
    unit->setFixedHeight(unitStripHeight);
    unit->setContentsMargins(4, 8, 0, 0);
    unit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chartColumn->addWidget(unit);

    // The chart: axes, the three bands behind the bars, the bars.
    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setBackgroundVisible(false);
    m_chart->setPlotAreaBackgroundVisible(false);
    m_chart->setMargins(QMargins(0, 0, 0, 0));
    m_chart->setBackgroundRoundness(0);
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->setAnimationOptions(QChart::SeriesAnimations);
    m_chart->setAnimationDuration(animationMs);
    m_chart->setAnimationEasingCurve(QEasingCurve(QEasingCurve::Linear));

    const theme::TextStyle &axisStyle = theme::textStyle(theme::TextRole::TitleLarge);
    m_levelAxis = new QValueAxis(m_chart);
    m_levelAxis->setRange(axisMin, axisMax);
    m_levelAxis->setTickType(QValueAxis::TicksFixed);
    m_levelAxis->setTickCount((axisMax - axisMin) / gridStep + 1);
    m_levelAxis->setLabelFormat(QStringLiteral("%d"));
    m_levelAxis->setLabelsFont(axisStyle.font(scale));
    m_levelAxis->setLabelsBrush(axisStyle.color);
    m_levelAxis->setLineVisible(false);
    m_levelAxis->setTruncateLabels(false);
    m_levelAxis->setGridLineVisible(true);
    m_levelAxis->setGridLinePen(QPen(QColor(0x41, 0x46, 0x50, 0x38), 1));
    m_levelAxis->setMinorGridLineVisible(false);
    m_levelAxis->setMinorTickCount(0);

    m_groupAxis = new QBarCategoryAxis(m_chart);
    m_groupAxis->setLabelsFont(axisStyle.font(scale));
    m_groupAxis->setLabelsBrush(axisStyle.color);
    m_groupAxis->setGridLineVisible(false);
    m_groupAxis->setLineVisible(false);
    m_groupAxis->setMinorGridLineVisible(false);

    m_chart->addAxis(m_groupAxis, Qt::AlignBottom);
    m_chart->addAxis(m_levelAxis, Qt::AlignLeft);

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
        m_chart->addSeries(area);
        area->attachAxis(m_groupAxis);
        area->attachAxis(m_levelAxis);
        m_bands.append(area);
    }

    // A transparent set between the two keeps the bars of a group apart.
    m_series = new QBarSeries;
    m_measured = new QBarSet(QStringLiteral("measured"));
    m_gap = new QBarSet(QStringLiteral("gap"));
    m_target = new QBarSet(QStringLiteral("target"));
    m_measured->setPen(Qt::NoPen);
    m_target->setPen(Qt::NoPen);
    m_gap->setPen(Qt::NoPen);
    m_gap->setBrush(Qt::NoBrush);
    m_measured->setBrush(theme::color(theme::ColorRole::Accent));
    m_target->setBrush(theme::color(theme::ColorRole::PageBackground));
    m_series->append({m_measured, m_gap, m_target});
    m_series->setLabelsVisible(false);
    m_chart->addSeries(m_series);
    m_series->attachAxis(m_groupAxis);
    m_series->attachAxis(m_levelAxis);

    m_view = new LevelChartView(m_chart, this);
    m_view->setParent(chartPage);
    auto *chartRow = new QHBoxLayout;
    chartRow->setContentsMargins(chartSideSpace, 0, chartSideSpace, 0);
    chartRow->addWidget(m_view);
    chartColumn->addLayout(chartRow, 1);

    m_row = new AdjustRow(chartPage);
    chartColumn->addWidget(m_row);
    m_pages->addWidget(chartPage);

    m_touchItem = new QGraphicsSimpleTextItem(m_chart);
    m_touchItem->setZValue(1000);
    m_touchItem->hide();

    connect(m_chart, &QChart::plotAreaChanged, this, [this] {
        fitBarsToPlot();
        placeLabels();
        alignRow();
    });

    ChannelsController &channels = ChannelsController::to();
    m_chartWatcher = watch(this, [this] { rebuildChart(); }, channels.channelBars, channels.channelsPlan);
    m_columnsWatcher = watch(this, [this] { rebuildAdjusters(); }, channels.channels);
    rebuildChart();
    rebuildAdjusters();
}

Adjustment::~Adjustment() = default;

QString Adjustment::valueText(double value)
{
    // std::round takes halves away from zero: 74.5 -> 75, -74.5 -> -75.
    return QString::number(static_cast<long long>(std::round(value)));
}

bool Adjustment::showsEmptyText() const { return m_pages->currentWidget() == m_empty; }

void Adjustment::refreshNow()
{
    m_chartWatcher->refreshNow();
    m_columnsWatcher->refreshNow();
}

void Adjustment::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    updateCardWidth();
}

void Adjustment::updateCardWidth()
{
    // On the desktop the chart always fits; elsewhere many groups make it scroll sideways.
    const int windowWidth = window() ? window()->width() : width();
    int least = 0;
    if (touchPlatform && m_groupCount >= scrollingGroups)
        least = windowWidth * 4 / 3;
    m_card->setMinimumWidth(least);
}

void Adjustment::rebuildChart()
{
    ChannelsController &channels = ChannelsController::to();
    const auto groups = channels.channelBars.value();
    const auto plan = channels.channelsPlan.value();
    const int count = int(groups.size());

    if (count == 0) {
        m_groupCount = 0;
        m_labels.clear();
        showTouchLabel(-1, -1);
        m_pages->setCurrentWidget(m_empty);
        updateCardWidth();
        return;
    }

    // Category names must be unique; two groups at the same frequency get distinct ones
    // (zero-width spaces) that read the same.
    QStringList titles;
    QSet<QString> seen;
    titles.reserve(count);
    for (const auto &g : groups) {
        QString t = groupTitle(g->x, plan);
        while (seen.contains(t))
            t.append(QChar(0x200B));
        seen.insert(t);
        titles.append(t);
    }

    QList<qreal> measured;
    QList<qreal> target;
    QList<qreal> gap(count, 0.0);
    measured.reserve(count);
    target.reserve(count);
    m_labels.clear();
    for (const auto &g : groups) {
        measured.append(g->measured);
        target.append(g->target);
        GroupLabel label;
        if (g->tooltipBar == 0 || g->tooltipBar == 1) {
            label.bar = g->tooltipBar;
            label.value = g->tooltipBar == 0 ? g->measured : g->target;
        }
        m_labels.append(label);
    }
    // The groups name their colours; the chart has one set per bar of a group.
    const auto &first = *groups.first();
    m_measured->setBrush(themeColor(first.measuredColor));
    m_target->setBrush(themeColor(first.targetColor));
    m_barPixels = qMax(1, first.barWidth);

    if (m_groupAxis->categories() != titles)
        m_groupAxis->setCategories(titles);
    if (count == m_groupCount && m_measured->count() == count) {
        // Same groups: move the bars to their new heights (animated).
        for (int i = 0; i < count; ++i) {
            if (m_measured->at(i) != measured[i])
                m_measured->replace(i, measured[i]);
            if (m_target->at(i) != target[i])
                m_target->replace(i, target[i]);
        }
    } else {
        m_measured->remove(0, m_measured->count());
        m_gap->remove(0, m_gap->count());
        m_target->remove(0, m_target->count());
        m_measured->append(measured);
        m_gap->append(gap);
        m_target->append(target);
    }
    if (count != m_groupCount) {
        // The bands reach across every group.
        for (int i = 0; i < m_bands.size(); ++i) {
            const Band &b = bandTable[i];
            const qreal left = -0.5;
            const qreal right = count - 0.5;
            m_bands[i]->upperSeries()->replace({QPointF(left, b.high), QPointF(right, b.high)});
            m_bands[i]->lowerSeries()->replace({QPointF(left, b.low), QPointF(right, b.low)});
        }
    }
    m_groupCount = count;
    m_groupAxis->setRange(titles.first(), titles.last());
    m_levelAxis->setRange(axisMin, axisMax);

    m_pages->setCurrentWidget(m_pages->widget(1));
    updateCardWidth();
    showTouchLabel(-1, -1);
    fitBarsToPlot();
    placeLabels();
    alignRow();
}

void Adjustment::rebuildAdjusters()
{
    const auto channels = ChannelsController::to().channels.value();
    m_row->setCount(int(channels.size()));
    for (int i = 0; i < channels.size(); ++i)
        m_row->column(i)->bind(channels[i]);
    alignRow();
}

void Adjustment::fitBarsToPlot()
{
    if (m_groupCount == 0)
        return;
    const qreal categoryPixels = m_chart->plotArea().width() / m_groupCount;
    if (categoryPixels <= 0)
        return;
    // Three bars of the given width (measured, gap, target) where they fit, else three
    // quarters of the group's room.
    const qreal wanted = 3.0 * m_barPixels / categoryPixels;
    const qreal fraction = qMin(wanted, 0.75);
    if (!qFuzzyCompare(m_series->barWidth(), fraction))
        m_series->setBarWidth(fraction);

    // Category titles turn upright where they do not fit side by side.
    const QFontMetrics fm(m_groupAxis->labelsFont());
    int widest = 0;
    for (const QString &t : m_groupAxis->categories())
        widest = qMax(widest, fm.horizontalAdvance(t));
    const int angle = widest + 6 > categoryPixels ? -90 : 0;
    if (m_groupAxis->labelsAngle() != angle)
        m_groupAxis->setLabelsAngle(angle);
}

double Adjustment::barCentre(int group, int bar) const
{
    // Sets lie side by side across the bar width of the group: measured, gap, target.
    const int set = bar == 0 ? 0 : 2;
    const qreal w = m_series->barWidth();
    return group - w / 2 + (set + 0.5) * w / 3;
}

QPointF Adjustment::chartToTab(QPointF inChart) const
{
    const QPointF inScene = m_chart->mapToScene(inChart);
    const QPointF inViewport = m_view->viewportTransform().map(inScene);
    return inViewport + QPointF(m_view->viewport()->mapTo(this, QPoint(0, 0)));
}

QRectF Adjustment::barRect(int group, int bar) const
{
    if (group < 0 || group >= m_groupCount || bar < 0 || bar > 1)
        return {};
    const QBarSet *set = bar == 0 ? m_measured : m_target;
    const qreal half = m_series->barWidth() / 6;
    const double c = barCentre(group, bar);
    const double value = qBound<double>(axisMin, set->at(group), axisMax);
    const QPointF topLeft = m_chart->mapToPosition(QPointF(c - half, value), m_series);
    const QPointF bottomRight = m_chart->mapToPosition(QPointF(c + half, axisMin), m_series);
    return QRectF(chartToTab(topLeft), chartToTab(bottomRight)).normalized();
}

QStringList Adjustment::valueLabels() const
{
    QStringList out;
    for (const GroupLabel &l : m_labels)
        out.append(l.bar < 0 ? QString() : valueText(l.value));
    return out;
}

QString Adjustment::touchLabel() const { return m_touchItem->isVisible() ? m_touchItem->text() : QString(); }

void Adjustment::placeLabels()
{
    // One item per group that asks for a label; kept while the count holds.
    int wanted = 0;
    for (const GroupLabel &l : m_labels)
        wanted += l.bar >= 0 ? 1 : 0;
    while (m_labelItems.size() > wanted)
        delete m_labelItems.takeLast();
    const theme::TextStyle &style = theme::textStyle(theme::TextRole::TitleMedium);
    QFont font = style.font(pageTextScale());
    // Crowded groups get smaller labels, so neighbours do not run into each other.
    if (m_groupCount > 0) {
        const qreal room = m_chart->plotArea().width() / m_groupCount - 2;
        const int needed = QFontMetrics(font).horizontalAdvance(QStringLiteral("000"));
        if (needed > room && room > 0) {
            const int px = qMax(smallestLabelPixels, int(font.pixelSize() * room / needed));
            font.setPixelSize(px);
        }
    }
    while (m_labelItems.size() < wanted) {
        auto *item = new QGraphicsSimpleTextItem(m_chart);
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
        const double c = barCentre(g, l.bar);
        const double top = qBound<double>(axisMin, l.value, axisMax);
        const QPointF anchor = m_chart->mapToPosition(QPointF(c, top), m_series);
        const QRectF box = item->boundingRect();
        item->setPos(anchor.x() - box.width() / 2, anchor.y() - labelGap - labelPadding - box.height());
    }
    if (m_touchGroup >= 0)
        showTouchLabel(m_touchGroup, m_touchBar);
}

void Adjustment::showTouchLabel(int group, int bar)
{
    m_touchGroup = group;
    m_touchBar = bar;
    if (group < 0 || group >= m_groupCount) {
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
    const QBarSet *set = bar == 0 ? m_measured : m_target;
    m_touchItem->setFont(style.font(pageTextScale()));
    m_touchItem->setBrush(style.color);
    m_touchItem->setText(valueText(set->at(group)));
    const QPointF anchor =
        m_chart->mapToPosition(QPointF(barCentre(group, bar), qBound<double>(axisMin, set->at(group), axisMax)), m_series);
    const QRectF box = m_touchItem->boundingRect();
    m_touchItem->setPos(anchor.x() - box.width() / 2, anchor.y() - labelGap - labelPadding - box.height());
    m_touchItem->show();
}

void Adjustment::alignRow()
{
    if (!m_row || !m_view)
        return;
    // The plot area in the row's coordinates: a channel's column lies under its group.
    const QRectF plot = m_chart->plotArea();
    const QPointF left = chartToTab(plot.topLeft());
    const QPointF rowOrigin = m_row->mapTo(this, QPoint(0, 0));
    m_row->setSpan(left.x() - rowOrigin.x(), plot.width());
}

int Adjustment::adjusterCount() const { return m_row->count(); }

QAbstractButton *Adjustment::upButton(int channel) const
{
    AdjustColumn *c = m_row->column(channel);
    return c ? c->up() : nullptr;
}

QAbstractButton *Adjustment::downButton(int channel) const
{
    AdjustColumn *c = m_row->column(channel);
    return c ? c->down() : nullptr;
}

QLabel *Adjustment::adjustLabel(int channel) const
{
    AdjustColumn *c = m_row->column(channel);
    return c ? c->value() : nullptr;
}

QRect Adjustment::adjusterGeometry(int channel) const
{
    AdjustColumn *c = m_row->column(channel);
    if (!c)
        return {};
    return QRect(c->mapTo(this, QPoint(0, 0)), c->size());
}

} // namespace kestova
