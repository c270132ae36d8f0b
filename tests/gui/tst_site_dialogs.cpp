// The adjustment tab's site operations as the user drives them, over the virtual CA-3432 at
// its site: "Level channels" opens its dialog, the trims under the chart follow the result and
// Cancel ends a run; "Check installation" grades and marks the failing channels on the chart,
// and a trim afterwards clears the marks.

#include "support/UnitFixture.h"

#include "screens/adjustment/Adjustment.h"
#include "screens/adjustment/InstallationCheckDialog.h"
#include "screens/adjustment/InstallationCheckModel.h"
#include "screens/adjustment/LevelTrimDialog.h"
#include "widgets/ResultTable.h"
#include "Services/functions.h"
#include "gui/Theme.h"
#include "widgets/Buttons.h"

#include <QDoubleSpinBox>
#include <QLabel>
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
        InstallationCheckModel::forget();
        blockingWait(unit.product->readDeviceInformation());
        blockingWait(unit.channels().generateAllChannelBars(unit.api));
        window.resize(1024, 480);
        tab = new Adjustment(&window);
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

        // The chart marks exactly the groups whose channel failed.
        QSet<QString> failed;
        for (int r = 0; r < dialog->table()->rowCount(); ++r) {
            const QStringList cells = dialog->table()->rowTexts(r);
            if (cells[4] == QStringLiteral("fail")) {
                failed.insert(cells[0]);
                QCOMPARE(dialog->table()->rowMark(r), QColor(0xF4, 0x43, 0x36));
            }
        }
        QVERIFY(!failed.isEmpty());
        QList<int> expected;
        const QStringList titles = s.tab->groupTitles();
        for (int g = 0; g < titles.size(); ++g)
            if (failed.contains(titles[g]))
                expected.append(g);
        QCOMPARE(s.tab->markedGroups(), expected);
        QVERIFY(!dialog->warningsLabel()->text().isEmpty()); // 49 and 51 lie in the 700 MHz band
        dialog->closeButton()->click();

        // The levels a trim leaves are not the ones checked.
        s.tab->levelButton()->click();
        auto *trim = s.dialog<LevelTrimDialog>();
        QVERIFY(QTest::qWaitFor([&] { return trim->closeButton()->isVisible(); }, 20000));
        QVERIFY(s.tab->markedGroups().isEmpty());
    }
};

QTEST_MAIN(TestSiteDialogs)
#include "tst_site_dialogs.moc"
