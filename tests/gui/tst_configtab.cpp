// The configuration tab as the user sees and edits it: section cards in their weighted row,
// level or gain and equalizer selectors, DC radio groups or their placeholders, the channel
// tiles, the channel dialog opened from them, and every edit kept in the records only.
#include "support/ProductAccess.h"
#include "core/Assets.h"
#include "ConfigScreen.h"

#include "widgets/Buttons.h"
#include "screens/configuration/ChannelSelection.h"
#include "widgets/DropdownSelector.h"
#include "widgets/RadioButton.h"

#include "screens/home/HomePage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWheelEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace kestova;
using namespace kestova::test;
using namespace kestova::testing;

namespace {

QStringList tilesOf(const ChannelsController &channels, int inputId)
{
    QStringList out;
    for (const auto &c : channels.channels)
        if (c->inputID == inputId)
            out << c->label;
    return out;
}

} // namespace

class TestConfigTab : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tabAfterReadingAUnit();
    void sectionWidthsByWeight_data();
    void sectionWidthsByWeight();
    void levelSelectorAndLabel_data();
    void levelSelectorAndLabel();
    void levelAndEqualizerChosenAreStoredOnly();
    void wheelOverAClosedListPassesOn_data();
    void wheelOverAClosedListPassesOn();
    void dcMask5OffersOffAndAuto();
    void inputsWithoutChannelsOrDc();
    void viewsFollowTheRecords();
    void rowGrowsWhenTheCardsNeedMoreThanTheWindow();
    void manyChannelsScrollInsideTheirCard();
    void channelCardOpensTheDialog();
    void dialogWithoutAPlanOffersOnlyClosing();
};

void TestConfigTab::initTestCase()
{
    assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
    theme::loadFonts();
}

void TestConfigTab::tabAfterReadingAUnit()
{
    ConfigScreen s(QStringLiteral("CA-2216"));
    QVERIFY(s.exposed());
    QVERIFY(s.read());

    // One card per section in list order; the inputs of each in theirs.
    QCOMPARE(s.tab->sectionViews().size(), 2);
    QCOMPARE(s.section(0)->inputViews().size(), 2);
    QCOMPARE(s.section(0)->inputViews()[0]->input()->title, QStringLiteral("UHF"));
    QCOMPARE(s.section(0)->inputViews()[1]->input()->title, QStringLiteral("VHF"));
    QCOMPARE(s.section(1)->inputViews().size(), 1);

    // A single one-input section beside a wide two-input one: widths 2 to 9.
    const int wide = s.section(0)->width();
    const int narrow = s.section(1)->width();
    QVERIFY2(qAbs(narrow * 9 - wide * 2) <= 11, qPrintable(QStringLiteral("%1 : %2").arg(narrow).arg(wide)));
    QCOMPARE(wide + narrow, kWindowSize.width() - ConfigTab::rowInset);
    QCOMPARE(s.tab->scroller()->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(s.tab->scroller()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(s.tab->scroller()->horizontalScrollBar()->height(), ConfigTab::scrollbarThickness);

    // Section 0 has channels and a level range: "Level:" and "Equalizer:"; section 1 has no
    // channel slots: "Gain", and no equalizer.
    QCOMPARE(s.section(0)->levelLabel()->text(), QStringLiteral("Level:"));
    QCOMPARE(s.section(0)->levelSelector()->value(), QStringLiteral("110"));
    QCOMPARE(s.section(0)->levelSelector()->options().size(), 21);
    QCOMPARE(s.section(0)->eqLabel()->text(), QStringLiteral("Equalizer:"));
    QCOMPARE(s.section(0)->eqSelector()->value(), QStringLiteral("2"));
    QCOMPARE(s.section(0)->eqSelector()->options(), QStringList({"0", "1", "2", "3", "4", "5"}));
    QCOMPARE(s.section(1)->levelLabel()->text(), QStringLiteral("Gain"));
    QCOMPARE(s.section(1)->levelSelector()->value(), QStringLiteral("95"));
    QVERIFY(!s.section(1)->eqSelector());
    QVERIFY(!s.section(1)->eqLabel());

    // UHF: all three DC options, "Auto" chosen; VHF: the placeholder, with the channel
    // areas of both on one line.
    InputView *uhf = s.input(QStringLiteral("UHF"));
    InputView *vhf = s.input(QStringLiteral("VHF"));
    QCOMPARE(uhf->dcGroup()->labels(), QStringList({"Off", "On", "Auto"}));
    QCOMPARE(uhf->dcGroup()->checkedPosition(), 2);
    QVERIFY(!vhf->dcGroup());
    QVERIFY(vhf->hasDcPlaceholder());
    QCOMPARE(vhf->dcControl()->size(), QSize(InputView::placeholderWidth, 68)); // at the page's text scale 1.2
    QCOMPARE(uhf->dcControl()->height(), vhf->dcControl()->height());
    const auto topIn = [&](QWidget *w) { return w->mapTo(s.section(0), QPoint(0, 0)).y(); };
    QCOMPARE(topIn(uhf->channelCard()), topIn(vhf->channelCard()));
    QCOMPARE(uhf->channelsHeading()->text(), QStringLiteral("Channels"));

    // Labels, selector values and titles at the home page's text scale, like the other screens.
    const auto pixels = [](theme::TextRole role) { return theme::textStyle(role).font(HomePage::textScale()).pixelSize(); };
    QCOMPARE(s.section(0)->levelLabel()->font().pixelSize(), pixels(theme::TextRole::TitleMedium));
    QCOMPARE(s.section(0)->levelSelector()->font().pixelSize(), pixels(theme::TextRole::TitleMedium));
    QCOMPARE(uhf->titleLabel()->font().pixelSize(), pixels(theme::TextRole::HeadlineSmall));
    QVERIFY(pixels(theme::TextRole::TitleMedium) > theme::textStyle(theme::TextRole::TitleMedium).font(1.0).pixelSize());

    // The tiles are each input's own channels, in list order; the card is sized from the window.
    QCOMPARE(uhf->tileLabels(), tilesOf(s.unit.channels(), 1));
    QCOMPARE(uhf->tileLabels().size(), 6);
    QCOMPARE(vhf->tileLabels(), tilesOf(s.unit.channels(), 2));
    QCOMPARE(vhf->tileLabels().size(), 2);
    QCOMPARE(uhf->channelCard()->cardSize(), QSize(215, 184));
    QCOMPARE(uhf->channelCard()->tiles()->tileSize(), (215 - 2 * ChannelCard::innerMargin) / 5);
    QCOMPARE(s.unit.product->configChanged(), false);
}

void TestConfigTab::sectionWidthsByWeight_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<QList<int>>("least");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("2 : 9") << 1012 << QList<int>{9, 2} << QList<int>{300, 150} << QList<int>{828, 184};
    QTest::newRow("9 : 2 : 9") << 1100 << QList<int>{9, 2, 9} << QList<int>{100, 100, 100}
                               << QList<int>{495, 110, 495};
    QTest::newRow("a share too small is held at the least width")
        << 1000 << QList<int>{9, 2, 9} << QList<int>{100, 200, 100} << QList<int>{400, 200, 400};
    QTest::newRow("all at least when the row is too narrow")
        << 500 << QList<int>{9, 2} << QList<int>{400, 300} << QList<int>{400, 300};
    QTest::newRow("one section takes the row") << 1012 << QList<int>{2} << QList<int>{150} << QList<int>{1012};
    QTest::newRow("none") << 1012 << QList<int>{} << QList<int>{} << QList<int>{};
}

void TestConfigTab::sectionWidthsByWeight()
{
    QFETCH(int, total);
    QFETCH(QList<int>, weights);
    QFETCH(QList<int>, least);
    QFETCH(QList<int>, widths);
    QCOMPARE(SectionRow::shareWidths(total, weights, least), widths);
    // Weights come from the number of inputs.
    QCOMPARE(SectionView::weightFor(*makeSection(0, 2, 16, 100, 20, true)), 9);
    QCOMPARE(SectionView::weightFor(*makeSection(0, 4, 16, 100, 20, true)), 9);
    QCOMPARE(SectionView::weightFor(*makeSection(0, 1, 16, 100, 20, true)), 2);
    QCOMPARE(SectionView::weightFor(*makeSection(0, 0, 16, 100, 20, true)), 2);
}

void TestConfigTab::levelSelectorAndLabel_data()
{
    QTest::addColumn<int>("maxChannelCnt");
    QTest::addColumn<int>("levelRange");
    QTest::addColumn<bool>("availableEQ");
    QTest::addColumn<QString>("label"); // empty: neither label nor selector
    QTest::newRow("channels and a range") << 16 << 3 << true << QStringLiteral("Level:");
    QTest::newRow("no channel slots: gain") << 0 << 1 << false << QStringLiteral("Gain");
    QTest::newRow("level range 0") << 16 << 0 << true << QString();
    QTest::newRow("level range 0 without slots") << 0 << 0 << false << QString();
    QTest::newRow("negative range") << 8 << -1 << true << QString();
}

void TestConfigTab::levelSelectorAndLabel()
{
    QFETCH(int, maxChannelCnt);
    QFETCH(int, levelRange);
    QFETCH(bool, availableEQ);
    QFETCH(QString, label);
    ConfigScreen s{QString()}; // no unit: records set here
    s.setRecords({makeSection(0, 1, maxChannelCnt, 100, levelRange, availableEQ, 101, 4)},
                 {makeInput(QStringLiteral("IN"), 1, 0, 0, maxChannelCnt, 0, 2)});
    SectionView *view = s.section(0);
    QVERIFY(view);
    if (label.isEmpty()) {
        QVERIFY(!view->levelLabel());
        QVERIFY(!view->levelSelector());
    } else {
        QCOMPARE(view->levelLabel()->text(), label);
        QCOMPARE(view->levelSelector()->options().size(), levelRange + 1);
        QCOMPARE(view->levelSelector()->options().first(), QStringLiteral("100"));
        QCOMPARE(view->levelSelector()->value(), QStringLiteral("101"));
    }
    QCOMPARE(view->eqLabel() != nullptr, availableEQ);
    QCOMPARE(view->eqSelector() != nullptr, availableEQ);
    if (availableEQ)
        QCOMPARE(view->eqSelector()->value(), QStringLiteral("4"));
}

void TestConfigTab::levelAndEqualizerChosenAreStoredOnly()
{
    ConfigScreen s(QStringLiteral("CA-2216"));
    QVERIFY(s.exposed());
    QVERIFY(s.read());
    const int answered = s.unit.unit->answeredCount();
    auto section0 = s.unit.sections().sections.at(0);

    // The level through the open list, as a user picks it with the mouse.
    DropdownSelector *level = s.section(0)->levelSelector();
    level->showPopup();
    QAbstractItemView *list = level->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex entry = list->model()->index(level->findText(QStringLiteral("117")), 0);
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    QCOMPARE(section0->selectedLevelValue.value(), 117);
    QCOMPARE(s.unit.product->configChanged(), true);
    QCOMPARE(level->value(), QStringLiteral("117"));

    // The equalizer with the keyboard.
    ProductControllerTestAccess::clearChanges(*s.unit.product);
    DropdownSelector *eq = s.section(0)->eqSelector();
    eq->setFocus();
    QTest::keyClick(eq, Qt::Key_Down);
    QCOMPARE(section0->eqValue.value(), 3);
    QCOMPARE(s.unit.product->configChanged(), true);

    // The second section's gain.
    DropdownSelector *gain = s.section(1)->levelSelector();
    gain->setFocus();
    QTest::keyClick(gain, Qt::Key_Up);
    QCOMPARE(s.unit.sections().sections.at(1)->selectedLevelValue.value(), 94);

    // A value set elsewhere shows; one that is no option shows as it is, with none marked.
    section0->eqValue = 5;
    settle();
    QCOMPARE(s.section(0)->eqSelector()->value(), QStringLiteral("5"));
    section0->selectedLevelValue = 140;
    settle();
    QCOMPARE(s.section(0)->levelSelector()->value(), QStringLiteral("140"));
    QVERIFY(!s.section(0)->levelSelector()->valueIsOption());

    // Nothing went to the unit.
    QCOMPARE(s.unit.unit->answeredCount(), answered);
}

void TestConfigTab::wheelOverAClosedListPassesOn_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("equalizer");
    QTest::addColumn<QPoint>("delta");
    QTest::newRow("level, down") << 0 << false << QPoint(0, -120);
    QTest::newRow("level, up") << 0 << false << QPoint(0, 120);
    QTest::newRow("level, sideways") << 0 << false << QPoint(-120, 0);
    QTest::newRow("equalizer, down") << 0 << true << QPoint(0, -120);
    QTest::newRow("gain, up") << 1 << false << QPoint(0, 120);
}

// A wheel turned over a closed list goes to the page (the row scrolls sideways); the value,
// and so what the next Send writes, stays.
void TestConfigTab::wheelOverAClosedListPassesOn()
{
    QFETCH(int, section);
    QFETCH(bool, equalizer);
    QFETCH(QPoint, delta);
    ConfigScreen s(QStringLiteral("CA-3432"));
    QVERIFY(s.exposed());
    QVERIFY(s.read());
    DropdownSelector *list = equalizer ? s.section(section)->eqSelector() : s.section(section)->levelSelector();
    QVERIFY(list);
    const QString before = list->value();
    const QPointF at = list->rect().center();
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(list, &wheel);
    settle();
    QVERIFY(!wheel.isAccepted());
    QCOMPARE(list->value(), before);
    QVERIFY(!list->view()->isVisible());
    QCOMPARE(s.unit.product->configChanged(), false);
    const auto record = s.unit.sections().sections.at(section);
    QCOMPARE(QString::number(equalizer ? record->eqValue.value() : record->selectedLevelValue.value()), before);
}

void TestConfigTab::dcMask5OffersOffAndAuto()
{
    ConfigScreen s{QString()}; // no unit: records set here
    QVERIFY(s.exposed());
    auto input = makeInput(QStringLiteral("ANT"), 4, 0, 0, 8, 5, 2, 0);
    s.setRecords({makeSection(0, 1, 8, 100, 10, true)}, {input});
    InputView *view = s.input(QStringLiteral("ANT"));
    RadioButtonGroup *group = view->dcGroup();
    QCOMPARE(group->labels(), QStringList({"Off", "Auto"}));
    QCOMPARE(group->checkedPosition(), 0);

    QTest::mouseClick(group->button(1), Qt::LeftButton);
    QCOMPARE(input->dcValue.value(), 1); // the position, not the bit
    QCOMPARE(s.unit.product->configChanged(), true);
    QCOMPARE(group->selected(), QStringLiteral("Auto"));
    settle();
    // Shown again from the stored value after the refresh.
    QCOMPARE(view->dcGroup()->checkedPosition(), 1);
    QCOMPARE(s.unit.inputs().getDcValue(4, 0), QStringLiteral("Auto"));

    // A value set elsewhere moves the choice.
    input->dcValue = 0;
    settle();
    QCOMPARE(view->dcGroup()->checkedPosition(), 0);
}

void TestConfigTab::inputsWithoutChannelsOrDc()
{
    ConfigScreen s{QString()}; // no unit: records set here
    QVERIFY(s.exposed());
    s.setRecords({makeSection(0, 2, 0, 90, 10, false)},
                 {makeInput(QStringLiteral("AUX"), 3, 0, 0, 0, 0, 2), makeInput(QStringLiteral("SAT"), 5, 0, 1, 0, 2, 3)});
    InputView *aux = s.input(QStringLiteral("AUX"));
    InputView *sat = s.input(QStringLiteral("SAT"));
    QVERIFY(!aux->channelsHeading());
    QVERIFY(!aux->channelCard());
    QVERIFY(aux->hasDcPlaceholder());
    QVERIFY(!sat->channelCard());
    QCOMPARE(sat->dcGroup()->labels(), QStringList({"On"}));
    QCOMPARE(aux->titleLabel()->text(), QStringLiteral("AUX"));
    // Each section shows only its own inputs.
    s.setRecords({makeSection(0, 1, 0, 90, 10, false), makeSection(1, 1, 0, 90, 10, false)},
                 {makeInput(QStringLiteral("A"), 1, 1, 0, 0, 0, 2), makeInput(QStringLiteral("B"), 2, 0, 0, 0, 0, 2)});
    QCOMPARE(s.section(0)->inputViews().size(), 1);
    QCOMPARE(s.section(0)->inputViews()[0]->input()->title, QStringLiteral("B"));
    QCOMPARE(s.section(1)->inputViews()[0]->input()->title, QStringLiteral("A"));
}

void TestConfigTab::viewsFollowTheRecords()
{
    ConfigScreen s(QStringLiteral("CA-2216"));
    QVERIFY(s.exposed());
    QVERIFY(s.read());
    ChannelsController &channels = s.unit.channels();

    // Channels changed elsewhere (a profile, the dialog): the tiles follow, once per turn.
    InputView *vhf = s.input(QStringLiteral("VHF"));
    auto moved = channels.channels.at(2); // a UHF channel
    moved->inputID = 2;
    channels.channels.refresh();
    settle();
    QCOMPARE(vhf->tileLabels(), tilesOf(channels, 2));
    QCOMPARE(vhf->tileLabels().size(), 3);

    // A country change: a new plan, no channels.
    channels.channels.clear();
    settle();
    QVERIFY(s.input(QStringLiteral("UHF"))->tileLabels().isEmpty());

    // A new reading of the unit (or a profile) replaces the records: the cards are rebuilt.
    QVERIFY(s.read());
    QCOMPARE(s.tab->sectionViews().size(), 2);
    QCOMPARE(s.input(QStringLiteral("UHF"))->tileLabels().size(), 6);
    s.setRecords({makeSection(0, 1, 8, 95, 15, true, 104, 1)}, {makeInput(QStringLiteral("ONE"), 1, 0, 0, 8, 3, 2)});
    QCOMPARE(s.tab->sectionViews().size(), 1);
    QCOMPARE(s.section(0)->levelSelector()->value(), QStringLiteral("104"));
    QVERIFY(s.input(QStringLiteral("ONE")));
    QVERIFY(!s.input(QStringLiteral("UHF")));
    // One section of one input takes the whole row.
    QCOMPARE(s.section(0)->width(), kWindowSize.width() - ConfigTab::rowInset);
}

void TestConfigTab::rowGrowsWhenTheCardsNeedMoreThanTheWindow()
{
    // Three sections with seven inputs do not fit 1024 pixels: the row grows and scrolls.
    ConfigScreen s(QStringLiteral("CA-3432"));
    QVERIFY(s.exposed());
    QVERIFY(s.read());
    QCOMPARE(s.tab->sectionViews().size(), 3);
    for (SectionView *view : s.tab->sectionViews())
        QVERIFY(view->width() >= view->minimumSizeHint().width());
    QVERIFY(s.tab->row()->width() > kWindowSize.width() - ConfigTab::rowInset);
    QScrollBar *bar = s.tab->scroller()->horizontalScrollBar();
    QCOMPARE(bar->maximum(), s.tab->row()->width() - s.tab->scroller()->viewport()->width());
    // No two input columns overlap.
    const QList<InputView *> inputs = s.section(0)->inputViews();
    QCOMPARE(inputs.size(), 4);
    for (qsizetype i = 1; i < inputs.size(); ++i)
        QVERIFY(inputs[i]->geometry().left() > inputs[i - 1]->geometry().right());
}

void TestConfigTab::manyChannelsScrollInsideTheirCard()
{
    ConfigScreen s{QString()};
    QVERIFY(s.exposed());
    QVERIFY(blockingWait(s.unit.channels().loadChannelPlan(QStringLiteral("DE"))));
    QList<std::shared_ptr<Channel>> mine;
    for (int i = 10; i < 40; ++i) {
        auto channel = s.unit.channels().channelsPlan.at(i);
        channel->inputID = 1;
        mine << channel;
    }
    s.unit.channels().channels.replace(mine);
    s.setRecords({makeSection(0, 1, 40, 100, 10, true)}, {makeInput(QStringLiteral("UHF"), 1, 0, 0, 40, 7, 3)});
    ChannelCard *card = s.input(QStringLiteral("UHF"))->channelCard();
    QCOMPARE(card->tiles()->labels().size(), 30);
    // Six rows do not fit: the card keeps its size and its tiles scroll, beside the bar.
    QCOMPARE(card->cardSize(), QSize(215, 184));
    QTRY_VERIFY(card->scroller()->verticalScrollBar()->isVisible());
    QVERIFY(card->scroller()->verticalScrollBar()->maximum() > 0);
    QVERIFY(card->tiles()->width() + card->scroller()->verticalScrollBar()->width()
            <= card->scroller()->width());
    QCOMPARE(card->tiles()->tileRect(29).bottom() + 1, card->tiles()->height());
}

void TestConfigTab::channelCardOpensTheDialog()
{
    ConfigScreen s(QStringLiteral("CA-2216"));
    QVERIFY(s.exposed());
    QVERIFY(s.read());
    InputView *uhf = s.input(QStringLiteral("UHF"));
    QTest::mouseClick(uhf->channelCard(), Qt::LeftButton, {}, uhf->channelCard()->rect().center());
    ChannelSelectionDialog *dialog = uhf->channelDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isOpen());
    QVERIFY(dialog->selection());
    QVERIFY(!dialog->barrierDismissible());
    QCOMPARE(dialog->cornerRadius(), 5.0);
    QCOMPARE(dialog->input(), uhf->input());
    // A click on the barrier does not close it.
    QTest::mouseClick(dialog->barrier(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(dialog->isOpen());
    // Cancel: closed, nothing changed.
    QTest::mouseClick(dialog->selection()->cancelButton(), Qt::LeftButton);
    QVERIFY(!dialog->isOpen());
    QCOMPARE(s.unit.product->configChanged(), false);

    // The keyboard opens it too.
    uhf->channelCard()->setFocus();
    QTest::keyClick(uhf->channelCard(), Qt::Key_Return);
    QTRY_VERIFY(uhf->channelDialog() && uhf->channelDialog()->isOpen());
    uhf->channelDialog()->reject();
}

void TestConfigTab::dialogWithoutAPlanOffersOnlyClosing()
{
    ConfigScreen s{QString()}; // no unit: records set here
    QVERIFY(s.exposed());
    s.setRecords({makeSection(0, 1, 8, 100, 10, true)}, {makeInput(QStringLiteral("UHF"), 1, 0, 0, 8, 3, 2)});
    QVERIFY(s.unit.channels().channelsPlan.isEmpty());
    InputView *view = s.input(QStringLiteral("UHF"));
    QTest::mouseClick(view->channelCard(), Qt::LeftButton, {}, view->channelCard()->rect().center());
    ChannelSelectionDialog *dialog = view->channelDialog();
    QVERIFY(dialog && dialog->isOpen());
    QVERIFY(dialog->showsNoPlan());
    QVERIFY(!dialog->selection());
    QVERIFY(dialog->noPlanLabel()->text().contains(QStringLiteral("No channel plan is loaded")));
    // Escape closes it like the button does.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isOpen());

    dialog = view->openChannelSelection();
    QVERIFY(dialog->showsNoPlan());
    // A plan that arrives while it is open turns it into the selection.
    QVERIFY(blockingWait(s.unit.channels().loadChannelPlan(QStringLiteral("DE"))));
    settle();
    QVERIFY(dialog->selection());
    QVERIFY(!dialog->showsNoPlan());
    QTest::mouseClick(dialog->selection()->cancelButton(), Qt::LeftButton);
    QVERIFY(!dialog->isOpen());
    QCOMPARE(s.unit.product->configChanged(), false);
}

QTEST_MAIN(TestConfigTab)
#include "tst_configtab.moc"
