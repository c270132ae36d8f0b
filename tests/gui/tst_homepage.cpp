// The home page against the controllers and a virtual unit in-process: the body follows the
// product controller's flags and the sections, the actions follow the tab, the tab change
// runs the adjustment step first, the send algorithm, the drawer, the back request.
#include "screens/home/HomePage.h"
#include "widgets/PillTabBar.h"
#include "widgets/ZoomDrawer.h"
#include "support/RecordingUnit.h"
#include "widgets/countryPicker.h"
#include "screens/sidemenu/MenuView.h"
#include "screens/profiles/ProfileTableView.h"
#include "screens/adjustment/Adjustment.h"
#include "screens/configuration/InputView.h"
#include "gui/Theme.h"
#include "models/Channel.h"
#include "models/Section.h"
#include "Services/CommandFrame.h"
#include "Services/fileManagment.h"
#include "gui/TaskRunner.h"
#include "support/AdjustScreen.h"
#include "support/UnitFixture.h"
#include "widgets/Buttons.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestova;
using namespace kestova::testing;

namespace {

bool isWrite(int code) { return code == frame::WriteSectionParams || code == frame::WriteChannel || code == frame::WriteDcValue; }

// A unit whose requests are noted, plugged in and selected.
std::shared_ptr<RecordingUnit> plugRecording(UnitFixture &fx, const QString &model)
{
    auto rec = std::make_shared<RecordingUnit>(VirtualUnit::fromJsonFile(unitModelPath(model)));
    const UnitModel m = rec->unit->model();
    fx.backend->addPort({QStringLiteral("recorded"), m.vid, m.pid, m.usbSerial}, rec);
    blockingWait(fx.api->findAvailableDevices());
    return rec;
}

struct Page {
    HomePage home;
    explicit Page(const CoreSession &core) : home(core)
    {
        home.resize(1024, 480);
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
    }
};

void clickTab(HomePage &home, int index)
{
    QTest::mouseClick(home.tabBar(), Qt::LeftButton, {}, home.tabBar()->tabRect(index).center());
}

} // namespace

class TestHomePage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { theme::loadFonts(); }

    void bodyFollowsFlagsAndSections();
    void bodyWithEmptySectionsStaysChooser();
    void profileManagerOnlyOnConfigurationTab();
    void profileManagerOpensAndClosesThroughTheView();
    void adjustRunsBeforeTheTabShows();
    void configurationTabShowsAtOnce();
    void send_data();
    void send();
    void adjustTabHasEveryChannelOfEverySection();
    void drawerZoomsAndCloses();
    void backRequest_data();
    void backRequest();
    void textScaleClamp_data();
    void textScaleClamp();
};

void TestHomePage::bodyFollowsFlagsAndSections()
{
    UnitFixture fx(QStringLiteral("CA-2216"));
    Page p(fx.core());
    HomePage &home = p.home;
    QCOMPARE(home.body(), HomePage::Body::Chooser);
    QVERIFY(home.deviceSelectView());
    QCOMPARE(home.bodyCard()->color(), QColor(Qt::white));
    QPointer<DeviceSelectView> firstChooser = home.deviceSelectView();

    // A read starts: the card dims and empties.
    fx.product->readingDevice = true;
    QTRY_COMPARE(home.body(), HomePage::Body::Reading);
    QVERIFY(!home.deviceSelectView());
    QCOMPARE(home.bodyCard()->color().alpha(), 153);
    QTRY_VERIFY(!firstChooser);

    // It ends without a configuration: a new chooser.
    fx.product->readingDevice = false;
    QTRY_COMPARE(home.body(), HomePage::Body::Chooser);
    QVERIFY(home.deviceSelectView());
    QCOMPARE(home.bodyCard()->color(), QColor(Qt::white));

    // A full read: the two tabs, the configuration tab in view. They were built ahead while
    // the read ran, hidden, and are the ones shown.
    QPointer<ConfigTab> builtAhead;
    QPointer<Adjustment> adjustmentAhead;
    bool shownWhileReading = true;
    auto ahead = connect(&home, &HomePage::bodyChanged, this, [&](HomePage::Body body) {
        if (body != HomePage::Body::Reading)
            return;
        builtAhead = home.configTab();
        adjustmentAhead = home.adjustmentTab();
        shownWhileReading = builtAhead && builtAhead->isVisible();
    });
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    disconnect(ahead);
    QTRY_COMPARE(home.body(), HomePage::Body::Tabs);
    QVERIFY(builtAhead && adjustmentAhead);
    QVERIFY(!shownWhileReading);
    QCOMPARE(home.configTab(), builtAhead.data());
    QCOMPARE(home.adjustmentTab(), adjustmentAhead.data());
    QVERIFY(!home.bodyCard());
    QCOMPARE(home.currentPage(), static_cast<QWidget *>(home.configTab()));
    QVERIFY(home.configTab()->isVisible());
    QVERIFY(!home.adjustmentTab()->isVisible());

    // The sections go while the flag stays: the chooser comes back.
    fx.sections().sections.clear();
    QTRY_COMPARE(home.body(), HomePage::Body::Chooser);
    QVERIFY(!home.configTab());

    // Read again, then the flag goes.
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    QTRY_COMPARE(home.body(), HomePage::Body::Tabs);
    fx.product->configLoaded = false;
    QTRY_COMPARE(home.body(), HomePage::Body::Chooser);
    QVERIFY(home.deviceSelectView());
}

void TestHomePage::bodyWithEmptySectionsStaysChooser()
{
    UnitFixture fx{QString()};
    Page p(fx.core());
    // configLoaded without sections is no configuration to show.
    fx.product->configLoaded = true;
    QTest::qWait(20);
    QCOMPARE(p.home.body(), HomePage::Body::Chooser);
    QVERIFY(p.home.deviceSelectView());
}

void TestHomePage::profileManagerOnlyOnConfigurationTab()
{
    UnitFixture fx(QStringLiteral("CA-2216"));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    Page p(fx.core());
    HomePage &home = p.home;
    QTRY_COMPARE(home.body(), HomePage::Body::Tabs);
    QVERIFY(home.profilesButton()->isEnabled());
    for (IconButton *b : {home.readButton(), home.sendButton(), home.menuButton()})
        QVERIFY(b->isEnabled());

    clickTab(home, 1);
    QTRY_COMPARE(home.selectedIndex(), 1);
    QVERIFY(!home.profilesButton()->isEnabled());
    for (IconButton *b : {home.readButton(), home.sendButton(), home.menuButton()})
        QVERIFY(b->isEnabled());
    // A click on the disabled button opens nothing.
    QTest::mouseClick(home.profilesButton(), Qt::LeftButton);
    QVERIFY(!home.profileManager());

    clickTab(home, 0);
    QTRY_COMPARE(home.selectedIndex(), 0);
    QVERIFY(home.profilesButton()->isEnabled());

    // Tooltips and focus traversal of the four actions.
    QCOMPARE(home.readButton()->toolTip(), QStringLiteral("Read Parameters"));
    QCOMPARE(home.sendButton()->toolTip(), QStringLiteral("Send Parameters"));
    QCOMPARE(home.profilesButton()->toolTip(), QStringLiteral("Profile Manager"));
    QCOMPARE(home.menuButton()->toolTip(), QStringLiteral("Main Info"));
    for (IconButton *b : {home.readButton(), home.sendButton(), home.profilesButton(), home.menuButton()})
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
}

void TestHomePage::profileManagerOpensAndClosesThroughTheView()
{
    UnitFixture fx{QString()};
    QTemporaryDir profiles;
    FileManager::setBaseFolder(profiles.path());
    {
        Page p(fx.core());
        HomePage &home = p.home;
        QTest::mouseClick(home.profilesButton(), Qt::LeftButton);
        QTRY_VERIFY(home.profileManager());
        ModalDialog *dialog = home.profileManager();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->barrierDismissible());
        QVERIFY(dialog->findChild<ProfileTableView *>());
        // At most 85 % of the width and 80 % of the height.
        QVERIFY(dialog->width() <= int(1024 * 0.85));
        QVERIFY(dialog->height() <= int(480 * 0.8));

        // A click beside it does nothing.
        QTest::mouseClick(dialog->barrier(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(home.profileManager());
        QVERIFY(!dialog->isFinished());

        // The back action goes through the view, which asks to close: the dialog closes.
        QSignalSpy closeRequests(dialog->findChild<ProfileTableView *>(), &ProfileTableView::closeRequested);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(closeRequests.count(), 1);
        QTRY_VERIFY(!home.profileManager());
    }
    FileManager::setBaseFolder(QString());
}

void TestHomePage::adjustRunsBeforeTheTabShows()
{
    UnitFixture fx(QStringLiteral("CA-2216"));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    fx.channels().channelBars.clear();
    Page p(fx.core());
    HomePage &home = p.home;
    QTRY_COMPARE(home.body(), HomePage::Body::Tabs);
    fx.loader->events.clear();

    // What had happened when the tab changed.
    QStringList overlayAtChange;
    qsizetype barsAtChange = -1;
    connect(&home, &HomePage::selectedIndexChanged, this, [&](int) {
        overlayAtChange = fx.loader->events;
        barsAtChange = fx.channels().channelBars.size();
    });

    clickTab(home, 1);
    // The adjustment step is under way: the tab has not changed yet.
    QCOMPARE(home.selectedIndex(), 0);
    QCOMPARE(home.tabBar()->currentIndex(), 0);
    QCOMPARE(fx.loader->events, QStringList{QStringLiteral("show")});

    QTRY_COMPARE(home.selectedIndex(), 1);
    QCOMPARE(overlayAtChange, (QStringList{QStringLiteral("show"), QStringLiteral("hide")}));
    QVERIFY(barsAtChange > 0);
    QCOMPARE(home.tabBar()->currentIndex(), 1);
    QTRY_COMPARE(home.currentPage(), static_cast<QWidget *>(home.adjustmentTab()));
    QTRY_VERIFY(home.adjustmentTab()->isVisible());
    QTRY_VERIFY(!home.configTab()->isVisible());
}

void TestHomePage::configurationTabShowsAtOnce()
{
    UnitFixture fx(QStringLiteral("CA-2216"));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    Page p(fx.core());
    HomePage &home = p.home;
    QTRY_COMPARE(home.body(), HomePage::Body::Tabs);
    clickTab(home, 1);
    QTRY_COMPARE(home.selectedIndex(), 1);
    fx.loader->events.clear();

    clickTab(home, 0);
    QCOMPARE(home.selectedIndex(), 0);
    QVERIFY(fx.loader->events.isEmpty());
    // The pill glides over in 400 ms, ease-in cubic.
    QVERIFY(home.tabBar()->isMoving());
    QTRY_VERIFY(!home.tabBar()->isMoving());
    QCOMPARE(home.tabBar()->pillRect().x(), qreal(home.tabBar()->tabRect(0).x()));

    // Choosing the tab already shown changes nothing (the adjustment step still runs for "Adjust").
    QSignalSpy changes(&home, &HomePage::selectedIndexChanged);
    clickTab(home, 0);
    QTest::qWait(10);
    QCOMPARE(changes.count(), 0);
}

// The send button from either tab, with the overlay shown at the click and hidden once.
void TestHomePage::send_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("bars");
    QTest::addColumn<bool>("written");
    QTest::newRow("configuration tab: written without bars") << 0 << QString() << false << true;
    QTest::newRow("adjustment tab: the bars, then the write") << 1 << QString() << true << true;
    // The unit stops answering level reads.
    QTest::newRow("adjustment tab, bars fail: nothing written") << 1 << QStringLiteral("noanswer@3") << true << false;
}

void TestHomePage::send()
{
    QFETCH(int, tab);
    QFETCH(QString, fault);
    QFETCH(bool, bars);
    QFETCH(bool, written);
    UnitFixture fx{QString()};
    auto rec = plugRecording(fx, QStringLiteral("CA-2216"));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    Page p(fx.core());
    HomePage &home = p.home;
    QTRY_COMPARE(home.body(), HomePage::Body::Tabs);
    if (tab != 0) {
        clickTab(home, tab);
        QTRY_COMPARE(home.selectedIndex(), tab);
    }
    rec->forget();
    fx.loader->events.clear();
    fx.notices->seen.clear();
    fx.channels().channelBars.clear();
    fx.product->markChanged();
    if (!fault.isEmpty())
        rec->unit->addFault(Fault::parse(fault));

    QTest::mouseClick(home.sendButton(), Qt::LeftButton);
    QCOMPARE(fx.loader->events, QStringList{QStringLiteral("show")});
    QTRY_COMPARE_WITH_TIMEOUT(fx.loader->events, (QStringList{QStringLiteral("show"), QStringLiteral("hide")}), 10000);

    const QList<int> codes = rec->codes();
    const qsizetype firstWrite = std::find_if(codes.begin(), codes.end(), isWrite) - codes.begin();
    QCOMPARE(firstWrite < codes.size(), written);
    if (written) {
        for (int code : {frame::WriteSectionParams, frame::WriteChannel, frame::WriteDcValue})
            QVERIFY(codes.contains(code));
    }
    QCOMPARE(codes.contains(frame::ReadLevel), bars);
    if (bars && written) {
        QVERIFY2(codes.lastIndexOf(frame::ReadLevel) < firstWrite, "the bars did not come first");
        QVERIFY(fx.channels().channelBars.size() > 0);
    }
    QCOMPARE(fx.product->configChanged(), !written);
    // A failed regeneration is only logged: the page shows no notice of its own.
    if (!fault.isEmpty())
        QVERIFY(fx.notices->seen.isEmpty());
}

void TestHomePage::drawerZoomsAndCloses()
{
    UnitFixture fx{QString()};
    Page p(fx.core());
    HomePage &home = p.home;
    ZoomDrawer *drawer = home.drawer();
    QVERIFY(!home.drawerHandle().isOpen());
    QVERIFY(!home.menuView()->isVisible());

    QTest::mouseClick(home.menuButton(), Qt::LeftButton);
    QVERIFY(home.drawerHandle().isOpen());
    QTRY_VERIFY(!drawer->isAnimating());
    QCOMPARE(drawer->openness(), 1.0);
    QVERIFY(home.menuView()->isVisible());
    // 80 % of its size, slid left by 20 % of the width, corners rounded.
    const QRectF open = drawer->mainRect(1.0);
    QCOMPARE(open.width(), 1024 * 0.8);
    QCOMPARE(open.height(), 480 * 0.8);
    QCOMPARE(open.center().x(), 1024 / 2.0 - 1024 * 0.2);
    QCOMPARE(open.center().y(), 480 / 2.0);
    QVERIFY(drawer->zoomedScreen()->isVisible());
    QCOMPARE(drawer->zoomedScreen()->geometry(), open.toAlignedRect());
    // The zoomed screen lies on the drawer's grey page; the menu's dark panel at the right.
    const QImage shot = drawer->grab().toImage();
    QCOMPARE(QColor(shot.pixel(10, 5)), QColor::fromRgba(theme::drawerPageRgb));
    QCOMPARE(QColor(shot.pixel(drawer->width() - 3, drawer->height() - 3)), QColor::fromRgba(theme::drawerPanelRgb));
    QVERIFY(!home.findChild<QWidget *>(QStringLiteral("mainScreen"))->isVisible());

    // A click on the shrunken main screen closes the drawer.
    QTest::mouseClick(drawer->zoomedScreen(), Qt::LeftButton, {}, drawer->zoomedScreen()->rect().center());
    QVERIFY(!home.drawerHandle().isOpen());
    QTRY_VERIFY(drawer->isClosed());
    QVERIFY(!home.menuView()->isVisible());
    QVERIFY(home.findChild<QWidget *>(QStringLiteral("mainScreen"))->isVisible());

    // "Main Info" toggles; the side menu's own close goes through the same controller.
    QTest::mouseClick(home.menuButton(), Qt::LeftButton);
    QTRY_COMPARE(drawer->openness(), 1.0);
    home.drawerHandle().close();
    QTRY_VERIFY(drawer->isClosed());
}

void TestHomePage::backRequest_data()
{
    QTest::addColumn<bool>("unit");
    QTest::addColumn<bool>("profile");
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing loaded, no unit: asks") << false << false << true;
    QTest::newRow("unit read: asks") << true << false << true;
    QTest::newRow("profile loaded, no unit: back to the chooser") << false << true << false;
}

void TestHomePage::backRequest()
{
    QFETCH(bool, unit);
    QFETCH(bool, profile);
    QFETCH(bool, asks);
    UnitFixture fx(unit ? QStringLiteral("CA-2216") : QString());
    if (unit)
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    if (profile) {
        const auto entry = SupportedDevicesController::to().suportedDevices.at(0);
        QVERIFY(blockingWait(fx.profiles->applyAsset(entry->profilePath)));
        blockingWait(fx.profiles->planLoaded());
    }
    Page p(fx.core());
    HomePage &home = p.home;
    QTRY_COMPARE(home.body(), (unit || profile) ? HomePage::Body::Tabs : HomePage::Body::Chooser);

    QSignalSpy exits(&home, &HomePage::exitConfirmed);
    QTest::keyClick(&home, Qt::Key_Escape);
    if (!asks) {
        QVERIFY(!home.exitQuestion());
        QTRY_COMPARE(home.body(), HomePage::Body::Chooser);
        QVERIFY(!fx.product->configLoaded.value());
        // The next one asks.
        QTest::keyClick(&home, Qt::Key_Escape);
    }
    QTRY_VERIFY(home.exitQuestion());
    QuestionDialog *question = home.exitQuestion();
    QCOMPARE(question->title(), QStringLiteral("Exit"));
    QCOMPARE(question->content(), QStringLiteral("Do you realy want to exit?"));
    // A second back request while it asks opens no second question.
    runTask(&home, home.onWillPop());
    QCOMPARE(home.findChildren<QuestionDialog *>().size(), 1);

    QTest::mouseClick(question->noButton(), Qt::LeftButton);
    QTRY_VERIFY(!home.exitQuestion());
    QCOMPARE(exits.count(), 0);
    QCOMPARE(fx.product->configLoaded.value(), unit);

    QTest::keyClick(&home, Qt::Key_Escape);
    QTRY_VERIFY(home.exitQuestion());
    QTest::mouseClick(home.exitQuestion()->yesButton(), Qt::LeftButton);
    QCOMPARE(exits.count(), 1);
    QTRY_VERIFY(!home.exitQuestion());
}

void TestHomePage::textScaleClamp_data()
{
    QTest::addColumn<qreal>("platform");
    QTest::addColumn<qreal>("used");
    QTest::newRow("desktop default") << 1.0 << 1.2;
    QTest::newRow("within") << 1.3 << 1.3;
    QTest::newRow("large") << 2.0 << 1.35;
}

void TestHomePage::textScaleClamp()
{
    QFETCH(qreal, platform);
    QFETCH(qreal, used);
    theme::setPlatformTextScale(platform);
    UnitFixture fx{QString()};
    {
        HomePage home(fx.core());
        QCOMPARE(HomePage::textScale(), used);
        QCOMPARE(home.tabBar()->textScale(), used);
        QCOMPARE(InputView::textScale(), used); // the configuration tab's text too
    }
    theme::setPlatformTextScale(1.0);
}

// CA-3432: 13 channels in section 0, none in section 1, 6 in section 2. Choosing the tab and
// sending from it chart all 19, each with its own column of buttons.
void TestHomePage::adjustTabHasEveryChannelOfEverySection()
{
    UnitFixture fx(QStringLiteral("CA-3432"));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    const auto channels = fx.channels().channels.value();
    QCOMPARE(channels.size(), 19);
    Page p(fx.core());
    HomePage &home = p.home;
    QTRY_COMPARE(home.body(), HomePage::Body::Tabs);

    clickTab(home, 1);
    QTRY_COMPARE(home.selectedIndex(), 1);
    Adjustment *tab = home.adjustmentTab();
    tab->refreshNow();
    QCOMPARE(tab->groupCount(), 19);
    QCOMPARE(tab->adjusterCount(), 19);
    QList<std::shared_ptr<Channel>> charted;
    for (const auto &g : fx.channels().channelBars)
        charted.append(g->channel);
    QCOMPARE(charted, channels);
    QVERIFY(tab->upButton(18) && tab->downButton(18));
    QCOMPARE(tab->upButton(18)->accessibleName(), channels.last()->label + QStringLiteral(" up"));

    fx.loader->events.clear();
    fx.channels().channelBars.clear();
    QTest::mouseClick(home.sendButton(), Qt::LeftButton);
    QTRY_COMPARE(fx.loader->events, (QStringList{QStringLiteral("show"), QStringLiteral("hide")}));
    QCOMPARE(fx.channels().channelBars.size(), 19);
}

QTEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
