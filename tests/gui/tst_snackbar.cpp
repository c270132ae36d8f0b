// The snackbar behind Utils::showSnackbar: colour, icon and stay by title, placement, and a
// new notice replacing the one shown.

#include "Services/functions.h"
#include "core/UiServices.h"
#include "gui/Theme.h"
#include "widgets/Snackbar.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace kestova;
using namespace std::chrono_literals;

// Drives a SnackbarNotices over a real, exposed window and reads the outcome back through
// current(), the Snackbar's getters and its geometry. init() and cleanup() give every test its own
// window and notices, so nothing shown carries over to the next test. Sliding in, following a
// resize and deletion finish on the event loop, so tests poll for them with the QTRY macros. A
// QPointer holds a Snackbar whose deletion a test waits for, as it turns null when the widget
// goes.
class TstSnackbar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { theme::loadFonts(); }
    void init();
    void cleanup();

    void lookByTitle_data();
    void lookByTitle();
    void placedAtTheTopWithItsMargin();
    void newNoticeReplacesTheShownOne();
    void staysAboveLayersAddedLater();
    void staysForItsTimeThenGoes();
    void clickDismisses();
    void utilsShowSnackbarReachesIt();
    void withoutAWindowNoticesAreLogged();

private:
    // Filters by visibility because a replaced snackbar can remain a child of the window until the
    // event loop deletes it.
    QList<Snackbar *> shown() const
    {
        QList<Snackbar *> out;
        for (Snackbar *s : m_window->findChildren<Snackbar *>()) {
            if (s->isVisible())
                out << s;
        }
        return out;
    }

    QWidget *m_window = nullptr;
    SnackbarNotices *m_notices = nullptr;
};

void TstSnackbar::init()
{
    m_window = new QWidget;
    m_window->resize(1024, 480);
    m_window->show();
    // Placement, hit testing and isVisible() need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_notices = new SnackbarNotices(m_window);
}

void TstSnackbar::cleanup()
{
    // Reverse order of init(): the notices were given the window, so they go first.
    delete m_notices;
    delete m_window;
}

// A title counts as success only if it contains "Success" in exactly that case; otherwise it gets
// the error look and the longer stay.
void TstSnackbar::lookByTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("stayMs");
    QTest::newRow("Success") << "Success" << true << "done" << 4000;
    QTest::newRow("Success anywhere in the title") << "Profile Success!" << true << "done" << 4000;
    QTest::newRow("case-sensitive: success") << "success" << false << "error" << 10000;
    QTest::newRow("SUCCESS") << "SUCCESS" << false << "error" << 10000;
    QTest::newRow("Error") << "Error" << false << "error" << 10000;
    QTest::newRow("store failure") << "Error - Save" << false << "error" << 10000;
    QTest::newRow("empty title") << "" << false << "error" << 10000;
}

void TstSnackbar::lookByTitle()
{
    QFETCH(QString, title);
    QFETCH(bool, success);
    QFETCH(QString, icon);
    QFETCH(int, stayMs);
    m_notices->showNotice(title, QStringLiteral("Profile saved"));
    Snackbar *s = m_notices->current();
    QVERIFY(s);
    QCOMPARE(s->isSuccess(), success);
    QCOMPARE(s->iconName(), icon);
    QCOMPARE(s->statusColor(), success ? QColor(0x4C, 0xAF, 0x50) : QColor(0xF4, 0x43, 0x36));
    // No time scale is set here, so the full 4000 or 10000 ms is expected.
    QCOMPARE(int(s->duration().count()), stayMs);
    QCOMPARE(s->stayMs(), stayMs);
    QCOMPARE(s->title(), title);
    QCOMPARE(s->message(), QStringLiteral("Profile saved"));
    // Both texts are on screen.
    QStringList texts;
    // The getters could return the texts without any label showing them, so the labels are read
    // too.
    for (QLabel *l : s->findChildren<QLabel *>())
        texts << l->text();
    QVERIFY(texts.contains(title));
    QVERIFY(texts.contains(QStringLiteral("Profile saved")));
}

void TstSnackbar::placedAtTheTopWithItsMargin()
{
    m_notices->showNotice(QStringLiteral("Error"), QStringLiteral("Failed to write Channels"));
    Snackbar *s = m_notices->current();
    QTRY_COMPARE(s->cardGeometry().top(), Snackbar::margin); // after sliding in
    QCOMPARE(s->cardGeometry().left(), Snackbar::margin);
    // QRect::right() is the last column inside the card, hence the - 1: in a 1024 wide window the
    // last column is 1023.
    QCOMPARE(m_window->width() - 1 - s->cardGeometry().right(), Snackbar::margin);
    // It follows the window's width.
    m_window->resize(800, 480);
    QTRY_COMPARE(s->cardGeometry().width(), 800 - 2 * Snackbar::margin);
}

void TstSnackbar::staysAboveLayersAddedLater()
{
    m_notices->showNotice(QStringLiteral("Error"), QStringLiteral("Error USB communication"));
    QPointer<Snackbar> s = m_notices->current();
    QTRY_COMPARE(s->cardGeometry().top(), Snackbar::margin);
    // A later sibling over the whole window, raised, hides the snackbar until it puts itself back
    // on top.
    auto *cover = new QWidget(m_window);
    cover->setGeometry(m_window->rect());
    cover->show();
    cover->raise();
    auto onTop = [&] {
        if (!s)
            return false;
        // childAt() returns the deepest child, which may be a label inside the snackbar, so
        // descendants count as well.
        QWidget *hit = m_window->childAt(s->geometry().center());
        return hit == s || s->isAncestorOf(hit);
    };
    QTRY_VERIFY(onTop());
}

void TstSnackbar::newNoticeReplacesTheShownOne()
{
    m_notices->showNotice(QStringLiteral("Error"), QStringLiteral("Failed to read Input"));
    QPointer<Snackbar> first = m_notices->current();
    // Connected before the second notice, because dismissed() must arrive during that showNotice()
    // call: the count is read without running the event loop.
    QSignalSpy firstGone(first.data(), &Snackbar::dismissed);
    m_notices->showNotice(QStringLiteral("Success"), QStringLiteral("Profile loaded"));
    QPointer<Snackbar> second = m_notices->current();
    QVERIFY(second != first);
    QCOMPARE(firstGone.count(), 1);
    QCOMPARE(shown(), QList<Snackbar *>{second.data()});
    QTRY_VERIFY(first.isNull()); // deleted on the event loop
    // The second keeps its own time: the first's 10 s do not carry over.
    QCOMPARE(second->stayMs(), 4000);
}

void TstSnackbar::staysForItsTimeThenGoes()
{
    // At a twentieth of the real times: 200 ms for a success, 500 ms for an error.
    m_notices->setTimeScale(0.05);
    QElapsedTimer clock;
    // Started before the notice is shown, so the measured time cannot come out shorter than the
    // stay.
    clock.start();
    m_notices->showNotice(QStringLiteral("Success"), QStringLiteral("Profile saved"));
    QPointer<Snackbar> success = m_notices->current();
    QTRY_VERIFY_WITH_TIMEOUT(success.isNull(), 5000);
    // Allows the timer to fire up to 5 ms early; the timeout above bounds the other side.
    QVERIFY2(clock.elapsed() >= 195, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!m_notices->current());

    clock.restart();
    m_notices->showNotice(QStringLiteral("Error"), QStringLiteral("Error USB communication"));
    QPointer<Snackbar> error = m_notices->current();
    QTRY_VERIFY_WITH_TIMEOUT(error.isNull(), 5000);
    QVERIFY2(clock.elapsed() >= 495, qPrintable(QString::number(clock.elapsed())));
}

void TstSnackbar::clickDismisses()
{
    m_notices->showNotice(QStringLiteral("Error"), QStringLiteral("Device not found"));
    QPointer<Snackbar> s = m_notices->current();
    QTest::mouseClick(s.data(), Qt::LeftButton, {}, s->rect().center());
    // current() must be cleared by the click itself, while the widget is deleted later.
    QVERIFY(!m_notices->current());
    QTRY_VERIFY(s.isNull());
}

void TstSnackbar::utilsShowSnackbarReachesIt()
{
    // The empty deleter leaves ownership with the test; otherwise the shared pointer would delete
    // m_notices and cleanup() would delete it again.
    auto sink = std::shared_ptr<SnackbarNotices>(m_notices, [](SnackbarNotices *) {});
    ui::setNoticeSink(sink);
    Utils::showSnackbar(QStringLiteral("Success"), QStringLiteral("Profile saved"));
    // Taken out before the checks, since a failing QVERIFY returns at once and would leave the
    // sink pointing at an object cleanup() deletes.
    ui::setNoticeSink(nullptr);
    QVERIFY(m_notices->current());
    QCOMPARE(m_notices->current()->message(), QStringLiteral("Profile saved"));
    QVERIFY(m_notices->current()->isSuccess());
}

void TstSnackbar::withoutAWindowNoticesAreLogged()
{
    // With no window to sit on, showNotice() must still return normally and create no snackbar.
    SnackbarNotices orphan(nullptr);
    orphan.showNotice(QStringLiteral("Error"), QStringLiteral("Failed"));
    QVERIFY(!orphan.current());
}

QTEST_MAIN(TstSnackbar)
#include "tst_snackbar.moc"
