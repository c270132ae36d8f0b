// The application root: the splash's minimum wait on a stepped clock, the registration order
// (the controllers exist before the home page is built), the fade, closing the window through
// the exit question, and the Select key.
#include "MyApp.h"
#include "screens/help/ManualViewer.h"
#include "screens/home/HomePage.h"
#include "screens/sidemenu/MenuView.h"
#include "screens/splash/SplashScreen.h"
#include "support/InProcessPort.h"
#include "core/Assets.h"
#include "core/Log.h"
#include "gui/Theme.h"
#include "widgets/Buttons.h"
#include "widgets/ZoomDrawer.h"
#include "widgets/countryPicker.h"
#include "models/Translations.h"
#include "support/UnitFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kestova;
using namespace kestova::testing;
using namespace std::chrono_literals;

namespace {

// A clock the test moves by hand.
class SteppedClock : public SplashClock {
public:
    void start() override { started = true; }
    std::chrono::milliseconds elapsed() const override { return now; }
    bool started = false;
    std::chrono::milliseconds now{0};
};

// The window's surroundings without the widget services: a clean registry, the source
// assets, scratch preferences, recorded notices and overlay requests, and in-process ports.
struct Surroundings {
    Surroundings()
    {
        ControllerRegistry::reset();
        assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
        preferences::useFile(prefs.filePath(QStringLiteral("prefs.ini")));
        ui::setNoticeSink(notices);
        ui::setQuestionService(questions);
        ui::setLoaderSink(loader);
        setLogSink([this](const QString &line) { log.append(line); });
    }
    ~Surroundings()
    {
        ControllerRegistry::reset();
        ControllerRegistry::setLogging(false);
        setLogSink({});
        ui::setNoticeSink(nullptr);
        ui::setQuestionService(nullptr);
        ui::setLoaderSink(nullptr);
        preferences::useFile(QString());
        assets::setRoot(QString());
    }
    AppSettings settings()
    {
        AppSettings s;
        s.portBackends = {backend};
        s.linkTiming = fastTiming();
        s.pollIntervalMs = 60 * 60 * 1000;
        s.splashClock = clock;
        return s;
    }
    QStringList registryLines(const QString &what) const
    {
        QStringList out;
        for (const QString &l : log)
            if (l.startsWith(QStringLiteral("[Registry]")) && l.endsWith(what))
                out.append(l.section(QLatin1Char('"'), 1, 1));
        return out;
    }

    QTemporaryDir prefs;
    std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
    std::shared_ptr<testing::InProcessBackend> backend = std::make_shared<testing::InProcessBackend>();
    std::shared_ptr<RecordingNotices> notices = std::make_shared<RecordingNotices>();
    std::shared_ptr<RecordingQuestions> questions = std::make_shared<RecordingQuestions>();
    std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
    QStringList log;
};

// Notes, for every child the window gets, whether the controllers the home page looks up
// were registered at the moment the child began to exist.
class ChildWatch : public QObject {
public:
    QHash<QObject *, bool> controllersAtBirth;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(e)->child();
            controllersAtBirth.insert(child, ControllerRegistry::find<SectionsController>()
                                                 && ControllerRegistry::find<ProductController>());
        }
        return false;
    }
};

// Moves the splash to `ms` and lets its ticker see it.
void stepTo(Surroundings &s, std::chrono::milliseconds ms)
{
    s.clock->now = ms;
    QTest::qWait(80);
}

// A window past its splash.
void skipSplash(Surroundings &s, MyApp &app)
{
    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app));
    s.clock->now = 3100ms;
    QTRY_VERIFY(app.homePage());
}

} // namespace

class TestMyApp : public QObject {
    Q_OBJECT

private slots:
    void splashWaitsThreeSecondsThenHome();
    void splashWithoutAssetShowsTheLogoForAsLong();
    void messagesTable();
    void closingAsksFirst();
    void closingWithProfileAndNoUnitReturnsToChooser();
    void closingDuringSplash();
    void selectKeyActivatesFocusedControl();
    void f1OpensTheManualAtTheFocusedScreen();
};

void TestMyApp::splashWaitsThreeSecondsThenHome()
{
    Surroundings s;
    MyApp app(s.settings());
    ChildWatch watch;
    app.installEventFilter(&watch);

    // Building the root registers every controller before the splash; the product controller
    // starts (the country, the scan, the poll) only when the splash hands over.
    QVERIFY(ControllerRegistry::find<SupportedDevicesController>());
    QVERIFY(ControllerRegistry::find<CLoader>());
    auto *product = ControllerRegistry::find<ProductController>();
    QVERIFY(product);
    const QString initialized = QStringLiteral("has been initialized");
    QVERIFY(!s.registryLines(initialized).contains(QStringLiteral("ProductController")));
    QVERIFY(app.splash());
    QVERIFY(app.splash()->hasAnimation());
    QVERIFY(!s.clock->started);

    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app));
    QVERIFY(s.clock->started);
    QCOMPARE(app.size(), QSize(1024, 480));

    stepTo(s, 1500ms);
    // The clock stands still: waiting longer only lets a slow (instrumented) build paint the tick.
    QTRY_VERIFY(app.splash()->currentFrame() > app.splash()->firstFrame());
    QVERIFY(app.splash()->currentFrame() < app.splash()->lastFrame());
    stepTo(s, 2999ms);
    QVERIFY(!app.homePage());
    QVERIFY(!app.splash()->isFinished());
    QVERIFY(!s.registryLines(initialized).contains(QStringLiteral("ProductController")));

    int shown = 0;
    connect(&app, &MyApp::homeShown, this, [&] { ++shown; });
    s.clock->now = 3000ms;
    QTRY_VERIFY(app.homePage());
    QCOMPARE(shown, 1);
    // The splash is gone, not kept underneath; its picture fades out over the page.
    QTRY_VERIFY(!app.splash());
    QVERIFY(app.findChild<QWidget *>(QStringLiteral("fadeCover")));
    QTRY_VERIFY(!app.findChild<QWidget *>(QStringLiteral("fadeCover")));

    // The controllers were there before the page began to be built.
    QVERIFY(watch.controllersAtBirth.contains(app.homePage()));
    QVERIFY(watch.controllersAtBirth.value(app.homePage()));

    // The registry's lines, in the order of registration.
    const QStringList created = s.registryLines(QStringLiteral("has been created"));
    QCOMPARE(created, (QStringList{QStringLiteral("SupportedDevicesController"), QStringLiteral("CLoader"),
                                   QStringLiteral("SectionsController"), QStringLiteral("MainInfoController"),
                                   QStringLiteral("InputController"), QStringLiteral("TempController"),
                                   QStringLiteral("ChannelsController"), QStringLiteral("ProductController")}));
    QTRY_VERIFY(s.registryLines(initialized).contains(QStringLiteral("ProductController")));

    // The splash hands over once.
    s.clock->now = 10000ms;
    QTest::qWait(50);
    QCOMPARE(shown, 1);
}

void TestMyApp::splashWithoutAssetShowsTheLogoForAsLong()
{
    Surroundings s;
    auto clock = std::make_shared<SteppedClock>();
    SplashScreen splash(clock, nullptr, QStringLiteral("assets/NoSuchSplash.json"));
    QVERIFY(!splash.hasAnimation());
    QVERIFY(s.log.join(QLatin1Char('\n')).contains(QStringLiteral("Splash animation not loaded")));
    QSignalSpy finished(&splash, &SplashScreen::finished);
    splash.resize(1024, 480);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    clock->now = 2999ms;
    QTest::qWait(80);
    QCOMPARE(finished.count(), 0);
    clock->now = 3000ms;
    QTRY_COMPARE(finished.count(), 1);
    // The still logo is drawn: the middle of the picture is not the background.
    const QImage picture = splash.grab().toImage();
    QVERIFY(picture.pixelColor(picture.width() / 2, picture.height() / 2) != theme::color(theme::ColorRole::Background));
}

void TestMyApp::messagesTable()
{
    const Messages::Table table = Messages::keys();
    QCOMPARE(table.size(), 2);
    QCOMPARE(table.value(QStringLiteral("en_US")).value(QStringLiteral("hello")), QStringLiteral("Hello World"));
    QCOMPARE(table.value(QStringLiteral("lt_LT")).value(QStringLiteral("hello")), QStringLiteral("labas pasauli"));
    QCOMPARE(Messages::startLocale().name(), QStringLiteral("en_US"));
    QCOMPARE(Messages::fallbackLocale().name(), QStringLiteral("lt_LT"));
}

void TestMyApp::closingAsksFirst()
{
    Surroundings s;
    MyApp app(s.settings());
    skipSplash(s, app);
    HomePage *home = app.homePage();
    // A host window follows the close only when the window took it.
    QSignalSpy accepted(&app, &MyApp::closeAccepted);

    // "No" keeps the window.
    QVERIFY(!app.close());
    QTRY_VERIFY(home->exitQuestion());
    QTest::mouseClick(home->exitQuestion()->noButton(), Qt::LeftButton);
    QTRY_VERIFY(!home->exitQuestion());
    QVERIFY(app.isVisible());
    QCOMPARE(accepted.count(), 0);

    // "Yes" closes it.
    QVERIFY(!app.close());
    QTRY_VERIFY(home->exitQuestion());
    QTest::mouseClick(home->exitQuestion()->yesButton(), Qt::LeftButton);
    QTRY_VERIFY(!app.isVisible());
    QCOMPARE(accepted.count(), 1);
}

void TestMyApp::closingWithProfileAndNoUnitReturnsToChooser()
{
    Surroundings s;
    MyApp app(s.settings());
    skipSplash(s, app);
    HomePage *home = app.homePage();
    ProfileFiles &profiles = *app.session().profiles;
    const auto entry = SupportedDevicesController::to().suportedDevices.at(0);
    QVERIFY(blockingWait(profiles.applyAsset(entry->profilePath)));
    blockingWait(profiles.planLoaded());
    QTRY_COMPARE(home->body(), HomePage::Body::Tabs);

    // The first close returns to the chooser and asks nothing.
    QVERIFY(!app.close());
    QTRY_COMPARE(home->body(), HomePage::Body::Chooser);
    QVERIFY(!home->exitQuestion());
    QVERIFY(app.isVisible());

    // The second asks.
    QVERIFY(!app.close());
    QTRY_VERIFY(home->exitQuestion());
    QTest::mouseClick(home->exitQuestion()->noButton(), Qt::LeftButton);
    QTRY_VERIFY(!home->exitQuestion());
    QVERIFY(app.isVisible());
}

void TestMyApp::closingDuringSplash()
{
    Surroundings s;
    MyApp app(s.settings());
    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(&app));
    // Nothing to lose yet: the window closes at once.
    QSignalSpy accepted(&app, &MyApp::closeAccepted);
    QVERIFY(app.close());
    QCOMPARE(accepted.count(), 1);
}

void TestMyApp::selectKeyActivatesFocusedControl()
{
    Surroundings s;
    MyApp app(s.settings());
    QWidget form;
    auto *button = new QPushButton(QStringLiteral("Press"), &form);
    auto *box = new QCheckBox(QStringLiteral("Tick"), &form);
    box->move(0, 40);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy clicks(button, &QPushButton::clicked);

    button->setFocus();
    QTest::keyClick(button, Qt::Key_Select);
    QCOMPARE(clicks.count(), 1);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Select);
    QVERIFY(box->isChecked());

    // Other keys are left alone.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_A);
    QCOMPARE(clicks.count(), 1);
}

// F1 wherever the focus is, and "Help" in the side menu: the manual at that screen's page.
void TestMyApp::f1OpensTheManualAtTheFocusedScreen()
{
    Surroundings s;
    MyApp app(s.settings());
    skipSplash(s, app);
    HomePage *home = app.homePage();
    QTRY_VERIFY(home->deviceSelectView() && home->deviceSelectView()->isVisible());

    const auto pageAfterF1 = [&](QWidget *focus) -> QString {
        focus->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &app, Qt::Key_F1);
        ManualViewer *viewer = ManualViewer::openIn(&app);
        const QString page = viewer ? viewer->page() : QStringLiteral("(none)");
        if (viewer)
            QTest::keyClick(viewer, Qt::Key_F1); // already open: nothing more opens
        const auto viewers = app.findChildren<ManualViewer *>();
        const int open = int(std::count_if(viewers.begin(), viewers.end(), [](ManualViewer *v) { return v->isOpen(); }));
        if (viewer)
            viewer->reject();
        if (!QTest::qWaitFor([&] { return !ManualViewer::openIn(&app); }))
            return QStringLiteral("the viewer did not close");
        return open == 1 ? page : QStringLiteral("%1 viewers").arg(open);
    };
    QCOMPARE(pageAfterF1(home->deviceSelectView()), QStringLiteral("connecting"));
    QCOMPARE(pageAfterF1(home), QStringLiteral("reading"));

    home->drawer()->open();
    MenuView *menu = home->menuView();
    QTRY_VERIFY(menu->helpButton()->isVisible());
    QCOMPARE(pageAfterF1(menu->helpButton()), QStringLiteral("index"));
    QTest::mouseClick(menu->helpButton(), Qt::LeftButton);
    QTRY_VERIFY(ManualViewer::openIn(&app));
    QCOMPARE(ManualViewer::openIn(&app)->page(), QStringLiteral("index"));
}

QTEST_MAIN(TestMyApp)
#include "tst_myapp.moc"
