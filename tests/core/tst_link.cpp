// The device link over serial ports: scan, presence check, dispatch, and the read and write
// exchanges with their reply checks and time bounds.

#include "Controllers/SupportedDevicesController.h"
#include "Services/USB_API.h"
#include "support/InProcessPort.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/Sync.h"
#include "core/UiServices.h"
#include "support/ScriptedDevice.h"

#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace kestova;
using kestova::testing::Chunk;
using kestova::testing::RecordingBackend;
using kestova::testing::ScriptedDevice;
using kestova::testing::replyLine;

using Script = QList<Chunk>;
// Registers the script type with Qt's meta-type system, because addColumn and QFETCH look up a
// column's type there.
Q_DECLARE_METATYPE(Script)

namespace {

// 0x0483 / 0x5701 is recognised through the mask 0x5700.
const QByteArray kCatalogue = "[{\"modelName\":\"KA-8\",\"deviceIdMask\":22272,\"vendorId\":1155,\"imagePath\":\"\","
                               "\"profilePath\":\"\",\"features\":\"[]\",\"compatibleDevices\":\"[\\\"KA-8\\\"]\"}]";
// Decimal 1155 in the catalogue entry is this 0x0483, and 22272 is 0x5700. The product 0x5701
// differs from the mask only in its lowest bit.
constexpr int kVid = 0x0483;
constexpr int kPid = 0x5701;

class NoticeRecorder : public NoticeSink {
public:
    // Title and message are joined by a slash so that one string comparison covers both, as in
    // "Error/Device not found".
    void showNotice(const QString &title, const QString &message) override { notices << title + u'/' + message; }
    QStringList notices;
};

// Runs the task to its end and drops its result. A task that succeeds gives an empty string, so
// comparing with an expected error text also catches an exchange that should have failed but did
// not. Exceptions other than OperationError pass through.
template <typename T>
QString failureOf(QCoro::Task<T> task)
{
    try {
        blockingWait(std::move(task));
    } catch (const OperationError &e) {
        return e.text();
    }
    return {};
}

// Gives every chunk the same delay. Scripts that need a different delay or a disconnect in the
// middle build their Chunk values by hand.
Script chunks(std::initializer_list<QByteArray> parts, int delayMs = 0)
{
    Script s;
    for (const QByteArray &p : parts)
        s.append(Chunk{p, delayMs});
    return s;
}

// A correct reply to code 2 with data bytes [0, 3] and the payload 93 05.
const QByteArray kGoodRead = replyLine(QByteArray::fromHex("0200039305"));

} // namespace

class TstLink : public QObject {
    Q_OBJECT

    SupportedDevicesController m_catalogue;
    // The simulated ports. Tests add and remove ports here while the link reaches them through
    // m_recording, which wraps this back-end and notes calls as "A:open" or "A:close".
    std::shared_ptr<testing::InProcessBackend> m_ports;
    std::shared_ptr<RecordingBackend> m_recording;
    std::shared_ptr<NoticeRecorder> m_notices;
    std::unique_ptr<USBAPI> m_api;
    // Lines caught by the log sink since init or the last clear. Error texts seen by the caller
    // are general, so the tests tell the causes apart by these lines.
    QStringList m_log;

    // Adds a port and returns the unit behind it, so that the test can script its answers and read
    // back the requests. Passing nullopt for an id or the serial number stands for a value the
    // system cannot supply.
    std::shared_ptr<ScriptedDevice> plug(const QString &name, std::optional<QString> serial, std::optional<int> vid = kVid,
                                         std::optional<int> pid = kPid)
    {
        auto unit = std::make_shared<ScriptedDevice>();
        m_ports->addPort({name, vid, pid, serial}, unit);
        return unit;
    }

    // Performs a real scan, so calling it inside a check also changes the link's selection
    // whenever a supported unit is found.
    QStringList scanNames()
    {
        QStringList names;
        for (const auto &u : blockingWait(m_api->findAvailableDevices()))
            names << u->portName;
        return names;
    }

    // The second and third values are the bounds the exchangeBound rows run into: 150 ms for a
    // single wait and 600 ms for the whole line. Changing them means changing those rows and their
    // expected log texts.
    static LinkTiming fastTiming() { return {200, 150, 600, 0}; }

private slots:
    // Loaded once for all tests. If this check fails, Qt Test runs none of the test functions,
    // since no port could be recognised.
    void initTestCase() { QVERIFY(m_catalogue.loadFromText(kCatalogue)); }

    // Runs before every test function and every data row, so ports, recorded calls, notices and
    // the selection never carry over from one row to the next.
    void init()
    {
        m_log.clear();
        setLogSink([this](const QString &line) { m_log << line; });
        m_notices = std::make_shared<NoticeRecorder>();
        ui::setNoticeSink(m_notices);
        m_ports = std::make_shared<testing::InProcessBackend>();
        m_recording = std::make_shared<RecordingBackend>(m_ports);
        m_api = std::make_unique<USBAPI>(m_catalogue);
        m_api->setBackends({m_recording});
        m_api->setTiming(fastTiming());
    }

    void cleanup()
    {
        // The link goes before the sink is removed, so anything it logs on its way out still finds
        // the sink in place. The sink captures this object and must not outlive it.
        m_api.reset();
        setLogSink({});
    }

    // Reply checks of a read: code 2 with data bytes [0, 3]. An empty expected log means success.
    void readReply_data()
    {
        QTest::addColumn<Script>("reply");
        QTest::addColumn<QString>("log");

        QTest::newRow("one chunk") << chunks({kGoodRead}) << "";
        // The line has 16 characters: ten digits for the five bytes, four for the checksum, then
        // CR LF. The first cut, after 3 characters, splits a byte's two digits, so chunks cannot
        // be decoded one by one.
        QTest::newRow("several chunks") << chunks({kGoodRead.left(3), kGoodRead.mid(3, 5), kGoodRead.mid(8)}, 10) << "";
        // The chunk ending in CR must not complete the line; the exchange has to go on waiting for
        // the LF.
        QTest::newRow("CR, then LF alone") << chunks({kGoodRead.chopped(1), "\n"}, 10) << "";
        QTest::newRow("LF inside a chunk is no line end") << chunks({"\n" + kGoodRead.left(4), kGoodRead.mid(4)})
                                                           << QStringLiteral("Reply is not hexadecimal: \"\\x0a%1\"").arg(QString::fromLatin1(kGoodRead.chopped(2)));
        QTest::newRow("upper-case hex") << chunks({kGoodRead.toUpper()}) << "";
        // replyLine computes the checksum for this content too, so the code is the only thing
        // wrong and the log must name it rather than the checksum.
        QTest::newRow("wrong code") << chunks({replyLine(QByteArray::fromHex("0300039305"))}) << "Incorrect response";
        QByteArray badCrc = kGoodRead;
        // Index size - 3 is the last checksum digit, just before CR LF. It is swapped for another
        // valid digit, which keeps the reply hexadecimal and of the right length, so only the
        // checksum comparison can reject it.
        badCrc[badCrc.size() - 3] = badCrc.at(badCrc.size() - 3) == '0' ? '1' : '0';
        QTest::newRow("wrong checksum") << chunks({badCrc}) << "BAD CRC";
        QTest::newRow("two bytes") << chunks({"0201\r\n"}) << "Reply too short: 2 bytes";
        QTest::newRow("CR LF only") << chunks({"\r\n"}) << "Reply too short: 0 bytes";
        QTest::newRow("not hex") << chunks({"02zz039305\r\n"}) << "Reply is not hexadecimal: \"02zz039305\"";
        QTest::newRow("odd digit count") << chunks({"0200039\r\n"}) << "Reply is not hexadecimal: \"0200039\"";
    }

    void readReply()
    {
        QFETCH(Script, reply);
        QFETCH(QString, log);
        auto unit = plug("A", "SA");
        unit->answer(reply);
        // The scan selects the unit; without it readData would fail with "Device not found" before
        // reaching the port.
        blockingWait(m_api->findAvailableDevices());

        if (log.isEmpty()) {
            // The payload starts after the code and both data bytes and keeps the checksum.
            QCOMPARE(blockingWait(m_api->readData(2, {0, 3})), QByteArray::fromHex(kGoodRead.chopped(2)).mid(3));
            QCOMPARE(m_log, QStringList());
        } else {
            // Every rejected reply gives the caller the same general text, while the exact cause
            // appears as a single log line.
            QCOMPARE(failureOf(m_api->readData(2, {0, 3})), QStringLiteral("Error USB communication"));
            QCOMPARE(m_log, QStringList{log});
        }
        // Code 2 and the data bytes 0 and 3 become 02 00 03, followed by the checksum 01 90. A
        // request ends in CR alone, unlike a reply, which ends in CR LF.
        QCOMPARE(unit->requests(), QList<QByteArray>{"0200030190\r"});
        // Checked for the failing rows as well: a rejected reply must still close the port, and it
        // must not lead to a second write.
        QCOMPARE(m_recording->calls(), (QStringList{"A:open", "A:baud", "A:dtr", "A:rts", "A:write", "A:close"}));
        QVERIFY(m_api->device()); // a failed exchange leaves the unit selected
    }

    // Acknowledgements of a write: code 16, data bytes [0, 3], payload 93 05.
    void writeAck_data()
    {
        QTest::addColumn<Script>("reply");
        // Text rather than bool because a write has three endings: it returns true, it returns
        // false when the unit refuses, or it throws when the acknowledgement cannot be read.
        QTest::addColumn<QString>("outcome"); // "true", "false" or "fail"
        QTest::addColumn<QString>("log");

        QTest::newRow("00") << chunks({"00\r\n"}) << "true" << "";
        // Only the first byte decides. The rest, "ff1zz", is not even valid hexadecimal and has an
        // odd length, yet the write counts as accepted.
        QTest::newRow("00 followed by anything") << chunks({"00ff1zz\r\n"}) << "true" << "";
        QTest::newRow("00 in two chunks") << chunks({"0", "0\r\n"}, 10) << "true" << "";
        // A refusal is an ordinary result, not an exception, but it still leaves a line in the
        // log.
        QTest::newRow("01") << chunks({"01\r\n"}) << "false" << "Incorrect response";
        // The refusal is read off the first byte; the rest of the line is not waited for.
        QTest::newRow("01, line never ends") << chunks({"01"}) << "false" << "Incorrect response";
        QTest::newRow("line end only") << chunks({"\r\n"}) << "fail" << "Acknowledgement without a reply byte";
        QTest::newRow("not hex") << chunks({"z0\r\n"}) << "fail" << "Acknowledgement is not hexadecimal: \"z0\"";
    }

    void writeAck()
    {
        QFETCH(Script, reply);
        QFETCH(QString, outcome);
        QFETCH(QString, log);
        auto unit = plug("A", "SA");
        unit->answer(reply);
        blockingWait(m_api->findAvailableDevices());

        const QByteArray payload = QByteArray::fromHex("9305");
        if (outcome == "fail")
            QCOMPARE(failureOf(m_api->writeData(16, payload, {0, 3})), QStringLiteral("Error USB communication"));
        else
            QCOMPARE(blockingWait(m_api->writeData(16, payload, {0, 3})), outcome == "true");
        QCOMPARE(m_log, log.isEmpty() ? QStringList() : QStringList{log});
        // Code 16 is hex 10, then come the data bytes 00 03, the payload 93 05 and the checksum 30
        // b9. The data bytes precede the payload although writeData takes them last.
        QCOMPARE(unit->requests(), QList<QByteArray>{"100003930530b9\r"});
        // A write leaves DTR and RTS alone.
        QCOMPARE(m_recording->calls(), (QStringList{"A:open", "A:baud", "A:write", "A:close"}));
    }

    // Every exchange ends in bounded time; timing: waits 150 ms, whole line 600 ms.
    void exchangeBound_data()
    {
        QTest::addColumn<Script>("reply");
        QTest::addColumn<QString>("log");

        // The chunks hold 4, 6 and 6 characters. Each 50 ms pause stays below the 150 ms wait, and
        // about 150 ms in total stays below the 600 ms line bound.
        QTest::newRow("slow chunks within bounds") << chunks({kGoodRead.left(4), kGoodRead.mid(4, 6), kGoodRead.mid(10)}, 50) << "";
        QTest::newRow("silence") << Script{} << "No reply within 150 ms";
        // Differs from silence in that three bytes did arrive, so the log says the reply stopped
        // instead of saying there was none.
        QTest::newRow("reply stops halfway") << chunks({kGoodRead.left(6)}) << "Reply stopped: nothing more within 150 ms";
        Script trickle;
        // Twenty single characters at 50 ms would take about 1000 ms. No pause reaches 150 ms, so
        // only the bound on the whole line can end this exchange.
        for (int i = 0; i < 20; ++i)
            trickle << Chunk{"0", 50};
        QTest::newRow("line never completes") << trickle << "Reply line incomplete after 600 ms";
        QTest::newRow("unplugged mid-reply") << Script{Chunk{kGoodRead.left(6)}, Chunk{{}, 20, true}}
                                             << "Receiving failed: Device disconnected";
    }

    void exchangeBound()
    {
        QFETCH(Script, reply);
        QFETCH(QString, log);
        auto unit = plug("A", "SA");
        unit->answer(reply);
        blockingWait(m_api->findAvailableDevices());

        if (log.isEmpty()) {
            // Two payload bytes plus the two checksum bytes that readData leaves on the end.
            QCOMPARE(blockingWait(m_api->readData(2, {0, 3})).size(), 4);
        } else {
            QCOMPARE(failureOf(m_api->readData(2, {0, 3})), QStringLiteral("Error USB communication"));
            QCOMPARE(m_log, QStringList{log});
        }
        // Timeouts and a disconnect must close the port just as a finished exchange does.
        QCOMPARE(m_recording->calls().last(), QStringLiteral("A:close"));
    }

    void unpluggedBeforeExchange()
    {
        auto unit = plug("A", "SA");
        blockingWait(m_api->findAvailableDevices());
        // Disconnected only after the scan, so the link still has a unit selected and the failure
        // comes from opening its port.
        unit->setConnected(false);

        QCOMPARE(failureOf(m_api->readData(0)), QStringLiteral("Error USB communication"));
        // Only the first line is compared, so further lines may follow. value(0) yields an empty
        // string for an empty log, which makes the comparison fail instead of reading out of
        // range.
        QCOMPARE(m_log.value(0), QStringLiteral(" QuickUsb.openDevice"));
        m_log.clear();
        QCOMPARE(failureOf(m_api->writeData(20, {}, {})), QStringLiteral("Error USB communication"));
        QCOMPARE(m_log.value(0), QStringLiteral("Device not connected")); // the port's own error text
        QVERIFY(!m_recording->calls().contains("A:close")); // never opened, so never closed
    }

    // No scan has run, so nothing is selected. This case has its own error text, and nothing is
    // logged because no port was involved.
    void noUnitSelected()
    {
        QCOMPARE(failureOf(m_api->readData(0)), QStringLiteral("Device not found"));
        QCOMPARE(failureOf(m_api->writeData(20, {}, {})), QStringLiteral("Device not found"));
        QCOMPARE(failureOf(m_api->readDataWindows(0, {})), QStringLiteral("Device not found"));
        QCOMPARE(m_log, QStringList());
    }

    // The exchange holds the port it opened even when a scan replaces the selection meanwhile.
    void exchangeOutlivesReselection()
    {
        auto unit = plug("A", "SA");
        unit->answer(chunks({kGoodRead}, 80));
        blockingWait(m_api->findAvailableDevices());
        // A weak pointer, so the test itself does not keep the first port alive and can observe
        // when the link lets go of it.
        std::weak_ptr<serial::SerialPort> firstPort = m_api->device()->port;

        bool heldDuringExchange = false;
        // The coroutine takes parameters instead of captures: parameters are copied into the
        // coroutine's own frame, while captures would stay in the lambda object.
        auto run = [](USBAPI *api, std::weak_ptr<serial::SerialPort> port, bool *held) -> QCoro::Task<Payload> {
            // A QCoro task starts running when it is called, so the read is already under way
            // here. Its reply is due only after 80 ms, which leaves the scan below time to replace
            // the selection.
            auto read = api->readData(2, {0, 3});
            co_await api->findAvailableDevices();
            *held = !port.expired() && api->device()->port != port.lock();
            auto result = co_await read;
            co_return result;
        };
        QCOMPARE(blockingWait(run(m_api.get(), firstPort, &heldDuringExchange)).size(), 4);
        QVERIFY(heldDuringExchange);
        // Retried for a while, because the last reference may be dropped slightly after the result
        // has been delivered.
        QTRY_VERIFY(firstPort.expired()); // and lets go of it once closed
        QCOMPARE(m_recording->calls().count("A:open"), 1);
        QCOMPARE(m_recording->calls().count("A:close"), 1);
    }

    void scanListsSupportedPortsInOrder()
    {
        plug("P0", "X0", std::nullopt, std::nullopt); // not a USB port
        plug("P1", "X1", 0x1234, kPid);               // not in the catalogue
        plug("A", "SA");
        plug("B", std::nullopt); // serial number unreadable
        const auto units = blockingWait(m_api->findAvailableDevices());
        QCOMPARE(units.size(), 2);
        QCOMPARE(units[0]->portName, QStringLiteral("A"));
        QCOMPARE(units[0]->serialNumber, QStringLiteral("SA"));
        QCOMPARE(units[0]->vid, kVid);
        QCOMPARE(units[0]->pid, kPid);
        QCOMPARE(units[0]->connectionType, 0);
        // An unreadable serial number becomes an empty string and does not keep the unit off the
        // list.
        QCOMPARE(units[1]->serialNumber, QString());
        QCOMPARE(m_api->device(), units[0]);
        QCOMPARE(m_recording->calls(), QStringList()); // a scan opens nothing

        // Every scan selects the first unit, also after another one had been selected:
        // A goes (B is selected) and comes back ahead of B.
        m_ports->removePort("A");
        QCOMPARE(scanNames(), QStringList{"B"});
        QCOMPARE(m_api->device()->portName, QStringLiteral("B"));
        // B is taken out as well, so that both ports can be added again with A first.
        m_ports->removePort("B");
        plug("A", "SA");
        plug("B", std::nullopt);
        QCOMPARE(scanNames(), (QStringList{"A", "B"}));
        QCOMPARE(m_api->device()->portName, QStringLiteral("A"));
    }

    void scanFindingNothingKeepsSelection()
    {
        plug("A", "SA");
        blockingWait(m_api->findAvailableDevices());
        const auto selected = m_api->device();
        m_ports->removePort("A");
        QCOMPARE(scanNames(), QStringList());
        // The very same object stays selected although its port is gone. An empty scan does not
        // clear the selection; a reporting presence check does, as presenceWithoutUnit shows.
        QCOMPARE(m_api->device(), selected);
    }

    void presenceWithReplacedUnit()
    {
        plug("A", "SA");
        plug("B", "SB");
        blockingWait(m_api->findAvailableDevices());
        m_ports->removePort("A");
        // The selected unit is gone, but the check still succeeds by moving to B. Reporting is on,
        // so the empty notice list proves that the change happens silently.
        QVERIFY(blockingWait(m_api->checkDeviceStatus(true)));
        QCOMPARE(m_api->device()->serialNumber, QStringLiteral("SB"));
        QCOMPARE(m_notices->notices, QStringList());
    }

    void presenceWithoutUnit_data()
    {
        QTest::addColumn<bool>("report");
        QTest::newRow("reporting") << true;
        QTest::newRow("silent") << false;
    }

    void presenceWithoutUnit()
    {
        QFETCH(bool, report);
        plug("A", "SA");
        blockingWait(m_api->findAvailableDevices());
        const auto selected = m_api->device();
        m_ports->removePort("A");

        QVERIFY(!blockingWait(m_api->checkDeviceStatus(report)));
        // Only the reporting check drops the selection and shows a notice; the silent one returns
        // false and leaves both as they were.
        QCOMPARE(m_api->device(), report ? nullptr : selected);
        QCOMPARE(m_notices->notices, report ? QStringList{"Error/Device not found"} : QStringList());
    }

    // A virtual unit on a real pseudo-terminal pair; the test answers on the master side.
    void virtualUnitOnPseudoTerminal()
    {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        // Both calls must succeed before the slave side can be opened.
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const QString slavePath = QString::fromLocal8Bit(::ptsname(master));
        // Held open so the master never sees a hang-up between two exchanges.
        const int slaveKeeper = ::open(slavePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        QVERIFY(slaveKeeper >= 0);
        // Raw mode stops the terminal layer from echoing answers back to the master and from
        // rewriting CR and LF, which would corrupt the line ends both sides wait for.
        termios tio {};
        ::tcgetattr(slaveKeeper, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(slaveKeeper, TCSANOW, &tio);

        // The first entry is malformed and gets ignored. The second is well formed, so it is
        // accepted and merely stays off the list while its path does not exist.
        qputenv("KESTOVA_VIRTUAL_PORTS", "not-an-entry, /nonexistent/kestova-pty@0483:5701:GONE");
        auto backends = USBAPI::desktopBackends({slavePath + "@0483:5701:PTY1", "tty@12345:1:X"});
        qunsetenv("KESTOVA_VIRTUAL_PORTS");
        // The two are "not-an-entry" and "tty@12345:1:X", whose vendor number does not fit in 16
        // bits. Entries from the environment and from the argument are thus both checked.
        QCOMPARE(m_log.filter("Ignoring virtual port").size(), 2);
        m_api->setBackends(backends);
        m_api->setTiming({1000, 1000, 2000, 0});

        const auto units = blockingWait(m_api->findAvailableDevices());
        QCOMPARE(units.size(), 1); // the vanished path is not listed
        QCOMPARE(units[0]->portName, slavePath);
        QCOMPARE(units[0]->serialNumber, QStringLiteral("PTY1"));

        QList<QByteArray> requests;
        const QList<QByteArray> replies{replyLine(QByteArray::fromHex("00a1b2")), "00\r\n"};
        // blockingWait occupies the main thread until the exchange ends, so the unit's side needs
        // a thread of its own.
        std::thread answerer([&] {
            for (const QByteArray &reply : replies) {
                QByteArray request;
                while (!request.endsWith('\r')) {
                    pollfd pfd {master, POLLIN, 0};
                    // The 3 s limit ends the thread if no request comes, so the join below cannot
                    // hang.
                    if (::poll(&pfd, 1, 3000) <= 0)
                        return;
                    char buf[64];
                    const ssize_t n = ::read(master, buf, sizeof buf);
                    if (n <= 0)
                        return;
                    request.append(buf, n);
                }
                requests << request;
                if (::write(master, reply.constData(), size_t(reply.size())) != reply.size())
                    return;
            }
        });
        const Payload payload = blockingWait(m_api->readData(0));
        const bool written = blockingWait(m_api->writeData(20, {}, {}));
        // Joined before requests is read, since the thread fills it without a lock, and before the
        // descriptors close. The checks come afterwards because a failing QCOMPARE returns at
        // once, and destroying a thread that was not joined ends the process.
        answerer.join();
        ::close(slaveKeeper);
        ::close(master);

        // Code 0 is sent without data bytes, so only one byte is cut off and a1 b2 plus the
        // checksum remain.
        QCOMPARE(payload, QByteArray::fromHex(replies[0].chopped(2)).mid(1));
        QVERIFY(written);
        QCOMPARE(requests, (QList<QByteArray>{"0040bf\r", "144fbf\r"}));
    }
};

QTEST_GUILESS_MAIN(TstLink)
#include "tst_link.moc"
