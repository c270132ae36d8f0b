// The drag-select grid as a user drives it: QTest mouse and key events on the real widget,
// long presses on a short press-and-hold interval, auto-scroll on a stepped clock.
#include "PlaceholderCell.h"

#include "widgets/ChannelGrid/drag_select_grid_view/drag_select_grid_view.h"

#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace kestova;
using kestova::test::PlaceholderCell;

namespace QTest {
template <>
char *toString(const kestova::IndexSet &s)
{
    return qstrdup(qPrintable(formatIndexSet(s)));
}
} // namespace QTest

namespace {

constexpr int kHoldMs = 60;
constexpr int kCells = 60;
constexpr int kColumns = 5;

// A 5-column grid of 60 placeholder tiles in a window of its own.
struct GridFixture {
    GridFixture(IndexSet before, int cap, IndexSet unselectable, QSize size = QSize(300, 300))
        : controller(Selection(before, cap, unselectable))
    {
        window.setLayout(new QVBoxLayout);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        grid = new DragSelectGridView(
            &controller, GridDelegate{kColumns, 1.0, 0, 0}, kCells,
            [unselectable](int index, bool selected) {
                return new PlaceholderCell(QString::number(index), selected, unselectable.count(index) == 0);
            },
            &window);
        window.layout()->addWidget(grid);
        window.resize(size);
        window.show();
        spy = std::make_unique<QSignalSpy>(&controller, &DragSelectGridViewController::valueChanged);
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }

    QWidget *viewport() const { return grid->viewport(); }
    QPoint centre(int index) const { return grid->cellRect(index).center(); }
    PlaceholderCell *cell(int index) const { return static_cast<PlaceholderCell *>(grid->cellWidget(index)); }
    IndexSet shownSelected() const
    {
        IndexSet out;
        for (int i = 0; i < kCells; ++i)
            if (cell(i)->isSelected())
                out.insert(i);
        return out;
    }
    IndexSet selected() const { return controller.value().selectedIndexes(); }

    void tap(QPoint at) { QTest::mouseClick(viewport(), Qt::LeftButton, {}, at); }
    // Presses at `at` and holds until the grid took it as a long press.
    void longPress(QPoint at)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, at);
        QVERIFY(QTest::qWaitFor([this] { return grid->isLongPressed(); }));
    }
    void moveTo(QPoint at) { QTest::mouseMove(viewport(), at); }
    void release(QPoint at) { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at); }

    DragSelectGridViewController controller;
    QWidget window;
    DragSelectGridView *grid = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

} // namespace

class TestChannelGridWidget : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutAndRegistration();
    void tap();
    void tapAtTheCapAndOnUnselectableCells();
    void shortPressThatMovesIsNoTap();
    void fingerSwipeScrolls();
    void longPressAndDragAcrossRows();
    void longPressOnACellThatCannotBeAdded();
    void selectionFromOutsideEndsTheDrag();
    void customUpdaterAndPredicate();
    void autoScrollForwardFollowsThePointer();
    void autoScrollBackwardAndStopOnRelease();
    void wheelIgnoredWhileDragging();
    void longPressTime_data();
    void longPressTime();
    void backRequestClearsAndKeepsTheDialogOpen();
};

void TestChannelGridWidget::initTestCase()
{
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(kHoldMs);
}

void TestChannelGridWidget::layoutAndRegistration()
{
    GridFixture f({}, 10, {3, 4});
    QVERIFY(f.exposed());
    const int width = f.viewport()->width();
    // Square cells, five to a row, side by side without gaps.
    QCOMPARE(f.grid->cellRect(0).left(), 0);
    QCOMPARE(f.grid->cellRect(4).right(), width - 1);
    QVERIFY(qAbs(f.grid->cellRect(0).height() - width / 5.0) <= 1);
    QCOMPARE(f.grid->cellRect(5).top(), f.grid->cellRect(0).bottom() + 1);
    // 12 rows do not fit into 300 pixels: the bar scrolls the rest.
    QVERIFY(f.grid->verticalScrollBar()->isVisible());
    QVERIFY(qAbs(f.grid->verticalScrollBar()->maximum() - (f.grid->cellRect(59).bottom() + 1 - 300)) <= 1);
    // Unselectable cells are not hit.
    QCOMPARE(f.grid->registeredCellCount(), kCells - 2);
    QCOMPARE(f.grid->indexAt(f.centre(2)), 2);
    QCOMPARE(f.grid->indexAt(f.centre(3)), -1);
    // Left and top edges belong to the cell, right and bottom edges to the next.
    const QRect r = f.grid->cellRect(7);
    QCOMPARE(f.grid->indexAt(QPointF(r.left(), r.top())), 7);
    QCOMPARE(f.grid->indexAt(QPointF(r.left() + r.width(), r.top())), 8);
    QCOMPARE(f.grid->indexAt(QPointF(r.left(), r.top() + r.height())), 12);
    QCOMPARE(f.grid->indexAt(QPointF(r.left() + r.width() - 0.01, r.top() + r.height() - 0.01)), 7);

    // A cell widget that says it cannot be selected is not hit either, and a plain widget
    // without that property falls back on the unselectable set.
    f.grid->setItemBuilder([](int index, bool) -> QWidget * {
        if (index == 9) {
            auto *cell = new QWidget;
            cell->setProperty("selectable", false);
            return cell;
        }
        return new QWidget;
    });
    QCOMPARE(f.grid->registeredCellCount(), kCells - 3);
    QCOMPARE(f.grid->indexAt(f.centre(9)), -1);
    QCOMPARE(f.grid->indexAt(f.centre(4)), -1);
    QCOMPARE(f.grid->indexAt(f.centre(5)), 5);
}

void TestChannelGridWidget::tap()
{
    GridFixture f({}, 10, {});
    QVERIFY(f.exposed());
    f.tap(f.centre(3));
    QCOMPARE(f.selected(), IndexSet({3}));
    QCOMPARE(f.spy->count(), 1);
    QVERIFY(f.cell(3)->isSelected());
    QVERIFY(!f.grid->isDragging());

    f.tap(f.centre(8));
    QCOMPARE(f.selected(), IndexSet({3, 8}));
    f.tap(f.centre(3));
    QCOMPARE(f.selected(), IndexSet({8}));
    QCOMPARE(f.shownSelected(), IndexSet({8}));
    QCOMPARE(f.spy->count(), 3);
    // Cells follow only their own changes.
    QCOMPARE(f.cell(3)->selectedChanges(), 2);
    QCOMPARE(f.cell(0)->selectedChanges(), 0);
}

void TestChannelGridWidget::tapAtTheCapAndOnUnselectableCells()
{
    // 0 and 1 belong to someone else (selected and unselectable); 5 and 6 are this input's.
    GridFixture f({0, 1, 5, 6}, 4, {0, 1, 2});
    QVERIFY(f.exposed());
    QCOMPARE(f.shownSelected(), IndexSet({0, 1, 5, 6}));

    f.tap(f.centre(9)); // at the cap: nothing is added
    f.tap(f.centre(1)); // unselectable: never hit, although a tap would deselect it
    f.tap(f.centre(2)); // unselectable and not selected
    QCOMPARE(f.selected(), IndexSet({0, 1, 5, 6}));
    QCOMPARE(f.spy->count(), 0);

    f.tap(f.centre(6)); // a selected cell at the cap is removed
    QCOMPARE(f.selected(), IndexSet({0, 1, 5}));
    f.tap(f.centre(9));
    QCOMPARE(f.selected(), IndexSet({0, 1, 5, 9}));
    QCOMPARE(f.spy->count(), 2);
    QCOMPARE(f.controller.value().maxSelectedAmount(), 4);
    QCOMPARE(f.controller.value().unselectableIndexes(), IndexSet({0, 1, 2}));
}

void TestChannelGridWidget::shortPressThatMovesIsNoTap()
{
    GridFixture f({}, 10, {});
    QVERIFY(f.exposed());
    const QPoint start = f.centre(6);
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, start);
    f.moveTo(start + QPoint(0, 40)); // well past the drag distance, before the hold time
    QTest::qWait(kHoldMs * 2);
    QVERIFY(!f.grid->isLongPressed());
    f.release(start + QPoint(0, 40));
    QVERIFY(f.selected().empty());
    QVERIFY(!f.grid->isDragging());
    QCOMPARE(f.spy->count(), 0);
}

void TestChannelGridWidget::fingerSwipeScrolls()
{
    GridFixture f({}, 10, {});
    QVERIFY(f.exposed());
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    QPointingDevice *screen = touchScreen.get();
    QScrollBar *bar = f.grid->verticalScrollBar();
    bar->setValue(100);
    const QPoint start = f.centre(f.grid->indexAt(QPointF(150, 200)));
    QTest::touchEvent(f.viewport(), screen).press(0, start, f.viewport());
    QTest::touchEvent(f.viewport(), screen).move(0, start - QPoint(0, 30), f.viewport());
    QTest::touchEvent(f.viewport(), screen).move(0, start - QPoint(0, 60), f.viewport());
    QTest::qWait(kHoldMs * 2); // no long press after the finger moved
    QTest::touchEvent(f.viewport(), screen).release(0, start - QPoint(0, 60), f.viewport());
    QCOMPARE(bar->value(), 160);
    QVERIFY(f.selected().empty());
    QCOMPARE(f.spy->count(), 0);

    // A finger that rests is a long press, and its drag does not scroll.
    const QPoint cell = f.centre(f.grid->indexAt(QPointF(150, 150)));
    QTest::touchEvent(f.viewport(), screen).press(0, cell, f.viewport());
    QVERIFY(QTest::qWaitFor([&] { return f.grid->isDragging(); }));
    QTest::touchEvent(f.viewport(), screen).move(0, cell + QPoint(0, 40), f.viewport());
    QTest::touchEvent(f.viewport(), screen).release(0, cell + QPoint(0, 40), f.viewport());
    QCOMPARE(bar->value(), 160);
    QCOMPARE(f.selected().size(), size_t(6));
}

void TestChannelGridWidget::longPressAndDragAcrossRows()
{
    GridFixture f({}, 10, {});
    QVERIFY(f.exposed());
    f.longPress(f.centre(2));
    QVERIFY(f.grid->isDragging());
    QCOMPARE(f.selected(), IndexSet({2}));

    // Down two rows, cell by cell through the rows in between.
    f.moveTo(f.centre(7));
    QCOMPARE(f.selected(), IndexSet({2, 3, 4, 5, 6, 7}));
    f.moveTo(f.centre(11));
    QCOMPARE(f.selected(), intSetFromRange(2, 11));
    QCOMPARE(f.selected().size(), size_t(10)); // the cap
    f.moveTo(f.centre(13)); // past the cap: the cells nearest the start stay
    QCOMPARE(f.selected(), intSetFromRange(2, 11));
    f.moveTo(f.centre(4)); // back up: the cells passed over go
    QCOMPARE(f.selected(), IndexSet({2, 3, 4}));
    QCOMPARE(f.shownSelected(), IndexSet({2, 3, 4}));
    QCOMPARE(f.grid->selectionManager().dragEndIndex(), 4);

    f.release(f.centre(4));
    QVERIFY(!f.grid->isDragging());
    // The press began in the upper hotspot, at the start of the range: nothing scrolled,
    // and the record no longer asks for scrolling.
    QVERIFY(!f.grid->autoScroll().isStopped());
    QCOMPARE(f.grid->verticalScrollBar()->value(), 0);
    const int notifications = f.spy->count();
    f.moveTo(f.centre(9)); // a plain move after the release selects nothing
    QCOMPARE(f.selected(), IndexSet({2, 3, 4}));
    QCOMPARE(f.spy->count(), notifications);
}

void TestChannelGridWidget::longPressOnACellThatCannotBeAdded()
{
    GridFixture f({}, 10, {6});
    QVERIFY(f.exposed());
    f.longPress(f.centre(6));
    f.moveTo(f.centre(9));
    f.release(f.centre(9));
    QVERIFY(f.selected().empty());

    GridFixture full({1, 2}, 2, {});
    QVERIFY(full.exposed());
    full.longPress(full.centre(7));
    QVERIFY(!full.grid->isDragging());
    full.moveTo(full.centre(9));
    full.release(full.centre(9));
    QCOMPARE(full.selected(), IndexSet({1, 2}));
    QCOMPARE(full.spy->count(), 0);
}

void TestChannelGridWidget::selectionFromOutsideEndsTheDrag()
{
    GridFixture f({0}, 10, {0});
    QVERIFY(f.exposed());
    f.longPress(f.centre(6));
    f.moveTo(f.centre(8));
    QCOMPARE(f.selected(), IndexSet({0, 6, 7, 8}));

    f.controller.clear({0}, 10); // as "Clear all" does
    QVERIFY(!f.grid->isDragging());
    QCOMPARE(f.grid->selectionManager().selectedIndexes(), IndexSet({0}));
    QCOMPARE(f.shownSelected(), IndexSet({0}));

    f.moveTo(f.centre(12)); // the old drag is over
    f.release(f.centre(12));
    QCOMPARE(f.selected(), IndexSet({0}));
    f.tap(f.centre(12));
    QCOMPARE(f.selected(), IndexSet({0, 12}));
}

void TestChannelGridWidget::customUpdaterAndPredicate()
{
    GridFixture f({}, 10, {});
    QVERIFY(f.exposed());
    QList<QPair<int, bool>> told;
    f.grid->setItemUpdater([&](QWidget *cell, int index, bool selected) {
        QCOMPARE(cell, f.grid->cellWidget(index));
        told.append({index, selected});
    });
    f.grid->setSelectablePredicate([](int index) { return index % 2 == 0; });
    QCOMPARE(f.grid->registeredCellCount(), kCells / 2);
    f.tap(f.centre(1));
    f.tap(f.centre(2));
    QCOMPARE(f.selected(), IndexSet({2}));
    QCOMPARE(told, (QList<QPair<int, bool>>{{2, true}}));
}

void TestChannelGridWidget::autoScrollForwardFollowsThePointer()
{
    SteppedFrameClock clock; // outlives the grid
    GridFixture f({}, 60, {});
    QVERIFY(f.exposed());
    f.grid->setFrameClock(&clock);
    QScrollBar *bar = f.grid->verticalScrollBar();
    const int range = bar->maximum();
    QVERIFY(range > 350);

    f.longPress(f.centre(7));
    const QPoint hotspot(f.centre(7).x(), f.viewport()->height() - 20);
    f.moveTo(hotspot);
    QVERIFY(f.grid->autoScroll() == AutoScroll::scrolling(AutoScrollDirection::forward));
    const IndexSet atStart = f.selected();
    QCOMPARE(bar->value(), 0);

    // 2 ms per pixel, while the cells passing under the resting pointer join the drag.
    for (int ms = 16; ms <= 320; ms += 16) {
        clock.advance(16);
        QVERIFY2(qAbs(bar->value() - ms / 2) <= 1, qPrintable(QString::number(bar->value())));
    }
    const int under = f.grid->indexAt(hotspot);
    QVERIFY(under > *atStart.rbegin());
    QCOMPARE(f.selected(), intSetFromRange(7, under));
    QCOMPARE(f.grid->selectionManager().dragEndIndex(), under);
    QCOMPARE(f.shownSelected(), f.selected());

    // Leaving the hotspot: one ease-out glide of 100 pixels in 300 ms, then the grid rests.
    const int before = bar->value();
    const QPoint middle(hotspot.x(), f.viewport()->height() / 2);
    f.moveTo(middle);
    QVERIFY(!f.grid->autoScroll().isStopped());
    QVERIFY(f.grid->autoScroll().direction() == AutoScrollDirection::forward);
    QVERIFY(f.grid->autoScroll().stopEvent().isConsumed());
    clock.advance(150);
    QVERIFY(bar->value() > before + 50);
    clock.advanceInFrames(150);
    QCOMPARE(bar->value(), before + 100);
    QVERIFY(!f.grid->scrollController().isAnimating());
    // Further moves and the release rebuild the grid but glide no more.
    f.moveTo(middle + QPoint(0, 30));
    f.moveTo(middle);
    f.release(middle);
    clock.advanceInFrames(1000);
    QCOMPARE(bar->value(), before + 100);
    QVERIFY(f.grid->autoScroll().stopEvent().isConsumed());
    const IndexSet first = intSetFromRange(7, f.grid->indexAt(middle));
    QCOMPARE(f.selected(), first);

    // A new drag into the hotspot scrolls to the very end and stops there.
    const int second = f.grid->indexAt(middle) + 1;
    f.longPress(f.centre(second));
    f.moveTo(hotspot);
    clock.advanceInFrames(2 * range);
    QCOMPARE(bar->value(), range);
    QVERIFY(!f.grid->scrollController().isAnimating());
    f.release(hotspot);
    IndexSet both = first;
    both.merge(intSetFromRange(second, f.grid->indexAt(hotspot)));
    QCOMPARE(f.selected(), both);
    QVERIFY(f.grid->indexAt(hotspot) >= 55); // the last row

    // Released at the end there was nothing to glide: scrolled back by hand, a later tap
    // does not glide either.
    clock.advanceInFrames(300);
    bar->setValue(range - 150);
    f.tap(f.centre(f.grid->indexAt(middle)));
    clock.advanceInFrames(300);
    QCOMPARE(bar->value(), range - 150);
}

void TestChannelGridWidget::autoScrollBackwardAndStopOnRelease()
{
    SteppedFrameClock clock; // outlives the grid
    GridFixture f({}, 60, {});
    QVERIFY(f.exposed());
    f.grid->setFrameClock(&clock);
    QScrollBar *bar = f.grid->verticalScrollBar();
    bar->setValue(300);

    const QPoint start = f.centre(f.grid->indexAt(QPointF(150, 200)));
    f.longPress(start);
    const int first = f.grid->selectionManager().dragStartIndex();
    QVERIFY(first >= 0);
    const QPoint hotspot(start.x(), 30);
    f.moveTo(hotspot);
    QVERIFY(f.grid->autoScroll() == AutoScroll::scrolling(AutoScrollDirection::backward));
    clock.advanceInFrames(200);
    QVERIFY(qAbs(bar->value() - 200) <= 1);
    QCOMPARE(f.selected(), intSetFromRange(f.grid->indexAt(hotspot), first));

    // Released inside the hotspot: the stop glide runs once, backwards.
    f.release(hotspot);
    QVERIFY(!f.grid->isDragging());
    const int atRelease = bar->value();
    clock.advanceInFrames(300);
    QCOMPARE(bar->value(), atRelease - 100);
    f.tap(f.centre(f.grid->indexAt(QPointF(150, 150))));
    clock.advanceInFrames(300);
    QCOMPARE(bar->value(), atRelease - 100);
}

void TestChannelGridWidget::wheelIgnoredWhileDragging()
{
    GridFixture f({}, 10, {});
    QVERIFY(f.exposed());
    QScrollBar *bar = f.grid->verticalScrollBar();
    const auto wheel = [&] {
        QWheelEvent event(QPointF(150, 150), f.viewport()->mapToGlobal(QPointF(150, 150)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.viewport(), &event);
    };
    f.longPress(f.centre(7));
    wheel();
    QCOMPARE(bar->value(), 0);
    f.release(f.centre(7));
    wheel();
    QVERIFY(bar->value() > 0);
}

void TestChannelGridWidget::longPressTime_data()
{
    QTest::addColumn<int>("toolkit");
    QTest::addColumn<int>("used");
    QTest::newRow("toolkit default") << 800 << 500;
    QTest::newRow("shorter by choice") << 300 << 300;
}

// With a mouse the toolkit's default hold feels sluggish: the desktop takes at most 500 ms.
void TestChannelGridWidget::longPressTime()
{
    QFETCH(int, toolkit);
    QFETCH(int, used);
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(toolkit);
    const int interval = DragSelectGridView::longPressInterval();
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(kHoldMs);
    QCOMPARE(interval, used);
}

void TestChannelGridWidget::backRequestClearsAndKeepsTheDialogOpen()
{
    DragSelectGridViewController controller(Selection({0, 4}, 10, {0}));
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *grid = new DragSelectGridView(
        &controller, GridDelegate{kColumns, 1.0, 0, 0}, kCells,
        [](int index, bool selected) { return new PlaceholderCell(QString::number(index), selected, index != 0); },
        &dialog);
    auto *button = new QPushButton(QStringLiteral("Accept"), &dialog);
    layout->addWidget(grid);
    layout->addWidget(button);
    dialog.resize(300, 340);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    button->setFocus();
    QSignalSpy spy(&controller, &DragSelectGridViewController::valueChanged);

    QTest::keyClick(button, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QVERIFY(controller.value().selectedIndexes().empty()); // the other inputs' cells too
    QCOMPARE(spy.count(), 1);
    QVERIFY(!static_cast<PlaceholderCell *>(grid->cellWidget(4))->isSelected());
    QVERIFY(!static_cast<PlaceholderCell *>(grid->cellWidget(0))->isSelected());

    QVERIFY(!grid->handleWillPop());
    QCOMPARE(spy.count(), 1); // nothing left to clear
}

QTEST_MAIN(TestChannelGridWidget)
#include "tst_channelgrid_widget.moc"
