/*
 * Shows the section cards side by side in a horizontally scrolled row and keeps their widths right
 * as the window, the cards' content or the list of sections changes. The tab decides how wide the
 * row is, from the window's width and the sum of the cards' least widths, and the row divides that
 * width among the cards by weight. A change in a card's content reaches the row as a layout
 * request; the row places its cards again and signals the tab, which may then resize it. The tab
 * remembers the window size the cards were last given, so kept cards are told a size only when it
 * has changed.
 */
#include "screens/configuration/ConfigTab.h"

#include "screens/configuration/ConfigEditor.h"
#include "screens/configuration/SectionView.h"
#include "gui/Platform.h"
#include "gui/Theme.h"
#include "gui/Watcher.h"
#include "gui/WindowMetrics.h"
#include "models/Section.h"

#include <QEvent>
#include <QHash>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

namespace kestova {

// SectionRow ------------------------------------------------------------------------------

SectionRow::SectionRow(QWidget *parent) : QWidget(parent) {}

// Views absent from the new list are deleted on the spot, so a pointer to one must not be used
// afterwards. Views in both lists stay as they are.
void SectionRow::setSections(const QList<SectionView *> &sections)
{
    for (SectionView *old : std::as_const(m_sections))
        if (!sections.contains(old))
            delete old;
    m_sections = sections;
    for (SectionView *view : std::as_const(m_sections)) {
        // Changing its parent hides a widget, and a child added to a visible parent starts hidden,
        // so show() has to follow.
        view->setParent(this);
        view->show();
    }
    updateGeometry();
    // Called directly because the row may keep its size when its cards change, and then no resize
    // event would place them.
    place();
}

// For a total of 100, weights 1, 1, 2 and least widths 40, 10, 10, the first pass gives 25, 25,
// 50. The first card falls short and is held at 40, and the second pass shares the other 60 as 20
// and 40. Each further pass holds at least one more card, so the loop ends. When the least widths
// add up to more than the total, so does the result.
QList<int> SectionRow::shareWidths(int total, const QList<int> &weights, const QList<int> &leastWidths)
{
    const qsizetype n = weights.size();
    QList<int> widths(n, 0);
    QList<bool> atLeast(n, false);
    // Cards whose share falls short of their content are held at their least width, and the
    // others share what is left by weight, until every share fits.
    for (;;) {
        int left = total;
        int weightLeft = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (atLeast[i])
                left -= leastWidths.value(i);
            else
                weightLeft += std::max(0, weights[i]);
        }
        bool changed = false;
        int given = 0;
        // Division rounds down: 100 over three equal weights gives 33 each, and the last card not
        // held takes the missing pixel.
        qsizetype last = -1;
        for (qsizetype i = 0; i < n; ++i) {
            if (atLeast[i]) {
                widths[i] = leastWidths.value(i);
                continue;
            }
            // The product is taken in 64 bits so that it cannot overflow an int. Held cards can
            // use up more than the total; the others then get 0 here and are held in turn if they
            // need more.
            widths[i] = weightLeft > 0 ? int(qint64(std::max(0, left)) * std::max(0, weights[i]) / weightLeft) : 0;
            given += widths[i];
            last = i;
        }
        // The rounding remainder goes to the last shared card.
        if (last >= 0 && left > given)
            widths[last] += left - given;
        for (qsizetype i = 0; i < n; ++i) {
            if (!atLeast[i] && widths[i] < leastWidths.value(i)) {
                atLeast[i] = true;
                changed = true;
            }
        }
        if (!changed)
            return widths;
    }
}

int SectionRow::leastWidth() const
{
    int sum = 0;
    for (const SectionView *view : m_sections)
        sum += view->minimumSizeHint().width();
    return sum;
}

// The height is 0 because the tab sizes the row to its viewport.
QSize SectionRow::minimumSizeHint() const { return {leastWidth(), 0}; }
QSize SectionRow::sizeHint() const { return minimumSizeHint(); }

void SectionRow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    place();
}

// A card's updateGeometry() posts a LayoutRequest to its parent. The row has no QLayout to act on
// it, so the cards are placed here, at the present width first, as the signal need not lead to a
// resize.
bool SectionRow::event(QEvent *e)
{
    if (e->type() == QEvent::LayoutRequest) {
        place();
        emit leastWidthChanged();
    }
    return QWidget::event(e);
}

void SectionRow::place()
{
    QList<int> weights;
    QList<int> least;
    for (const SectionView *view : std::as_const(m_sections)) {
        weights << view->weight();
        least << view->minimumSizeHint().width();
    }
    const QList<int> widths = shareWidths(width(), weights, least);
    int x = 0;
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        m_sections[i]->setGeometry(x, 0, widths[i], height());
        x += widths[i];
    }
}

// ConfigTab -------------------------------------------------------------------------------

ConfigTab::ConfigTab(const CoreSession &core, QWidget *parent) : ConfigTab(std::make_shared<ConfigEditor>(core), parent) {}

ConfigTab::ConfigTab(std::shared_ptr<ConfigEditor> editor, QWidget *parent) : QWidget(parent), m_editor(std::move(editor))
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme::color(theme::ColorRole::Background));
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(marginSide, 0, marginSide, marginBottom);
    layout->setSpacing(0);

    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(false);
    // An always-shown bar keeps the viewport, and so the cards, at one height whether or not there
    // is something to scroll.
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setAutoFillBackground(false);
    m_scroller->viewport()->setAutoFillBackground(false);
    const QColor accent = theme::color(theme::ColorRole::Accent);
    m_scroller->horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal { height: %1px; background: transparent; margin: 0; border: none; }"
                       "QScrollBar::handle:horizontal { background: %2; border-radius: %3px; min-width: 32px; }"
                       "QScrollBar[scrollable=\"false\"]::handle:horizontal { background: transparent; }"
                       "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; border: none; }"
                       "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: transparent; }")
            .arg(scrollbarThickness)
            .arg(accent.name())
            .arg(scrollbarThickness / 2));
    // Like the toolkit's always-shown bars, a bar with nothing to scroll draws no thumb.
    QScrollBar *bar = m_scroller->horizontalScrollBar();
    // Style sheet selectors on a property are not evaluated again when it changes, hence the
    // unpolish and polish. An unset property also reads as false, so isValid() lets the first call
    // through.
    const auto markScrollable = [bar](int min, int max) {
        const bool scrollable = max > min;
        if (bar->property("scrollable").toBool() == scrollable && bar->property("scrollable").isValid())
            return;
        bar->setProperty("scrollable", scrollable);
        bar->style()->unpolish(bar);
        bar->style()->polish(bar);
        bar->update();
    };
    connect(bar, &QScrollBar::rangeChanged, this, markScrollable);
    // rangeChanged reports only later changes, so the present range is marked by hand.
    markScrollable(bar->minimum(), bar->maximum());
    m_row = new SectionRow;
    m_scroller->setWidget(m_row);
    layout->addWidget(m_scroller);
    connect(m_row, &SectionRow::leastWidthChanged, this, &ConfigTab::placeRow);

    rebuild();
    watch(this, [this] { rebuild(); }, m_editor->sections());
    WindowMetrics::follow(this, [this](QSize) { followWindow(); });
}

QList<SectionView *> ConfigTab::sectionViews() const { return m_row->sections(); }

int ConfigTab::rowWidthFor(int windowWidth)
{
    if (isDesktopPlatform)
        return windowWidth - rowInset;
    // Multiplying first matters in integers, as 4 / 3 alone would be 1. A width of 900 gives 1200.
    return windowWidth * 4 / 3;
}

QSize ConfigTab::windowSize() const { return window()->size(); }

void ConfigTab::rebuild()
{
    // The cards of sections that are still there are kept: while a unit is read its sections
    // come one by one, and each would otherwise build every card before it again.
    QHash<const Section *, SectionView *> kept;
    // Cards are matched by the section object's address, not its id, so a section replaced by a
    // new object gets a new card.
    for (SectionView *view : m_row->sections())
        kept.insert(view->section().get(), view);
    QList<SectionView *> views;
    const QSize windowSize = this->windowSize();
    for (const auto &section : m_editor->sections()) {
        SectionView *view = kept.take(section.get());
        if (!view || windowSize != m_appliedWindowSize) {
            if (!view)
                view = new SectionView(section, m_editor, m_row);
            view->setWindowSize(windowSize);
        }
        views << view;
    }
    m_row->setSections(views);
    // Stored only after the loop, which compares against the size the kept cards already have.
    m_appliedWindowSize = windowSize;
    placeRow();
}

void ConfigTab::placeRow()
{
    // On the desktop the row fills the window; a configuration whose cards need more room
    // than that grows the row, and the scroller brings the rest into view.
    const int width = std::max(rowWidthFor(windowSize().width()), m_row->leastWidth());
    const int height = m_scroller->viewport()->height();
    if (m_row->size() != QSize(width, height))
        m_row->resize(width, height);
}

// The cards get the new size before the row is placed, since their least widths may depend on it.
// The row is placed even if the window size is unchanged, as the viewport's height may differ.
void ConfigTab::followWindow()
{
    const QSize windowSize = this->windowSize();
    if (windowSize != m_appliedWindowSize) {
        m_appliedWindowSize = windowSize;
        for (SectionView *view : m_row->sections())
            view->setWindowSize(windowSize);
    }
    placeRow();
}

void ConfigTab::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    followWindow();
}

} // namespace kestova
