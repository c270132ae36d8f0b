// Selection controls: the radio group's `picked` rules, the selectable tile's colours and
// animation, and the right-Shift filter.

#include "gui/Theme.h"
#include "widgets/RadioButton.h"
#include "widgets/selectable_item.h"
#include "widgets/shiftFixer.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestova;

namespace {

const QStringList offOnAuto{QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Auto")};

// Reads each button itself, so a test can hold the visible state against what checkedPosition()
// claims. Entry i belongs to labels()[i], and a group with no choice gives all false.
QList<bool> checkedStates(const RadioButtonGroup &g)
{
    QList<bool> out;
    for (int i = 0; i < g.labels().size(); ++i)
        out << g.button(i)->isChecked();
    return out;
}

// Key codes of the two Shift keys as an X11/Wayland desktop reports them (keysym, keycode).
struct ShiftKey {
    // The order here is keysym then keycode, while QKeyEvent takes the scan code before the
    // virtual key. Code that fills an event from this struct has to swap them, as sendShift does.
    quint32 keysym;
    quint32 keycode;
};
constexpr ShiftKey rightShift{0xffe2, 62};
constexpr ShiftKey leftShift{0xffe1, 50};

// Builds the event by hand because the two Shift keys share Qt::Key_Shift and differ only in their
// native codes. sendEvent delivers synchronously, so the effects can be checked on the next line.
void sendShift(QWidget *to, QEvent::Type type, ShiftKey key)
{
    // A release carries NoModifier even when the other Shift is still down, so in the test with
    // both keys held the event itself does not tell that one remains.
    const Qt::KeyboardModifiers mods = type == QEvent::KeyPress ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent e(type, Qt::Key_Shift, mods, key.keycode, key.keysym, 0);
    QApplication::sendEvent(to, &e);
}

// Both the modifier and the upper-case text say Shift, so an unfiltered line edit inserts the
// capital. A lower-case letter in the edit must therefore come from the filter. The native codes
// are 0, which matches neither Shift key.
void typeShifted(QWidget *to, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier, 0, 0, 0, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ShiftModifier, 0, 0, 0, text);
    QApplication::sendEvent(to, &release);
}

// Records the Shift key events that reach a widget.
class ShiftSpy : public QObject {
public:
    // Holds one entry per event in order of arrival, so a press and its release leave two equal
    // keysyms.
    QList<quint32> keysyms;

protected:
    // Returning false lets the event go on to the watched widget, so the spy observes without
    // changing what is typed.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Shift)
                keysyms << k->nativeVirtualKey();
        }
        return false;
    }
};

} // namespace

// QtTest runs each private slot as a test. initTestCase comes first and once, so the fonts are
// loaded before any widget is built or measured.
class TstSelectionControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { theme::loadFonts(); }

    // QtTest calls the function ending in _data first, then runs the test of the same name once
    // per row. Column names and types there must match the QFETCH lines.
    void radioPickedRules_data();
    void radioPickedRules();
    void radioOwnerStoresTheChoice();
    void radioLabelClickChooses();
    void radioLayout();

    void tileColoursAtRest_data();
    void tileColoursAtRest();
    void tileAnimatesOver200ms();
    void tileReversesFromWhereItIs();

    void rightShiftSwallowed();
    void leftShiftPasses();
    void bothShiftsHeldStayShifted();
    void outsideTheFixerRightShiftWorks();
    void fixerNeverTakesFocus();
};

// Radio group -------------------------------------------------------------------------------

void TstSelectionControls::radioPickedRules_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QVariant>("picked"); // invalid: absent
    QTest::addColumn<int>("click");       // -1: no click
    QTest::addColumn<int>("shown");       // checked position afterwards
    // The expected callback written as label@position, such as Auto@2. Empty means that the
    // callback must not run at all.
    QTest::addColumn<QString>("reported");
    QTest::newRow("picked shown") << offOnAuto << QVariant(QStringLiteral("On")) << -1 << 1 << "";
    QTest::newRow("picked not among labels: none chosen") << offOnAuto << QVariant(QStringLiteral("Both")) << -1 << -1
                                                          << "";
    QTest::newRow("picked absent: none chosen") << offOnAuto << QVariant() << -1 << -1 << "";
    // With nothing picked, a click on position 2 stays checked, whereas the next row clicks 0 and
    // still ends at 1, because its picked value "On" is put back.
    QTest::newRow("absent: the group remembers the choice") << offOnAuto << QVariant() << 2 << 2 << "Auto@2";
    // With `picked` given and left unchanged by the owner, the caller's value wins again.
    QTest::newRow("picked wins over the group's memory") << offOnAuto << QVariant(QStringLiteral("On")) << 0 << 1
                                                         << "Off@0";
    QTest::newRow("picked unknown, choice reported with its position")
        << QStringList{QStringLiteral("Off"), QStringLiteral("Auto")} << QVariant(QStringLiteral("On")) << 1 << -1
        << "Auto@1";
}

void TstSelectionControls::radioPickedRules()
{
    QFETCH(QStringList, labels);
    QFETCH(QVariant, picked);
    QFETCH(int, click);
    QFETCH(int, shown);
    QFETCH(QString, reported);
    QStringList calls;
    // An invalid QVariant leaves this as nullopt, which keeps "absent" apart from a picked label
    // that merely matches nothing.
    std::optional<QString> p;
    if (picked.isValid())
        p = picked.toString();
    RadioButtonGroup group(labels, p, [&](const QString &label, int position) {
        calls << QStringLiteral("%1@%2").arg(label).arg(position);
    });
    group.show();
    if (click >= 0)
        QTest::mouseClick(group.button(click), Qt::LeftButton);
    QCOMPARE(group.checkedPosition(), shown);
    QList<bool> expected;
    // A shown value of 1 with three labels expects false, true, false. With -1 no index matches,
    // so every button must be unchecked.
    for (int i = 0; i < labels.size(); ++i)
        expected << (i == shown);
    QCOMPARE(checkedStates(group), expected);
    // The whole list is compared, so a callback that ran twice for one click would fail too.
    QCOMPARE(calls, reported.isEmpty() ? QStringList() : QStringList{reported});
}

void TstSelectionControls::radioOwnerStoresTheChoice()
{
    // As the input view does: it stores the position and hands the label back as `picked`.
    const QStringList offered{QStringLiteral("Off"), QStringLiteral("Auto")}; // a DC mask of 5
    int dcValue = 0;
    // The callback captures this variable by reference and uses it to call setPicked, so it has to
    // be declared before the group is built. It is still null during construction, so the callback
    // must not run until the constructor has returned.
    RadioButtonGroup *group = nullptr;
    group = new RadioButtonGroup(offered, offered.at(dcValue), [&](const QString &, int position) {
        // The position is stored before the label is looked up. A click on button 1 sets dcValue
        // to 1, and offered.at(1) hands "Auto" back while the group is still inside its own
        // callback.
        dcValue = position;
        group->setPicked(offered.at(dcValue));
    });
    group->show();
    QTest::mouseClick(group->button(1), Qt::LeftButton);
    QCOMPARE(dcValue, 1);
    QCOMPARE(group->selected(), QStringLiteral("Auto"));
    QCOMPARE(checkedStates(*group), (QList<bool>{false, true}));
    // A later change of the stored value shows at the next build.
    group->setPicked(offered.at(0));
    QCOMPARE(checkedStates(*group), (QList<bool>{true, false}));
    delete group;
}

void TstSelectionControls::radioLabelClickChooses()
{
    QStringList calls;
    // Nothing is picked, so the group keeps the clicked choice itself and position 1 is still
    // checked afterwards.
    RadioButtonGroup group(offOnAuto, std::nullopt,
                           [&](const QString &label, int position) { calls << QStringLiteral("%1@%2").arg(label).arg(position); });
    group.show();
    QTest::mouseClick(group.label(1), Qt::LeftButton);
    QCOMPARE(calls, QStringList{QStringLiteral("On@1")});
    QCOMPARE(group.checkedPosition(), 1);
}

void TstSelectionControls::radioLayout()
{
    RadioButtonGroup group(offOnAuto, QStringLiteral("Off"), {}, theme::TextRole::TitleMedium,
                           GroupedButtonsOrientation::HORIZONTAL, QMargins(5, 2, 5, 2), 1.2);
    group.resize(group.sizeHint());
    group.show();
    QCOMPARE(toString(group.orientation()), QStringLiteral("GroupedButtonsOrientation.HORIZONTAL"));
    // One row: button then label, label after label, left to right, inside the row margin.
    QCOMPARE(group.button(0)->x(), 5);
    // QRect::right() is the last pixel inside the rectangle, so the strict comparisons below rule
    // out any shared pixel column between neighbours.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(group.button(i)->geometry().right() < group.label(i)->geometry().left());
        if (i > 0)
            QVERIFY(group.label(i - 1)->geometry().right() < group.button(i)->geometry().left());
        // The last constructor argument scales the font: 15.5 * 1.2 = 18.6, which rounds to 19 px.
        QCOMPARE(group.label(i)->font().pixelSize(), qRound(15.5 * 1.2));
    }
}

// Selectable tile -----------------------------------------------------------------------------

void TstSelectionControls::tileColoursAtRest_data()
{
    const QColor accent = theme::color(theme::ColorRole::Accent);
    const QColor disabled = theme::color(theme::ColorRole::Disabled);
    // The rows follow one rule: selectable chooses accent or disabled as the base colour, and the
    // border always has it. Selected puts white text on that base, unselected puts base-coloured
    // text on white.
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("border");
    QTest::newRow("selectable, not selected") << true << false << QColor(Qt::white) << accent << accent;
    QTest::newRow("selectable, selected") << true << true << accent << QColor(Qt::white) << accent;
    QTest::newRow("not selectable, not selected") << false << false << QColor(Qt::white) << disabled << disabled;
    QTest::newRow("not selectable, selected: white on disabled") << false << true << disabled << QColor(Qt::white)
                                                                 << disabled;
}

void TstSelectionControls::tileColoursAtRest()
{
    QFETCH(bool, selectable);
    QFETCH(bool, selected);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(QColor, border);
    SelectableItem tile(QStringLiteral("E21"), theme::color(theme::ColorRole::Accent),
                        theme::color(theme::ColorRole::Disabled), selected, selectable);
    // A tile built as selected starts at the end value 1.0, without running the animation first.
    QCOMPARE(tile.animationValue(), selected ? 1.0 : 0.0);
    // Comparing rgba() looks at the 8-bit colour only. QColor's own equality also compares the
    // colour spec and the 16-bit components, which can differ for the same visible colour.
    QCOMPARE(tile.backgroundColor().rgba(), background.rgba());
    QCOMPARE(tile.textColor().rgba(), text.rgba());
    QCOMPARE(tile.borderColor().rgba(), border.rgba());
}

void TstSelectionControls::tileAnimatesOver200ms()
{
    const QColor accent = theme::color(theme::ColorRole::Accent);
    SelectableItem tile(QStringLiteral("E21"), accent, theme::color(theme::ColorRole::Disabled), false, true);
    tile.resize(48, 48);
    tile.show();
    // Set again to the same value: nothing runs.
    tile.setSelected(false);
    QVERIFY(!tile.isAnimating());

    QElapsedTimer clock;
    // Started before setSelected, so the measured time covers the whole animation and cannot come
    // out short.
    clock.start();
    tile.setSelected(true);
    // The selected state changes at once; only the colours lag behind it through animationValue().
    QVERIFY(tile.isSelected());
    QVERIFY(tile.isAnimating());
    // It starts from white with accent text ...
    QCOMPARE(tile.backgroundColor().rgba(), QColor(Qt::white).rgba());
    // QTRY_VERIFY keeps the event loop running while it waits, and the animation needs that to
    // advance.
    QTRY_VERIFY(!tile.isAnimating());
    // Only a lower bound is checked, with 5 ms of slack for timer granularity. A slow machine may
    // take longer without failing here.
    QVERIFY2(clock.elapsed() >= SelectableItem::animationMs - 5, qPrintable(QString::number(clock.elapsed())));
    // ... and ends accent with white text.
    QCOMPARE(tile.animationValue(), 1.0);
    QCOMPARE(tile.backgroundColor().rgba(), accent.rgba());
    QCOMPARE(tile.textColor().rgba(), QColor(Qt::white).rgba());
}

void TstSelectionControls::tileReversesFromWhereItIs()
{
    const QColor accent = theme::color(theme::ColorRole::Accent);
    SelectableItem tile(QStringLiteral("S34"), accent, theme::color(theme::ColorRole::Disabled), false, true);
    tile.show();
    tile.setSelected(true);
    // Waits until the tile is visibly under way, so the reversal starts from a value between the
    // two ends rather than from 0.
    QTRY_VERIFY(tile.animationValue() > 0.2);
    tile.setSelected(false);
    // Read before the event loop runs again, so this is the value the reversal starts from. A jump
    // straight to 0 would fail the next check, while 1.0 is allowed because the polling above may
    // notice the progress late.
    const qreal from = tile.animationValue();
    QVERIFY(from > 0.0 && from <= 1.0);
    QVERIFY(tile.isAnimating());
    QTRY_VERIFY(!tile.isAnimating());
    QCOMPARE(tile.animationValue(), 0.0);
    QCOMPARE(tile.backgroundColor().rgba(), QColor(Qt::white).rgba());
    QCOMPARE(tile.textColor().rgba(), accent.rgba());
}

// Right-Shift filter ----------------------------------------------------------------------------

void TstSelectionControls::rightShiftSwallowed()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *fixer = new ShiftRightFixer(edit, &window);
    layout->addWidget(fixer);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ShiftSpy spy;
    // Qt calls the filter installed last first, so one set on the edit earlier could not hide
    // events from the spy. An empty list later means that the right Shift was stopped before the
    // edit's own filters.
    edit->installEventFilter(&spy);
    edit->setFocus();

    sendShift(edit, QEvent::KeyPress, rightShift);
    // The fixer tracks the key although the edit never receives it, and the release below has to
    // clear that state again.
    QVERIFY(fixer->rightShiftHeld());
    typeShifted(edit, Qt::Key_A, QStringLiteral("A"));
    typeShifted(edit, Qt::Key_B, QStringLiteral("B"));
    sendShift(edit, QEvent::KeyRelease, rightShift);
    QVERIFY(!fixer->rightShiftHeld());
    // Typed after the release, this shows that ordinary keys still reach the edit once the right
    // Shift is up.
    QTest::keyClicks(edit, QStringLiteral("c"));

    // Typed as if no Shift were held, and the child never saw the right Shift.
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QVERIFY(spy.keysyms.isEmpty());
}

void TstSelectionControls::leftShiftPasses()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    layout->addWidget(new ShiftRightFixer(edit, &window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ShiftSpy spy;
    edit->installEventFilter(&spy);
    edit->setFocus();

    sendShift(edit, QEvent::KeyPress, leftShift);
    typeShifted(edit, Qt::Key_A, QStringLiteral("A"));
    sendShift(edit, QEvent::KeyRelease, leftShift);
    QCOMPARE(edit->text(), QStringLiteral("A"));
    // Two entries, the press and the release, so the filter lets both halves of the left Shift
    // through.
    QCOMPARE(spy.keysyms, (QList<quint32>{leftShift.keysym, leftShift.keysym}));
}

void TstSelectionControls::bothShiftsHeldStayShifted()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    layout->addWidget(new ShiftRightFixer(edit, &window));
    window.show();
    edit->setFocus();
    sendShift(edit, QEvent::KeyPress, rightShift);
    sendShift(edit, QEvent::KeyPress, leftShift);
    typeShifted(edit, Qt::Key_A, QStringLiteral("A"));
    sendShift(edit, QEvent::KeyRelease, leftShift);
    // Only the right Shift is still down now, so the capital B is turned into "b". The A before it
    // kept its case because the left Shift was held as well, which gives "Ab".
    typeShifted(edit, Qt::Key_B, QStringLiteral("B"));
    sendShift(edit, QEvent::KeyRelease, rightShift);
    QCOMPARE(edit->text(), QStringLiteral("Ab"));
}

void TstSelectionControls::outsideTheFixerRightShiftWorks()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *inside = new QLineEdit(&window);
    auto *outside = new QLineEdit(&window);
    layout->addWidget(new ShiftRightFixer(inside, &window));
    layout->addWidget(outside);
    window.show();
    ShiftSpy spy;
    // This edit sits in the same window but is not the fixer's child, so both Shift events and the
    // capital must arrive unchanged.
    outside->installEventFilter(&spy);
    outside->setFocus();
    sendShift(outside, QEvent::KeyPress, rightShift);
    typeShifted(outside, Qt::Key_A, QStringLiteral("A"));
    sendShift(outside, QEvent::KeyRelease, rightShift);
    QCOMPARE(outside->text(), QStringLiteral("A"));
    QCOMPARE(spy.keysyms.size(), 2);
}

void TstSelectionControls::fixerNeverTakesFocus()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *fixer = new ShiftRightFixer(edit, &window);
    layout->addWidget(fixer);
    window.show();
    QCOMPARE(fixer->focusPolicy(), Qt::NoFocus);
    QCOMPARE(fixer->child(), edit);
    QVERIFY(ShiftRightFixer::isRightShift(QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 62, 0xffe2, 0)));
    QVERIFY(!ShiftRightFixer::isRightShift(QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 50, 0xffe1, 0)));
    // The native codes are those of the right Shift but the key is A, so isRightShift must look at
    // the Qt key as well as the native codes.
    QVERIFY(!ShiftRightFixer::isRightShift(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, 62, 0xffe2, 0)));
}

// Supplies a main() that creates the QApplication before the test object runs. The .moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstSelectionControls)
#include "tst_selection_controls.moc"
