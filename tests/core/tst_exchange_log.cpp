// The exchange log: one line per exchange with the command code, the data bytes, the request
// line, the reply or the failure and the time the port was held; nothing when it is off.

#include "support/UnitFixture.h"

#include "core/Log.h"

#include <QRegularExpression>
#include <QtTest>

using namespace kestova;
using kestova::testing::UnitFixture;

namespace {

// The log lines that describe exchanges, with the elapsed time replaced by "T".
QStringList exchangeLines(const QStringList &log)
{
    // Matches only a time with one decimal at the very end of the line, so a duration inside a
    // failure text, such as "300 ms", stays and can be compared.
    static const QRegularExpression elapsed(QStringLiteral(", \\d+\\.\\d ms$"));
    QStringList out;
    for (const QString &l : log) {
        // The sink receives every log line of the core, so the others are filtered out before
        // lines are counted.
        if (!l.startsWith(QLatin1String("exchange ")))
            continue;
        QString s = l;
        if (elapsed.match(s).hasMatch())
            s.replace(elapsed, QStringLiteral(", T ms"));
        out << s;
    }
    return out;
}

QString request(int code, const QList<int> &dataByte, const QByteArray &payload = {})
{
    // The command is trimmed because the log shows the request without its line end.
    return QString::fromLatin1(USBAPI::createCmd(code, dataByte, payload).trimmed());
}

// The reply line the virtual unit gives to a read: code, data bytes, payload, checksum.
QString replyTo(int code, const QList<int> &dataByte, const QByteArray &payload)
{
    QByteArray bytes;
    bytes.append(char(code));
    for (int b : dataByte)
        bytes.append(char(b));
    bytes.append(payload);
    // The checksum covers the code, data bytes and payload, and is appended high byte first. A
    // wrong order here would make the expected reply differ from the logged one.
    const quint16 crc = frame::crc16(bytes);
    bytes.append(char(crc >> 8)).append(char(crc & 0xFF));
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

// Runs real exchanges against a virtual unit and compares the resulting log lines with text
// rebuilt by request() and replyTo(). The sink installed by init() collects lines into a member,
// and each test switches the exchange log on for its own link, except the one that checks the
// default.
class TestExchangeLog : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Qt Test uses one object for all slots, so lines from the previous test would still be in
        // the list.
        log.clear();
        setLogSink([this](const QString &l) { log << l; });
    }
    void cleanup() { setLogSink({}); }

    void oneLinePerExchange()
    {
        UnitFixture fx(QStringLiteral("CA-1108"));
        // Switched on only after the fixture is built, so whatever it exchanged while starting
        // adds no lines to the four counted below.
        fx.link().setExchangeLog(true);

        // Temperature: three MessagePack integers.
        const Payload temperature = blockingWait(fx.link().readData(5));
        const QByteArray channel = QByteArray::fromHex("01040cfe0ce8d61f4000"); // not a valid slot write
        // A refusal is an ordinary answer, "01", and comes back as false; only a broken exchange
        // throws.
        const bool refused = blockingWait(fx.link().writeData(16, channel, {0, 200}));
        QVERIFY(!refused);
        // Limited to one answer to code 1, so the write of code 20 that follows is not affected.
        fx.unit->addFault(Fault::parse(QStringLiteral("badcrc@1x1")));
        QVERIFY_THROWS_EXCEPTION(OperationError, blockingWait(fx.link().readData(1, {0})));
        const bool accepted = blockingWait(fx.link().writeData(20, {}, {}));
        QVERIFY(accepted);

        // The returned payload still ends with the two checksum bytes. They are cut off because
        // replyTo() appends its own.
        const QByteArray temperatureBytes = temperature.left(temperature.size() - 2);
        const QStringList lines = exchangeLines(log);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("exchange read code 5 data []: sent \"%1\", received \"%2\", T ms")
                               .arg(request(5, {}), replyTo(5, {}, temperatureBytes)));
        QCOMPARE(lines[1], QStringLiteral("exchange write code 16 data [0 200]: sent \"%1\", received \"01\", refused, T ms")
                               .arg(request(16, {0, 200}, channel)));
        // The damaged reply cannot be rebuilt with replyTo(), which computes a correct checksum,
        // so only the text before and after the received bytes is checked.
        QVERIFY2(lines[2].startsWith(QStringLiteral("exchange read code 1 data [0]: sent \"%1\", received \"").arg(request(1, {0}))),
                 qPrintable(lines[2]));
        QVERIFY2(lines[2].endsWith(QStringLiteral("\", failed: BAD CRC, T ms")), qPrintable(lines[2]));
        QCOMPARE(lines[3], QStringLiteral("exchange write code 20 data []: sent \"%1\", received \"00\", accepted, T ms")
                               .arg(request(20, {})));
    }

    void silentUnit()
    {
        UnitFixture fx(QStringLiteral("CA-1108"));
        fx.link().setExchangeLog(true);
        fx.unit->addFault(Fault::parse(QStringLiteral("noanswer@0x1")));
        QVERIFY_THROWS_EXCEPTION(OperationError, blockingWait(fx.link().readData(0)));
        const QStringList lines = exchangeLines(log);
        // Silence is logged as the words "received nothing", without quotes, which keeps it apart
        // from a reply that was read.
        QCOMPARE(lines, QStringList{QStringLiteral("exchange read code 0 data []: sent \"%1\", received nothing, "
                                                   "failed: No reply within 300 ms, T ms")
                                        .arg(request(0, {}))});
    }

    void offByDefault()
    {
        UnitFixture fx(QStringLiteral("CA-1108"));
        QVERIFY(!fx.link().exchangeLog());
        // The read has to succeed, which shows that exchanges took place; without that an empty
        // log would prove nothing.
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        QCOMPARE(exchangeLines(log), QStringList{});
    }

private:
    QStringList log;
};

QTEST_GUILESS_MAIN(TestExchangeLog)
#include "tst_exchange_log.moc"
