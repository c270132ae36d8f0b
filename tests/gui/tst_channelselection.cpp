// The channel selection dialog (its set-up is the configuration editor's, tested with it):
// the counter and the notice at the maximum, "Clear all", "Cancel", "Accept" and the back request, driven with QTest events
// on the real grid, and what accepting does to the channel list.
#include "core/Assets.h"
#include "ConfigScreen.h"

#include "widgets/Buttons.h"
#include "widgets/ChannelGrid/drag_select_grid_view/drag_select_grid_view.h"
#include "screens/configuration/ChannelSelection.h"
#include "widgets/selectable_item.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <optional>

using namespace kestova;
using namespace kestova::test;
using namespace kestova::testing;

namespace QTest {
template <>
char *toString(const kestova::IndexSet &s)
{
    return qstrdup(qPrintable(formatIndexSet(s)));
}
} // namespace QTest

namespace {

constexpr int kHoldMs = 60;

// Plan positions of the channels of `inputIds` (all inputs when empty), by input frequency.
IndexSet positionsOf(const ChannelsController &c, const QList<int> &inputIds)
{
    IndexSet out;
    const auto plan = c.channelsPlan.value();
    for (const auto &channel : c.channels) {
        if (!inputIds.isEmpty() && !inputIds.contains(channel->inputID))
            continue;
        for (int i = 0; i < plan.size(); ++i)
            if (plan[i]->infreq == channel->infreq) {
                out.insert(i);
                break;
            }
    }
    return out;
}

// A plan of `n` channels, E21 upwards at 8 MHz.
std::unique_ptr<ObservableList<Channel>> makePlan(int n)
{
    auto plan = std::make_unique<ObservableList<Channel>>();
    QList<std::shared_ptr<Channel>> list;
    for (int i = 0; i < n; ++i) {
        Channel::Values v;
        v.index = i;
        v.infreq = v.outfreq = 474000 + 8000 * i;
        v.label = QStringLiteral("E%1").arg(21 + i);
        v.enabled = 1;
        list << std::make_shared<Channel>(v);
    }
    plan->replace(list);
    return plan;
}

// The content alone in a window of the tool's size.
struct Content {
    Content(IndexSet selected, int max, IndexSet unselectable, int planSize = 24)
        : plan(makePlan(planSize))
    {
        window.resize(kWindowSize);
        selection = new ChannelSelection([this](const IndexSet &a) { accepted = a; }, selected, max, unselectable,
                                         *plan, &window);
        selection->move(0, 0);
        selection->resize(selection->sizeHint());
        window.show();
        closes = std::make_unique<QSignalSpy>(selection, &ChannelSelection::closeRequested);
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
    void tap(int index)
    {
        DragSelectGridView *grid = selection->grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(index).center());
    }
    IndexSet selected() const { return selection->controller()->value().selectedIndexes(); }
    QString counter() const { return selection->titleLabel()->text(); }

    std::unique_ptr<ObservableList<Channel>> plan;
    QWidget window;
    ChannelSelection *selection = nullptr;
    std::optional<IndexSet> accepted;
    std::unique_ptr<QSignalSpy> closes;
};

// The real dialog of an input of a unit that was read.
struct Dialog {
    explicit Dialog(const QString &model = QStringLiteral("CA-2216"))
        : screen(model)
    {
    }
    bool open(const QString &input = QStringLiteral("UHF"))
    {
        if (!screen.exposed() || !screen.read())
            return false;
        view = screen.input(input);
        if (!view)
            return false;
        QTest::mouseClick(view->channelCard(), Qt::LeftButton, {}, view->channelCard()->rect().center());
        dialog = view->channelDialog();
        return dialog && dialog->selection();
    }
    ChannelSelection *selection() const { return dialog->selection(); }
    DragSelectGridView *grid() const { return dialog->selection()->grid(); }
    QPoint centre(int index) const { return grid()->cellRect(index).center(); }
    void tap(int index) { QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, centre(index)); }
    IndexSet selected() const { return selection()->controller()->value().selectedIndexes(); }
    ChannelsController &channels() { return screen.unit.channels(); }

    ConfigScreen screen;
    InputView *view = nullptr;
    QPointer<ChannelSelectionDialog> dialog;
};

} // namespace

class TestChannelSelection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tilesOfThePlan();
    void acceptReturnsOnlyThisInputsPositions();
    void counterAndNoticeAtTheMaximum();
    void clearAllThenAccept();
    void acceptInTheDialogReplacesTheInputsChannels();
    void cancelLeavesTheConfigurationAlone();
    void backRequestClearsAndKeepsTheDialogOpen();
    void gridAreaFromTheWindow();
};

void TestChannelSelection::initTestCase()
{
    assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
    theme::loadFonts();
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(kHoldMs);
}

void TestChannelSelection::tilesOfThePlan()
{
    Content f({0, 1, 5}, 6, {0, 1, 2});
    QVERIFY(f.exposed());
    DragSelectGridView *grid = f.selection->grid();
    QCOMPARE(grid->itemCount(), 24);
    QCOMPARE(grid->gridDelegate().crossAxisCount, ChannelSelection::columns);
    auto *tile = qobject_cast<SelectableItem *>(grid->cellWidget(3));
    QVERIFY(tile);
    QCOMPARE(tile->text(), QStringLiteral("E24"));
    QCOMPARE(tile->selectedColor(), theme::color(theme::ColorRole::Accent));
    QCOMPARE(tile->disabledColor(), theme::color(theme::ColorRole::Disabled));
    QVERIFY(tile->isSelectable());
    QVERIFY(!tile->isSelected());
    auto *taken = qobject_cast<SelectableItem *>(grid->cellWidget(1));
    QVERIFY(!taken->isSelectable());
    QVERIFY(taken->isSelected());
    QVERIFY(!qobject_cast<SelectableItem *>(grid->cellWidget(2))->isSelectable());
    QCOMPARE(grid->registeredCellCount(), 21);
    // The texts and buttons of the content.
    QCOMPARE(f.counter(), QStringLiteral("Selected channels: 3"));
    QCOMPARE(f.selection->noticeLabel()->text(), QStringLiteral("No more filters available"));
    QCOMPARE(f.selection->clearAllButton()->text(), QStringLiteral("Clear all"));
    QCOMPARE(f.selection->cancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(f.selection->acceptButton()->text(), QStringLiteral("Accept"));
    // "Clear all" at the left, "Cancel" and "Accept" at the right with 50 between them.
    QVERIFY(f.selection->clearAllButton()->x() < f.selection->cancelButton()->x());
    QCOMPARE(f.selection->acceptButton()->x() - f.selection->cancelButton()->geometry().right() - 1,
             ChannelSelection::actionsGap);
}

void TestChannelSelection::acceptReturnsOnlyThisInputsPositions()
{
    // 0 and 1 are another input's, 2 a channel this input cannot take; 5 and 6 are its own.
    Content f({0, 1, 5, 6}, 6, {0, 1, 2});
    QVERIFY(f.exposed());
    f.tap(9);  // added
    f.tap(5);  // removed
    f.tap(1);  // another input's: unchanged
    f.tap(2);  // cannot be taken
    QCOMPARE(f.selected(), IndexSet({0, 1, 6, 9}));
    QTest::mouseClick(f.selection->acceptButton(), Qt::LeftButton);
    QVERIFY(f.accepted);
    QCOMPARE(*f.accepted, IndexSet({6, 9}));
    QCOMPARE(f.closes->count(), 1);
    QCOMPARE(f.closes->at(0).at(0).toBool(), true);
}

void TestChannelSelection::counterAndNoticeAtTheMaximum()
{
    // Maximum 4, two channels of other inputs selected at the start.
    Content f({0, 1}, 4, {0, 1});
    QVERIFY(f.exposed());
    QCOMPARE(f.counter(), QStringLiteral("Selected channels: 2"));
    QVERIFY(!f.selection->isNoticeShown());
    f.tap(3);
    QCOMPARE(f.counter(), QStringLiteral("Selected channels: 3"));
    QVERIFY(!f.selection->isNoticeShown());
    f.tap(4);
    QCOMPARE(f.counter(), QStringLiteral("Selected channels: 4"));
    QVERIFY(f.selection->isNoticeShown());
    const int titleHeight = f.selection->titleLabel()->height();
    const QPoint gridAt = f.selection->grid()->pos();
    f.tap(7); // no room left
    QCOMPARE(f.selected(), IndexSet({0, 1, 3, 4}));
    QCOMPARE(f.counter(), QStringLiteral("Selected channels: 4"));
    f.tap(4);
    QCOMPARE(f.counter(), QStringLiteral("Selected channels: 3"));
    QVERIFY(!f.selection->isNoticeShown());
    // The notice keeps its room: nothing moves when it comes and goes.
    QCOMPARE(f.selection->titleLabel()->height(), titleHeight);
    QCOMPARE(f.selection->grid()->pos(), gridAt);

    // A drag stops at the maximum as well.
    DragSelectGridView *grid = f.selection->grid();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(8).center());
    QVERIFY(QTest::qWaitFor([grid] { return grid->isLongPressed(); }));
    QTest::mouseMove(grid->viewport(), grid->cellRect(11).center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(11).center());
    QCOMPARE(f.selected(), IndexSet({0, 1, 3, 8}));
    QVERIFY(f.selection->isNoticeShown());

    // With a maximum already exceeded at the start, the notice shows at once.
    Content over({0, 1, 2, 3, 4}, 4, {0, 1});
    QVERIFY(over.selection->isNoticeShown());
    QCOMPARE(over.counter(), QStringLiteral("Selected channels: 5"));
}

void TestChannelSelection::clearAllThenAccept()
{
    // 0 and 1 belong to other inputs; 2 can not be taken by this one; 5 and 6 are its own.
    Content f({0, 1, 5, 6}, 6, {0, 1, 2});
    QVERIFY(f.exposed());
    QTest::mouseClick(f.selection->clearAllButton(), Qt::LeftButton);
    QCOMPARE(f.selected(), IndexSet({0, 1}));
    QCOMPARE(f.counter(), QStringLiteral("Selected channels: 2"));
    QVERIFY(!qobject_cast<SelectableItem *>(f.selection->grid()->cellWidget(5))->isSelected());
    QCOMPARE(f.closes->count(), 0);
    // Still usable afterwards.
    f.tap(7);
    QCOMPARE(f.selected(), IndexSet({0, 1, 7}));
    QTest::mouseClick(f.selection->clearAllButton(), Qt::LeftButton);
    QTest::mouseClick(f.selection->acceptButton(), Qt::LeftButton);
    QVERIFY(f.accepted);
    QCOMPARE(*f.accepted, IndexSet());
}

void TestChannelSelection::acceptInTheDialogReplacesTheInputsChannels()
{
    Dialog d;
    QVERIFY(d.open());
    ChannelsController &c = d.channels();
    const int answered = d.screen.unit.unit->answeredCount();
    const QList<std::shared_ptr<Channel>> vhfBefore = [&] {
        QList<std::shared_ptr<Channel>> out;
        for (const auto &ch : c.channels)
            if (ch->inputID == 2)
                out << ch;
        return out;
    }();
    const IndexSet own = positionsOf(c, {1});
    const IndexSet taken = ConfigEditor(d.screen.unit.core()).channelSelectionFor(*d.view->input()).unselectableIndexes;

    // Pick free UHF channels: one by a tap, two by a long press and a drag along the row.
    QList<int> free;
    for (int i = 0; i < c.channelsPlan.size(); ++i)
        if (!d.selected().count(i) && !taken.count(i))
            free << i;
    QVERIFY(free.size() > 10);
    int first = -1;
    for (int i = 0; i + 2 < free.size(); ++i)
        if (free[i + 1] == free[i] + 1 && free[i] % ChannelSelection::columns < ChannelSelection::columns - 1) {
            first = free[i];
            break;
        }
    QVERIFY(first >= 0);
    const int tapped = free.last();
    d.tap(tapped);
    QTest::mousePress(d.grid()->viewport(), Qt::LeftButton, {}, d.centre(first));
    QVERIFY(QTest::qWaitFor([&] { return d.grid()->isLongPressed(); }));
    QTest::mouseMove(d.grid()->viewport(), d.centre(first + 1));
    QTest::mouseRelease(d.grid()->viewport(), Qt::LeftButton, {}, d.centre(first + 1));
    // And drop one of its own.
    const int dropped = *own.begin();
    d.tap(dropped);
    QCOMPARE(d.selection()->titleLabel()->text(), QStringLiteral("Selected channels: 10"));

    IndexSet expected = own;
    expected.erase(dropped);
    expected.insert({tapped, first, first + 1});
    QTest::mouseClick(d.selection()->acceptButton(), Qt::LeftButton);
    QVERIFY(!d.dialog || !d.dialog->isOpen());

    // This input's channels are the plan's own records at exactly those positions.
    QList<std::shared_ptr<Channel>> uhfNow;
    for (const auto &ch : c.channels)
        if (ch->inputID == 1)
            uhfNow << ch;
    QCOMPARE(uhfNow.size(), qsizetype(expected.size()));
    for (const auto &ch : uhfNow) {
        const int position = int(c.channelsPlan.value().indexOf(ch));
        QVERIFY2(position >= 0, "a UHF channel that is not the plan's record");
        QVERIFY(expected.count(position));
    }
    // The other input keeps its channels; the list is sorted by frequency.
    QList<std::shared_ptr<Channel>> vhfNow;
    for (const auto &ch : c.channels)
        if (ch->inputID == 2)
            vhfNow << ch;
    QCOMPARE(vhfNow, vhfBefore);
    for (qsizetype i = 1; i < c.channels.size(); ++i)
        QVERIFY(c.channels.at(i - 1)->infreq <= c.channels.at(i)->infreq);
    QCOMPARE(d.screen.unit.product->configChanged(), true);
    QCOMPARE(d.screen.unit.unit->answeredCount(), answered);

    // The input's tiles follow.
    settle();
    QCOMPARE(d.screen.input(QStringLiteral("UHF"))->tileLabels().size(), qsizetype(expected.size()));
}

void TestChannelSelection::cancelLeavesTheConfigurationAlone()
{
    Dialog d;
    QVERIFY(d.open());
    ChannelsController &c = d.channels();
    const QList<std::shared_ptr<Channel>> before = c.channels.value();
    QList<int> inputIds;
    for (const auto &ch : before)
        inputIds << ch->inputID;
    d.tap(*positionsOf(c, {1}).begin());
    QTest::mouseClick(d.selection()->clearAllButton(), Qt::LeftButton);
    QTest::mouseClick(d.selection()->cancelButton(), Qt::LeftButton);
    QVERIFY(!d.dialog || !d.dialog->isOpen());
    QCOMPARE(c.channels.value(), before);
    QList<int> inputIdsAfter;
    for (const auto &ch : c.channels)
        inputIdsAfter << ch->inputID;
    QCOMPARE(inputIdsAfter, inputIds);
    QCOMPARE(d.screen.unit.product->configChanged(), false);
}

void TestChannelSelection::backRequestClearsAndKeepsTheDialogOpen()
{
    Dialog d;
    QVERIFY(d.open());
    ChannelsController &c = d.channels();
    const qsizetype vhfCount = positionsOf(c, {2}).size();
    QVERIFY(vhfCount > 0);
    QTest::keyClick(d.dialog, Qt::Key_Escape);
    QVERIFY(d.dialog && d.dialog->isOpen());
    QCOMPARE(d.selected(), IndexSet());
    QCOMPARE(d.selection()->titleLabel()->text(), QStringLiteral("Selected channels: 0"));
    // Accept: this input loses its channels; the other input keeps its own.
    QTest::mouseClick(d.selection()->acceptButton(), Qt::LeftButton);
    QVERIFY(!d.dialog || !d.dialog->isOpen());
    QCOMPARE(positionsOf(c, {1}).size(), size_t(0));
    QCOMPARE(qsizetype(positionsOf(c, {2}).size()), vhfCount);
}

void TestChannelSelection::gridAreaFromTheWindow()
{
    QCOMPARE(ChannelSelection::gridAreaSize(QSize(1024, 480)), QSize(600, 300));
    QCOMPARE(ChannelSelection::gridAreaSize(QSize(800, 300)), QSize(480, 240));
    QCOMPARE(ChannelSelection::gridAreaSize(QSize(1920, 1080)), QSize(600, 300));

    Dialog d;
    QVERIFY(d.open());
    QCOMPARE(d.grid()->size(), QSize(600, 300));
    // The dialog fits the window, with the grid and the 48-pixel margins inside it.
    const QRect dialog = d.dialog->geometry();
    QVERIFY(QRect(QPoint(0, 0), kWindowSize).contains(dialog));
    QCOMPARE(d.grid()->mapTo(d.dialog, QPoint(0, 0)).x(), ChannelSelection::contentMargin);
    QCOMPARE(dialog.width(), 600 + 2 * ChannelSelection::contentMargin);
    // A smaller window gives a smaller grid.
    d.screen.window.resize(800, 300);
    QTRY_COMPARE(d.grid()->size(), QSize(480, 240));
}

QTEST_MAIN(TestChannelSelection)
#include "tst_channelselection.moc"
