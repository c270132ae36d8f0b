/*
 * Shows one input as a column: its title, its DC choice and, if it can carry channels, a clickable
 * card of channel tiles with a button that starts a channel search. The view picks its own
 * channels out of the editor's shared list by input id and hands labels and marks to the tile
 * widget, which only paints them. The card scrolls the tiles and turns mouse and key presses into
 * one signal, which the view answers with the channel dialog. DC edits go through the editor, and
 * watchers on the channel list and the DC value bring the column up to date when either changes.
 */
#include "screens/configuration/InputView.h"

#include "gui/Retranslate.h"
#include "gui/Platform.h"
#include "gui/Theme.h"
#include "gui/WindowMetrics.h"
#include "gui/Watcher.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "screens/configuration/ChannelScanModel.h"
#include "screens/configuration/ChannelSelection.h"
#include "screens/configuration/ConfigEditor.h"
#include "widgets/Buttons.h"
#include "widgets/RadioButton.h"
#include "core/Figures.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kestova {

// The DC supply's choices as the input record names them, shown translated by the radio group.
[[maybe_unused]] constexpr const char *dcChoices[] = {
    //: DC supply for a masthead amplifier on this input: switched off.
    QT_TRANSLATE_NOOP("Screens", "Off"),
    //: DC supply for a masthead amplifier on this input: switched on.
    QT_TRANSLATE_NOOP("Screens", "On"),
    //: DC supply for a masthead amplifier on this input: on when a load is detected.
    QT_TRANSLATE_NOOP("Screens", "Auto")};
namespace {

const QColor tileShadow(0, 0, 0, 66); // black at 26 %
constexpr QPointF tileShadowOffset(3, 3);
constexpr qreal tileShadowBlur = 3;

// Grey card shadows of the elevations the screen uses.
const QColor cardShadow(0, 0, 0, 64);

QString tileText(const Channel &channel)
{
    // A channel always carries its plan label; the frequency stands in should one lack it.
    if (!channel.label.isEmpty())
        return channel.label;
    return figures::megahertz(channel.infreq);
}

} // namespace

// ChannelTiles ----------------------------------------------------------------------------

ChannelTiles::ChannelTiles(QWidget *parent) : QWidget(parent)
{
    // Mouse events pass through the tiles, so a press on one is handled by the card around them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The new row count changes only the size hint. The widget takes its new height when the card lays
// it out, which refreshChannels() brings about through setCardSize().
void ChannelTiles::setLabels(const QStringList &labels)
{
    if (labels == m_labels)
        return;
    m_labels = labels;
    updateGeometry();
    update();
}

// The card subtracts margins and a scroll bar from its width, which can go below zero in a very
// small card.
void ChannelTiles::setTileWidth(int width)
{
    m_width = std::max(0, width);
    updateGeometry();
    update();
}

// Rounds down, so a width of 203 gives tiles of 40 and leaves 3 pixels free at the right.
int ChannelTiles::tileSize() const { return m_width / columns; }

// With tiles of 40 pixels, index 7 falls in column 2 of row 1, at (80, 40).
QRect ChannelTiles::tileRect(int index) const
{
    const int t = tileSize();
    return QRect((index % columns) * t, (index / columns) * t, t, t);
}

QSize ChannelTiles::sizeHint() const
{
    // Rounds up to whole rows: 5 labels need one row, 6 need two, and none gives a height of 0.
    const int rows = (int(m_labels.size()) + columns - 1) / columns;
    return {m_width, rows * tileSize()};
}

void ChannelTiles::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const theme::TextStyle &style = theme::textStyle(theme::TextRole::TitleMedium);
    const QFont base = style.font(InputView::textScale());
    const QColor accent = theme::color(theme::ColorRole::Accent);
    for (int i = 0; i < m_labels.size(); ++i) {
        const QRect cell = tileRect(i);
        // The exposed area is grown by 4 pixels because a tile's shadow is drawn beyond its box
        // and may reach into the area being repainted.
        if (!cell.intersects(e->rect().adjusted(-4, -4, 4, 4)))
            continue;
        // The shadow falls right and below, under the neighbours' margins.
        const QRectF box = QRectF(cell).adjusted(tileMargin, tileMargin, -tileMargin - 1.5, -tileMargin - 1.5);
        // The box is 3.9 pixels narrower than its cell, so cells of 7 pixels or less draw nothing.
        if (box.width() < 4)
            continue;
        theme::paintBoxShadow(p, box, tileRadius, tileShadow, tileShadowOffset, tileShadowBlur);
        p.setPen(QPen(accent, 1));
        p.setBrush(Qt::white);
        // Half a pixel inwards on each side keeps the 1-pixel outline within the box.
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), tileRadius, tileRadius);

        // One line, centred; a label too long for the tile is set smaller.
        QFont f = base;
        const qreal room = box.width() - 4;
        // The text width is taken to grow in step with the font size: a 20-pixel font whose label
        // measures 40 in a room of 32 becomes 16. The size stops at 7 pixels, where a very long
        // label can still be wider than the tile.
        const qreal advance = QFontMetricsF(f).horizontalAdvance(m_labels.at(i));
        if (advance > room && room > 0)
            f.setPixelSize(std::max(7, int(f.pixelSize() * room / advance)));
        p.setFont(f);
        p.setPen(style.color);
        p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, m_labels.at(i));

        // value() gives false past the end of the list, so the marks may be fewer than the labels,
        // as they can be between setLabels() and setMarked().
        if (m_marked.value(i)) {
            // The channel dialog's mark: a channel in a band given over to mobile service.
            const qreal side = std::clamp(box.height() * 0.3, 5.0, 12.0);
            // Half a corner radius inwards, so that the triangle's right angle stays clear of the
            // tile's rounded corner. Its two sides run left and down from there.
            const QPointF corner = box.topRight() + QPointF(-tileRadius / 2, tileRadius / 2);
            QPainterPath mark;
            mark.moveTo(corner);
            mark.lineTo(corner - QPointF(side, 0));
            mark.lineTo(corner + QPointF(0, side));
            mark.closeSubpath();
            p.fillPath(mark, ChannelSelection::mobileBandMark);
        }
    }
}

void ChannelTiles::setMarked(const QList<bool> &marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    update();
}

// ChannelCard -----------------------------------------------------------------------------

ChannelCard::ChannelCard(QWidget *parent) : Card(parent, 4, theme::color(theme::ColorRole::Card))
{
    setShadow(cardShadow, QPointF(0, 3), 5, shadowRoom);
    // Read after setShadow() and added to, so that margins the card already has are kept.
    QMargins m = contentsMargins();
    setContentsMargins(m + QMargins(innerMargin, innerMargin, innerMargin, innerMargin));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroller->setWidgetResizable(false);
    // The card itself takes the keyboard focus, so that its key handling and focus frame work; the
    // scroller must not take it instead.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->viewport()->setAutoFillBackground(false);
    m_scroller->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    const QColor accent = theme::color(theme::ColorRole::Accent);
    m_scroller->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: 5px; background: transparent; margin: 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 2px; min-height: 20px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(accent.name()));
    m_tiles = new ChannelTiles;
    m_scroller->setWidget(m_tiles);
    // Has to come after setWidget(), which turns the background filling of its widget on.
    m_tiles->setAutoFillBackground(false); // the card's white shows through
    layout->addWidget(m_scroller);
}

void ChannelCard::setCardSize(const QSize &size)
{
    m_cardSize = size;
    // A painted size of 200 by 150 makes a widget of 208 by 158.
    setFixedSize(size + QSize(2 * shadowRoom, 2 * shadowRoom));
    // Needed besides resizeEvent(): an unchanged size brings no resize event, and a hidden widget
    // gets its event only when it is shown.
    layoutTiles();
}

void ChannelCard::layoutTiles()
{
    // The tiles take the width left beside a scroll bar, when they need one.
    const int full = width() - contentsMargins().left() - contentsMargins().right();
    const int height = this->height() - contentsMargins().top() - contentsMargins().bottom();
    // The tiles are measured at full width first, and narrowed only if their rows are then too
    // high. Narrower tiles are also lower, so they may fit after all; they stay narrow even so,
    // because widening them would bring the overflow back.
    m_tiles->setTileWidth(full);
    int width = full;
    if (m_tiles->sizeHint().height() > height) {
        width = full - m_scroller->verticalScrollBar()->sizeHint().width();
        m_tiles->setTileWidth(width);
    }
    m_tiles->resize(width, std::max(m_tiles->sizeHint().height(), 1));
}

void ChannelCard::resizeEvent(QResizeEvent *e)
{
    Card::resizeEvent(e);
    layoutTiles();
}

void ChannelCard::mousePressEvent(QMouseEvent *e)
{
    // The press is accepted here so that the matching release comes to this widget too.
    if (e->button() == Qt::LeftButton) {
        m_pressed = true;
        e->accept();
        return;
    }
    Card::mousePressEvent(e);
}

void ChannelCard::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && m_pressed) {
        // Cleared before the signal, whose receiver opens a dialog.
        m_pressed = false;
        e->accept();
        // Letting go outside the card cancels the click.
        if (rect().contains(e->position().toPoint()))
            emit clicked();
        return;
    }
    Card::mouseReleaseEvent(e);
}

void ChannelCard::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        // A key held down asks for the dialog once. Its repeats are still accepted below, so they
        // do not travel on to the parent.
        if (!e->isAutoRepeat())
            emit clicked();
        e->accept();
        return;
    default:
        Card::keyPressEvent(e);
    }
}

void ChannelCard::paintEvent(QPaintEvent *e)
{
    Card::paintEvent(e);
    if (hasFocus()) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(theme::color(theme::ColorRole::Accent), 2));
        p.setBrush(Qt::NoBrush);
        // Drawn over the card's own painting. The 2-pixel pen is centred 1 pixel inside the panel,
        // so its outer edge meets the panel's edge.
        p.drawRoundedRect(panelRect().adjusted(1, 1, -1, -1), 4, 4);
    }
}

// InputView -------------------------------------------------------------------------------

InputView::InputView(std::shared_ptr<Input> input, std::shared_ptr<ConfigEditor> editor, QWidget *parent)
    : QWidget(parent), m_input(std::move(input)), m_editor(std::move(editor)), m_textScale(textScale())
{
    // The assertion works in debug builds only. The constructor reads the input throughout, so
    // callers must pass one.
    Q_ASSERT(m_input);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    column->addSpacing(isDesktopPlatform ? titleSpaceDesktop : titleSpaceTablet);
    m_title = new QLabel(m_input->title, this);
    m_title->setTextFormat(Qt::PlainText);
    theme::applyTextStyle(m_title, theme::TextRole::HeadlineSmall, m_textScale);
    column->addWidget(m_title, 0, Qt::AlignHCenter);

    const int dcHeight = dcControlHeight(m_textScale);
    // A mask of 0 means there is no choice to offer. m_dcGroup then stays null, and code using it
    // has to check.
    if (m_input->dcTypeMask > 0) {
        auto *card = new Card(this, 4, theme::color(theme::ColorRole::Card));
        card->setShadow(cardShadow, QPointF(0, 2), 4, 4);
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(6, 0, 4, 0); // inside the shadow room the card keeps
        row->setSpacing(2);
        auto *icon = new QLabel(card);
        icon->setPixmap(theme::icon(QStringLiteral("power_input"), theme::color(theme::ColorRole::Accent))
                            .pixmap(QSize(dcIconSize, dcIconSize), devicePixelRatioF()));
        icon->setFixedSize(dcIconSize, dcIconSize);
        row->addWidget(icon);
        m_dcGroup = new RadioButtonGroup(m_input->getDCOptions(), m_editor->dcOption(*m_input),
                                         {}, theme::TextRole::TitleMedium, GroupedButtonsOrientation::HORIZONTAL,
                                         QMargins(5, 0, 5, 0), m_textScale, card);
        m_dcGroup->setOnChange([this](const QString &, int position) {
            m_editor->setDc(*m_input, position);
            // Shown at once: the group builds from what was stored.
            m_dcGroup->setPicked(m_editor->dcOption(*m_input));
        });
        row->addWidget(m_dcGroup);
        card->setFixedHeight(dcHeight);
        m_dcControl = card;
    } else {
        // Keeps the channel areas of inputs with and without a DC control on one line.
        m_dcControl = new QWidget(this);
        m_dcControl->setFixedSize(placeholderWidth, dcHeight);
        m_dcPlaceholder = true;
    }
    column->addWidget(m_dcControl, 0, Qt::AlignHCenter);
    column->addSpacing(dcSpaceBelow);

    // An input without room for channels gets no heading, button or card, so m_heading, m_find and
    // m_card stay null.
    if (m_input->maxChannelCnt > 0) {
        column->addSpacing(headingSpace);
        m_heading = new QLabel(this);
        setTrText(m_heading, QT_TRANSLATE_NOOP("Screens", "Channels"));
        theme::applyTextStyle(m_heading, theme::TextRole::HeadlineSmall, m_textScale);
        // "Find channels" beside the heading, no taller than it.
        auto *headingRow = new QHBoxLayout;
        headingRow->setContentsMargins(0, 0, 0, 0);
        headingRow->setSpacing(2);
        // The heading's text and style must be set by now, as the button's side is taken from its
        // size hint.
        const int findSide = m_heading->sizeHint().height();
        auto *find = new IconButton(QStringLiteral("search"), theme::color(theme::ColorRole::Accent), findSide,
                                    theme::IconStyle::Filled, this);
        find->setPadding(0);
        find->setFixedSize(findSide, findSide);
        find->setToolTip(tr("Find channels"));
        find->setAccessibleName(m_input->title + QStringLiteral(" find channels"));
        m_find = find;
        connect(find, &QAbstractButton::clicked, this, [this] { findChannels(); });
        headingRow->addStretch(1);
        headingRow->addSpacing(findSide + 2); // keeps the heading centred over the card
        headingRow->addWidget(m_heading);
        headingRow->addWidget(find);
        headingRow->addStretch(1);
        column->addLayout(headingRow);
        m_card = new ChannelCard(this);
        m_card->setAccessibleName(m_input->title + QStringLiteral(" channels"));
        connect(m_card, &ChannelCard::clicked, this, [this] { openChannelSelection(); });
        column->addWidget(m_card, 0, Qt::AlignHCenter);
    }

    // Must come before refreshChannels(), which applies the card's stored size again and would
    // otherwise find none.
    setWindowSize(WindowMetrics::initialSize);
    refreshChannels();

    // The list holds the channels of other inputs too, so this view also refreshes on changes that
    // are not its own; setLabels() and setMarked() then find nothing new and skip the repaint.
    watch(this, [this] { refreshChannels(); }, m_editor->channels());
    watch(this, [this] { refreshDc(); }, m_input->dcValue);
}

// On the desktop a window of 1280 by 720 gives a width of 268, cut to 225, and a height of 277. A
// window of 300 by 200 would give 63 by 77, and both are raised to 80.
QSize InputView::channelCardSize(const QSize &windowSize)
{
    const qreal widthShare = isDesktopPlatform ? 0.21 : 0.3;
    const int width = std::clamp(int(windowSize.width() * widthShare), 80, 225);
    qreal heightShare = 0.385;
    if (!isDesktopPlatform)
        heightShare = windowSize.height() > 400 ? 0.31 : 0.26;
    const int height = std::max(80, int(windowSize.height() * heightShare));
    return {width, height};
}

qreal InputView::textScale() { return theme::clampedTextScale(minTextScale, maxTextScale); }

// A text scale of 1.2 gives 68.4, rounded to 68, and 1.35 gives 70.2, rounded to 70.
int InputView::dcControlHeight(qreal textScale) { return int(std::lround(54 + 12 * textScale)); }

void InputView::setWindowSize(const QSize &windowSize)
{
    if (m_card)
        m_card->setCardSize(channelCardSize(windowSize));
}

QStringList InputView::tileLabels() const { return m_card ? m_card->tiles()->labels() : QStringList(); }

ChannelSelectionDialog *InputView::openChannelSelection()
{
    // A second click while the dialog is open returns the same dialog instead of stacking another.
    // The QPointer turns null when the dialog is destroyed, so a stale one is never asked.
    if (m_dialog && m_dialog->isOpen())
        return m_dialog;
    m_dialog = ChannelSelectionDialog::open(m_input, m_editor, this);
    return m_dialog;
}

QAbstractButton *InputView::findButton() const { return m_find; }

ChannelSelectionDialog *InputView::findChannels()
{
    ChannelSelectionDialog *dialog = openChannelSelection();
    // The search starts only if the dialog has a selection to work on; otherwise the dialog is
    // returned without one.
    if (dialog && dialog->selection())
        dialog->findChannels();
    return dialog;
}

void InputView::refreshChannels()
{
    if (!m_card)
        return;
    // Both lists grow together, so that a label and its mark share an index. The tiles follow the
    // order of the channel list.
    QStringList labels;
    QList<bool> marked;
    for (const auto &channel : m_editor->channels()) {
        if (channel->inputID == m_input->id) {
            labels << tileText(*channel);
            marked << ChannelScanModel::mobileBandOf(*channel).has_value();
        }
    }
    m_card->tiles()->setLabels(labels);
    m_card->tiles()->setMarked(marked);
    // The size is the same, but setting it lays the tiles out again, since the number of rows, and
    // with it the need for a scroll bar, may have changed.
    m_card->setCardSize(m_card->cardSize());
}

void InputView::refreshDc()
{
    // The DC watcher is set up for inputs without a DC control too, and for those there is no
    // group to update.
    if (m_dcGroup)
        m_dcGroup->setPicked(m_editor->dcOption(*m_input));
}

} // namespace kestova
