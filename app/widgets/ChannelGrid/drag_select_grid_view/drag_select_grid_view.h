#pragma once

#include "widgets/ChannelGrid/auto_scroll/auto_scroller_mixin.h"
#include "widgets/ChannelGrid/auto_scroll/scroll_controller.h"
#include "widgets/ChannelGrid/drag_select_grid_view/drag_select_grid_view_controller.h"
#include "widgets/ChannelGrid/drag_select_grid_view/selectable.h"
#include "widgets/ChannelGrid/drag_select_grid_view/selection.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kestova {

// Grid layout: a fixed number of columns and a cell aspect ratio (width / height).
struct GridDelegate {
    int crossAxisCount = 12;
    double childAspectRatio = 1.0;
    double mainAxisSpacing = 0;  // between rows
    double crossAxisSpacing = 0; // between columns
};

// A scrollable grid of cells selected by tapping, or by pressing one cell long and dragging
// over others. Holding the pointer near the top or bottom edge during a drag scrolls the
// grid, and the selection follows the cells passing under the pointer. The back request
// (Escape) clears the selection and never closes the screen that holds the grid.
//
// The grid and the screen share a DragSelectGridViewController: its initial Selection gives
// the selected cells, the cap and the unselectable cells; every change made in the grid is
// set on it, and a Selection set on it from outside is adopted by the grid.
class DragSelectGridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Makes the widget shown for cell `index`; the grid owns it from then on.
    using ItemBuilder = std::function<QWidget *(int index, bool selected)>;
    // Tells a cell widget that its index was selected or deselected.
    using ItemUpdater = std::function<void(QWidget *cell, int index, bool selected)>;
    // Whether taps and drags can hit cell `index`.
    using SelectablePredicate = std::function<bool(int index)>;

    static constexpr double kAutoScrollHotspotHeight = AutoScrollerMixin::kDefaultHotspotHeight;
    // How long a press is held before it counts as a long press. The toolkit's hold time
    // (800 ms by default) feels sluggish with a mouse: the desktop takes at most 500 ms.
    static constexpr int kDesktopLongPressMs = 500;
    static int longPressInterval();

    DragSelectGridView(DragSelectGridViewController *gridController, const GridDelegate &gridDelegate,
                       int itemCount, ItemBuilder itemBuilder, QWidget *parent = nullptr);
    ~DragSelectGridView() override;

    DragSelectGridViewController *gridController() const { return m_gridController; }
    const GridDelegate &gridDelegate() const { return m_gridDelegate; }
    void setGridDelegate(const GridDelegate &gridDelegate);
    int itemCount() const { return m_itemCount; }
    void setItemCount(int itemCount);
    void setItemBuilder(ItemBuilder itemBuilder);
    // Default: sets the cell widget's property "selected".
    void setItemUpdater(ItemUpdater itemUpdater);
    // Default: the cell widget's property "selectable" where it has one; otherwise every
    // index outside the unselectable set of the controller's initial value.
    void setSelectablePredicate(SelectablePredicate predicate);

    // Time and frames of the scroll animations; the grid's own timer clock by default.
    // The clock must outlive the grid or be replaced before it goes.
    void setFrameClock(FrameClock *clock);
    ScrollController &scrollController() { return m_scrollController; }

    double autoScrollHotspotHeight() const { return m_autoScroller.autoScrollHotspotHeight(); }
    void setAutoScrollHotspotHeight(double height) { m_autoScroller.setAutoScrollHotspotHeight(height); }

    const SelectionManager &selectionManager() const { return m_selectionManager; }
    const AutoScroll &autoScroll() const { return m_autoScroller.autoScroll(); }
    bool isDragging() const { return m_selectionManager.isDragging(); }
    // Whether the pointer is held down after a long press (even one that started no drag).
    bool isLongPressed() const { return m_gesture == Gesture::LongPress; }

    // The widget made by the item builder for `index`, or nullptr.
    QWidget *cellWidget(int index) const;
    // The cell's rectangle in viewport coordinates (moves with scrolling).
    QRect cellRect(int index) const;
    // The registered cell under `viewportPoint`, or -1.
    int indexAt(const QPointF &viewportPoint) const { return findIndexOfSelectable(viewportPoint); }
    int registeredCellCount() const { return int(m_selectableElements.size()); }

public slots:
    // The back request: clears the whole selection and answers false (do not close).
    bool handleWillPop();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void hideEvent(QHideEvent *event) override;
    QSize viewportSizeHint() const override;

private:
    enum class Gesture { None, Pending, LongPress, Pan, Cancelled };
    struct Cell {
        Selectable *element = nullptr;
        bool shownSelected = false;
    };
    class ScrollBarPosition;

    void buildCells();
    void registerCells();
    void relayout();
    double contentHeightFor(double width) const;

    void rebuild();
    void handleTapUp(const QPointF &localPosition);
    void handleLongPressStart(const QPointF &localPosition);
    void handleLongPressMoveUpdate(const QPointF &localPosition);
    void handleLongPressEnd();
    void onLongPressTimeout();
    int findIndexOfSelectable(const QPointF &point) const;
    void notifySelectionChange();
    void onSelectionChanged();
    void onScrollOffsetChanged();

    QPointer<DragSelectGridViewController> m_gridController;
    GridDelegate m_gridDelegate;
    int m_itemCount = 0;
    ItemBuilder m_itemBuilder;
    ItemUpdater m_itemUpdater;
    SelectablePredicate m_selectablePredicate;

    SelectionManager m_selectionManager;
    AutoScrollerMixin m_autoScroller;
    TimerFrameClock m_ownClock;
    ScrollController m_scrollController;
    std::unique_ptr<ScrollBarPosition> m_scrollPosition;

    QWidget *m_content = nullptr;
    int m_relayoutDepth = 0;
    std::vector<Cell> m_cells;
    QList<Selectable *> m_selectableElements; // registration order
    std::optional<QPointF> m_lastMoveUpdate;

    Gesture m_gesture = Gesture::None;
    QPointF m_pressPosition;
    QPointF m_pointerPosition;
    QTimer m_longPressTimer;
};

} // namespace kestova
