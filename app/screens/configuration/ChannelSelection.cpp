/*
 * Lets the user choose an input's channels on a grid and hands the choice to the ConfigEditor. The
 * grid and the surrounding widget share one controller that holds the selection: its changes
 * refresh the counter and the notice, and accepting reads the final set from it. The dialog around
 * it does not update the grid piece by piece but replaces its whole content when a channel list
 * changes or a search brings a proposal. Positions in the plan are the common key between the
 * grid, the search and the editor. On accept, the editor gets the positions before the dialog is
 * told to close.
 */
#include "screens/configuration/ChannelSelection.h"
#include "screens/configuration/ChannelScanDialog.h"
#include "screens/configuration/ChannelScanModel.h"

#include "gui/Platform.h"
#include "gui/TaskRunner.h"
#include "gui/Theme.h"
#include "gui/WindowMetrics.h"
#include "gui/Watcher.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "widgets/Buttons.h"
#include "widgets/ChannelGrid/drag_select_grid_view/drag_select_grid_view.h"
#include "widgets/selectable_item.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kestova {
namespace {

const QColor noticeRed(0xF4, 0x43, 0x36);
constexpr qreal noticeSize = 14.5;

// Plain text format, so that characters that look like markup are shown as they are.
QLabel *textLabel(const QString &text, theme::TextRole role, qreal scale, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    theme::applyTextStyle(label, role, scale);
    return label;
}

} // namespace

// ChannelSelection ------------------------------------------------------------------------

ChannelSelection::ChannelSelection(OnAccept onAccept, IndexSet selectedIndexes, int maxSelectedAmount,
                                   IndexSet unselectableIndexes, const ObservableList<Channel> &items, QWidget *parent)
    : QWidget(parent),
      m_onAccept(std::move(onAccept)),
      m_selectedIndexes(std::move(selectedIndexes)),
      m_unselectableIndexes(std::move(unselectableIndexes)),
      m_maxSelectedAmount(maxSelectedAmount),
      m_controller(std::make_unique<DragSelectGridViewController>(
          Selection(m_selectedIndexes, m_maxSelectedAmount, m_unselectableIndexes)))
{
    // This scale, limited to 1.15 to 1.4, serves the buttons and the legend. The title and the
    // notice use the fixed titleTextScale instead.
    const qreal scale = theme::clampedTextScale(minTextScale, maxTextScale);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Title: the counter, and below it the notice at the maximum. The notice keeps its room
    // while hidden, so the dialog does not jump when it comes and goes.
    m_title = textLabel(QString(), theme::TextRole::HeadlineMedium, titleTextScale, this);
    // The title starts at 38, ten pixels further left than the grid at 48; the notice below uses
    // the same margin so that the two line up.
    m_title->setContentsMargins(contentMargin - 10, 12, contentMargin - 10, 0);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(m_title, 1);
    column->addLayout(titleRow);

    m_notice = new QLabel(tr("No more filters available"), this);
    m_notice->setTextFormat(Qt::PlainText);
    QFont noticeFont = theme::textStyle(theme::TextRole::HeadlineMedium).font(titleTextScale);
    // Pixel sizes are whole numbers: 14.5 * 1.35 = 19.575 is rounded to 20.
    noticeFont.setPixelSize(int(std::lround(noticeSize * titleTextScale)));
    m_notice->setFont(noticeFont);
    QPalette pal = m_notice->palette();
    pal.setColor(QPalette::WindowText, noticeRed);
    m_notice->setPalette(pal);
    m_notice->setContentsMargins(contentMargin - 10, 0, contentMargin - 10, 0);
    // Line height 0.7 of the size; the glyphs still need their full height.
    m_notice->setFixedHeight(int(std::ceil(QFontMetricsF(noticeFont).height() * 0.85)));
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // sizePolicy() returns a copy, so the changed policy has to be set back on the label to take
    // effect.
    QSizePolicy keep = m_notice->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_notice->setSizePolicy(keep);
    column->addWidget(m_notice);
    column->addSpacing(gridTop);

    // The grid of plan channels.
    const QColor accent = theme::color(theme::ColorRole::Accent);
    const QColor disabled = theme::color(theme::ColorRole::Disabled);
    // The grid works on the plan as it is now. The tile builder below captures this list by value,
    // so a tile's index keeps its meaning even if the editor's plan changes before the dialog
    // rebuilds the content.
    Input::ChannelList plan = items.value();
    const IndexSet unselectable = m_unselectableIndexes;
    m_grid = new DragSelectGridView(
        m_controller.get(), GridDelegate{columns, 1.0, 0, 0}, int(plan.size()),
        [plan, unselectable, accent, disabled](int index, bool selected) -> QWidget * {
            // The tile's index is its plan position, the same numbering as in the unselectable
            // set. The last argument is true for a tile the user may toggle.
            auto *item = new SelectableItem(plan.at(index)->label, accent, disabled, selected,
                                            unselectable.count(index) == 0);
            if (ChannelScanModel::mobileBandOf(*plan.at(index)))
                item->setMark(mobileBandMark);
            return item;
        },
        this);
    // A plan with more rows than fit scrolls: a thin accent bar, like the tab's scrollers.
    m_grid->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: 6px; background: transparent; margin: 0 0 0 2px; border: none; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 2px; min-height: 24px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(accent.name()));
    auto *gridRow = new QHBoxLayout;
    gridRow->setContentsMargins(contentMargin, 0, contentMargin, 0);
    gridRow->addWidget(m_grid);
    column->addLayout(gridRow);
    column->addSpacing(6);

    // Actions.
    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(actionsLeft, 0, actionsRight, actionsBottom);
    actions->setSpacing(0);
    m_clearAll = new TextButton(tr("Clear all"), theme::TextRole::HeadlineMedium, buttonStyle(), scale, this);
    m_cancel = new TextButton(tr("Cancel"), theme::TextRole::HeadlineMedium, buttonStyle(), scale, this);
    m_accept = new TextButton(tr("Accept"), theme::TextRole::HeadlineMedium, buttonStyle(), scale, this);
    actions->addWidget(m_clearAll);
    m_find = new TextButton(tr("Find channels"), theme::TextRole::HeadlineMedium, buttonStyle(), scale, this);
    actions->addWidget(m_find);
    actions->addStretch(1);
    // Channels in a band given over to mobile service carry the corner mark; the legend sits
    // at the title's right.
    const bool anyMobile = std::any_of(plan.begin(), plan.end(), [](const auto &c) { return bool(ChannelScanModel::mobileBandOf(*c)); });
    m_mobileLegend = new QLabel(tr("▲ in a mobile band"), this);
    theme::applyTextStyle(m_mobileLegend, theme::TextRole::TitleSmall, scale);
    QPalette legendPal = m_mobileLegend->palette();
    legendPal.setColor(QPalette::WindowText, mobileBandMark);
    m_mobileLegend->setPalette(legendPal);
    m_mobileLegend->setContentsMargins(0, 12, contentMargin - 10, 0);
    m_mobileLegend->setVisible(anyMobile);
    titleRow->addWidget(m_mobileLegend, 0, Qt::AlignVCenter);
    actions->addWidget(m_cancel);
    actions->addSpacing(actionsGap);
    actions->addWidget(m_accept);
    column->addLayout(actions);

    connect(m_clearAll, &QAbstractButton::clicked, this, &ChannelSelection::clearAll);
    // Passed on as a signal: the search needs the input and the editor, which only the dialog has.
    connect(m_find, &QAbstractButton::clicked, this, &ChannelSelection::findRequested);
    connect(m_cancel, &QAbstractButton::clicked, this, &ChannelSelection::cancel);
    connect(m_accept, &QAbstractButton::clicked, this, &ChannelSelection::accept);
    connect(m_controller.get(), &DragSelectGridViewController::valueChanged, this, &ChannelSelection::scheduleRebuild);

    // Gives the grid a size from the start; the dialog replaces it with that of the real window
    // right after construction.
    setWindowSize(WindowMetrics::initialSize);
    // The connection above reports only later changes, so the counter and the notice are filled
    // once by hand for the initial selection.
    scheduleRebuild();
}

// Members are destroyed before QWidget's destructor deletes the children, so left to itself the
// grid would outlive m_controller. Deleting a child widget also takes it out of its parent, so it
// is not deleted twice.
ChannelSelection::~ChannelSelection()
{
    // The grid listens to the controller: it goes first.
    delete m_grid;
    m_grid = nullptr;
}

// On a desktop, a window of 800 x 350 gives 480 x 280, while 1280 x 720 reaches both limits and
// gives 600 x 300. A negative size gives 0.
QSize ChannelSelection::gridAreaSize(const QSize &windowSize)
{
    const qreal widthShare = isDesktopPlatform ? 0.6 : 0.75;
    const int w = std::min(600, int(windowSize.width() * widthShare));
    const int h = std::min(300, int(windowSize.height() * 0.8));
    return {std::max(w, 0), std::max(h, 0)};
}

void ChannelSelection::setWindowSize(const QSize &windowSize) { m_grid->setFixedSize(gridAreaSize(windowSize)); }

// Asks for the label's own hidden flag rather than isVisible(), which is false as long as the
// dialog itself is not shown.
bool ChannelSelection::isNoticeShown() const { return !m_notice->isHidden(); }

// Takes effect at once; nothing is deferred. The comparison is >=, so the notice also shows for a
// selection that starts above the maximum, and for a maximum of 0 from the beginning.
void ChannelSelection::scheduleRebuild()
{
    const Selection &value = m_controller->value();
    //: The number of channels chosen in the dialog follows.
    m_title->setText(tr("Selected channels: ") + QString::number(value.amount()));
    m_notice->setVisible(value.amount() >= value.maxSelectedAmount());
}

void ChannelSelection::handleBackRequest() { m_grid->handleWillPop(); }

void ChannelSelection::clearAll()
{
    // The other inputs' channels stay; only this input's go.
    IndexSet keep;
    // What stays is the overlap of the unselectable positions with the selection the widget was
    // built with, not with the current one: built with {1, 2, 5} and unselectable {2, 7}, position
    // 2 is kept. std::set_intersection needs both ranges sorted, which the sets provide.
    std::set_intersection(m_unselectableIndexes.begin(), m_unselectableIndexes.end(), m_selectedIndexes.begin(),
                          m_selectedIndexes.end(), std::inserter(keep, keep.end()));
    m_controller->clear(keep, m_maxSelectedAmount);
}

// onAccept is not called, so the input's channels stay as they were.
void ChannelSelection::cancel() { emit closeRequested(false); }

void ChannelSelection::accept()
{
    const Selection &value = m_controller->value();
    IndexSet accepted;
    // The selection may hold positions that are not this input's to change, and these must not be
    // assigned to it. With {2, 4, 9} selected and {2, 7} unselectable, onAccept receives {4, 9}.
    std::set_difference(value.selectedIndexes().begin(), value.selectedIndexes().end(),
                        value.unselectableIndexes().begin(), value.unselectableIndexes().end(),
                        std::inserter(accepted, accepted.end()));
    if (m_onAccept)
        m_onAccept(accepted);
    emit closeRequested(true);
}

// ChannelSelectionDialog ------------------------------------------------------------------

ChannelSelectionDialog::ChannelSelectionDialog(std::shared_ptr<Input> input, std::shared_ptr<ConfigEditor> editor,
                                               QWidget *host)
    : ModalDialog(host), m_input(std::move(input)), m_editor(std::move(editor)), m_host(host)
{
    setCornerRadius(dialogRadius);
    setBarrierDismissible(false);
    setInsets(QMargins(24, 12, 24, 12));
    // rebuild() adds its content to this layout, so the layout has to exist before the first call.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // channelSelectionFor reads both the plan and the current channels, so a change to either
    // makes the grid stale.
    m_watcher = watch(this, [this] { rebuild(); }, m_editor->channelsPlan(), m_editor->channels());
    rebuild();
    // The grid's area follows the window the dialog is shown in.
    WindowMetrics::follow(this, [this](QSize size) {
        // Null while the dialog shows the text for a missing plan, which has no grid to resize.
        if (m_selection)
            m_selection->setWindowSize(size);
    });
}

ChannelSelectionDialog *ChannelSelectionDialog::open(std::shared_ptr<Input> input, std::shared_ptr<ConfigEditor> editor,
                                                     QWidget *host)
{
    auto *dialog = new ChannelSelectionDialog(std::move(input), std::move(editor), host);
    // Qualified because the static open of this class hides the one of ModalDialog.
    dialog->ModalDialog::open();
    return dialog;
}

QSize ChannelSelectionDialog::windowSize() const
{
    // The host is watched through a QPointer; once it is gone, the dialog itself serves to find
    // the window.
    return WindowMetrics::windowSize(m_host ? m_host.data() : this);
}

// Replaces the whole content with what fits the current lists. A new grid starts from the last
// search's proposal or from the editor's channels, not from what was toggled in the old grid.
void ChannelSelectionDialog::rebuild()
{
    // The lists can still change after the dialog has finished, for instance through other edits;
    // there is nothing left to show then.
    if (isFinished())
        return;
    // Both are QPointers and become null with the deletion, which selection() and showsNoPlan()
    // rely on. The label and the button below are plain pointers to children of m_noPlan and have
    // to be reset by hand.
    delete m_selection;
    delete m_noPlan;
    m_noPlanText = nullptr;
    m_close = nullptr;

    if (m_editor->channelsPlan().isEmpty()) {
        // Nothing to choose from: say so, and offer only closing.
        auto *content = new QWidget(this);
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        const qreal scale = theme::clampedTextScale(ChannelSelection::minTextScale, ChannelSelection::maxTextScale);
        // The texts here use ChannelSelection::tr so that they share the translation context of
        // the grid's own texts.
        auto *title = textLabel(ChannelSelection::tr("No channel plan"), theme::TextRole::HeadlineMedium,
                                ChannelSelection::titleTextScale, content);
        title->setContentsMargins(ChannelSelection::contentMargin - 10, 12, ChannelSelection::contentMargin - 10, 0);
        column->addWidget(title);
        m_noPlanText = textLabel(ChannelSelection::tr("No channel plan is loaded, so there are no channels to "
                                                         "choose from. Read a unit, load a profile or choose a "
                                                         "country in the menu to load one."),
                                 theme::TextRole::TitleMedium, scale, content);
        m_noPlanText->setWordWrap(true);
        m_noPlanText->setContentsMargins(ChannelSelection::contentMargin - 10, 12, ChannelSelection::contentMargin - 10,
                                         12);
        // The text wraps, so its height depends on its width; the fixed width settles both.
        m_noPlanText->setFixedWidth(460);
        column->addWidget(m_noPlanText);
        auto *actions = new QHBoxLayout;
        actions->setContentsMargins(ChannelSelection::actionsLeft, 0, ChannelSelection::actionsRight,
                                    ChannelSelection::actionsBottom);
        actions->addStretch(1);
        m_close = new TextButton(ChannelSelection::tr("Close"), theme::TextRole::HeadlineMedium, buttonStyle(), scale, content);
        actions->addWidget(m_close);
        column->addLayout(actions);
        connect(m_close, &QAbstractButton::clicked, this, &ModalDialog::reject);
        layout()->addWidget(content);
        m_noPlan = content;
    } else {
        // The maximum and the unselectable positions are computed anew at each rebuild. A
        // proposal, once set, stays and takes the place of the editor's selection in later
        // rebuilds too.
        const ChannelSelectionSetup setup = m_editor->channelSelectionFor(*m_input);
        auto *selection = new ChannelSelection([this](const IndexSet &accepted) { apply(accepted); },
                                               m_proposal.value_or(setup.selectedIndexes), setup.maxSelectedAmount,
                                               setup.unselectableIndexes, m_editor->channelsPlan(), this);
        selection->setWindowSize(windowSize());
        // Either way the dialog closes here; the result code tells whether the choice was
        // accepted.
        connect(selection, &ChannelSelection::closeRequested, this,
                [this](bool accepted) { done(accepted ? Accepted : Rejected); });
        connect(selection, &ChannelSelection::findRequested, this, &ChannelSelectionDialog::findChannels);
        layout()->addWidget(selection);
        m_selection = selection;
    }
    relayout();
}

void ChannelSelectionDialog::findChannels()
{
    const ChannelSelectionSetup setup = m_editor->channelSelectionFor(*m_input);
    // The other inputs' channels of the section stay; the found ones fill the room they leave.
    IndexSet others;
    for (int position : setup.selectedIndexes)
        if (setup.unselectableIndexes.count(position))
            others.insert(position);
    // This input's own channels do not reduce the room, because the proposal replaces them. With a
    // maximum of 8, selected {1, 2, 5} and unselectable {2, 7}, only position 2 belongs to the
    // others and 7 places remain. The result is never negative, even if the others exceed the
    // maximum.
    const int room = std::max(0, setup.maxSelectedAmount - int(others.size()));
    // The search can finish after the dialog is gone; the guarded pointer lets its callback
    // notice.
    QPointer<ChannelSelectionDialog> self(this);
    // Shared, because confirm runs as a coroutine on the model: the callback's capture keeps the
    // model alive until the answer, and it is then passed on for the search.
    auto model = std::make_shared<ChannelScanModel>(SiteSession::registered());
    // The search reprograms the section's slots on the live unit: asked first.
    runTask(this, model->confirm(m_input), [this, model, setup, room, self, others](bool yes) {
        if (!yes)
            return;
        ChannelScanDialog::start(
            m_input, setup.unselectableIndexes, room, this,
            [self, others](const std::set<int> &found) {
                // Offered, not taken: the user accepts the grid as it now stands.
                if (self) {
                    // With {2} held by the others and {4, 9} found, the new grid starts with {2,
                    // 4, 9}; this input's earlier picks are dropped unless they were found again.
                    IndexSet proposal = others;
                    proposal.insert(found.begin(), found.end());
                    self->m_proposal = proposal;
                    self->rebuild();
                }
            },
            model);
    });
}

// The positions arrive without the unselectable ones, which accept has already taken out.
void ChannelSelectionDialog::apply(const IndexSet &accepted)
{
    m_editor->replaceChannels(*m_input, accepted);
}

// Back has two meanings: with a grid it goes to the selection, and without one it closes the
// dialog.
void ChannelSelectionDialog::backRequested()
{
    if (m_selection)
        m_selection->handleBackRequest(); // clears; never closes
    else
        reject();
}

} // namespace kestova
