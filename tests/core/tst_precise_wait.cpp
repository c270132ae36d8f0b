// Waits that a unit relies on are never shorter than asked: the precise wait itself, and the
// pause between two exchanges as the unit sees it (from one close of the port to the next open).
// Only lower bounds are checked; how close to the bound they come is measured by bench_pauses.

#include "support/TimedPorts.h"
#include "support/UnitFixture.h"

#include "core/PreciseWait.h"

#include <QtTest>

using namespace kestova;
using kestova::testing::TimedPorts;
using kestova::testing::UnitFixture;
using Clock = std::chrono::steady_clock;

class TestPreciseWait : public QObject {
    Q_OBJECT
private slots:
    void neverShorter_data()
    {
        QTest::addColumn<int>("ms");
        for (int ms : {1, 7, 30, 61})
            QTest::addRow("%d ms", ms) << ms;
    }
    void neverShorter()
    {
        QFETCH(int, ms);
        const auto wanted = std::chrono::milliseconds(ms);
        for (int i = 0; i < 8; ++i) {
            const auto start = Clock::now();
            blockingWait(waitAtLeast(wanted));
            const auto took = Clock::now() - start;
            QVERIFY2(took >= wanted, qPrintable(QStringLiteral("%1 ns").arg(qint64(
                                         std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()))));
        }
    }

    // A deadline already passed still goes through the event loop.
    void pastDeadlineYieldsOnce()
    {
        bool done = false;
        auto body = [&]() -> QCoro::Task<> {
            co_await waitUntil(Clock::now() - std::chrono::seconds(1));
            done = true;
        };
        auto task = body();
        QVERIFY(!done);
        QTRY_VERIFY(done);
    }

    // Every exchange, a failed one included, is followed by the full pause before the next.
    void pauseBetweenExchanges()
    {
        UnitFixture fx(QString{});
        auto timed = std::make_shared<TimedPorts>(fx.backend);
        fx.link().setBackends({timed});
        LinkTiming timing = testing::fastTiming();
        timing.pauseMs = 30;
        timing.receiveWaitMs = 100;
        fx.link().setTiming(timing);
        auto unit = fx.plug(QStringLiteral("CA-1108"));
        blockingWait(fx.link().findAvailableDevices());
        QVERIFY(fx.link().device());

        unit->addFault(Fault::parse(QStringLiteral("noanswer@5x1")));
        for (int i = 0; i < 12; ++i) {
            try {
                blockingWait(fx.link().readData(i % 3 == 1 ? 5 : 0));
            } catch (const OperationError &) {
                QCOMPARE(i, 1); // the one dropped request
            }
        }
        const std::vector<double> pauses = timed->pausesMs();
        QCOMPARE(pauses.size(), size_t(11));
        for (double p : pauses)
            QVERIFY2(p >= 30.0, qPrintable(QStringLiteral("pause of %1 ms").arg(p, 0, 'f', 3)));
    }
};

QTEST_GUILESS_MAIN(TestPreciseWait)
#include "tst_precise_wait.moc"
