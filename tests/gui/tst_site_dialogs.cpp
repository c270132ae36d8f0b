// The adjustment tab's site operations as the user drives them, over the virtual CA-3432 at
// its site: "Level channels" opens its dialog, the trims under the chart follow the result and
// Cancel ends a run; "Check installation" grades and marks the failing channels on the chart,
// and a trim afterwards clears the marks; on the configuration tab "Find channels" offers the
// channels on air in the channel dialog, which become the input's once accepted, and channels
// in a mobile band carry their mark.

#include "support/AdjustScreen.h"
#include "support/UnitFixture.h"

#include "screens/adjustment/Adjustment.h"
#include "screens/adjustment/InstallationCheckDialog.h"
#include "screens/adjustment/InstallationCheckModel.h"
#include "screens/adjustment/LevelTrimDialog.h"
#include "screens/configuration/ChannelScanDialog.h"
#include "screens/configuration/ChannelSelection.h"
#include "screens/configuration/ConfigTab.h"
#include "screens/configuration/InputView.h"
#include "screens/configuration/SectionView.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "widgets/ChannelGrid/drag_select_grid_view/drag_select_grid_view.h"
#include "widgets/selectable_item.h"
#include "widgets/ResultTable.h"
#include "Services/functions.h"
#include "gui/Theme.h"
#include "widgets/Buttons.h"
#include "widgets/DropdownSelector.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QStyle>
#include <QTest>

using namespace kestova;
using kestova::testing::UnitFixture;

namespace {

struct SitedTab {
    UnitFixture unit{QStringLiteral("sites/CA-3432")};
    QWidget window;
    Adjustment *tab = nullptr;
    SitedTab()
    {
        unit.questions->answer = true;
        InstallationCheckModel::forget();
        blockingWait(unit.product->readDeviceInformation());
        blockingWait(unit.channels().generateAllChannelBars(unit.api));
        window.resize(1024, 480);
        tab = new Adjustment(testing::adjustModel(), &window);
        tab->resize(window.size());
        window.show();
        tab->refreshNow();
    }
    template <typename T>
    T *dialog() const
    {
        return window.findChild<T *>();
    }
};

} // namespace

class TestSiteDialogs : public QObject {
    Q_OBJECT

private slots:
    void levelChannelsUpdatesTheTrims()
    {
        SitedTab s;
        QVERIFY(s.tab->levelButton()->isVisible());
        // Its writes change what viewers see: asked first, and "No" changes nothing.
        const UnitModel before = s.unit.unit->model();
        s.unit.questions->answer = false;
        s.tab->levelButton()->click();
        QCOMPARE(s.unit.questions->asked, QStringList{QStringLiteral("Level channels")});
        QTest::qWait(50);
        QVERIFY(!s.dialog<LevelTrimDialog>());
        QVERIFY(s.unit.unit->model() == before);

        s.unit.questions->answer = true;
        s.tab->levelButton()->click();
        auto *dialog = s.dialog<LevelTrimDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog->cancelButton()->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return dialog->closeButton()->isVisible(); }, 20000));
        QVERIFY2(dialog->statusLabel()->text().contains(QStringLiteral("channels within 1 dB after")),
                 qPrintable(dialog->statusLabel()->text()));
        QVERIFY(!dialog->cancelButton()->isVisible());

        // Each row's "trim after" is what the channel's column under the chart shows now.
        ResultTable *table = dialog->table();
        QCOMPARE(table->rowCount(), s.tab->adjusterCount());
        int changed = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QStringList cells = table->rowTexts(r);
            QLabel *shown = nullptr;
            for (int i = 0; i < s.tab->adjusterCount(); ++i)
                if (s.tab->adjustLabel(i)->accessibleName() == cells[0] + QStringLiteral(" adjustment"))
                    shown = s.tab->adjustLabel(i);
            QVERIFY2(shown, qPrintable(cells[0]));
            QCOMPARE(shown->text(), cells[3]);
            changed += cells[2] != cells[3];
        }
        QVERIFY(changed > 0);
        dialog->closeButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return !s.dialog<LevelTrimDialog>(); }));
    }

    void cancelEndsTheRun()
    {
        SitedTab s;
        s.tab->levelButton()->click();
        auto *dialog = s.dialog<LevelTrimDialog>();
        QVERIFY(dialog);
        dialog->cancelButton()->click();
        QVERIFY(!dialog->cancelButton()->isEnabled());
        QVERIFY(QTest::qWaitFor([&] { return dialog->closeButton()->isVisible(); }, 20000));
        QVERIFY2(dialog->statusLabel()->text().startsWith(QStringLiteral("Cancelled. ")),
                 qPrintable(dialog->statusLabel()->text()));
    }

    void checkMarksFailingChannels()
    {
        SitedTab s;
        QVERIFY(s.tab->markedGroups().isEmpty());
        s.tab->checkButton()->click();
        auto *dialog = s.dialog<InstallationCheckDialog>();
        QVERIFY(dialog);
        dialog->bestLossBox()->setValue(30);
        dialog->worstLossBox()->setValue(60);
        dialog->checkButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return dialog->table()->isVisible(); }, 20000));

        // The chart marks exactly the groups whose channel failed (red) or was warned of (amber).
        QSet<QString> failed, warned;
        for (int r = 0; r < dialog->table()->rowCount(); ++r) {
            const QStringList cells = dialog->table()->rowTexts(r);
            if (cells[5] == QStringLiteral("fail")) {
                failed.insert(cells[0]);
                QCOMPARE(dialog->table()->rowMark(r), QColor(0xF4, 0x43, 0x36));
            } else if (cells[5] == QStringLiteral("warn")) {
                warned.insert(cells[0]);
            }
        }
        QVERIFY(!failed.isEmpty());
        QList<int> expected, expectedWarned;
        const QStringList titles = s.tab->groupTitles();
        for (int g = 0; g < titles.size(); ++g) {
            if (failed.contains(titles[g]))
                expected.append(g);
            else if (warned.contains(titles[g]))
                expectedWarned.append(g);
        }
        QCOMPARE(s.tab->markedGroups(), expected);
        QCOMPARE(s.tab->warnedGroups(), expectedWarned);
        QVERIFY(!dialog->warningsLabel()->text().isEmpty()); // 49 and 51 lie in the 700 MHz band
        QVERIFY(dialog->notesLabel()->text().endsWith(QStringLiteral("MER, C/N and BER need a meter at the outlet.")));

        // Each row's signal type is a drop-down; a stricter type grades the same levels again
        // at once, and is remembered for the unit.
        DropdownSelector *type = dialog->signalBox(0);
        QVERIFY(type);
        QCOMPARE(type->value(), QStringLiteral("DVB-T 64-QAM 2/3"));
        const QStringList before = dialog->table()->rowTexts(0);
        emit type->activated(int(type->options().indexOf(QStringLiteral("DVB-T 64-QAM 7/8"))));
        // The row is built anew with the grade against the new window.
        QTRY_COMPARE(InstallationCheckModel(SiteSession::registered()).storedSignals().byChannel.value(before[0]), QStringLiteral("DVB-T 64-QAM 7/8"));
        QCOMPARE(dialog->signalBox(0)->value(), QStringLiteral("DVB-T 64-QAM 7/8"));
        const QStringList after = dialog->table()->rowTexts(0);
        QCOMPARE(after.mid(2, 3), before.mid(2, 3)); // output and outlets: not measured again
        QCOMPARE(after[5], QStringLiteral("fail"));
        QVERIFY2(after[6].contains(QStringLiteral("below 54")), qPrintable(after[6]));
        dialog->closeButton()->click();

        // The levels a trim leaves are not the ones checked.
        s.tab->levelButton()->click();
        auto *trim = s.dialog<LevelTrimDialog>();
        QVERIFY(QTest::qWaitFor([&] { return trim->closeButton()->isVisible(); }, 20000));
        QVERIFY(s.tab->markedGroups().isEmpty());
        QVERIFY(s.tab->warnedGroups().isEmpty());
    }

    // At the window's size every reason in the "Why" column is read in full: its row is as
    // tall as the wrapped text at the column's width, and the column ends inside the table.
    void checkReasonsReadInFull()
    {
        SitedTab s;
        s.tab->checkButton()->click();
        auto *dialog = s.dialog<InstallationCheckDialog>();
        QVERIFY(dialog);
        dialog->bestLossBox()->setValue(34);
        dialog->worstLossBox()->setValue(62);
        dialog->checkButton()->click();
        ResultTable *table = dialog->table();
        QVERIFY(QTest::qWaitFor([&] { return table->isVisible(); }, 20000));
        QCoreApplication::processEvents();
        constexpr int why = 6;
        QVERIFY(table->columnViewportPosition(why) + table->columnWidth(why) <= table->viewport()->width());
        // The cell's text room: the column less the item padding (8 px a side) and the style's margins.
        const int room = table->columnWidth(why) - 2 * 8 - 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        const QFontMetrics metrics(table->font());
        int wrapped = 0;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString reason = table->rowTexts(r)[why];
            const QRect needed = metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, reason);
            if (needed.height() > metrics.height())
                ++wrapped;
            QVERIFY2(table->rowHeight(r) >= needed.height(),
                     qPrintable(QStringLiteral("%1: row %2 px, text %3 px").arg(reason).arg(table->rowHeight(r)).arg(needed.height())));
        }
        // The site gives reasons longer than the column: the case that was cut.
        QVERIFY(wrapped > 0);
    }

    void findChannelsFromTheConfigurationTab()
    {
        UnitFixture unit{QStringLiteral("sites/CA-3432")};
        unit.questions->answer = true;
        QVERIFY(blockingWait(unit.product->readDeviceInformation()));
        QWidget window;
        window.resize(1024, 480);
        auto *tab = new ConfigTab(unit.core(), &window);
        tab->resize(window.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        InputView *uhf1 = nullptr;
        InputView *uhf3 = nullptr;
        QTRY_VERIFY(!tab->sectionViews().isEmpty());
        for (SectionView *section : tab->sectionViews())
            for (InputView *view : section->inputViews()) {
                if (view->input()->id == 1)
                    uhf1 = view;
                if (view->input()->id == 3)
                    uhf3 = view;
            }
        QVERIFY(uhf1 && uhf3);
        // 49 (698 MHz) lies in the 700 MHz band.
        const int at49 = int(uhf3->tileLabels().indexOf(QStringLiteral("49")));
        QVERIFY(at49 >= 0);
        QVERIFY(uhf3->channelCard()->tiles()->marked().value(at49));
        QVERIFY(!uhf1->channelCard()->tiles()->marked().contains(true));

        uhf1->findButton()->click();
        auto *dialog = window.findChild<ChannelSelectionDialog *>();
        QVERIFY(dialog);
        QCOMPARE(unit.questions->asked, QStringList{QStringLiteral("Find channels")});
        auto *scan = window.findChild<ChannelScanDialog *>();
        QVERIFY(scan);
        QVERIFY(QTest::qWaitFor([&] { return scan->closeButton()->isVisible(); }, 20000));
        QVERIFY(scan->useButton()->isVisible());
        scan->useButton()->click();
        QTRY_VERIFY(!window.findChild<ChannelScanDialog *>());

        // Offered in the grid, not yet taken; the grid's tiles in a mobile band are marked.
        QVERIFY(unit.product->configChanged() == false);
        QTRY_VERIFY(dialog->selection());
        DragSelectGridView *grid = dialog->selection()->grid();
        bool anyMarked = false;
        for (int i = 0; i < grid->itemCount(); ++i)
            if (auto *tile = qobject_cast<SelectableItem *>(grid->cellWidget(i)))
                anyMarked = anyMarked || tile->mark().isValid();
        QVERIFY(anyMarked);
        QTRY_VERIFY(dialog->selection()->mobileLegend()->isVisible());
        dialog->selection()->accept();

        // The strongest of 22, 23, 25, 28, 29, 32 fill the room the other inputs leave.
        QStringList taken;
        for (const auto &c : unit.channels().channels.value())
            if (c->inputID == 1)
                taken.append(c->label);
        QVERIFY(!taken.isEmpty());
        const QStringList onAir{"22", "23", "25", "28", "29", "32"};
        for (const QString &label : taken)
            QVERIFY2(onAir.contains(label), qPrintable(label));
        QVERIFY2(unit.product->configChanged(), qPrintable(taken.join(u' ')));
    }
};

QTEST_MAIN(TestSiteDialogs)
#include "tst_site_dialogs.moc"
