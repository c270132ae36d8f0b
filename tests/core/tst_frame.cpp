// Command frame: request lines, CRC-16/MODBUS, the hex form, reply text and the reply checks.

#include "Services/USB_API.h"

#include <QtTest>

using kestova::USBAPI;
namespace frame = kestova::frame;

// Pins the text form of a command frame against fixed byte strings. A request is built from a
// code, data bytes and a payload, gets a CRC over those bytes and becomes hex digits closed by a
// carriage return; a reply goes the other way, from hex text to bytes to a CRC check. A slot
// ending in _data fills a table, and QtTest calls the slot of the same name once per row. QFETCH
// looks columns up by name, so the names have to match on both sides.
class TstFrame : public QObject {
    Q_OBJECT

private slots:
    void requestLine_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QList<int>>("dataByte");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("line");

        QTest::newRow("code 0") << 0 << QList<int>{} << QByteArray() << QByteArray("0040bf\r");
        QTest::newRow("code 1 [0]") << 1 << QList<int>{0} << QByteArray() << QByteArray("01002000\r");
        QTest::newRow("code 2 [0,3]") << 2 << QList<int>{0, 3} << QByteArray() << QByteArray("0200030190\r");
        QTest::newRow("code 5 empty list") << 5 << QList<int>{} << QByteArray() << QByteArray("05437f\r");
        // Code, data bytes and payload in order, each byte in lower-case hex, CRC high byte first.
        QTest::newRow("code 16 with payload") << 16 << QList<int>{255, 1} << QByteArray::fromHex("c4")
                                              << QByteArray("10ff01c4d734\r");
    }

    void requestLine()
    {
        QFETCH(int, cmd);
        QFETCH(QList<int>, dataByte);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, line);
        const QByteArray made = USBAPI::createCmd(cmd, dataByte, payload);
        QCOMPARE(made, line);
        // Two hex digits per byte of code, data, payload and two-byte CRC, plus one for the
        // carriage return: code 16 with two data bytes and one payload byte gives 2 * (1 + 2 + 1 +
        // 2) + 1 = 13.
        QCOMPARE(made.size(), 2 * (1 + dataByte.size() + payload.size() + 2) + 1);
        QCOMPARE(USBAPI::getCmdByte(made), cmd);
    }

    void crcCheckValue()
    {
        // The nine ASCII digits are the customary check input for CRC algorithms, so this pins
        // polynomial, start value and bit order without relying on the unit.
        QCOMPARE(frame::crc16("123456789"), quint16(0x4B37));
        // Over byte values, not hex characters: code 0 gives 0x40BF.
        QCOMPARE(frame::crc16(QByteArray(1, '\0')), quint16(0x40BF));
    }

    void hexForm_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("9") << 9 << "09";
        QTest::newRow("10") << 10 << "0a";
        QTest::newRow("15") << 15 << "0f";
        QTest::newRow("16") << 16 << "10";
        QTest::newRow("255") << 255 << "ff";
    }

    void hexForm()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(USBAPI::intToHexStr(value), text);
    }

    void cmdByte_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("code");
        QTest::newRow("0a") << QByteArray("0a1234\r") << 10;
        // This line has neither CRC nor line end and still yields 31: the code is read from the
        // first two digits and the rest is not validated here.
        QTest::newRow("upper case") << QByteArray("1F") << 31;
        QTest::newRow("not hex") << QByteArray("zz00") << -1;
    }

    void cmdByte()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, code);
        QCOMPARE(USBAPI::getCmdByte(line), code);
    }

    void crcCheck_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::newRow("code 0 and its CRC") << QByteArray::fromHex("0040bf") << true;
        QTest::newRow("low byte first") << QByteArray::fromHex("00bf40") << false;
        QTest::newRow("one bit off") << QByteArray::fromHex("0040be") << false;
        // With no body bytes the CRC stays at its start value 0xFFFF, so these two bytes alone
        // form a valid frame.
        QTest::newRow("CRC only, empty body") << QByteArray::fromHex("ffff") << true;
        QTest::newRow("too short") << QByteArray::fromHex("40") << false;
    }

    void crcCheck()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QCOMPARE(USBAPI::checkCrc16(bytes), ok);
    }

    void replyText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lower case") << QByteArray("00a1ff") << true << QByteArray::fromHex("00a1ff");
        QTest::newRow("upper case") << QByteArray("00A1FF") << true << QByteArray::fromHex("00a1ff");
        // Empty text decodes to empty bytes, which is a success; a caller has to test has_value()
        // to tell it from a failure.
        QTest::newRow("empty") << QByteArray() << true << QByteArray();
        QTest::newRow("odd length") << QByteArray("00a") << false << QByteArray();
        QTest::newRow("not hex") << QByteArray("0g") << false << QByteArray();
        // Four characters, so the length is even and it is the digit check that refuses it. The
        // line end must be cut off before decoding.
        QTest::newRow("line end left on") << QByteArray("00\r\n") << false << QByteArray();
    }

    void replyText()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(QByteArray, bytes);
        const std::optional<QByteArray> decoded = frame::hexToBytes(text);
        QCOMPARE(decoded.has_value(), ok);
        // A failed QCOMPARE returns from the slot, so the optional is known to hold a value when
        // it is dereferenced here.
        if (ok)
            QCOMPARE(*decoded, bytes);
    }
};

QTEST_GUILESS_MAIN(TstFrame)
#include "tst_frame.moc"
