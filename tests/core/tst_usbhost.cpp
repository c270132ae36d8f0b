// The USB-host transport: exchanges, reply checks, the retry rule and the scan branch,
// driven through VirtualUsbHost with scripted units and an exact clock.
#include "Controllers/SupportedDevicesController.h"
#include "Services/USB_API.h"
#include "Services/usbhost/UsbHostService.h"
#include "VirtualUsbHost.h"
#include "core/Log.h"
#include "core/Sync.h"
#include "support/UsbHostScriptedUnit.h"
#include "support/WireBytes.h"

#include <QtTest>
#include <cmath>

using namespace kestova;
using kestova::testing::UsbHostScriptedUnit;
using kestova::testing::replyLine;

namespace {

// Waits complete at once and are recorded; chance is fixed; the reply timeout is short and real,
// so a silent unit costs a few milliseconds instead of a second.
class FakeEnvironment : public usbhost::UsbHostEnvironment {
public:
    FakeEnvironment() { setReplyTimeoutMs(40); }
    QCoro::Task<> sleepFor(std::chrono::milliseconds duration) override
    {
        sleeps.append(qint64(duration.count()));
        co_return;
    }
    double random() override { return r; }

    double r = 0.5;
    QList<qint64> sleeps;
};

// Two models of vendor 1155: product ids 0x57xx and 0x58xx.
const QByteArray kCatalogue =
    "[{\"modelName\": \"CA-2216\", \"deviceIdMask\": 22272, \"vendorId\": 1155, \"imagePath\": \"\","
    " \"profilePath\": \"\", \"features\": \"[]\", \"compatibleDevices\": \"[]\"},"
    " {\"modelName\": \"CA-1108\", \"deviceIdMask\": 22528, \"vendorId\": 1155, \"imagePath\": \"\","
    " \"profilePath\": \"\", \"features\": \"[]\", \"compatibleDevices\": \"[]\"}]";

constexpr int kVid = 1155;
constexpr int kPid = 0x5701;

} // namespace

class TestUsbHost : public QObject {
    Q_OBJECT

    std::unique_ptr<SupportedDevicesController> catalogue;
    std::unique_ptr<USBAPI> api;
    std::shared_ptr<VirtualUsbHost> host;
    std::shared_ptr<FakeEnvironment> env;
    std::shared_ptr<UsbHostScriptedUnit> unit;
    int unitId = 0;
    QStringList log;


    template <typename T>
    QString failureOf(QCoro::Task<T> task, bool *timeout = nullptr)
    {
        try {
            blockingWait(std::move(task));
        } catch (const usbhost::UsbTimeoutError &e) {
            if (timeout)
                *timeout = true;
            return e.text();
        } catch (const OperationError &e) {
            if (timeout)
                *timeout = false;
            return e.text();
        }
        return QStringLiteral("<no failure>");
    }

private slots:
    void init()
    {
        log.clear();
        setLogSink([this](const QString &line) { log.append(line); });
        catalogue = std::make_unique<SupportedDevicesController>();
        QVERIFY(catalogue->loadFromText(kCatalogue));
        api = std::make_unique<USBAPI>(*catalogue);
        host = std::make_shared<VirtualUsbHost>();
        env = std::make_shared<FakeEnvironment>();
        unit = std::make_shared<UsbHostScriptedUnit>();
        unitId = host->attach(kVid, kPid, QStringLiteral("U1"), unit);
        api->setUsbHostService(host);
        api->setUsbHostEnvironment(env);
        // The scan selects the scripted unit, the only one attached.
        blockingWait(api->findAvailableDevices());
        QVERIFY(api->device() && api->device()->usbDevice && api->device()->usbDevice->deviceId == unitId);
    }

    void cleanup()
    {
        // Every exchange closes the port it opened, however it ended.
        QCOMPARE(host->openPorts(unitId), 0);
        api.reset();
        setLogSink({});
    }

    void readsPayloadAfterCodeAndDataBytes()
    {
        // Reply to code 2 for [0, 3]: code, two echoed data bytes, payload 0x91 0x05, checksum;
        // in upper-case hex and delivered three bytes at a time.
        const QByteArray body = QByteArray::fromHex("02000391" "05");
        unit->queueReply(replyLine(body).toUpper());
        unit->setChunkSize(3);

        const Payload payload = blockingWait(api->readDataAndroidRetrying(2, {0, 3}));

        QCOMPARE(payload, QByteArray::fromHex("9105" "5300")); // the checksum stays on
        QCOMPARE(unit->requests(), QList<QByteArray>{"0200030190\r"});
        QVERIFY(env->sleeps.isEmpty());
    }

    void emptyReadReplyIsEmptyPayload()
    {
        unit->queueReply("\r\n");
        QCOMPARE(blockingWait(api->readDataAndroidRetrying(7, {0, 1})), Payload());
        QCOMPARE(host->requestCount(unitId), 1);
    }

    void leftOversOfEarlierExchangeAreDiscarded()
    {
        // A late reply to an earlier request for the same code, and a line cut short.
        unit->preload(replyLine(QByteArray::fromHex("0500aa")) + "05ff");
        unit->queueReply(replyLine(QByteArray::fromHex("050017")));

        const Payload payload = blockingWait(api->readDataAndroidRetrying(5, {}));
        QCOMPARE(payload.left(2), QByteArray::fromHex("0017"));
    }

    void retriesAfterTimeouts_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<double>("r");
        QTest::addColumn<QList<qint64>>("waits");
        QTest::newRow("read, r = 0.5") << false << 0.5 << QList<qint64>{400, 800};
        QTest::newRow("read, r = 0: 25 % shorter") << false << 0.0 << QList<qint64>{300, 600};
        QTest::newRow("read, r -> 1: 25 % longer") << false << std::nextafter(1.0, 0.0) << QList<qint64>{500, 1000};
        QTest::newRow("write, r = 0.5") << true << 0.5 << QList<qint64>{400, 800};
    }
    void retriesAfterTimeouts()
    {
        QFETCH(bool, write);
        QFETCH(double, r);
        QFETCH(QList<qint64>, waits);
        env->r = r;
        // The first two requests are lost; the unit answers the third.
        host->staySilentFor(unitId, 2);
        if (write) {
            unit->queueReply("00\r\n");
            QVERIFY(blockingWait(api->writeDataAndroidRetrying(18, QByteArray::fromHex("01"), {0, 0})));
        } else {
            unit->queueReply(replyLine(QByteArray::fromHex("000102")));
            QCOMPARE(blockingWait(api->readDataAndroidRetrying(0, {})).left(2), QByteArray::fromHex("0102"));
        }
        QCOMPARE(host->requestCount(unitId), 3);
        QCOMPARE(env->sleeps, waits);
        QCOMPARE(log.count(QStringLiteral("Error USB timeout")), 2);
    }

    void retryDelayFollowsTheBackoffRule()
    {
        using usbhost::retryDelay;
        QCOMPARE(retryDelay(1, 0.5).count(), 400);
        QCOMPARE(retryDelay(2, 0.5).count(), 800);
        QCOMPARE(retryDelay(3, 0.0).count(), 1200);
        // Capped at 30 s however long the back-off grows.
        QCOMPARE(retryDelay(8, 0.5).count(), 30000);
        QCOMPARE(retryDelay(40, 0.99).count(), 30000);
    }

    void silentUnitTimesOutAfterThreeAttempts_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    void silentUnitTimesOutAfterThreeAttempts()
    {
        QFETCH(bool, write);
        bool timeout = false;
        const QString error = write ? failureOf(api->writeDataAndroidRetrying(20, {}, {}), &timeout)
                                    : failureOf(api->readDataAndroidRetrying(5, {}), &timeout);
        QCOMPARE(error, QStringLiteral("Error USB timeout"));
        QVERIFY(timeout);
        QCOMPARE(host->requestCount(unitId), 3);
        QCOMPARE(env->sleeps, (QList<qint64>{400, 800}));
        QCOMPARE(log.count(QStringLiteral("Error USB timeout")), 3);
    }

    void brokenReadReplyFailsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("logged");
        QByteArray badCrc = replyLine(QByteArray::fromHex("010042"));
        badCrc[badCrc.size() - 3] = badCrc[badCrc.size() - 3] == '0' ? '1' : '0';
        QTest::newRow("bad checksum") << badCrc << QStringLiteral("BAD CRC");
        QTest::newRow("answers another code") << replyLine(QByteArray::fromHex("020042")) << QStringLiteral("Incorrect response");
        QTest::newRow("too short") << QByteArray("0100\r\n") << QStringLiteral("Reply too short: \"0100\"");
        QTest::newRow("not hexadecimal") << QByteArray("01zz42\r\n") << QStringLiteral("Reply is not hexadecimal: \"01zz42\"");
        QTest::newRow("sign in a pair") << QByteArray("01+142\r\n") << QStringLiteral("Reply is not hexadecimal: \"01+142\"");
        QTest::newRow("odd digit count") << QByteArray("0100420\r\n") << QStringLiteral("Reply has an odd number of digits: \"0100420\"");
    }
    void brokenReadReplyFailsAtOnce()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, logged);
        unit->queueReply(reply);
        bool timeout = true;
        QCOMPARE(failureOf(api->readDataAndroidRetrying(1, {0}), &timeout), QStringLiteral("Error USB communication"));
        QVERIFY(!timeout);
        QCOMPARE(host->requestCount(unitId), 1);
        QVERIFY(env->sleeps.isEmpty());
        QVERIFY2(log.contains(logged), qPrintable(log.join(" | ")));
    }

    void writeAcknowledgement_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("00") << QByteArray("00\r\n") << true;
        QTest::newRow("00 and more, checksum not examined") << QByteArray("00123456\r\n") << true;
        QTest::newRow("01: refused") << QByteArray("01\r\n") << false;
        QTest::newRow("ff00: refused") << QByteArray("ff00\r\n") << false;
    }
    void writeAcknowledgement()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        unit->queueReply(reply);
        const QByteArray data = QByteArray::fromHex("93010203");
        QCOMPARE(blockingWait(api->writeDataAndroidRetrying(17, data, {1})), accepted);
        QCOMPARE(unit->requests(), QList<QByteArray>{"1101930102037f03\r"});
        QCOMPARE(log.contains(QStringLiteral("Incorrect response")), !accepted);
    }

    void emptyWriteReplyFails()
    {
        unit->queueReply("\r\n");
        bool timeout = true;
        QCOMPARE(failureOf(api->writeDataAndroidRetrying(20, {}, {}), &timeout), QStringLiteral("Error USB communication"));
        QVERIFY(!timeout);
        QCOMPARE(host->requestCount(unitId), 1);
    }

    void portThatCannotBeCreated_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    void portThatCannotBeCreated()
    {
        QFETCH(bool, write);
        host->setRefusePort(unitId, true);
        bool timeout = true;
        const QString error = write ? failureOf(api->writeDataAndroidRetrying(20, {}, {}), &timeout)
                                    : failureOf(api->readDataAndroidRetrying(0, {}), &timeout);
        QCOMPARE(error, QStringLiteral("Error USB communication"));
        QVERIFY(!timeout);
        QCOMPARE(log.count(QStringLiteral("Failed to create _port")), 1);
        QVERIFY(env->sleeps.isEmpty());
    }

    void portThatCannotBeOpened()
    {
        host->setRefuseOpen(unitId, true);
        unit->queueReply(replyLine(QByteArray::fromHex("000102")));

        // A read gives up at once.
        bool timeout = true;
        QCOMPARE(failureOf(api->readDataAndroidRetrying(0, {}), &timeout), QStringLiteral("Error USB communication"));
        QVERIFY(!timeout);
        QCOMPARE(log.count(QStringLiteral("Failed to open _port")), 1);
        QVERIFY(env->sleeps.isEmpty());

        // A write goes on, reaches nobody and times out on every attempt.
        log.clear();
        QCOMPARE(failureOf(api->writeDataAndroidRetrying(20, {}, {}), &timeout), QStringLiteral("Error USB timeout"));
        QVERIFY(timeout);
        QCOMPARE(log.count(QStringLiteral("Failed to open _port")), 3);
        QCOMPARE(env->sleeps, (QList<qint64>{400, 800}));
        QCOMPARE(host->requestCount(unitId), 0);
    }

    void scanListsOnlyCatalogueUnits()
    {
        host->attach(kVid, 0x1234, QStringLiteral("NOT-IN-CATALOGUE"), std::make_shared<UsbHostScriptedUnit>());
        host->attach(0x0403, kPid, QStringLiteral("OTHER-VENDOR"), std::make_shared<UsbHostScriptedUnit>());
        const int second = host->attach(kVid, 0x5805, QStringLiteral("U2"), std::make_shared<UsbHostScriptedUnit>());

        const auto found = blockingWait(api->scanUsbHost());

        QCOMPARE(found.size(), 2);
        const QList<std::pair<int, QString>> expected{{unitId, QStringLiteral("U1")}, {second, QStringLiteral("U2")}};
        const QList<int> pids{kPid, 0x5805};
        for (int i = 0; i < found.size(); ++i) {
            const auto &d = *found.at(i);
            QCOMPARE(d.connectionType, 1);
            QVERIFY(d.usbDevice);
            QVERIFY(!d.port);
            QCOMPARE(d.usbDevice->deviceId, expected.at(i).first);
            QCOMPARE(d.serialNumber, expected.at(i).second);
            QCOMPARE(d.vid, kVid);
            QCOMPARE(d.pid, pids.at(i));
        }
        // A scan only lists: no port is created, nothing is sent.
        QCOMPARE(host->requestCount(unitId), 0);
    }

    void linkScansAndDispatchesThroughTheService()
    {
        USBAPI link(*catalogue);
        link.setUsbHostService(host);
        link.setUsbHostEnvironment(env);
        QVERIFY(!link.device());
        const auto found = blockingWait(link.findAvailableDevices());
        QCOMPARE(found.size(), 1);
        QCOMPARE(link.device(), found.first());

        host->staySilentFor(unitId, 1);
        unit->queueReply(replyLine(QByteArray::fromHex("0100" "2a")));
        QCOMPARE(blockingWait(link.readData(1, {0})).left(1), QByteArray::fromHex("2a"));
        unit->queueReply("00\r\n");
        QVERIFY(blockingWait(link.writeData(17, QByteArray::fromHex("01"), {0})));
        QCOMPARE(env->sleeps, QList<qint64>{400});
    }

    void scanWithoutServiceListsNothing()
    {
        api->setUsbHostService(nullptr);
        QVERIFY(blockingWait(api->scanUsbHost()).isEmpty());
        // Without a service no port can be created either.
        QCOMPARE(failureOf(api->readDataAndroidRetrying(0, {})), QStringLiteral("Error USB communication"));
        QVERIFY(log.contains(QStringLiteral("Failed to create _port")));
    }
};

QTEST_GUILESS_MAIN(TestUsbHost)
#include "tst_usbhost.moc"
