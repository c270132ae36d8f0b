// Renders the adjustment tab after reading each virtual unit, the side menu (alone and as the
// open drawer shows it), the country picker filtered and the device selection view, at the
// window's real size (1024 x 480, the tab body below a 60 px title bar), to PNG files:
//
//   QT_QPA_PLATFORM=offscreen build/tests/gui/adjmenu_screenshots OUTPUT_DIR
//
// Every unit is read in-process from sim/units/<model>.json.

#include "Languages.h"
#include "support/AdjustScreen.h"
#include "support/UnitFixture.h"

#include "screens/adjustment/Adjustment.h"
#include "screens/adjustment/InstallationCheckDialog.h"
#include "screens/adjustment/InstallationCheckModel.h"
#include "screens/adjustment/LevelTrimDialog.h"
#include "screens/adjustment/LevelTrimModel.h"
#include "widgets/ResultTable.h"
#include "widgets/Buttons.h"
#include "widgets/DropdownSelector.h"
#include "screens/devicechooser/DeviceSelectView.h"
#include "screens/sidemenu/MenuView.h"
#include "widgets/DrawerHandle.h"
#include "gui/Theme.h"
#include "models/Channel.h"
#include "models/MainInfo.h"
#include "widgets/Card.h"
#include "widgets/countryPicker.h"
#include "screens/devicechooser/DeviceRow.h"

#include "jobs/InstallationRecord.h"
#include "Services/StorageFolders.h"
#include "Services/VisitHistory.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>

using namespace kestova;
using kestova::testing::UnitFixture;

namespace {

constexpr QSize windowSize{1024, 480};
constexpr int titleBarHeight = 60;

QString outDir;

void settle(int ms = Adjustment::animationMs + 150)
{
    QCoreApplication::processEvents();
    QTest::qWait(ms);
    QCoreApplication::processEvents();
}

void write(const QImage &image, const QString &name)
{
    const QString path = QDir(outDir).filePath(name + QStringLiteral(".png"));
    image.save(path);
    std::printf("%s\n", qPrintable(path));
}

void save(QWidget *w, const QString &name)
{
    settle();
    write(w->grab().toImage(), name);
}

// A stand-in for the window around a tab: the title bar's colour above the tab body.
struct Frame {
    QWidget window;
    QVBoxLayout *column;
    Frame()
    {
        window.resize(windowSize);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, theme::color(theme::ColorRole::Background));
        window.setPalette(pal);
        column = new QVBoxLayout(&window);
        column->setContentsMargins(0, titleBarHeight, 0, 0);
        column->setSpacing(0);
    }
};

QImage adjustmentAfterRead(const QString &model)
{
    UnitFixture unit(model);
    blockingWait(unit.product->readDeviceInformation());
    Adjustment tab(testing::adjustModel());
    tab.resize(windowSize.width(), windowSize.height() - titleBarHeight);
    tab.show();
    save(&tab, QStringLiteral("adjustment-%1").arg(model));
    return tab.grab().toImage();
}

// The open drawer: the main screen slid left by a fifth of the width and shrunk to 80 %
// about its centre with rounded corners, the menu uncovered at the right.
QImage drawerOpen(MenuView &menu, const QImage &mainScreen)
{
    QImage out(windowSize, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, menu.grab().toImage());
    const qreal w = windowSize.width();
    const qreal h = windowSize.height();
    const QRectF target((w - 0.8 * w) / 2 - 0.2 * w, (h - 0.8 * h) / 2, 0.8 * w, 0.8 * h);
    QPainterPath clip;
    clip.addRoundedRect(target, 16, 16);
    p.setClipPath(clip);
    p.drawImage(target, mainScreen);
    return out;
}

// "Level channels" on CA-3432 at its site, while a round settles and when it is done, the tab
// after it, the installation check with a far worst outlet, and the tab with its marks.
void siteOperations()
{
    UnitFixture unit(QStringLiteral("sites/CA-3432"));
    blockingWait(unit.product->readDeviceInformation());
    blockingWait(unit.channels().generateAllChannelBars(unit.api));
    Frame frame;
    auto *tab = new Adjustment(testing::adjustModel(), &frame.window);
    frame.column->addWidget(tab);
    frame.window.show();
    save(&frame.window, QStringLiteral("site-before-trim"));

    auto model = std::make_shared<LevelTrimModel>(SiteSession::registered());
    TrimOptions slow;
    slow.settleMs = 1500; // long enough to catch a round settling
    model->setOptions(slow);
    LevelTrimDialog *trim = LevelTrimDialog::start(model, tab);
    if (!QTest::qWaitFor([&] { return trim->statusLabel()->text().startsWith(QStringLiteral("Measured")); }, 10000))
        std::fprintf(stderr, "site pictures: timed out\n");
    save(&frame.window, QStringLiteral("site-trim-running"));
    if (!QTest::qWaitFor([&] { return trim->closeButton()->isVisible(); }, 30000))
        std::fprintf(stderr, "site pictures: timed out\n");
    save(&frame.window, QStringLiteral("site-trim-done"));
    trim->closeButton()->click();
    save(&frame.window, QStringLiteral("site-after-trim"));

    tab->checkInstallation();
    settle();
    auto *check = frame.window.findChild<InstallationCheckDialog *>();
    check->bestLossBox()->setValue(34);
    check->worstLossBox()->setValue(62);
    check->checkButton()->click();
    if (!QTest::qWaitFor([&] { return check->table()->isVisible(); }, 10000))
        std::fprintf(stderr, "site pictures: timed out\n");
    save(&frame.window, QStringLiteral("site-check"));
    check->closeButton()->click();
    save(&frame.window, QStringLiteral("site-check-marks"));
}

// The check of CA-1108 in England: the installer set the two PSB multiplexes to DVB-T 64-QAM
// 2/3 and the HD one to DVB-T2 256-QAM 2/3, the rest keep the UK's default; then the type
// drop-down of the HD multiplex open.
void ukSignalTypes()
{
    UnitFixture unit(QStringLiteral("sites/CA-1108-GB"));
    blockingWait(unit.product->readDeviceInformation());
    blockingWait(unit.channels().generateAllChannelBars(unit.api));
    SignalChoices choices;
    choices.byChannel = {{QStringLiteral("22"), QStringLiteral("DVB-T 64-QAM 2/3")},
                         {QStringLiteral("23"), QStringLiteral("DVB-T 64-QAM 2/3")},
                         {QStringLiteral("25"), QStringLiteral("DVB-T2 256-QAM 2/3")}};
    SignalChoices::store(unit.mainInfo().mainInfo.value()->serialNumber, choices);
    Frame frame;
    auto *tab = new Adjustment(testing::adjustModel(), &frame.window);
    frame.column->addWidget(tab);
    frame.window.show();
    tab->checkInstallation();
    settle();
    auto *check = frame.window.findChild<InstallationCheckDialog *>();
    check->bestLossBox()->setValue(40);
    check->worstLossBox()->setValue(52);
    check->checkButton()->click();
    if (!QTest::qWaitFor([&] { return check->table()->isVisible(); }, 10000))
        std::fprintf(stderr, "site pictures: timed out\n");
    save(&frame.window, QStringLiteral("site-check-uk"));
    if (DropdownSelector *hd = check->signalBox(2)) {
        hd->showPopup();
        settle();
        // The open list is a window of its own: drawn where it stands over the window.
        QImage shot = frame.window.grab().toImage();
        QWidget *popup = hd->view()->window();
        QPainter p(&shot);
        p.drawImage(popup->mapToGlobal(QPoint()) - frame.window.mapToGlobal(QPoint()), popup->grab().toImage());
        p.end();
        write(shot, QStringLiteral("site-check-uk-signal"));
        hd->hidePopup();
    }
    check->closeButton()->click();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // KESTOVA_LANGUAGE=de: the pictures in that language.
    kestova::i18n::apply(qEnvironmentVariable("KESTOVA_LANGUAGE"));
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outDir);
    theme::install(app);

    siteOperations();
    ukSignalTypes();

    // The adjustment tab after each unit's read.
    QImage mainScreen;
    for (const QString &model : {QStringLiteral("CA-1108"), QStringLiteral("CA-2216"), QStringLiteral("CA-3432")}) {
        const QImage tab = adjustmentAfterRead(model);
        if (model == QStringLiteral("CA-2216")) {
            mainScreen = QImage(windowSize, QImage::Format_ARGB32_Premultiplied);
            mainScreen.fill(theme::color(theme::ColorRole::Background));
            QPainter p(&mainScreen);
            p.drawImage(0, titleBarHeight, tab);
        }
    }
    // Crowded: 60 channels of the plan.
    {
        UnitFixture unit(QStringLiteral("CA-3432"));
        blockingWait(unit.product->readDeviceInformation());
        QList<std::shared_ptr<Channel>> sixty;
        for (const auto &c : unit.channels().channelsPlan)
            if (sixty.size() < 60 && (sixty.isEmpty() || sixty.last()->outfreq != c->outfreq))
                sixty.append(c);
        unit.channels().channels.replace(sixty);
        blockingWait(unit.channels().generateAllChannelBars(unit.api));
        Adjustment tab(testing::adjustModel());
        tab.resize(windowSize.width(), windowSize.height() - titleBarHeight);
        tab.show();
        save(&tab, QStringLiteral("adjustment-%1-channels").arg(sixty.size()));
    }
    {
        UnitFixture none{QString()};
        Adjustment tab(testing::adjustModel());
        tab.resize(windowSize.width(), windowSize.height() - titleBarHeight);
        tab.show();
        save(&tab, QStringLiteral("adjustment-empty"));
    }

    // The side menu after a read, alone and in the open drawer; then before any read.
    {
        UnitFixture unit(QStringLiteral("CA-2216"));
        blockingWait(unit.product->readDeviceInformation());
        // A team's shared folder with a long path, as a synchronised folder has.
        QTemporaryDir shared;
        const QString sharedPath = shared.filePath(QStringLiteral("Nextcloud/Kestova Team/Profiles and visits"));
        QDir().mkpath(sharedPath);
        const QString storedShared = storage::storedSharedFolder();
        storage::storeSharedFolder(sharedPath);
        // Two earlier visits of this unit, as the records card lists them.
        for (const QString &event : {QStringLiteral("report"), QStringLiteral("write")})
            VisitHistory().add(currentVisit(*unit.product, event));
        DrawerHandle drawer;
        MenuView menu(unit.core(), drawer);
        menu.resize(windowSize);
        menu.show();
        settle();
        // As the drawer opens: nothing in the menu holds the focus yet.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        save(&menu, QStringLiteral("menu-CA-2216"));
        write(drawerOpen(menu, mainScreen), QStringLiteral("drawer-open-CA-2216"));
        // Scrolled to its end: the records card.
        if (auto *scroll = menu.findChild<QScrollArea *>()) {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            settle();
            save(&menu, QStringLiteral("menu-records-CA-2216"));
            scroll->verticalScrollBar()->setValue(0);
            settle();
        }
        storage::storeSharedFolder(storedShared);

        // The picker over the menu, narrowed by a search.
        CountryPicker *picker = menu.openPicker();
        settle();
        QTest::keyClicks(picker->searchField(), QStringLiteral("lu"));
        FlagCache::instance().waitForDrawings();
        save(&menu, QStringLiteral("country-picker-filtered"));
        picker->searchField()->clear();
        FlagCache::instance().waitForDrawings();
        save(&menu, QStringLiteral("country-picker"));
        QTest::keyClicks(picker->searchField(), QStringLiteral("xyz"));
        save(&menu, QStringLiteral("country-picker-none-found"));
        picker->reject();
        settle();

        // A name too long for the button fades out.
        unit.mainInfo().mainInfo.value()->country.setValue(QStringLiteral("GS"));
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        save(&menu, QStringLiteral("menu-long-country-name"));
    }
    {
        UnitFixture none{QString()};
        DrawerHandle drawer;
        MenuView menu(none.core(), drawer);
        menu.resize(windowSize);
        menu.show();
        settle();
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        save(&menu, QStringLiteral("menu-before-read"));
    }

    // The device chooser in the body card of the window.
    {
        UnitFixture none{QString()};
        Frame frame;
        auto *body = new Card(&frame.window, 4, theme::color(theme::ColorRole::Card));
        auto *inside = new QVBoxLayout(body);
        inside->setContentsMargins(0, 0, 0, 0);
        auto *view = new DeviceSelectView(none.core(), body);
        inside->addWidget(view);
        frame.column->setContentsMargins(5, titleBarHeight, 5, 5);
        frame.column->addWidget(body);
        frame.window.show();
        save(&frame.window, QStringLiteral("device-select"));
        // The pointer over the first card.
        if (!view->rows().isEmpty()) {
            QWidget *row = view->rows().first();
            QEnterEvent enter(QPointF(200, 30), row->mapTo(&frame.window, QPointF(200, 30)),
                              row->mapToGlobal(QPointF(200, 30)));
            QCoreApplication::sendEvent(row, &enter);
            save(&frame.window, QStringLiteral("device-select-hover"));
        }
    }
    return 0;
}
