// Renders the configuration tab and the channel dialog at the window's real size (1024 x 480)
// to PNG files, with the shipped virtual units read in-process:
//   QT_QPA_PLATFORM=offscreen build/tests/gui/config_gallery OUTPUT_DIR
// Writes config-tab-<model>.png (the tab at the body's size, below a 60-pixel title bar) for
// every unit in sim/units (and config-tab-<model>-scrolled.png where the row is wider than the
// window), and channel-dialog-*.png (the dialog over the whole window).

#include "Languages.h"
#include "core/Assets.h"
#include "support/UnitFixture.h"

#include "screens/configuration/ChannelScanDialog.h"
#include "widgets/Buttons.h"
#include "widgets/QuestionDialog.h"
#include "core/UiServices.h"

#include "screens/configuration/ConfigTab.h"
#include "screens/configuration/InputView.h"
#include "screens/configuration/SectionView.h"
#include "gui/Theme.h"
#include "models/Input.h"
#include "widgets/ChannelGrid/drag_select_grid_view/drag_select_grid_view.h"
#include "screens/configuration/ChannelSelection.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>

using namespace kestova;

namespace {

constexpr QSize windowSize(1024, 480);
constexpr int titleBarHeight = 60;
QString outDir;

void save(QWidget *w, const QString &name)
{
    QTest::qWait(350); // fades and deferred refreshes end
    const QString path = QDir(outDir).filePath(name + QStringLiteral(".png"));
    if (!w->grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::printf("%s\n", qPrintable(path));
}

// The window as the home page lays it out: a title bar over the tab's body.
struct Window {
    explicit Window(const CoreSession &core)
    {
        window.resize(windowSize);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, theme::color(theme::ColorRole::Background));
        window.setPalette(pal);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto *title = new QLabel(QStringLiteral("  Configuration"), &window);
        theme::applyTextStyle(title, theme::TextRole::DisplayMedium);
        title->setFixedHeight(titleBarHeight);
        column->addWidget(title);
        tab = new ConfigTab(core, &window);
        column->addWidget(tab, 1);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    QWidget window;
    ConfigTab *tab = nullptr;
};

// Questions as the window asks them: a question dialog over the window, to picture and answer.
struct DialogQuestions : QuestionService {
    QWidget *host = nullptr;
    QCoro::Task<bool> ask(QString title, QString content) override
    {
        const bool yes = co_await QuestionDialog::ask(title, content, host);
        co_return yes;
    }
};

bool readUnit(testing::UnitFixture &fixture)
{
    try {
        return blockingWait(fixture.product->readDeviceInformation());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "read failed: %s\n", e.what());
        return false;
    }
}

InputView *inputViewOf(ConfigTab *tab, const QString &title)
{
    for (SectionView *section : tab->sectionViews())
        for (InputView *view : section->inputViews())
            if (view->input()->title == title)
                return view;
    return nullptr;
}

void longPressDrag(DragSelectGridView *grid, int from, const QList<int> &over)
{
    QWidget *viewport = grid->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, grid->cellRect(from).center());
    (void)QTest::qWaitFor([grid] { return grid->isLongPressed(); }, 2000);
    for (int index : over)
        QTest::mouseMove(viewport, grid->cellRect(index).center());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // KESTOVA_LANGUAGE=de: the pictures in that language.
    kestova::i18n::apply(qEnvironmentVariable("KESTOVA_LANGUAGE"));
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outDir);
    assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
    theme::install(app);
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(80);

    // The tab after reading each unit.
    for (const QString &model : {QStringLiteral("CA-2216"), QStringLiteral("CA-1108"), QStringLiteral("CA-3432")}) {
        testing::UnitFixture fixture(model);
        Window w(fixture.core());
        if (!readUnit(fixture))
            return 1;
        save(w.tab, QStringLiteral("config-tab-") + model);
        // A row wider than the window: its far end as well.
        QScrollBar *bar = w.tab->scroller()->horizontalScrollBar();
        if (bar->maximum() > 0) {
            bar->setValue(bar->maximum());
            save(w.tab, QStringLiteral("config-tab-") + model + QStringLiteral("-scrolled"));
        }
    }

    // The channel dialog of CA-2216's UHF input, part-way through a selection: the VHF
    // input's channels are taken, the VHF band cannot be carried by this input.
    {
        testing::UnitFixture fixture(QStringLiteral("CA-2216"));
        Window w(fixture.core());
        if (!readUnit(fixture))
            return 1;
        InputView *uhf = inputViewOf(w.tab, QStringLiteral("UHF"));
        ChannelSelectionDialog *dialog = uhf ? uhf->openChannelSelection() : nullptr;
        if (!dialog || !dialog->selection())
            return 1;
        QTest::qWait(50);
        DragSelectGridView *grid = dialog->selection()->grid();
        const IndexSet &selected = dialog->selection()->controller()->value().selectedIndexes();
        // Tap the first free UHF channel, then drag from the next free one over two more.
        QList<int> free;
        for (int i = 0; i < grid->itemCount(); ++i)
            if (!selected.count(i) && grid->indexAt(grid->cellRect(i).center()) == i)
                free << i;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(free.value(0)).center());
        longPressDrag(grid, free.value(3), {free.value(4)});
        save(&w.window, QStringLiteral("channel-dialog-mid-selection"));
        QTest::mouseMove(grid->viewport(), grid->cellRect(free.value(8)).center());
        save(&w.window, QStringLiteral("channel-dialog-at-maximum"));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(free.value(8)).center());
        dialog->selection()->cancel();
        QTest::qWait(50);
    }

    // CA-3432 at its site: the channel dialog of its first UHF input with the mobile-band
    // marks, "Find channels" done, and the grid holding the channels found.
    {
        testing::UnitFixture fixture(QStringLiteral("sites/CA-3432"));
        Window w(fixture.core());
        if (!readUnit(fixture))
            return 1;
        InputView *input = nullptr;
        for (SectionView *section : w.tab->sectionViews())
            for (InputView *view : section->inputViews())
                if (!input && view->input()->id == 1)
                    input = view;
        ChannelSelectionDialog *dialog = input ? input->openChannelSelection() : nullptr;
        if (!dialog || !dialog->selection())
            return 1;
        save(&w.window, QStringLiteral("channel-dialog-mobile-bands"));
        // The search reprograms the section on the live unit: the question before it.
        auto questions = std::make_shared<DialogQuestions>();
        questions->host = &w.window;
        ui::setQuestionService(questions);
        // The time it names as a real unit's link gives it (the search itself runs fast).
        const LinkTiming fast = fixture.api->timing();
        fixture.api->setTiming(LinkTiming{});
        dialog->findChannels();
        save(&w.window, QStringLiteral("channel-dialog-find-question"));
        QuestionDialog *asked = w.window.findChild<QuestionDialog *>();
        if (!asked)
            return 1;
        fixture.api->setTiming(fast);
        asked->yesButton()->click();
        ui::setQuestionService(fixture.questions);
        QTest::qWait(50);
        auto *scan = w.window.findChild<ChannelScanDialog *>();
        if (!scan || !QTest::qWaitFor([scan] { return scan->closeButton()->isVisible(); }, 60000))
            return 1;
        save(&w.window, QStringLiteral("channel-dialog-find-channels"));
        scan->useButton()->click();
        save(&w.window, QStringLiteral("channel-dialog-found-selected"));
        dialog->selection()->cancel();
        QTest::qWait(50);
    }

    // The dialog with no channel plan loaded.
    {
        testing::UnitFixture fixture(QStringLiteral("CA-1108"));
        Window w(fixture.core());
        if (!readUnit(fixture))
            return 1;
        fixture.channels().channelsPlan.clear();
        InputView *uhf = inputViewOf(w.tab, QStringLiteral("UHF"));
        if (!uhf || !uhf->openChannelSelection())
            return 1;
        save(&w.window, QStringLiteral("channel-dialog-no-plan"));
    }
    return 0;
}
