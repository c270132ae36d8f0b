#include "screens/adjustment/Adjustment.h"

#include "gui/Retranslate.h"
#include "Services/functions.h"
#include "screens/adjustment/AdjustColumn.h"
#include "screens/adjustment/AdjustModel.h"
#include "screens/adjustment/AdjustRow.h"
#include "screens/adjustment/AdjustmentStyle.h"
#include "screens/adjustment/InstallationCheckDialog.h"
#include "screens/adjustment/InstallationCheckModel.h"
#include "screens/adjustment/LevelTrimDialog.h"
#include "screens/adjustment/LevelTrimModel.h"
#include "screens/adjustment/LevelChartView.h"
#include "gui/TaskRunner.h"
#include "gui/Theme.h"
#include "gui/Watcher.h"
#include "models/Channel.h"
#include "widgets/Buttons.h"
#include "widgets/Card.h"
#include "widgets/Snackbar.h"
#include "core/Figures.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QSet>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtMath>
#include <algorithm>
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
constexpr int labelGap = 2;     // between a bar and its label
constexpr int labelPadding = 2; // inside the label
constexpr int titleGap = 10;     // between the plot and the bottom titles
constexpr int titleSpacing = 6;  // least room between two titles side by side
const QColor warnColor(0xE6, 0x8A, 0x00); // amber, as the check dialog marks "warn"
constexpr int levelTitleGap = 20; // between the level titles and the plot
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

using adjustment::pageTextScale;
using adjustment::smallestLabelPixels;
using adjustment::touchPlatform;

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
    return figures::megahertz(x);
}

} // namespace

Adjustment::Adjustment(QWidget *parent)
    : QWidget(parent), m_trimModel(std::make_shared<LevelTrimModel>(SiteSession::registered())),
      m_checkModel(std::make_shared<InstallationCheckModel>(SiteSession::registered()))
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

    m_empty = new QLabel(m_pages);
    setTrText(m_empty, QT_TRANSLATE_NOOP("Screens", "No device connected or no Channels selected"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    theme::applyTextStyle(m_empty, theme::TextRole::DisplayMedium, scale);
    m_pages->addWidget(m_empty);

    auto *chartPage = new QWidget(m_pages);
    auto *chartColumn = new QVBoxLayout(chartPage);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->setSpacing(0);
    auto *unit = new QLabel(QStringLiteral("dBµV"), chartPage);
    theme::applyTextStyle(unit, theme::TextRole::TitleMedium, scale);
    unit->setFixedHeight(unitStripHeight);
    unit->setContentsMargins(4, 8, 0, 0);
    unit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The site operations share the unit's strip, so the chart keeps its height.
    auto *strip = new QHBoxLayout;
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(4);
    strip->addWidget(unit, 0, Qt::AlignTop);
    // Which bar is which, and which of the two the figures over the bars give.
    m_legend = new QLabel(chartPage);
    m_legend->setObjectName(QStringLiteral("chartLegend"));
    m_legend->setTextFormat(Qt::RichText);
    theme::applyTextStyle(m_legend, theme::TextRole::LabelLarge, scale);
    m_legend->setFixedHeight(unitStripHeight);
    strip->addSpacing(12);
    strip->addWidget(m_legend, 0, Qt::AlignVCenter);
    strip->addStretch(1);
    // A unit pulled while nothing ran: the bars are what it last measured.
    m_offline = new QLabel(chartPage);
    m_offline->setObjectName(QStringLiteral("offlineNote"));
    theme::applyTextStyle(m_offline, theme::TextRole::TitleMedium, scale);
    QPalette offlinePalette = m_offline->palette();
    offlinePalette.setColor(QPalette::WindowText, Snackbar::errorColor);
    m_offline->setPalette(offlinePalette);
    m_offline->setFixedHeight(unitStripHeight);
    //: Over the level chart once the unit was unplugged: the bars are old measurements.
    setTrText(m_offline, QT_TRANSLATE_NOOP("Screens", "Offline: levels as last measured"));
    m_offline->hide();
    strip->addWidget(m_offline, 0, Qt::AlignVCenter);
    const QColor accent = theme::color(theme::ColorRole::Accent);
    m_levelButton = new TextButton(tr("Level channels"), theme::TextRole::TitleMedium, plainTextButtonStyle(), scale, chartPage);
    m_checkButton = new TextButton(tr("Check installation"), theme::TextRole::TitleMedium, plainTextButtonStyle(), scale, chartPage);
    for (TextButton *b : {m_levelButton, m_checkButton}) {
        b->setTextColor(accent);
        b->setFixedHeight(unitStripHeight);
        strip->addWidget(b, 0, Qt::AlignVCenter);
    }
    connect(m_levelButton, &QAbstractButton::clicked, this, &Adjustment::levelChannels);
    connect(m_checkButton, &QAbstractButton::clicked, this, &Adjustment::checkInstallation);
    chartColumn->addLayout(strip);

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
    // Its titles are the tab's own as well: an axis drops every other one where its rich-text
    // labels do not fit the height, and every 10 must show.
    m_levelAxis->setLabelsVisible(false);
    m_levelAxis->setLineVisible(false);
    m_levelAxis->setGridLineVisible(true);
    m_levelAxis->setGridLinePen(QPen(QColor(0x41, 0x46, 0x50, 0x38), 1));
    m_levelAxis->setMinorGridLineVisible(false);
    m_levelAxis->setMinorTickCount(0);

    // Groups sit at 0, 1, 2, ...; the axis shows nothing itself: the bottom titles are the
    // tab's own, cheap to change where an axis would lay out rich text for each of them.
    m_groupAxis = new QValueAxis(m_chart);
    m_groupAxis->setLabelsVisible(false);
    m_groupAxis->setGridLineVisible(false);
    m_groupAxis->setMinorGridLineVisible(false);
    m_groupAxis->setLineVisible(false);
    m_groupAxis->setRange(-0.5, 0.5);
    m_titleFont = axisStyle.font(scale);
    m_titleColor = axisStyle.color;
    for (int v = axisMin; v <= axisMax; v += gridStep) {
        auto *item = new QGraphicsSimpleTextItem(QString::number(v), m_chart);
        item->setFont(m_titleFont);
        item->setBrush(m_titleColor);
        m_levelTitleItems.append(item);
    }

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

    m_view = new LevelChartView(m_chart);
    m_view->setParent(chartPage);
    connect(m_view, &LevelChartView::touched, this, &Adjustment::touchAt);
    connect(m_view, &LevelChartView::left, this, [this] { showTouchLabel(-1, -1); });
    connect(m_view, &LevelChartView::resized, this, [this] {
        fitBarsToPlot();
        placeLabels();
        alignRow();
    });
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

    m_chartWatcher = watch(this, [this] { rebuildChart(); }, m_model.channelBars(), m_model.channelsPlan());
    m_columnsWatcher = watch(this, [this] { rebuildAdjusters(); }, m_model.channels(), m_model.channelBars());
    m_offlineWatcher = watch(this, [this] { refreshOffline(); }, m_model.unitLost());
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
    m_offlineWatcher->refreshNow();
}

void Adjustment::refreshLegend()
{
    const auto swatch = [](const QBrush &brush) {
        return QStringLiteral("<span style=\"color:%1\">&#9632;</span>").arg(brush.color().name());
    };
    bool targets = false, measured = false;
    for (const GroupLabel &l : m_labels) {
        targets |= l.bar == 1;
        measured |= l.bar == 0;
    }
    QString figures;
    if (targets && !measured)
        //: Chart legend: the numbers over the bars are the target levels.
        figures = tr("figures: target");
    else if (measured && !targets)
        //: Chart legend: the numbers over the bars are the measured levels.
        figures = tr("figures: measured");
    //: Chart legend: the bar of the level the unit measured.
    QString text = swatch(m_measured->brush()) + QStringLiteral("&nbsp;") + tr("measured").toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp; ")
                   //: Chart legend: the bar of the level the channel should have.
                   + swatch(m_target->brush()) + QStringLiteral("&nbsp;") + tr("target").toHtmlEscaped();
    if (!figures.isEmpty())
        text += QStringLiteral("&nbsp;&nbsp;·&nbsp;&nbsp;") + figures.toHtmlEscaped();
    m_legend->setText(text);
}

QString Adjustment::legendText() const { return m_legend->text(); }

void Adjustment::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange && m_legend) {
        refreshLegend();
        m_levelButton->setText(tr("Level channels"));
        m_checkButton->setText(tr("Check installation"));
    }
    QWidget::changeEvent(e);
}

void Adjustment::refreshOffline()
{
    const bool lost = m_model.unitLost().value();
    m_offline->setVisible(lost);
    m_view->setEnabled(!lost);
    m_levelButton->setEnabled(!lost);
    m_checkButton->setEnabled(!lost);
}

bool Adjustment::showsOffline() const { return !m_offline->isHidden(); }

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
    const auto groups = m_model.channelBars().value();
    const auto plan = m_model.channelsPlan().value();
    const int count = int(groups.size());

    if (count == 0) {
        m_groupCount = 0;
        m_marked.clear();
        m_warned.clear();
        m_labels.clear();
        m_titles.clear();
        showTouchLabel(-1, -1);
        m_pages->setCurrentWidget(m_empty);
        updateCardWidth();
        return;
    }

    m_titles.clear();
    m_labels.clear();
    m_titles.reserve(count);
    for (const auto &g : groups) {
        m_titles.append(groupTitle(g->x, plan));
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
    refreshLegend();

    ensureCapacity(count);
    // Bars beyond the groups lie outside the axis range; they drop to 0 all the same.
    const int capacity = m_measured->count();
    for (int i = 0; i < capacity; ++i) {
        const qreal measured = i < count ? groups[i]->measured : 0.0;
        const qreal target = i < count ? groups[i]->target : 0.0;
        if (m_measured->at(i) != measured)
            m_measured->replace(i, measured);
        if (m_target->at(i) != target)
            m_target->replace(i, target);
    }
    if (count != m_groupCount) {
        m_groupAxis->setRange(-0.5, count - 0.5);
        // The bands reach across every group.
        for (int i = 0; i < m_bands.size(); ++i) {
            const Band &b = bandTable[i];
            m_bands[i]->upperSeries()->replace({QPointF(-0.5, b.high), QPointF(count - 0.5, b.high)});
            m_bands[i]->lowerSeries()->replace({QPointF(-0.5, b.low), QPointF(count - 0.5, b.low)});
        }
    }
    m_groupCount = count;
    applyMarks();

    m_pages->setCurrentWidget(m_pages->widget(1));
    updateCardWidth();
    showTouchLabel(-1, -1);
    fitBarsToPlot();
    placeLabels();
    alignRow();
}

void Adjustment::applyMarks()
{
    // Channels that failed the last installation check: their title and measured bar in red;
    // those graded "warn": their title in amber.
    const QSet<int> failing = InstallationCheckModel::failingFrequencies();
    const QSet<int> warned = InstallationCheckModel::warningFrequencies();
    const auto groups = m_model.channelBars().value();
    m_marked.clear();
    m_warned.clear();
    m_measured->deselectAllBars();
    m_measured->setSelectedColor(Snackbar::errorColor);
    for (int g = 0; g < groups.size() && g < m_measured->count(); ++g) {
        if (failing.contains(groups[g]->x)) {
            m_marked.insert(g);
            m_measured->selectBar(g);
        } else if (warned.contains(groups[g]->x)) {
            m_warned.insert(g);
        }
    }
}

void Adjustment::refreshMarks()
{
    applyMarks();
    placeLabels();
}

void Adjustment::levelChannels()
{
    // Its writes change what viewers see: asked first.
    runTask(this, m_trimModel->confirm(), [this, model = m_trimModel](bool yes) {
        if (!yes)
            return;
        LevelTrimDialog::start(model, this, [tab = QPointer<Adjustment>(this)] {
            // The levels changed: the last check's marks no longer hold.
            InstallationCheckModel::forget();
            if (tab)
                tab->refreshMarks();
        });
    });
}

void Adjustment::checkInstallation()
{
    auto *dialog = new InstallationCheckDialog(m_checkModel, this);
    connect(dialog, &InstallationCheckDialog::checked, this, &Adjustment::refreshMarks);
    dialog->open();
}

QList<int> Adjustment::warnedGroups() const
{
    QList<int> out(m_warned.begin(), m_warned.end());
    std::sort(out.begin(), out.end());
    return out;
}

QList<int> Adjustment::markedGroups() const
{
    QList<int> out(m_marked.begin(), m_marked.end());
    std::sort(out.begin(), out.end());
    return out;
}

void Adjustment::ensureCapacity(int count)
{
    const int capacity = int(m_measured->count());
    if (count <= capacity)
        return;
    const int grown = (count + capacityStep - 1) / capacityStep * capacityStep;
    // New sets filled while detached: the chart takes each bar once, not once per set.
    QList<qreal> measured(grown, 0.0);
    QList<qreal> target(grown, 0.0);
    for (int i = 0; i < capacity; ++i) {
        measured[i] = m_measured->at(i);
        target[i] = m_target->at(i);
    }
    const QBrush measuredBrush = m_measured->brush();
    const QBrush targetBrush = m_target->brush();
    m_series->clear();
    m_measured = new QBarSet(QStringLiteral("measured"));
    m_gap = new QBarSet(QStringLiteral("gap"));
    m_target = new QBarSet(QStringLiteral("target"));
    m_measured->append(measured);
    m_gap->append(QList<qreal>(grown, 0.0));
    m_target->append(target);
    m_measured->setPen(Qt::NoPen);
    m_target->setPen(Qt::NoPen);
    m_gap->setPen(Qt::NoPen);
    m_gap->setBrush(Qt::NoBrush);
    m_measured->setBrush(measuredBrush);
    m_target->setBrush(targetBrush);
    m_series->append({m_measured, m_gap, m_target});
}

void Adjustment::rebuildAdjusters()
{
    const auto channels = m_model.columns();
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
    if (upright != m_uprightTitles || m_chart->margins() != room) {
        m_uprightTitles = upright;
        m_chart->setMargins(room);
    }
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

QStringList Adjustment::levelTitles() const
{
    QStringList out;
    for (const QGraphicsSimpleTextItem *item : m_levelTitleItems)
        out.append(item->text());
    return out;
}

QString Adjustment::touchLabel() const { return m_touchItem->isVisible() ? m_touchItem->text() : QString(); }

QMargins Adjustment::chartMargins(int titleHeight) const
{
    // Left: the level titles and their gap; top: a value label over a bar at the top of the
    // scale; bottom: the group titles.
    const QFontMetrics fm(m_titleFont);
    const QFontMetrics labels(theme::textStyle(theme::TextRole::TitleMedium).font(pageTextScale()));
    qreal widest = 0;
    for (const QGraphicsSimpleTextItem *item : m_levelTitleItems)
        widest = qMax(widest, item->boundingRect().width());
    const int left = qCeil(widest) + 1 + levelTitleGap;
    const int top = labels.height() + labelGap + labelPadding;
    return QMargins(left, top, 0, titleGap + titleHeight + 2);
}

qreal Adjustment::labelLeft(const QRectF &area, qreal centre, qreal width)
{
    // Centred over its bar, but never past the chart's edges. A label wider than the chart
    // (a chart not laid out yet is empty) starts at its left edge, so that it reads from
    // the beginning; bounding it both ways would ask for a left edge right of the right one.
    if (width >= area.width())
        return area.left();
    return qBound(area.left(), centre - width / 2, area.right() - width);
}

void Adjustment::placeTitles()
{
    const QRectF plot = m_chart->plotArea();
    for (int i = 0; i < m_levelTitleItems.size(); ++i) {
        QGraphicsSimpleTextItem *item = m_levelTitleItems[i];
        const QRectF box = item->boundingRect();
        const qreal y = m_chart->mapToPosition(QPointF(0, axisMin + i * gridStep), m_series).y();
        item->setPos(plot.left() - levelTitleGap - box.width(), y - box.height() / 2);
    }
    while (m_titleItems.size() > m_titles.size())
        delete m_titleItems.takeLast();
    while (m_titleItems.size() < m_titles.size()) {
        auto *item = new QGraphicsSimpleTextItem(m_chart);
        item->setFont(m_titleFont);
        item->setBrush(m_titleColor);
        m_titleItems.append(item);
    }
    const qreal top = m_chart->plotArea().bottom() + titleGap;
    for (int g = 0; g < m_titles.size(); ++g) {
        QGraphicsSimpleTextItem *item = m_titleItems[g];
        if (item->text() != m_titles[g])
            item->setText(m_titles[g]);
        item->setBrush(m_marked.contains(g) ? Snackbar::errorColor : m_warned.contains(g) ? warnColor : m_titleColor);
        const QRectF box = item->boundingRect();
        const qreal x = m_chart->mapToPosition(QPointF(g, axisMin), m_series).x();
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

void Adjustment::placeLabels()
{
    placeTitles();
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
        item->setPos(labelLeft(m_chart->rect(), anchor.x(), box.width()), anchor.y() - labelGap - labelPadding - box.height());
    }
    if (m_touchGroup >= 0)
        showTouchLabel(m_touchGroup, m_touchBar);
}

void Adjustment::touchAt(QPointF inViewport)
{
    const QPointF at = inViewport + QPointF(m_view->viewport()->mapTo(this, QPoint(0, 0)));
    for (int g = 0; g < m_groupCount; ++g) {
        for (int bar = 0; bar < 2; ++bar) {
            const QRectF r = barRect(g, bar).adjusted(-touchSlop, -touchSlop, touchSlop, touchSlop);
            if (r.contains(at)) {
                showTouchLabel(g, bar);
                return;
            }
        }
    }
    showTouchLabel(-1, -1);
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
    m_touchItem->setPos(labelLeft(m_chart->rect(), anchor.x(), box.width()), anchor.y() - labelGap - labelPadding - box.height());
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
