#include "widgets/ChannelGrid/drag_select_grid_view/drag_select_grid_view.h"

#include "gui/Platform.h"
#include "widgets/ChannelGrid/auto_scroll/auto_scroller.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleHints>
#include <algorithm>
#include <cmath>

namespace kestova {

// The vertical scroll bar as the scroll position of the grid. It keeps the fractional
// offset of an animation, which the bar's integer value would lose frame by frame.
class DragSelectGridView::ScrollBarPosition final : public ScrollPosition {
public:
    explicit ScrollBarPosition(QScrollBar *bar) : m_bar(bar) {}

    double pixels() const override
    {
        return qRound(m_pixels) == m_bar->value() ? m_pixels : double(m_bar->value());
    }
    double maxScrollExtent() const override { return m_bar->maximum(); }
    double minScrollExtent() const override { return m_bar->minimum(); }
    double setPixels(double pixels) override
    {
        m_pixels = std::clamp(pixels, minScrollExtent(), maxScrollExtent());
        const double reached = m_pixels;
        m_bar->setValue(qRound(reached)); // listeners may move it further
        return reached;
    }

private:
    QScrollBar *m_bar;
    double m_pixels = 0;
};

DragSelectGridView::DragSelectGridView(DragSelectGridViewController *gridController,
                                       const GridDelegate &gridDelegate, int itemCount,
                                       ItemBuilder itemBuilder, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_gridController(gridController)
    , m_gridDelegate(gridDelegate)
    , m_itemCount(std::max(0, itemCount))
    , m_itemBuilder(std::move(itemBuilder))
    , m_autoScroller([this] { rebuild(); })
    , m_scrollController(m_ownClock)
{
    Q_ASSERT(gridController);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);

    m_content = new QWidget(viewport());
    m_content->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_scrollPosition = std::make_unique<ScrollBarPosition>(verticalScrollBar());
    m_scrollController.attach(m_scrollPosition.get());
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &DragSelectGridView::onScrollOffsetChanged);

    m_longPressTimer.setSingleShot(true);
    connect(&m_longPressTimer, &QTimer::timeout, this, &DragSelectGridView::onLongPressTimeout);

    // The back request of the screen that shows the grid.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Back)}) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &DragSelectGridView::handleWillPop);
    }

    const Selection &initial = m_gridController->value();
    m_selectionManager.endDrag();
    m_selectionManager.setSelectedIndexes(initial.selectedIndexes());
    m_selectionManager.setUnselectableIndexes(initial.unselectableIndexes());
    m_selectionManager.setMaxSelectedAmount(initial.maxSelectedAmount());
    connect(m_gridController, &DragSelectGridViewController::valueChanged, this,
            &DragSelectGridView::onSelectionChanged);

    buildCells();
}

DragSelectGridView::~DragSelectGridView()
{
    m_scrollController.attach(nullptr);
}

void DragSelectGridView::setGridDelegate(const GridDelegate &gridDelegate)
{
    m_gridDelegate = gridDelegate;
    relayout();
}

void DragSelectGridView::setItemCount(int itemCount)
{
    m_itemCount = std::max(0, itemCount);
    buildCells();
}

void DragSelectGridView::setItemBuilder(ItemBuilder itemBuilder)
{
    m_itemBuilder = std::move(itemBuilder);
    buildCells();
}

void DragSelectGridView::setItemUpdater(ItemUpdater itemUpdater)
{
    m_itemUpdater = std::move(itemUpdater);
}

void DragSelectGridView::setSelectablePredicate(SelectablePredicate predicate)
{
    m_selectablePredicate = std::move(predicate);
    registerCells();
}

void DragSelectGridView::setFrameClock(FrameClock *clock)
{
    m_scrollController.setClock(clock ? *clock : m_ownClock);
}

QWidget *DragSelectGridView::cellWidget(int index) const
{
    if (index < 0 || index >= int(m_cells.size()))
        return nullptr;
    return m_cells[size_t(index)].element->child();
}

QRect DragSelectGridView::cellRect(int index) const
{
    if (index < 0 || index >= int(m_cells.size()))
        return {};
    const Selectable *element = m_cells[size_t(index)].element;
    return QRect(element->mapTo(viewport(), QPoint(0, 0)), element->size());
}

void DragSelectGridView::buildCells()
{
    m_selectableElements.clear();
    for (Cell &cell : m_cells)
        delete cell.element;
    m_cells.clear();
    m_cells.reserve(size_t(m_itemCount));
    const IndexSet &selected = m_selectionManager.selectedIndexes();
    for (int i = 0; i < m_itemCount; ++i) {
        const bool isSelected = selected.count(i) != 0;
        QWidget *child = m_itemBuilder ? m_itemBuilder(i, isSelected) : nullptr;
        auto *element = new Selectable(i, child, m_content);
        element->show();
        m_cells.push_back({element, isSelected});
    }
    registerCells();
    relayout();
}

void DragSelectGridView::registerCells()
{
    // Cells that cannot be selected are never hit by taps or drags.
    m_selectableElements.clear();
    for (const Cell &cell : m_cells) {
        const int i = cell.element->index();
        bool selectable;
        if (m_selectablePredicate) {
            selectable = m_selectablePredicate(i);
        } else {
            const QVariant own = cell.element->child()->property("selectable");
            selectable = own.isValid() ? own.toBool() : m_selectionManager.unselectableIndexes().count(i) == 0;
        }
        if (selectable)
            m_selectableElements.append(cell.element);
    }
}

double DragSelectGridView::contentHeightFor(double width) const
{
    const int columns = std::max(1, m_gridDelegate.crossAxisCount);
    const int rows = (m_itemCount + columns - 1) / columns;
    if (rows == 0)
        return 0;
    const double cellWidth =
        std::max(0.0, (width - (columns - 1) * m_gridDelegate.crossAxisSpacing) / columns);
    const double aspect = m_gridDelegate.childAspectRatio > 0 ? m_gridDelegate.childAspectRatio : 1.0;
    const double cellHeight = cellWidth / aspect;
    return rows * cellHeight + (rows - 1) * m_gridDelegate.mainAxisSpacing;
}

void DragSelectGridView::relayout()
{
    // Showing or hiding the scroll bar resizes the viewport, which lays out again from here.
    if (m_relayoutDepth > 2)
        return;
    ++m_relayoutDepth;

    const QSize maxViewport = maximumViewportSize();
    const double viewportHeight = maxViewport.height();
    // Whether the bar is wanted is decided on the full width, so a grid that only fits once
    // the bar has taken its width does not make the bar come and go.
    const bool needBar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
        || (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
            && contentHeightFor(maxViewport.width()) > viewportHeight + 0.5);

    const int width = viewport()->width();
    const double contentHeight = contentHeightFor(width);
    int range = std::max(0, int(std::ceil(contentHeight - viewportHeight - 0.5)));
    if (needBar && verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded)
        range = std::max(range, 1);

    const int columns = std::max(1, m_gridDelegate.crossAxisCount);
    const double cellWidth =
        std::max(0.0, (width - (columns - 1) * m_gridDelegate.crossAxisSpacing) / columns);
    const double aspect = m_gridDelegate.childAspectRatio > 0 ? m_gridDelegate.childAspectRatio : 1.0;
    const double cellHeight = cellWidth / aspect;
    const double strideX = cellWidth + m_gridDelegate.crossAxisSpacing;
    const double strideY = cellHeight + m_gridDelegate.mainAxisSpacing;

    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(std::max(1, int(viewportHeight)));
    bar->setSingleStep(std::max(1, int(std::lround(strideY / 2))));
    bar->setRange(0, range);

    m_content->setGeometry(0, -bar->value(), width,
                           std::max(int(std::ceil(contentHeight)), viewport()->height()));
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const int row = int(i) / columns;
        const int col = int(i) % columns;
        const int x0 = int(std::lround(col * strideX));
        const int x1 = int(std::lround(col * strideX + cellWidth));
        const int y0 = int(std::lround(row * strideY));
        const int y1 = int(std::lround(row * strideY + cellHeight));
        m_cells[i].element->setGeometry(x0, y0, x1 - x0, y1 - y0);
    }
    m_autoScroller.setGridSize(viewport()->size());
    --m_relayoutDepth;
}

QSize DragSelectGridView::viewportSizeHint() const
{
    const int width = 600;
    return QSize(width, int(std::ceil(contentHeightFor(width))));
}

void DragSelectGridView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void DragSelectGridView::scrollContentsBy(int, int)
{
    m_content->move(0, -verticalScrollBar()->value());
}

void DragSelectGridView::hideEvent(QHideEvent *event)
{
    // A hidden grid gets no release: end what the pointer started.
    m_longPressTimer.stop();
    const Gesture gesture = m_gesture;
    m_gesture = Gesture::None;
    if (gesture == Gesture::LongPress)
        handleLongPressEnd();
    QAbstractScrollArea::hideEvent(event);
}

void DragSelectGridView::rebuild()
{
    AutoScroller autoScroller(m_autoScroller.autoScroll(), m_scrollController);
    if (autoScroller.mustScroll())
        autoScroller.scroll();
    // A stop that found nothing left to scroll (released at the very end) glides never:
    // left unconsumed, it would glide at some later, unrelated rebuild, such as a tap after
    // the grid was scrolled back by hand.
    if (!m_autoScroller.autoScroll().isStopped())
        m_autoScroller.autoScroll().stopEvent().consume();

    const IndexSet &selected = m_selectionManager.selectedIndexes();
    for (Cell &cell : m_cells) {
        const int i = cell.element->index();
        const bool isSelected = selected.count(i) != 0;
        if (isSelected == cell.shownSelected)
            continue;
        cell.shownSelected = isSelected;
        if (m_itemUpdater)
            m_itemUpdater(cell.element->child(), i, isSelected);
        else
            cell.element->child()->setProperty("selected", isSelected);
    }
}

int DragSelectGridView::longPressInterval()
{
    const int toolkit = QGuiApplication::styleHints()->mousePressAndHoldInterval();
    return isDesktopPlatform ? qMin(toolkit, kDesktopLongPressMs) : toolkit;
}

void DragSelectGridView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_gesture == Gesture::LongPress) {
        event->ignore();
        return;
    }
    m_gesture = Gesture::Pending;
    m_pressPosition = m_pointerPosition = event->position();
    m_longPressTimer.start(longPressInterval());
    event->accept();
}

void DragSelectGridView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    const QPointF previous = m_pointerPosition;
    m_pointerPosition = position;
    switch (m_gesture) {
    case Gesture::Pending:
        if ((position - m_pressPosition).manhattanLength() > QGuiApplication::styleHints()->startDragDistance()) {
            m_longPressTimer.stop();
            // A finger that moves before the long press scrolls the grid; the mouse does not.
            const bool touch = event->source() != Qt::MouseEventNotSynthesized
                || event->deviceType() == QInputDevice::DeviceType::TouchScreen;
            m_gesture = touch ? Gesture::Pan : Gesture::Cancelled;
            if (touch)
                m_scrollController.jumpTo(m_scrollController.offset() - (position.y() - m_pressPosition.y()));
        }
        break;
    case Gesture::LongPress:
        handleLongPressMoveUpdate(position);
        break;
    case Gesture::Pan:
        m_scrollController.jumpTo(m_scrollController.offset() - (position.y() - previous.y()));
        break;
    case Gesture::None:
    case Gesture::Cancelled:
        break;
    }
    event->accept();
}

void DragSelectGridView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_longPressTimer.stop();
    const Gesture gesture = m_gesture;
    m_gesture = Gesture::None;
    if (gesture == Gesture::Pending)
        handleTapUp(event->position());
    else if (gesture == Gesture::LongPress)
        handleLongPressEnd();
    event->accept();
}

void DragSelectGridView::wheelEvent(QWheelEvent *event)
{
    // While a drag is going on the grid ignores pointer input.
    if (m_selectionManager.isDragging()) {
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void DragSelectGridView::onLongPressTimeout()
{
    if (m_gesture != Gesture::Pending)
        return;
    m_gesture = Gesture::LongPress;
    handleLongPressStart(m_pointerPosition);
}

void DragSelectGridView::handleTapUp(const QPointF &localPosition)
{
    const int index = findIndexOfSelectable(localPosition);
    if (index == -1)
        return;
    m_selectionManager.tap(index);
    rebuild();
    notifySelectionChange();
}

void DragSelectGridView::handleLongPressStart(const QPointF &localPosition)
{
    const int index = findIndexOfSelectable(localPosition);
    if (index == -1)
        return;
    m_selectionManager.startDrag(index);
    rebuild();
    notifySelectionChange();
}

void DragSelectGridView::handleLongPressMoveUpdate(const QPointF &localPosition)
{
    if (!m_selectionManager.isDragging())
        return;
    m_lastMoveUpdate = localPosition;
    const int index = findIndexOfSelectable(localPosition);
    if (index != -1 && index != m_selectionManager.dragEndIndex()) {
        m_selectionManager.updateDrag(index);
        rebuild();
        notifySelectionChange();
    }
    if (m_autoScroller.isInsideUpperAutoScrollHotspot(localPosition))
        m_autoScroller.startAutoScrollingBackward();
    else if (m_autoScroller.isInsideLowerAutoScrollHotspot(localPosition))
        m_autoScroller.startAutoScrollingForward();
    else
        m_autoScroller.stopScrolling();
}

void DragSelectGridView::handleLongPressEnd()
{
    m_selectionManager.endDrag();
    rebuild();
    m_autoScroller.stopScrolling();
}

bool DragSelectGridView::handleWillPop()
{
    m_selectionManager.clear();
    rebuild();
    notifySelectionChange();
    return false;
}

int DragSelectGridView::findIndexOfSelectable(const QPointF &point) const
{
    const QList<Selectable *> elements = m_selectableElements;
    for (const Selectable *element : elements) {
        if (element->containsOffset(viewport(), point))
            return element->index();
    }
    return -1;
}

void DragSelectGridView::notifySelectionChange()
{
    if (!m_gridController)
        return;
    m_gridController->setValue(Selection(m_selectionManager.selectedIndexes(),
                                         m_selectionManager.maxSelectedAmount(),
                                         m_selectionManager.unselectableIndexes()));
}

void DragSelectGridView::onSelectionChanged()
{
    const IndexSet &outside = m_gridController->value().selectedIndexes();
    if (outside == m_selectionManager.selectedIndexes())
        return;
    m_selectionManager.setSelectedIndexes(outside); // ends any drag
    rebuild();
}

void DragSelectGridView::onScrollOffsetChanged()
{
    // Cells passing under a resting pointer join the drag.
    if (m_lastMoveUpdate)
        handleLongPressMoveUpdate(*m_lastMoveUpdate);
}

} // namespace kestova
