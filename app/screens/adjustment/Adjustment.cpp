/*
 * Builds a tab that shows channel levels as a bar chart above a row of trim columns, and keeps
 * both in step with the AdjustModel. The constructor makes the widgets, then watchModel ties the
 * model's values to rebuildChart, rebuildAdjusters and refreshOffline. LevelChartView holds the
 * bars and ChartLabels the texts around them; both number the groups from 0, and that index links
 * bars, titles and marks. Changes of size or plot area lead to layOutChart, which places the
 * labels and then lines the row up with the plot. Levelling and checking end in refreshMarks,
 * which recolours without a rebuild.
 */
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
#include "gui/TaskRunner.h"
#include "gui/Theme.h"
#include "gui/Watcher.h"
#include "widgets/Buttons.h"
#include "widgets/Card.h"
#include "widgets/Snackbar.h"

#include <QBarSet>
#include <QChart>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestova {
namespace {

// Sizes as the tab gives them.
constexpr int outerMargin = 5;
constexpr int cardRadius = 4;
constexpr int cardSideMargin = 16;
constexpr int cardBottomMargin = 4;
constexpr int unitStripHeight = 32;
constexpr int chartSideSpace = 4;

using adjustment::pageTextScale;
using adjustment::touchPlatform;

} // namespace

// The order matters: buildPages makes the stack and the page that the later steps fill, and
// watchModel comes last because its first rebuilds use m_view, m_labels, m_row and the legend
// without null checks.
Adjustment::Adjustment(std::shared_ptr<AdjustModel> model, QWidget *parent)
    : QWidget(parent), m_model(std::move(model)), m_trimModel(std::make_shared<LevelTrimModel>(SiteSession::registered())),
      m_checkModel(std::make_shared<InstallationCheckModel>(SiteSession::registered()))
{
    paintBackground();
    QWidget *chartPage = buildPages();
    auto *chartColumn = new QVBoxLayout(chartPage);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->setSpacing(0);
    chartColumn->addLayout(buildStrip(chartPage));
    buildChart(chartPage);
    auto *chartRow = new QHBoxLayout;
    chartRow->setContentsMargins(chartSideSpace, 0, chartSideSpace, 0);
    chartRow->addWidget(m_view);
    // The stretch of 1 gives the chart all spare height; the strip and the row keep their own.
    chartColumn->addLayout(chartRow, 1);
    m_row = new AdjustRow(chartPage);
    chartColumn->addWidget(m_row);
    m_pages->addWidget(chartPage);
    watchModel();
}

Adjustment::~Adjustment() = default;

void Adjustment::paintBackground()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme::color(theme::ColorRole::Background));
    setPalette(pal);
}

// The card that scrolls sideways where many groups ask for it, holding the empty text and
// the chart's page (returned, still empty) as two pages.
QWidget *Adjustment::buildPages()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(outerMargin, 0, outerMargin, outerMargin);
    outer->setSpacing(0);

    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    // The card follows the viewport's width but never goes below its minimum width, which is how
    // updateCardWidth makes the chart scroll.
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
    // The card was made without a parent; the scroll area takes ownership of it here.
    m_scroller->setWidget(card);

    m_pages = new QStackedWidget(card);
    cardLayout->addWidget(m_pages);

    m_empty = new QLabel(m_pages);
    setTrText(m_empty, QT_TRANSLATE_NOOP("Screens", "No device connected or no Channels selected"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    theme::applyTextStyle(m_empty, theme::TextRole::DisplayMedium, pageTextScale());
    // The first page added becomes the current one, so the empty text shows until rebuildChart
    // finds groups.
    m_pages->addWidget(m_empty);

    m_chartPage = new QWidget(m_pages);
    return m_chartPage;
}

// The strip over the chart: the level unit, the legend, the offline note and the site
// operations; they share it, so the chart keeps its height.
QHBoxLayout *Adjustment::buildStrip(QWidget *chartPage)
{
    const qreal scale = pageTextScale();
    auto *unit = new QLabel(QStringLiteral("dBµV"), chartPage);
    theme::applyTextStyle(unit, theme::TextRole::TitleMedium, scale);
    unit->setFixedHeight(unitStripHeight);
    unit->setContentsMargins(4, 8, 0, 0);
    unit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    return strip;
}

// The chart and its labels; a touch shows a bar's value, a new size lays everything out again.
void Adjustment::buildChart(QWidget *chartPage)
{
    // The labels hold a reference to the view and add their items to its chart, so the view has to
    // exist first.
    m_view = new LevelChartView(chartPage);
    m_labels = std::make_unique<ChartLabels>(*m_view);
    connect(m_view, &LevelChartView::touched, this, [this](QPointF at) { m_labels->touchAt(at); });
    connect(m_view, &LevelChartView::left, this, [this] { m_labels->showTouch(-1, -1); });
    connect(m_view, &LevelChartView::resized, this, &Adjustment::layOutChart);
    // Laying out can change the chart's margins and so the plot area, which leads back here.
    // makeRoom sets the margins only when they differ, so a pass that finds them right does not
    // set them again.
    connect(m_view->chart(), &QChart::plotAreaChanged, this, &Adjustment::layOutChart);
}

// The watchers are kept so that refreshNow can run them at once. The bars feed two of them, since
// both the chart and the trim columns are rebuilt when the groups change.
void Adjustment::watchModel()
{
    m_chartWatcher = watch(this, [this] { rebuildChart(); }, m_model->channelBars(), m_model->channelsPlan());
    m_columnsWatcher = watch(this, [this] { rebuildAdjusters(); }, m_model->channels(), m_model->channelBars());
    m_offlineWatcher = watch(this, [this] { refreshOffline(); }, m_model->unitLost());
    // Shows what the model already holds, without waiting for a first change.
    rebuildChart();
    rebuildAdjusters();
}

bool Adjustment::showsEmptyText() const { return m_pages->currentWidget() == m_empty; }

void Adjustment::refreshNow()
{
    m_chartWatcher->refreshNow();
    m_columnsWatcher->refreshNow();
    m_offlineWatcher->refreshNow();
}

// Names a bar for the figures only when all labelled groups label the same one. Groups with
// tooltipBar 1 and 1 give "figures: target"; 1 and 0, or no labels at all, leave that part out. It
// reads the labels, so it has to follow setGroups. The colours come from the bars' own brushes,
// and the translated words are escaped because the label shows rich text.
void Adjustment::refreshLegend()
{
    const auto swatch = [](const QBrush &brush) {
        return QStringLiteral("<span style=\"color:%1\">&#9632;</span>").arg(brush.color().name());
    };
    const bool measured = m_labels->labelsBar(0);
    const bool targets = m_labels->labelsBar(1);
    QString figures;
    if (targets && !measured)
        //: Chart legend: the numbers over the bars are the target levels.
        figures = tr("figures: target");
    else if (measured && !targets)
        //: Chart legend: the numbers over the bars are the measured levels.
        figures = tr("figures: measured");
    //: Chart legend: the bar of the level the unit measured.
    QString text = swatch(m_view->measuredBars()->brush()) + QStringLiteral("&nbsp;") + tr("measured").toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp; ")
                   //: Chart legend: the bar of the level the channel should have.
                   + swatch(m_view->targetBars()->brush()) + QStringLiteral("&nbsp;") + tr("target").toHtmlEscaped();
    if (!figures.isEmpty())
        text += QStringLiteral("&nbsp;&nbsp;·&nbsp;&nbsp;") + figures.toHtmlEscaped();
    m_legend->setText(text);
}

QString Adjustment::legendText() const { return m_legend->text(); }

void Adjustment::changeEvent(QEvent *e)
{
    // The legend and the two buttons take their texts from tr() once, so they are set again here.
    // m_legend is null until buildStrip has run.
    if (e->type() == QEvent::LanguageChange && m_legend) {
        refreshLegend();
        m_levelButton->setText(tr("Level channels"));
        m_checkButton->setText(tr("Check installation"));
    }
    QWidget::changeEvent(e);
}

void Adjustment::refreshOffline()
{
    const bool lost = m_model->unitLost().value();
    m_offline->setVisible(lost);
    m_view->setEnabled(!lost);
    m_levelButton->setEnabled(!lost);
    m_checkButton->setEnabled(!lost);
}

// isHidden() tells only whether the note itself was hidden; isVisible() would also be false while
// the tab is not on screen.
bool Adjustment::showsOffline() const { return !m_offline->isHidden(); }

void Adjustment::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    updateCardWidth();
}

// Depends on the group count as well as the window, so rebuildChart calls it too. On a touch
// platform a window 900 wide with 15 groups gives a least width of 900 * 4 / 3 = 1200; with 14
// groups it is 0 and the chart fits the viewport.
void Adjustment::updateCardWidth()
{
    // On the desktop the chart always fits; elsewhere many groups make it scroll sideways.
    const int windowWidth = window() ? window()->width() : width();
    int least = 0;
    if (touchPlatform && m_view->groupCount() >= scrollingGroups)
        least = windowWidth * 4 / 3;
    m_card->setMinimumWidth(least);
}

void Adjustment::rebuildChart()
{
    const auto groups = m_model->channelBars().value();
    // The view comes first: the group count and the bar sets that the labels, marks and card width
    // rely on are read from it.
    m_view->showGroups(groups);
    if (groups.isEmpty()) {
        m_labels->clear();
        m_labels->showTouch(-1, -1);
        m_pages->setCurrentWidget(m_empty);
        updateCardWidth();
        return;
    }
    m_labels->setGroups(groups, m_model->channelsPlan().value());
    refreshLegend();
    applyMarks();

    m_pages->setCurrentWidget(m_chartPage);
    updateCardWidth();
    // Drops the touched bar before layOutChart, whose place() would show its label again, perhaps
    // over another channel now that the groups have changed.
    m_labels->showTouch(-1, -1);
    layOutChart();
}

// Turns the frequencies the check reports into group indexes by each group's x, so marks find
// their channel again after a rebuild. A frequency in both sets counts as failing. The labels only
// store the marks here; the titles take their colours at the next place().
void Adjustment::applyMarks()
{
    // Channels that failed the last installation check: their title and measured bar in red;
    // those graded "warn": their title in amber.
    const QSet<int> failing = InstallationCheckModel::failingFrequencies();
    const QSet<int> warned = InstallationCheckModel::warningFrequencies();
    const auto groups = m_model->channelBars().value();
    QSet<int> failingGroups, warnedGroups;
    // Also bounded by the bars present, so that no index goes past the measured set.
    for (int g = 0; g < groups.size() && g < m_view->measuredBars()->count(); ++g) {
        if (failing.contains(groups[g]->x))
            failingGroups.insert(g);
        else if (warned.contains(groups[g]->x))
            warnedGroups.insert(g);
    }
    m_view->markBars(failingGroups);
    m_labels->setMarks(failingGroups, warnedGroups);
}

void Adjustment::refreshMarks()
{
    applyMarks();
    m_labels->place();
}

// The model is captured as a shared pointer, so it stays alive until the dialog has been started.
// The last callback may run after the tab is gone, hence the QPointer; the check's results are not
// held by the tab, so they are forgotten either way.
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
    // open() returns at once, so the outcome arrives through the checked signal connected above.
    dialog->open();
}

// Columns are reused: setCount only adds or removes at the end, and each one is then bound again,
// so column i stands for channels[i] even if the order changed. setCount has to come first,
// because column(i) is null past the end.
void Adjustment::rebuildAdjusters()
{
    const auto channels = m_model->columns();
    m_row->setCount(int(channels.size()));
    for (int i = 0; i < channels.size(); ++i)
        m_row->column(i)->bind(channels[i], m_model);
    alignRow();
}

// Goes from bar width to margins to label positions, since each step relies on the one before.
// Without a positive category width makeRoom is skipped: at 0 every title would count as too wide
// and be turned upright.
void Adjustment::layOutChart()
{
    const qreal categoryPixels = m_view->fitBarWidth();
    if (categoryPixels > 0)
        m_labels->makeRoom(categoryPixels);
    m_labels->place();
    alignRow();
}

QPointF Adjustment::viewportOrigin() const { return QPointF(m_view->viewport()->mapTo(this, QPoint(0, 0))); }

QRectF Adjustment::barRect(int group, int bar) const { return m_view->barRect(group, bar, viewportOrigin()); }

void Adjustment::alignRow()
{
    // The chart's signals are connected before the constructor makes the row, so a layout may
    // arrive while m_row is still null.
    if (!m_row || !m_view)
        return;
    // The plot area in the row's coordinates: a channel's column lies under its group.
    const QRectF plot = m_view->chart()->plotArea();
    const QPointF left = m_view->toViewport(plot.topLeft()) + viewportOrigin();
    const QPointF rowOrigin = m_row->mapTo(this, QPoint(0, 0));
    // Both points are in the tab's coordinates, so their difference is the offset inside the row.
    // A plot starting 60 into a viewport at x 25, with the row at x 21, gives 60 + 25 - 21 = 64.
    m_row->setSpan(left.x() - rowOrigin.x(), plot.width());
}

int Adjustment::adjusterCount() const { return m_row->count(); }

QAbstractButton *Adjustment::upButton(int channel) const
{
    // column() gives null for an index out of range, and the accessors here pass that on as null
    // or an empty rectangle.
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
