// Selection rules, selection values, the grid controller, auto-scroll records and the
// auto-scroller, all without a widget.
#include "widgets/ChannelGrid/auto_scroll/auto_scroll.h"
#include "widgets/ChannelGrid/auto_scroll/auto_scroller.h"
#include "widgets/ChannelGrid/auto_scroll/auto_scroller_mixin.h"
#include "widgets/ChannelGrid/auto_scroll/scroll_controller.h"
#include "widgets/ChannelGrid/drag_select_grid_view/drag_select_grid_view_controller.h"
#include "widgets/ChannelGrid/drag_select_grid_view/selection.h"
#include "widgets/ChannelGrid/misc/utils.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <unordered_set>

using namespace kestova;
using namespace std::chrono_literals;

// Checks the channel grid's selection and auto-scroll behaviour by driving the objects directly
// and comparing what they hold afterwards. The selection rules are rows of data: a short script is
// played against a SelectionManager prepared with a cap, unselectable cells and a starting
// selection, and the resulting cells and drag state are compared. The scrolling tests follow the
// path from an AutoScroll record to an AutoScroller, which has a ScrollController animate a
// FakeScrollPosition. Time is moved by advancing a SteppedFrameClock, so offsets can be checked at
// exact milliseconds. Each test builds its own objects, so the tests share no state.
Q_DECLARE_METATYPE(kestova::IndexSet)

namespace {

// A scroll range of [0, max] that keeps fractional offsets.
class FakeScrollPosition final : public ScrollPosition {
public:
    // The starting offset is stored as given; clamping happens in setPixels().
    explicit FakeScrollPosition(double max, double pixels = 0) : m_max(max), m_pixels(pixels) {}
    double pixels() const override { return m_pixels; }
    double maxScrollExtent() const override { return m_max; }
    double setPixels(double pixels) override
    {
        // std::clamp needs its lower bound not to exceed the upper one, so a negative max must not
        // be passed to the constructor. The clamped offset is returned, not the requested one:
        // with a max of 1000, setPixels(1200) stores and returns 1000.
        m_pixels = std::clamp(pixels, 0.0, m_max);
        return m_pixels;
    }

private:
    double m_max;
    double m_pixels;
};

// Gives a braced list the exact type IndexSet, which the data rows need to match their column type
// and QCOMPARE needs to compare two values of one type.
IndexSet set(std::initializer_list<int> items)
{
    return IndexSet(items);
}

// Runs a script of manager operations: "t5" tap, "s5" start drag, "u9" update drag,
// "e" end drag, "c" clear.
void play(SelectionManager &manager, const QString &script)
{
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The rest of the step is the cell index, sign included, so "u-1" yields -1. For "e" and
        // "c" the rest is empty, toInt() gives 0, and the index goes unused.
        const int index = step.mid(1).toInt();
        switch (step.at(0).toLatin1()) {
        case 't': manager.tap(index); break;
        case 's': manager.startDrag(index); break;
        case 'u': manager.updateDrag(index); break;
        case 'e': manager.endDrag(); break;
        case 'c': manager.clear(); break;
        // QFAIL records the failure and returns from play() alone; the calling test still goes on
        // to its own comparisons.
        default: QFAIL(qPrintable(QStringLiteral("bad step ") + step));
        }
    }
}

} // namespace

namespace QTest {
// Lets a failing QCOMPARE print the two sets. Qt Test frees the returned text with delete[], so it
// has to be a qstrdup() copy; the buffer behind qPrintable() dies with the statement. The
// specialization must stand before the first QCOMPARE of two IndexSet values.
template <>
char *toString(const kestova::IndexSet &s)
{
    return qstrdup(qPrintable(formatIndexSet(s)));
}
} // namespace QTest

// Qt Test runs the private slots in order of declaration. A slot whose name ends in _data is not a
// test itself: it fills the table for the slot of the same name, which then runs once per row.
class TestChannelGridSelection : public QObject {
    Q_OBJECT
private slots:
    void intSetFromRange_data();
    void intSetFromRange();
    void selectionValue();
    void controllerNotifiesOnlyOnChange();
    void rules_data();
    void rules();
    void writingTheSelectionEndsADrag();
    void autoScrollRecords();
    void hotspots_data();
    void hotspots();
    void mixinRebuildsOnlyOnNewRecords();
    void mustScroll();
    void uniformScrollPace();
    void stopGlideRunsOnce();
    void nothingLeftToScroll();
};

void TestChannelGridSelection::intSetFromRange_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    // A column of a custom type works through QVariant, hence the metatype declaration for
    // IndexSet near the top.
    QTest::addColumn<IndexSet>("expected");
    QTest::newRow("ascending") << 3 << 6 << set({3, 4, 5, 6});
    // The bounds may come in either order, as a drag can run backwards; both ends belong to the
    // range.
    QTest::newRow("descending") << 6 << 3 << set({3, 4, 5, 6});
    QTest::newRow("one") << 4 << 4 << set({4});
    QTest::newRow("across zero") << 1 << -1 << set({-1, 0, 1});
    // Guards the loop at the edge of int: counting up with "i <= last" would have to step past
    // INT_MAX to finish, which is signed overflow.
    QTest::newRow("top of int") << INT_MAX << INT_MAX - 1 << set({INT_MAX - 1, INT_MAX});
}

void TestChannelGridSelection::intSetFromRange()
{
    // QFETCH looks the column up by the variable's name and type, so both must match the
    // addColumn() call.
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(IndexSet, expected);
    QCOMPARE(kestova::intSetFromRange(a, b), expected);
}

void TestChannelGridSelection::selectionValue()
{
    // a and b hold the same cells but differ in cap and unselectable cells; c shares those two
    // with a and lacks cell 3. Equality must therefore pair a with b and leave c apart.
    const Selection a(set({3, 1, 2}), 5, set({1}));
    const Selection b(set({1, 2, 3}), 9, set({7, 8}));
    const Selection c(set({1, 2}), 5, set({1}));

    // Only the selected cells count.
    QVERIFY(a == b);
    // Equal values must hash alike, or QSet and std::unordered_set would keep a and b as two
    // entries. Both hash functions are checked because each container uses its own.
    QCOMPARE(qHash(a), qHash(b));
    QCOMPARE(std::hash<Selection>{}(a), std::hash<Selection>{}(b));
    QVERIFY(a != c);
    QCOMPARE(QSet<Selection>({a, b, c}).size(), 2);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
    // inside the braces.
    QCOMPARE((std::unordered_set<Selection>{a, b, c}.size()), size_t(2));

    QCOMPARE(a.amount(), 3);
    QCOMPARE(a.maxSelectedAmount(), 5);
    QCOMPARE(a.unselectableIndexes(), set({1}));
    // The text lists the cells in ascending order although they were given as 3, 1, 2.
    QCOMPARE(a.toString(), QStringLiteral("Selection{_selectedIndexes: {1, 2, 3}}"));
    QCOMPARE(Selection().toString(), QStringLiteral("Selection{_selectedIndexes: {}}"));
}

void TestChannelGridSelection::controllerNotifiesOnlyOnChange()
{
    DragSelectGridViewController controller(Selection(set({1, 2}), 4, set({2})));
    // The spy is attached after construction, so its count covers later changes alone.
    QSignalSpy spy(&controller, &DragSelectGridViewController::valueChanged);

    // Equal: nobody hears of it, and the value held stays as it was.
    controller.setValue(Selection(set({2, 1}), 10, set({})));
    QCOMPARE(spy.count(), 0);
    // The cap stays 4, not 10: equality looks at the cells, so a value that differs merely in cap
    // or unselectable cells is dropped whole. To change those two, the cells have to change as
    // well.
    QCOMPARE(controller.value().maxSelectedAmount(), 4);
    QCOMPARE(controller.value().unselectableIndexes(), set({2}));

    controller.setValue(Selection(set({1, 2, 3}), 4, set({2})));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Selection>().selectedIndexes(), set({1, 2, 3}));

    // clear(keep, max): keep is both the selection and the unselectable cells.
    controller.clear(set({2}), 4);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(controller.value().selectedIndexes(), set({2}));
    QCOMPARE(controller.value().unselectableIndexes(), set({2}));
    QCOMPARE(controller.value().maxSelectedAmount(), 4);
    // The second identical clear() leaves the cells at {2}, so no further signal is sent.
    controller.clear(set({2}), 4);
    QCOMPARE(spy.count(), 2);
}

void TestChannelGridSelection::rules_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<IndexSet>("unselectable");
    QTest::addColumn<IndexSet>("before");
    QTest::addColumn<QString>("script");
    QTest::addColumn<IndexSet>("expected");
    QTest::addColumn<bool>("dragging");

    const IndexSet none;
    // Under the cap a forward drag keeps the cells nearest the start, a backward drag the
    // cells farthest from it.
    QTest::newRow("cap 3: 5 to 9") << 3 << none << none << "s5 u9" << set({5, 6, 7}) << true;
    QTest::newRow("cap 3: 5 to 9 cell by cell") << 3 << none << none << "s5 u6 u7 u8 u9" << set({5, 6, 7}) << true;
    // Cell 5 is selected when the drag starts, then the range 1 to 5 is filled from its low end: 1
    // and 2 take the last two places, and 3 and 4 are left out.
    QTest::newRow("cap 3: 5 back to 1") << 3 << none << none << "s5 u1" << set({1, 2, 5}) << true;
    // Must match the single jump above. The drag passes 4 and 3 on its way, yet neither is in the
    // result, so cells picked up at an earlier step cannot simply be kept when the range grows
    // backwards.
    QTest::newRow("cap 3: 5 back to 1 cell by cell") << 3 << none << none << "s5 u4 u3 u2 u1" << set({1, 2, 5}) << true;
    // Moving back towards the start deselects the cells passed over, also those selected
    // before the drag began.
    QTest::newRow("cap 10: 5 to 9 back to 7, 8 selected before")
        << 10 << none << set({8}) << "s5 u9 u7" << set({5, 6, 7}) << true;
    QTest::newRow("cap 10: 5 to 9 back to 5") << 10 << none << none << "s5 u9 u5" << set({5}) << true;
    // Crossing the start swaps the range from 5 to 8 into 3 to 5: cells 6, 7 and 8 must go while 3
    // and 4 come in.
    QTest::newRow("cap 10: over the start to the other side")
        << 10 << none << none << "s5 u8 u3" << set({3, 4, 5}) << true;
    // Cells 1 and 20 are never inside the dragged range, so shrinking it from 7 to 6 removes 7 and
    // nothing else.
    QTest::newRow("cap 10: a drag keeps cells outside its range")
        << 10 << none << set({1, 20}) << "s5 u7 u6" << set({1, 5, 6, 20}) << true;
    // The update after "e" has no drag to act on, so 8 and 9 stay unselected.
    QTest::newRow("end ends the drag, keeps the cells") << 10 << none << none << "s5 u7 e u9" << set({5, 6, 7}) << false;
    QTest::newRow("negative index ignored") << 10 << none << none << "s5 u-1" << set({5}) << true;
    QTest::newRow("update without a drag") << 10 << none << none << "u4" << none << false;
    QTest::newRow("clear") << 10 << none << set({1}) << "s5 u7 c" << none << false;

    // Unselectable cells are neither added nor removed by a drag.
    QTest::newRow("unselectable inside a forward range")
        << 10 << set({6, 7}) << set({7}) << "s5 u9" << set({5, 7, 8, 9}) << true;
    QTest::newRow("unselectable kept when shrinking")
        << 10 << set({6, 7}) << set({7}) << "s5 u9 u5" << set({5, 7}) << true;
    // Pulling back from 1 to 4 drops 1 and 2 but leaves 3, which the drag may not touch.
    QTest::newRow("unselectable inside a backward range")
        << 10 << set({3}) << set({3}) << "s5 u1 u4" << set({3, 4, 5}) << true;
    QTest::newRow("drag cannot start on an unselectable cell")
        << 10 << set({6}) << none << "s6 u9" << none << false;
    QTest::newRow("tap on an unselectable cell adds nothing") << 10 << set({4}) << none << "t4" << none << false;

    // Cap 0: nothing can be added; a selected cell can still be tapped away.
    QTest::newRow("cap 0: tap") << 0 << none << none << "t3" << none << false;
    QTest::newRow("cap 0: drag") << 0 << none << none << "s3 u6" << none << false;
    QTest::newRow("cap 0: tap on a selected cell") << 0 << none << set({2, 3}) << "t2" << set({3}) << false;

    // At the cap a tap removes a selected cell and adds nothing; no drag starts.
    QTest::newRow("at the cap: tap a selected cell") << 2 << none << set({1, 2}) << "t2" << set({1}) << false;
    QTest::newRow("at the cap: tap another cell") << 2 << none << set({1, 2}) << "t3" << set({1, 2}) << false;
    // The first tap frees a place by removing 2, and the second fills it with 3, so the cap is
    // judged against the current selection at each tap.
    QTest::newRow("at the cap: room again after a removal") << 2 << none << set({1, 2}) << "t2 t3" << set({1, 3}) << false;
    QTest::newRow("at the cap: no drag") << 2 << none << set({1, 2}) << "s5 u7" << set({1, 2}) << false;
    // A start on a cell that is already selected would add nothing, yet at the cap it is refused
    // as well.
    QTest::newRow("at the cap: no drag from a selected cell") << 2 << none << set({1, 2}) << "s2 u4" << set({1, 2}) << false;
    // Cell 0 lies outside the drag but counts towards the cap, so the drag has three places: 5, 6
    // and 7.
    QTest::newRow("cap reached during a drag") << 4 << none << set({0}) << "s5 u9" << set({0, 5, 6, 7}) << true;
}

void TestChannelGridSelection::rules()
{
    QFETCH(int, cap);
    QFETCH(IndexSet, unselectable);
    QFETCH(IndexSet, before);
    QFETCH(QString, script);
    QFETCH(IndexSet, expected);
    QFETCH(bool, dragging);

    SelectionManager manager;
    // The manager is set up fully before the script runs. Writing the selection ends a drag, so
    // setSelectedIndexes() must not come after the steps.
    manager.setMaxSelectedAmount(cap);
    manager.setUnselectableIndexes(unselectable);
    manager.setSelectedIndexes(before);
    play(manager, script);
    QCOMPARE(manager.selectedIndexes(), expected);
    QCOMPARE(manager.isDragging(), dragging);
    // Without a drag both ends read -1, whether the drag was ended, cleared, refused or never
    // begun.
    if (!dragging) {
        QCOMPARE(manager.dragStartIndex(), -1);
        QCOMPARE(manager.dragEndIndex(), -1);
    }
}

void TestChannelGridSelection::writingTheSelectionEndsADrag()
{
    SelectionManager manager;
    manager.setMaxSelectedAmount(10);
    play(manager, "s5 u7");
    QCOMPARE(manager.dragStartIndex(), 5);
    QCOMPARE(manager.dragEndIndex(), 7);

    IndexSet outside = set({2});
    manager.setSelectedIndexes(outside);
    outside.insert(3); // the manager keeps its own copy
    QVERIFY(!manager.isDragging());
    // The drag that began at 5 is over, so this update must do nothing. The expected {2} also
    // proves that inserting 3 into the caller's set did not reach the manager.
    play(manager, "u9");
    QCOMPARE(manager.selectedIndexes(), set({2}));
}

void TestChannelGridSelection::autoScrollRecords()
{
    const AutoScroll forward = AutoScroll::scrolling(AutoScrollDirection::forward);
    QVERIFY(forward.isStopped()); // true while scrolling, as the record has always had it
    // A scrolling record starts with its stop event already consumed, so it carries no pending
    // stop glide.
    QVERIFY(forward.stopEvent().isConsumed());
    QVERIFY(forward.direction() == AutoScrollDirection::forward);
    QVERIFY(forward.duration() == AutoScroll::Duration(3s));
    QCOMPARE(forward.toString(),
             QStringLiteral("AutoScroll{isStopped: true, stopEvent: StopAutoScrollEvent{_isConsumed: true}, "
                            "direction: AutoScrollDirection.forward, duration: 0:00:03.000000}"));

    const AutoScroll stoppedForward = AutoScroll::stopped(AutoScrollDirection::forward);
    QVERIFY(!stoppedForward.isStopped());
    // Stopping with a direction leaves the event unconsumed: one stop glide is still owed in that
    // direction.
    QVERIFY(!stoppedForward.stopEvent().isConsumed());
    QVERIFY(!stoppedForward.duration());
    QCOMPARE(stoppedForward.toString(),
             QStringLiteral("AutoScroll{isStopped: false, stopEvent: StopAutoScrollEvent{_isConsumed: false}, "
                            "direction: AutoScrollDirection.forward, duration: null}"));

    const AutoScroll idle = AutoScroll::stopped();
    QVERIFY(!idle.isStopped());
    // Without a direction there is nowhere to glide, so the event counts as consumed from the
    // start.
    QVERIFY(idle.stopEvent().isConsumed());
    QVERIFY(!idle.direction());
    QCOMPARE(idle.toString(),
             QStringLiteral("AutoScroll{isStopped: false, stopEvent: StopAutoScrollEvent{_isConsumed: true}, "
                            "direction: null, duration: null}"));

    // Equality: all four fields, stop events by consumption.
    QVERIFY(forward == AutoScroll::scrolling(AutoScrollDirection::forward));
    QCOMPARE(qHash(forward), qHash(AutoScroll::scrolling(AutoScrollDirection::forward)));
    QVERIFY(forward != AutoScroll::scrolling(AutoScrollDirection::backward));
    QVERIFY(forward != stoppedForward);
    QVERIFY(stoppedForward != AutoScroll::stopped(AutoScrollDirection::backward));
    QVERIFY(idle != stoppedForward);

    // A copy shares the stop event: consuming it once consumes it everywhere.
    const AutoScroll copy = stoppedForward;
    QVERIFY(copy == AutoScroll::stopped(AutoScrollDirection::forward));
    // consume() returns true for the call that consumes the event and false afterwards, so exactly
    // one holder of a shared event may act on it. It works through a const record too.
    QVERIFY(copy.stopEvent().consume());
    QVERIFY(!stoppedForward.stopEvent().consume());
    QVERIFY(stoppedForward.stopEvent().isConsumed());
    // The same comparison held before the event was consumed. Equality of a record can thus change
    // during its life, even when the change is made through a copy.
    QVERIFY(stoppedForward != AutoScroll::stopped(AutoScrollDirection::forward));

    StopAutoScrollEvent event;
    QCOMPARE(event.toString(), QStringLiteral("StopAutoScrollEvent{_isConsumed: false}"));
    QVERIFY(event != StopAutoScrollEvent(true));
    QVERIFY(event.consume());
    QVERIFY(!event.consume());
    QVERIFY(event == StopAutoScrollEvent(true));
    QCOMPARE(qHash(event), qHash(StopAutoScrollEvent(true)));
    QCOMPARE(toString(AutoScrollDirection::backward), QStringLiteral("AutoScrollDirection.backward"));
}

void TestChannelGridSelection::hotspots_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("lower");
    // A grid of 200 x 300 with 64-pixel hotspots.
    QTest::newRow("top edge") << QPointF(10, 0) << true << false;
    // The upper hotspot includes its inner edge, y = 64.
    QTest::newRow("last row of the upper hotspot") << QPointF(10, 64) << true << false;
    QTest::newRow("just below it") << QPointF(10, 64.5) << false << false;
    QTest::newRow("middle") << QPointF(100, 150) << false << false;
    // The lower hotspot begins after 300 - 64 = 236 and leaves that edge out, unlike the upper
    // one. The outer edges of the grid, such as x = 200 and y = 300, still count as inside.
    QTest::newRow("just above the lower hotspot") << QPointF(10, 236) << false << false;
    QTest::newRow("lower hotspot") << QPointF(10, 236.5) << false << true;
    QTest::newRow("bottom edge") << QPointF(200, 300) << false << true;
    QTest::newRow("below the grid") << QPointF(10, 301) << false << false;
    QTest::newRow("above the grid") << QPointF(10, -1) << false << false;
    QTest::newRow("left of the grid") << QPointF(-1, 10) << false << false;
    QTest::newRow("right of the grid") << QPointF(201, 290) << false << false;
}

void TestChannelGridSelection::hotspots()
{
    QFETCH(QPointF, point);
    QFETCH(bool, upper);
    QFETCH(bool, lower);
    // An empty rebuild callback is enough here, as the test neither starts nor stops scrolling.
    AutoScrollerMixin mixin({});
    mixin.setGridSize(QSizeF(200, 300));
    QCOMPARE(mixin.autoScrollHotspotHeight(), 64.0);
    QCOMPARE(mixin.isInsideUpperAutoScrollHotspot(point), upper);
    QCOMPARE(mixin.isInsideLowerAutoScrollHotspot(point), lower);
}

void TestChannelGridSelection::mixinRebuildsOnlyOnNewRecords()
{
    int rebuilds = 0;
    // The callback counts through a reference, so the counter is declared before the mixin and
    // outlives it.
    AutoScrollerMixin mixin([&] { ++rebuilds; });
    QVERIFY(mixin.autoScroll() == AutoScroll::stopped());

    mixin.stopScrolling(); // nothing to stop
    QCOMPARE(rebuilds, 0);
    mixin.startAutoScrollingForward();
    // The second start would produce an equal record, so it must not cause another rebuild.
    mixin.startAutoScrollingForward();
    QCOMPARE(rebuilds, 1);
    QVERIFY(mixin.autoScroll() == AutoScroll::scrolling(AutoScrollDirection::forward));

    mixin.stopScrolling();
    QCOMPARE(rebuilds, 2);
    QVERIFY(mixin.autoScroll() == AutoScroll::stopped(AutoScrollDirection::forward));
    // Already stopped: a second stop must neither rebuild nor replace the record.
    mixin.stopScrolling();
    QCOMPARE(rebuilds, 2);

    mixin.startAutoScrollingBackward();
    QCOMPARE(rebuilds, 3);
    QVERIFY(mixin.autoScroll().direction() == AutoScrollDirection::backward);
}

void TestChannelGridSelection::mustScroll()
{
    SteppedFrameClock clock;
    ScrollController controller(clock);
    FakeScrollPosition position(1000, 100);
    controller.attach(&position);

    // Two kinds of record ask for movement: one that is scrolling, and one that is stopped with
    // its event still unconsumed.
    QVERIFY(AutoScroller(AutoScroll::scrolling(AutoScrollDirection::forward), controller).mustScroll());
    QVERIFY(AutoScroller(AutoScroll::stopped(AutoScrollDirection::backward), controller).mustScroll());
    QVERIFY(!AutoScroller(AutoScroll::stopped(), controller).mustScroll());
    const AutoScroll consumed = AutoScroll::stopped(AutoScrollDirection::forward);
    consumed.stopEvent().consume();
    QVERIFY(!AutoScroller(consumed, controller).mustScroll());

    // Without a scroll position nothing is noted and nothing scrolls.
    ScrollController detached(clock);
    // This record would scroll if a position were attached, so the missing position is what holds
    // it back.
    AutoScroller idle(AutoScroll::scrolling(AutoScrollDirection::forward), detached);
    QVERIFY(!idle.notedOffset());
    QVERIFY(!idle.hasAnythingLeftToScroll());
    idle.scroll();
    QVERIFY(!detached.isAnimating());
}

void TestChannelGridSelection::uniformScrollPace()
{
    SteppedFrameClock clock;
    ScrollController controller(clock);
    FakeScrollPosition position(1000, 100);
    controller.attach(&position);

    AutoScroller forward(AutoScroll::scrolling(AutoScrollDirection::forward), controller);
    QCOMPARE(forward.targetPositionOfTheAutoScroll(), 1000.0);
    // The duration follows from the distance to the noted offset at 2 ms per pixel: from 100 to
    // 1000 is 900 pixels, hence 1800 ms.
    QCOMPARE(forward.calculateScrollDurationWithUniformScrollSpeed(1000), 1800ms);
    // 0.75 pixels would take 1.5 ms, which is cut to 1 ms.
    QCOMPARE(forward.calculateScrollDurationWithUniformScrollSpeed(100.75), 1ms); // truncated
    forward.scroll();
    QVERIFY(controller.isAnimating());
    // The last pass reaches 1792 ms and offset 996, just short of the end.
    for (int ms = 16; ms <= 1792; ms += 16) {
        clock.advance(16);
        QCOMPARE(position.pixels(), 100 + ms / 2.0); // 2 ms per pixel
    }
    // This frame falls at 1808 ms, past the 1800 ms of the glide; the offset must land on 1000
    // exactly and not overshoot.
    clock.advance(16);
    QCOMPARE(position.pixels(), 1000.0);
    QVERIFY(!controller.isAnimating());
    // With the glide over, the clock must stop as well rather than go on producing frames.
    QVERIFY(!clock.isRunning());

    // A rebuild restarts the glide from where it is, at the same pace.
    position.setPixels(600);
    AutoScroller backward(AutoScroll::scrolling(AutoScrollDirection::backward), controller);
    QCOMPARE(backward.targetPositionOfTheAutoScroll(), 0.0);
    backward.scroll();
    clock.advanceInFrames(100);
    // 100 ms at 2 ms per pixel moves 50 pixels, from 600 to 550.
    QCOMPARE(position.pixels(), 550.0);
    // The new scroller has to work out its duration from 550 pixels, giving 1100 ms. Reusing the
    // first 1200 ms would slow the glide and end this step near 504 instead of 500.
    AutoScroller(AutoScroll::scrolling(AutoScrollDirection::backward), controller).scroll();
    clock.advanceInFrames(100);
    QCOMPARE(position.pixels(), 500.0);
}

void TestChannelGridSelection::stopGlideRunsOnce()
{
    SteppedFrameClock clock;
    ScrollController controller(clock);
    FakeScrollPosition position(1000, 200);
    controller.attach(&position);

    // The record is kept in a variable because the second scroller below must share its stop
    // event.
    const AutoScroll stopped = AutoScroll::stopped(AutoScrollDirection::forward);
    AutoScroller(stopped, controller).scroll();
    // The event is consumed as the glide starts, before any time has passed, so a rebuild during
    // the glide cannot start it again.
    QVERIFY(stopped.stopEvent().isConsumed());
    clock.advance(150);
    // The stop glide covers 100 pixels in 300 ms, from 200 to 300. A linear one would stand at
    // exactly 250 after 150 ms.
    QVERIFY(position.pixels() > 250); // ease-out: ahead of a linear glide half-way
    QVERIFY(position.pixels() < 300);
    clock.advance(150);
    QCOMPARE(position.pixels(), 300.0);
    QVERIFY(!controller.isAnimating());

    // Later builds with the same record glide no more.
    AutoScroller again(stopped, controller);
    QVERIFY(!again.mustScroll());
    again.scroll();
    clock.advance(300);
    QCOMPARE(position.pixels(), 300.0);

    // Backwards, near the start: the glide ends where the range ends.
    position.setPixels(30);
    const AutoScroll stoppedBackward = AutoScroll::stopped(AutoScrollDirection::backward);
    AutoScroller(stoppedBackward, controller).scroll();
    clock.advanceInFrames(300);
    QCOMPARE(position.pixels(), 0.0);
    QVERIFY(!controller.isAnimating());
}

void TestChannelGridSelection::nothingLeftToScroll()
{
    SteppedFrameClock clock;
    ScrollController controller(clock);
    FakeScrollPosition position(1000, 0);
    controller.attach(&position);

    // At the start, a stop backwards neither glides nor consumes its event.
    const AutoScroll stoppedBackward = AutoScroll::stopped(AutoScrollDirection::backward);
    AutoScroller(stoppedBackward, controller).scroll();
    QVERIFY(!controller.isAnimating());
    // Whether there is room to move must be settled before the event is consumed; otherwise a stop
    // that moved nothing would use up its glide.
    QVERIFY(!stoppedBackward.stopEvent().isConsumed());

    position.setPixels(1000);
    AutoScroller atEnd(AutoScroll::scrolling(AutoScrollDirection::forward), controller);
    QVERIFY(!atEnd.hasAnythingLeftToScroll());
    atEnd.scroll();
    QVERIFY(!controller.isAnimating());
    // The same offset of 1000 leaves the whole range to scroll backwards, so the answer depends on
    // direction as well as position.
    QVERIFY(AutoScroller(AutoScroll::scrolling(AutoScrollDirection::backward), controller).hasAnythingLeftToScroll());
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestChannelGridSelection)
#include "tst_channelgrid_selection.moc"
