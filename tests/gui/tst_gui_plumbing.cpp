// What the screens share besides the theme: the binding helper (deferred, coalesced refresh
// owned by the widget) and the task runner (alive-checked continuation, escaped errors become
// notices; the options: overlay, final step, quiet failures).

#include "core/Observable.h"
#include "core/ObservableList.h"
#include "core/OperationError.h"
#include "core/UiServices.h"
#include "gui/TaskRunner.h"
#include "gui/Watcher.h"

#include <QCoroTimer>
#include <QPointer>
#include <QWidget>
#include <QtTest>

using namespace kestova;
using namespace std::chrono_literals;

namespace {

struct Record {
    QProperty<int> level{0};
};

struct RecordingLoader : LoaderSink {
    QStringList events;
    void showOverlay() override { events.append(QStringLiteral("show")); }
    void hideOverlay() override { events.append(QStringLiteral("hide")); }
};

struct RecordingNotices : NoticeSink {
    QList<QPair<QString, QString>> seen;
    void showNotice(const QString &title, const QString &message) override { seen.append({title, message}); }
};

QCoro::Task<int> valueLater(int value, std::shared_ptr<bool> finished)
{
    co_await QCoro::sleepFor(20ms);
    *finished = true;
    co_return value;
}

QCoro::Task<bool> failLater(QString text)
{
    co_await QCoro::sleepFor(10ms);
    throw OperationError(text);
    co_return false;
}

QCoro::Task<bool> okLater()
{
    co_await QCoro::sleepFor(10ms);
    co_return true;
}

QCoro::Task<> voidLater(std::shared_ptr<int> steps)
{
    co_await QCoro::sleepFor(10ms);
    ++*steps;
}

} // namespace

class TstGuiPlumbing : public QObject {
    Q_OBJECT
private slots:
    void manyChangesInOneTurnRefreshOnce();
    void refreshWaitsForTheEventLoop();
    void everyKindOfObservable();
    void ownerGoneDropsThePendingRefresh();
    void unwatchAllStopsRefreshes();
    void refreshNowCancelsThePending();

    void thenRunsWithTheValue();
    void ownerGoneSkipsThenButTheOperationFinishes();
    void escapedErrorBecomesANotice();
    void voidTasks();
    void options_data();
    void options();
};

void TstGuiPlumbing::manyChangesInOneTurnRefreshOnce()
{
    QWidget owner;
    ObservableList<Record> channels;
    int refreshes = 0;
    qsizetype seenSize = -1;
    watch(&owner, [&] { ++refreshes; seenSize = channels.size(); }, channels);
    for (int i = 0; i < 32; ++i)
        channels.append(std::make_shared<Record>());
    QCoreApplication::processEvents();
    QCOMPARE(refreshes, 1);
    QCOMPARE(seenSize, 32);
}

void TstGuiPlumbing::refreshWaitsForTheEventLoop()
{
    QWidget owner;
    QProperty<bool> configLoaded{false};
    int refreshes = 0;
    Watcher *w = watch(&owner, [&] { ++refreshes; }, configLoaded);
    configLoaded = true;
    // Not in the middle of whatever changed it.
    QCOMPARE(refreshes, 0);
    QVERIFY(w->isPending());
    QCoreApplication::processEvents();
    QCOMPARE(refreshes, 1);
    // Setting the same value again is no change.
    configLoaded = true;
    QCoreApplication::processEvents();
    QCOMPARE(refreshes, 1);
}

void TstGuiPlumbing::everyKindOfObservable()
{
    QWidget owner;
    QProperty<int> flag{0};
    Observable<QString> text;
    ObservableList<Record> list;
    auto record = std::make_shared<Record>();
    int refreshes = 0;
    Watcher *w = watch(&owner, [&] { ++refreshes; }, flag, text, list);
    w->watch(record->level);
    const std::vector<std::function<void()>> changes{
        [&] { flag = 1; },
        [&] { text.setValue(QStringLiteral("LT")); },
        [&] { text.notify(); },
        [&] { list.append(record); },
        [&] { list.refresh(); },
        [&] { record->level = 7; },
    };
    for (const auto &change : changes) {
        const int before = refreshes;
        change();
        QCoreApplication::processEvents();
        QCOMPARE(refreshes, before + 1);
    }
}

void TstGuiPlumbing::ownerGoneDropsThePendingRefresh()
{
    QProperty<int> value{0};
    int refreshes = 0;
    auto *owner = new QWidget;
    watch(owner, [&] { ++refreshes; }, value);
    value = 1; // refresh pending
    delete owner;
    QCoreApplication::processEvents();
    QCOMPARE(refreshes, 0);
    // And the connection ended with it.
    value = 2;
    QCoreApplication::processEvents();
    QCOMPARE(refreshes, 0);
}

void TstGuiPlumbing::unwatchAllStopsRefreshes()
{
    QWidget owner;
    QProperty<int> value{0};
    int refreshes = 0;
    Watcher *w = watch(&owner, [&] { ++refreshes; }, value);
    w->unwatchAll();
    value = 3;
    QCoreApplication::processEvents();
    QCOMPARE(refreshes, 0);
}

void TstGuiPlumbing::refreshNowCancelsThePending()
{
    QWidget owner;
    QProperty<int> value{0};
    int refreshes = 0;
    Watcher *w = watch(&owner, [&] { ++refreshes; }, value);
    value = 1;
    w->refreshNow();
    QCOMPARE(refreshes, 1);
    QCoreApplication::processEvents();
    QCOMPARE(refreshes, 1);
}

void TstGuiPlumbing::thenRunsWithTheValue()
{
    QWidget owner;
    auto finished = std::make_shared<bool>(false);
    int got = 0;
    runTask(&owner, valueLater(42, finished), [&](const int &v) { got = v; });
    QCOMPARE(got, 0); // no waiting in runTask
    QTRY_COMPARE(got, 42);
}

void TstGuiPlumbing::ownerGoneSkipsThenButTheOperationFinishes()
{
    auto finished = std::make_shared<bool>(false);
    bool thenRan = false;
    auto *owner = new QWidget;
    runTask(owner, valueLater(1, finished), [&](const int &) { thenRan = true; });
    delete owner;
    QTRY_VERIFY(*finished);
    QCoreApplication::processEvents();
    QVERIFY(!thenRan);
}

void TstGuiPlumbing::escapedErrorBecomesANotice()
{
    auto notices = std::make_shared<RecordingNotices>();
    ui::setNoticeSink(notices);
    QWidget owner;
    bool thenRan = false;
    runTask(&owner, failLater(QStringLiteral("Failed to write Channels")), [&](const bool &) { thenRan = true; });
    QTRY_COMPARE(notices->seen.size(), 1);
    QCOMPARE(notices->seen.first(), qMakePair(QStringLiteral("Error"), QStringLiteral("Failed to write Channels")));
    QVERIFY(!thenRan);
    ui::setNoticeSink(nullptr);
}

void TstGuiPlumbing::voidTasks()
{
    QWidget owner;
    auto steps = std::make_shared<int>(0);
    bool thenRan = false;
    runTask(&owner, voidLater(steps), [&] { thenRan = true; });
    QTRY_VERIFY(thenRan);
    QCOMPARE(*steps, 1);
}

// What happens around an operation: the overlay, the final step, then and the failure, in
// their order. "start" is noted when the operation begins.
void TstGuiPlumbing::options_data()
{
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QStringList>("events");
    const QStringList plain{"start", "finally", "then"};
    QTest::newRow("plain") << false << false << false << plain;
    QTest::newRow("overlay first, hidden before the rest")
        << true << false << false << QStringList{"show", "start", "hide", "finally", "then"};
    QTest::newRow("failure as a notice, after the overlay and the final step")
        << true << false << true << QStringList{"show", "start", "hide", "finally", "notice"};
    QTest::newRow("quiet failure") << false << true << true << QStringList{"start", "finally"};
}

void TstGuiPlumbing::options()
{
    QFETCH(bool, overlay);
    QFETCH(bool, quiet);
    QFETCH(bool, fails);
    QFETCH(QStringList, events);
    auto loader = std::make_shared<RecordingLoader>();
    ui::setLoaderSink(loader);
    struct Notices : NoticeSink {
        QStringList *events = nullptr;
        void showNotice(const QString &, const QString &) override { events->append(QStringLiteral("notice")); }
    };
    auto notices = std::make_shared<Notices>();
    notices->events = &loader->events;
    ui::setNoticeSink(notices);

    QWidget owner;
    TaskOptions options;
    options.overlay = overlay;
    options.failure = quiet ? TaskOptions::Failure::Quiet : TaskOptions::Failure::Notice;
    options.finally = [&] { loader->events.append(QStringLiteral("finally")); };
    auto start = [&]() -> QCoro::Task<bool> {
        loader->events.append(QStringLiteral("start"));
        return fails ? failLater(QStringLiteral("Failed")) : okLater();
    };
    runTask(&owner, start, options, [&](const bool &) { loader->events.append(QStringLiteral("then")); });
    QTRY_COMPARE(loader->events.size(), events.size());
    QCoreApplication::processEvents();
    QCOMPARE(loader->events, events);
    ui::setLoaderSink(nullptr);
    ui::setNoticeSink(nullptr);
}

QTEST_MAIN(TstGuiPlumbing)
#include "tst_gui_plumbing.moc"
