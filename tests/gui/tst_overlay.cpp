// The loading overlay: requests take effect after the current frame, in order, without a
// nesting count; the overlay covers the window and takes the pointer.

#include "Controllers/CLoader.h"
#include "core/ControllerRegistry.h"
#include "core/UiServices.h"
#include "gui/Theme.h"
#include "widgets/QuestionDialog.h"
#include "widgets/loader.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace kestova;

class TstOverlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { theme::loadFonts(); }
    void init();
    void cleanup();

    void requestOrdering_data();
    void requestOrdering();
    void showTakesEffectAfterTheFrame();
    void coversTheWindowAndTakesThePointer();
    void onTopOfAnOpenDialog();
    void followsTheWindowSize();
    void keyboardFocusReturnsAfterwards();
    void cloaderGoesThroughTheSink();

private:
    int overlaysInWindow() const { return int(m_window->findChildren<LoadingOverlay *>().size()); }
    void frame() { QCoreApplication::processEvents(); }

    QWidget *m_window = nullptr;
    QPushButton *m_button = nullptr;
    LoadingOverlayController *m_loader = nullptr;
};

void TstOverlay::init()
{
    m_window = new QWidget;
    m_window->resize(1024, 480);
    auto *layout = new QVBoxLayout(m_window);
    m_button = new QPushButton(QStringLiteral("Send"), m_window);
    layout->addWidget(m_button);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_loader = new LoadingOverlayController(m_window);
}

void TstOverlay::cleanup()
{
    delete m_loader;
    delete m_window;
    m_loader = nullptr;
    m_window = nullptr;
}

void TstOverlay::requestOrdering_data()
{
    // Requests: "s" show, "h" hide, "|" the end of a frame (the event loop runs).
    QTest::addColumn<QString>("requests");
    QTest::addColumn<bool>("shownAtEnd");
    QTest::addColumn<int>("timesShown");
    QTest::newRow("show") << "s|" << true << 1;
    QTest::newRow("show and hide within one frame: never shown") << "sh|" << false << 0;
    QTest::newRow("hide arrives before the show's first frame, then show") << "shs|" << true << 1;
    QTest::newRow("two shows give one overlay") << "ss|" << true << 1;
    QTest::newRow("two shows in two frames, one overlay") << "s|s|" << true << 1;
    QTest::newRow("one hide after two shows removes it") << "s|s|h|" << false << 1;
    QTest::newRow("nested shows: no nesting count") << "ss|h|" << false << 1;
    QTest::newRow("hide without overlay does nothing") << "h|" << false << 0;
    QTest::newRow("hide, hide, show") << "hh|s|" << true << 1;
    QTest::newRow("shown, then hide and show in one frame: stays") << "s|hs|" << true << 1;
    QTest::newRow("shown, hidden, shown again") << "s|h|s|" << true << 2;
    QTest::newRow("last request wins") << "s|hshsh|" << false << 1;
}

void TstOverlay::requestOrdering()
{
    QFETCH(QString, requests);
    QFETCH(bool, shownAtEnd);
    QFETCH(int, timesShown);
    QSignalSpy changes(m_loader, &LoadingOverlayController::shownChanged);
    for (QChar c : requests) {
        if (c == u's')
            m_loader->showOverlay();
        else if (c == u'h')
            m_loader->hideOverlay();
        else
            frame();
    }
    QCOMPARE(m_loader->isShown(), shownAtEnd);
    QCOMPARE(overlaysInWindow(), shownAtEnd ? 1 : 0);
    QCOMPARE(m_loader->timesShown(), timesShown);
    // Every change is a real one: shown and hidden alternate, starting with shown.
    for (int i = 0; i < changes.size(); ++i)
        QCOMPARE(changes.at(i).at(0).toBool(), i % 2 == 0);
    if (shownAtEnd)
        QVERIFY(m_loader->overlay()->isVisible());
}

void TstOverlay::showTakesEffectAfterTheFrame()
{
    m_loader->showOverlay();
    // Requested, but the window does not change in the middle of the current frame.
    QVERIFY(m_loader->isRequested());
    QVERIFY(!m_loader->isShown());
    QCOMPARE(overlaysInWindow(), 0);
    frame();
    QVERIFY(m_loader->isShown());
    m_loader->hideOverlay();
    QVERIFY(!m_loader->isRequested());
    QVERIFY(m_loader->isShown());
    frame();
    QVERIFY(!m_loader->isShown());
}

void TstOverlay::coversTheWindowAndTakesThePointer()
{
    QSignalSpy clicks(m_button, &QPushButton::clicked);
    m_loader->showOverlay();
    frame();
    LoadingOverlay *overlay = m_loader->overlay();
    QCOMPARE(overlay->geometry(), m_window->rect());
    // The widget under any point of the window is the overlay (or its box), not the button.
    const QPoint onButton = m_button->geometry().center();
    QWidget *hit = m_window->childAt(onButton);
    QVERIFY(hit == overlay || overlay->isAncestorOf(hit));
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(m_window, onButton));
    QCOMPARE(clicks.count(), 0);
    // The box in the centre says what is going on.
    QCOMPARE(overlay->label()->text(), QStringLiteral("Please wait ..."));
    QVERIFY(overlay->progress()->isSpinning());
    QCOMPARE(overlay->box()->geometry().center(), overlay->rect().center());
    // Its text is in the medium title style at the clamped scale (1.15 on the desktop).
    QCOMPARE(overlay->label()->font().pixelSize(), qRound(15.5 * 1.15));

    m_loader->hideOverlay();
    frame();
    QCOMPARE(m_window->childAt(onButton), m_button);
}

void TstOverlay::onTopOfAnOpenDialog()
{
    auto *dialog = QuestionDialog::create(Question::Exit, {}, m_window);
    dialog->open();
    frame();
    m_loader->showOverlay();
    frame();
    // Inserted above whatever shows at that moment, the dialog included.
    const QPoint onDialog = dialog->mapTo(m_window, dialog->rect().center());
    QWidget *hit = m_window->childAt(onDialog);
    QVERIFY(hit == m_loader->overlay() || m_loader->overlay()->isAncestorOf(hit));
    m_loader->hideOverlay();
    frame();
    dialog->reject();
}

void TstOverlay::followsTheWindowSize()
{
    m_loader->showOverlay();
    frame();
    m_window->resize(800, 600);
    frame();
    QCOMPARE(m_loader->overlay()->geometry(), QRect(0, 0, 800, 600));
}

void TstOverlay::keyboardFocusReturnsAfterwards()
{
    m_window->activateWindow();
    m_button->setFocus();
    QVERIFY(m_button->hasFocus());
    m_loader->showOverlay();
    frame();
    // While it shows, keys do not reach the controls beneath.
    QVERIFY(!m_button->hasFocus());
    QSignalSpy clicks(m_button, &QPushButton::clicked);
    QTest::keyClick(m_window->focusWidget(), Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);
    m_loader->hideOverlay();
    frame();
    QVERIFY(m_button->hasFocus());
}

void TstOverlay::cloaderGoesThroughTheSink()
{
    // The core's CLoader draws through whatever loader sink the front end installed.
    auto sink = std::shared_ptr<LoadingOverlayController>(m_loader, [](LoadingOverlayController *) {});
    ui::setLoaderSink(sink);
    ControllerRegistry::putQuiet(std::make_unique<CLoader>());
    CLoader::to().showLoadingIndicator();
    CLoader::to().hideLoadingIndicator();
    CLoader::to().showLoadingIndicator();
    frame();
    QVERIFY(m_loader->isShown());
    CLoader::to().hideLoadingIndicator();
    frame();
    QVERIFY(!m_loader->isShown());
    ui::setLoaderSink(nullptr);
    ControllerRegistry::reset();
}

QTEST_MAIN(TstOverlay)
#include "tst_overlay.moc"
