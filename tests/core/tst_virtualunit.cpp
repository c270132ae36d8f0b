// The virtual unit seen from the host: request lines in, reply lines out.

#include "Services/CommandFrame.h"
#include "VirtualUnit.h"
#include "core/Json.h"
#include "core/OperationError.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <fcntl.h>
#include <functional>
#include <msgpack.hpp>
#include <poll.h>
#include <thread>
#include <unistd.h>

using namespace kestova;

namespace {

// Everything the unit hands over until a line ends or it falls silent for waitMs.
QByteArray collect(VirtualUnit &unit, int waitMs = 20)
{
    QByteArray text;
    while (!text.endsWith("\r\n")) {
        const QByteArray piece = unit.takeForHost(waitMs);
        if (piece.isEmpty())
            break;
        text += piece;
    }
    return text;
}

QByteArray send(VirtualUnit &unit, const QByteArray &line, int waitMs = 20)
{
    unit.receiveFromHost(line);
    return collect(unit, waitMs);
}

QByteArray pack(const std::function<void(msgpack::packer<msgpack::sbuffer> &)> &fill)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    fill(packer);
    return QByteArray(buffer.data(), qsizetype(buffer.size()));
}

// The MessagePack values of a payload, integers as int and texts as QString.
QVariantList decodeValues(const QByteArray &payload)
{
    QVariantList values;
    size_t offset = 0;
    while (offset < size_t(payload.size())) {
        const msgpack::object_handle h = msgpack::unpack(payload.constData(), size_t(payload.size()), offset);
        const msgpack::object &o = h.get();
        if (o.type == msgpack::type::STR)
            values << QString::fromStdString(o.as<std::string>());
        else
            values << o.as<int>();
    }
    return values;
}

// The reply of a read, checked for frame and checksum; the payload's values.
QVariantList readValues(VirtualUnit &unit, int code, const QList<int> &data)
{
    const QByteArray text = send(unit, frame::createCmd(code, data));
    if (!text.endsWith("\r\n") || text != text.toLower()) {
        QTest::qFail(qPrintable("malformed reply line: " + text), __FILE__, __LINE__);
        return {};
    }
    const QByteArray bytes = QByteArray::fromHex(text.chopped(2));
    if (bytes.size() < 3 + data.size() || !frame::checkCrc16(bytes) || quint8(bytes.at(0)) != code) {
        QTest::qFail(qPrintable("bad reply: " + text), __FILE__, __LINE__);
        return {};
    }
    for (int i = 0; i < data.size(); ++i) {
        if (quint8(bytes.at(1 + i)) != data.at(i))
            QTest::qFail("data bytes not echoed", __FILE__, __LINE__);
    }
    return decodeValues(bytes.mid(1 + data.size()).chopped(2));
}

QByteArray writeChannel(int section, int slot, QList<int> v)
{
    return frame::createCmd(frame::WriteChannel, {section, slot}, pack([&](auto &p) {
                                 for (int x : v)
                                     p.pack(x);
                             }));
}

QByteArray writeParams(int section, int level, int lteOff, int lteOn, int eq, std::string country)
{
    return frame::createCmd(frame::WriteSectionParams, {section}, pack([&](auto &p) {
                                 p.pack(level), p.pack(lteOff), p.pack(lteOn), p.pack(eq), p.pack(country);
                             }));
}

QByteArray writeDc(int section, int input, int value)
{
    return frame::createCmd(frame::WriteDcValue, {section, input}, pack([&](auto &p) { p.pack(value), p.pack(0); }));
}

QByteArray mutatedDefault(const std::function<void(Json &)> &change)
{
    Json doc = Json::parse(UnitModel::defaultModelJson().toStdString());
    change(doc);
    return QByteArray::fromStdString(doc.dump());
}

} // namespace

class TestVirtualUnit : public QObject {
    Q_OBJECT

private slots:
    void readsAnswerWithTheirLayout_data();
    void readsAnswerWithTheirLayout();
    void writesAreKept();
    void resetClearsHighestTemperature();
    void measuredLevelFollowsWrites();
    void refusedWritesChangeNothing_data();
    void refusedWritesChangeNothing();
    void badRequestsGetNoAnswer_data();
    void badRequestsGetNoAnswer();
    void requestLinesAreAssembled();
    void waitingHostIsWoken();
    void faults_data();
    void faults();
    void faultSyntax_data();
    void faultSyntax();
    void modelErrors_data();
    void modelErrors();
    void shippedUnits();
    void simulatorOnPseudoTerminal();
    void simulatorRejectsBadArguments();
};

void TestVirtualUnit::readsAnswerWithTheirLayout_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("data");
    QTest::addColumn<QVariantList>("values");

    QTest::newRow("0 identity") << 0 << QList<int>{}
                                << QVariantList{"CA-2216", "2.4.1", "1.0.7", "B2", "SIM2216", 2, "IT"};
    QTest::newRow("1 section 0") << 1 << QList<int>{0} << QVariantList{2, 16, 100, 20, 1, 3, 790, 694};
    QTest::newRow("1 gain-only section") << 1 << QList<int>{1} << QVariantList{1, 0, 90, 10, 0, 2, 790, 694};
    QTest::newRow("2 carried slot") << 2 << QList<int>{0, 2} << QVariantList{1, 1, 474000, 474000, 8000, -2};
    QTest::newRow("2 blank slot") << 2 << QList<int>{0, 15} << QVariantList{0, 0, 0, 0, 0, 0};
    // 110 + (-2) + ripple(474 MHz) = -1
    QTest::newRow("3 level") << 3 << QList<int>{0, 2} << QVariantList{107};
    QTest::newRow("4 params") << 4 << QList<int>{0} << QVariantList{110, 1, 0, 2};
    QTest::newRow("5 temperature") << 5 << QList<int>{} << QVariantList{38, 51, 85};
    QTest::newRow("6 input") << 6 << QList<int>{0, 0} << QVariantList{"UHF", 1, 12, 7, 1, 2, 45, 40};
    QTest::newRow("7 dc value") << 7 << QList<int>{0, 0} << QVariantList{2};

    QTest::newRow("1 no such section") << 1 << QList<int>{2} << QVariantList{};
    QTest::newRow("2 slot past the last") << 2 << QList<int>{0, 16} << QVariantList{};
    QTest::newRow("3 no such section") << 3 << QList<int>{9, 0} << QVariantList{};
    QTest::newRow("6 no such input") << 6 << QList<int>{0, 2} << QVariantList{};
    QTest::newRow("7 input without DC") << 7 << QList<int>{0, 1} << QVariantList{};
    QTest::newRow("1 missing data byte") << 1 << QList<int>{} << QVariantList{};
}

void TestVirtualUnit::readsAnswerWithTheirLayout()
{
    QFETCH(int, code);
    QFETCH(QList<int>, data);
    QFETCH(QVariantList, values);
    auto unit = VirtualUnit::defaultUnit();
    QCOMPARE(readValues(*unit, code, data), values);
}

void TestVirtualUnit::writesAreKept()
{
    auto unit = VirtualUnit::defaultUnit();

    QCOMPARE(send(*unit, writeChannel(0, 9, {1, 2, 191500, 191500, 7000, -1})), QByteArray("00\r\n"));
    QCOMPARE(readValues(*unit, frame::ReadChannel, {0, 9}), (QVariantList{1, 2, 191500, 191500, 7000, -1}));

    QCOMPARE(send(*unit, writeParams(0, 117, 0, 1, 4, "LT")), QByteArray("00\r\n"));
    QCOMPARE(readValues(*unit, frame::ReadSectionParams, {0}), (QVariantList{117, 0, 1, 4}));
    QCOMPARE(readValues(*unit, frame::ReadMainInfo, {}).last(), QVariant("LT"));
    QCOMPARE(send(*unit, writeParams(0, 117, 1, 0, 4, "LT")), QByteArray("00\r\n"));
    QCOMPARE(readValues(*unit, frame::ReadSectionParams, {0}), (QVariantList{117, 1, 0, 4}));

    QCOMPARE(send(*unit, writeDc(0, 0, 1)), QByteArray("00\r\n"));
    QCOMPARE(readValues(*unit, frame::ReadDcValue, {0, 0}), QVariantList{1});
}

void TestVirtualUnit::resetClearsHighestTemperature()
{
    auto unit = VirtualUnit::defaultUnit();
    unit->setCurrentTemperature(44);
    QCOMPARE(readValues(*unit, frame::ReadTemperature, {}), (QVariantList{44, 51, 85}));
    QCOMPARE(send(*unit, frame::createCmd(frame::ResetTemperature, {})), QByteArray("00\r\n"));
    QCOMPARE(readValues(*unit, frame::ReadTemperature, {}), (QVariantList{44, 44, 85}));
    unit->setCurrentTemperature(47);
    QCOMPARE(readValues(*unit, frame::ReadTemperature, {}).mid(0, 2), (QVariantList{47, 47}));
}

void TestVirtualUnit::measuredLevelFollowsWrites()
{
    auto unit = VirtualUnit::defaultUnit();
    QCOMPARE(send(*unit, writeParams(0, 118, 1, 0, 0, "IT")), QByteArray("00\r\n"));

    // Every carried channel sits within a dB of section level + channel level.
    const UnitModel model = unit->model();
    int position = 0;
    for (const UnitSlot &slot : model.sections[0].channelSlots) {
        if (!slot.enabled)
            continue;
        const int measured = readValues(*unit, frame::ReadLevel, {0, position++}).value(0).toInt();
        QVERIFY2(qAbs(measured - (118 + slot.level)) <= 1, qPrintable(QString::number(measured)));
    }

    // Positions count enabled slots only: blanking slot 0 moves slot 1 to position 0.
    QCOMPARE(send(*unit, writeChannel(0, 0, {0, 0, 0, 0, 0, 0})), QByteArray("00\r\n"));
    QCOMPARE(send(*unit, writeChannel(0, 1, {1, 2, 205500, 205500, 7000, 3})), QByteArray("00\r\n"));
    QCOMPARE(readValues(*unit, frame::ReadLevel, {0, 0}), QVariantList{118 + 3 + 0}); // 205 MHz: no ripple

    // A deep cut never reads below 0.
    QCOMPARE(send(*unit, writeParams(0, 100, 1, 0, 0, "IT")), QByteArray("00\r\n"));
    QCOMPARE(send(*unit, writeChannel(0, 1, {1, 2, 205500, 205500, 7000, -128})), QByteArray("00\r\n"));
    QCOMPARE(readValues(*unit, frame::ReadLevel, {0, 0}), QVariantList{0});
}

void TestVirtualUnit::refusedWritesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("line");
    const QByteArray ints6 = pack([](auto &p) { p.pack(1), p.pack(1), p.pack(474000), p.pack(474000), p.pack(8000), p.pack(0); });

    QTest::newRow("16 slot past the last") << writeChannel(0, 16, {1, 1, 474000, 474000, 8000, 0});
    QTest::newRow("16 section without slots") << writeChannel(1, 0, {1, 1, 474000, 474000, 8000, 0});
    QTest::newRow("16 no such section") << writeChannel(5, 0, {1, 1, 474000, 474000, 8000, 0});
    QTest::newRow("16 five values") << writeChannel(0, 0, {1, 1, 474000, 474000, 8000});
    QTest::newRow("16 seven values") << writeChannel(0, 0, {1, 1, 474000, 474000, 8000, 0, 0});
    QTest::newRow("16 text for an integer")
        << frame::createCmd(16, {0, 0}, pack([](auto &p) { p.pack(1), p.pack("1"), p.pack(1), p.pack(1), p.pack(1), p.pack(0); }));
    QTest::newRow("16 nil for an integer")
        << frame::createCmd(16, {0, 0}, pack([](auto &p) { p.pack(1), p.pack_nil(), p.pack(1), p.pack(1), p.pack(1), p.pack(0); }));
    QTest::newRow("16 payload cut short") << frame::createCmd(16, {0, 0}, ints6.chopped(2));
    QTest::newRow("16 missing data byte") << frame::createCmd(16, {0});
    QTest::newRow("17 level below the range") << writeParams(0, 99, 1, 0, 0, "IT");
    QTest::newRow("17 level above the range") << writeParams(0, 121, 1, 0, 0, "IT");
    QTest::newRow("17 eq 6") << writeParams(0, 110, 1, 0, 6, "IT");
    QTest::newRow("17 lte pair 1,1") << writeParams(0, 110, 1, 1, 0, "IT");
    QTest::newRow("17 empty country") << writeParams(0, 110, 1, 0, 0, "");
    QTest::newRow("17 no country")
        << frame::createCmd(17, {0}, pack([](auto &p) { p.pack(110), p.pack(1), p.pack(0), p.pack(0); }));
    QTest::newRow("17 garbage byte") << frame::createCmd(17, {0}, QByteArray("\xc1", 1));
    QTest::newRow("18 input without DC") << writeDc(0, 1, 0);
    QTest::newRow("18 option the mask lacks") << writeDc(0, 0, 3);
    QTest::newRow("18 no such input") << writeDc(0, 2, 0);
    QTest::newRow("20 with a payload") << frame::createCmd(20, {}, pack([](auto &p) { p.pack(0); }));
}

void TestVirtualUnit::refusedWritesChangeNothing()
{
    QFETCH(QByteArray, line);
    auto unit = VirtualUnit::defaultUnit();
    const UnitModel before = unit->model();
    QCOMPARE(send(*unit, line), QByteArray("01\r\n"));
    QVERIFY(unit->model() == before);
    QVERIFY(unit->isConnected());
}

void TestVirtualUnit::badRequestsGetNoAnswer_data()
{
    QTest::addColumn<QByteArray>("line");
    QByteArray badCrc = frame::createCmd(0);
    badCrc[3] = badCrc[3] == 'f' ? 'e' : 'f';
    QTest::newRow("bad checksum") << badCrc;
    QTest::newRow("not hex") << QByteArray("00zzbf\r");
    QTest::newRow("odd length") << QByteArray("0040b\r");
    QTest::newRow("too short") << QByteArray("00\r");
    QTest::newRow("unknown code 9") << frame::createCmd(9);
    QTest::newRow("unknown code 19") << frame::createCmd(19, {0});
}

void TestVirtualUnit::badRequestsGetNoAnswer()
{
    QFETCH(QByteArray, line);
    auto unit = VirtualUnit::defaultUnit();
    QCOMPARE(send(*unit, line, 0), QByteArray());
    QCOMPARE(unit->answeredCount(), 0);
    // The unit is not thrown off by it.
    QCOMPARE(readValues(*unit, frame::ReadTemperature, {}).size(), 3);
}

void TestVirtualUnit::requestLinesAreAssembled()
{
    auto unit = VirtualUnit::defaultUnit();
    const QByteArray line = frame::createCmd(1, {0});
    unit->receiveFromHost(line.left(3));
    QCOMPARE(unit->takeForHost(0), QByteArray());
    unit->receiveFromHost(line.mid(3));
    const QByteArray first = collect(*unit);
    QVERIFY(first.startsWith("0100") && first.endsWith("\r\n"));

    // Two requests in one write give two replies, in order; a stray LF is no request.
    unit->receiveFromHost(frame::createCmd(5) + "\n" + frame::createCmd(0));
    QVERIFY(collect(*unit).startsWith("05"));
    QVERIFY(collect(*unit).startsWith("00"));
    QCOMPARE(unit->takeForHost(0), QByteArray());
}

void TestVirtualUnit::waitingHostIsWoken()
{
    // The host waits on its own thread while the request arrives.
    auto unit = VirtualUnit::defaultUnit();
    QByteArray got;
    std::thread host([&] { got = collect(*unit, 5000); });
    unit->receiveFromHost(frame::createCmd(5));
    host.join();
    QVERIFY2(got.startsWith("05") && got.endsWith("\r\n"), got.constData());
}

void TestVirtualUnit::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("expect");
    QTest::newRow("noanswer") << "noanswer" << "none";
    QTest::newRow("noanswer for code 5 only") << "noanswer@5" << "none for 5";
    QTest::newRow("noanswer once") << "noanswer@5x1" << "none once";
    QTest::newRow("badcrc") << "badcrc" << "badcrc";
    QTest::newRow("nonhex") << "nonhex" << "nonhex";
    QTest::newRow("cut half") << "cut" << "half";
    QTest::newRow("cut noeol") << "cut:noeol" << "noeol";
    QTest::newRow("refuse") << "refuse" << "refused";
    QTest::newRow("refuse code 18 only") << "refuse@18" << "refused 18";
    QTest::newRow("drop") << "drop" << "dropped";
    QTest::newRow("drop the second DC write only") << "drop:1@18x1" << "dropped second";
    QTest::newRow("slow") << "slow:300" << "slow";
    QTest::newRow("chunks") << "chunks:4" << "chunks";
    QTest::newRow("unplug") << "unplug:2" << "unplug";
}

void TestVirtualUnit::faults()
{
    QFETCH(QString, fault);
    QFETCH(QString, expect);
    auto unit = VirtualUnit::defaultUnit();
    const QByteArray read0 = frame::createCmd(0);
    const QByteArray read5 = frame::createCmd(5);
    const QByteArray clean0 = send(*VirtualUnit::defaultUnit(), read0);
    const QByteArray clean5 = send(*VirtualUnit::defaultUnit(), read5);
    unit->addFault(Fault::parse(fault));

    if (expect == "none") {
        QCOMPARE(send(*unit, read0, 0), QByteArray());
        QCOMPARE(send(*unit, writeDc(0, 0, 1), 0), QByteArray());
        QCOMPARE(unit->model().sections[0].inputs[0].dcValue, 2); // not carried out
    } else if (expect == "none for 5") {
        QCOMPARE(send(*unit, read5, 0), QByteArray());
        QCOMPARE(send(*unit, read5, 0), QByteArray());
        QCOMPARE(send(*unit, read0), clean0);
    } else if (expect == "none once") {
        QCOMPARE(send(*unit, read5, 0), QByteArray());
        QCOMPARE(send(*unit, read5), clean5);
    } else if (expect == "badcrc") {
        const QByteArray text = send(*unit, read0);
        QVERIFY(text.endsWith("\r\n"));
        QCOMPARE(text.size(), clean0.size());
        QVERIFY(!frame::checkCrc16(QByteArray::fromHex(text.chopped(2))));
    } else if (expect == "nonhex") {
        const QByteArray text = send(*unit, read0);
        QVERIFY(text.endsWith("\r\n"));
        QVERIFY(QString::fromLatin1(text.chopped(2)).contains(QRegularExpression("[^0-9a-f]")));
    } else if (expect == "half") {
        const QByteArray text = send(*unit, read0);
        QVERIFY(!text.contains('\r') && !text.isEmpty());
        QVERIFY(clean0.startsWith(text) && text.size() < clean0.size() / 2 + 1);
    } else if (expect == "noeol") {
        QCOMPARE(send(*unit, read0), clean0.chopped(2));
    } else if (expect == "refused") {
        QCOMPARE(send(*unit, frame::createCmd(20)), QByteArray("01\r\n"));
        QCOMPARE(readValues(*unit, frame::ReadTemperature, {}).value(1), QVariant(51)); // not carried out
        QCOMPARE(send(*unit, read0), clean0);                     // reads go on
    } else if (expect == "refused 18") {
        QCOMPARE(send(*unit, writeDc(0, 0, 1)), QByteArray("01\r\n"));
        QCOMPARE(send(*unit, frame::createCmd(20)), QByteArray("00\r\n"));
    } else if (expect == "dropped") {
        QCOMPARE(send(*unit, writeDc(0, 0, 1)), QByteArray("00\r\n")); // acknowledged
        QCOMPARE(unit->model().sections[0].inputs[0].dcValue, 2);        // not carried out
    } else if (expect == "dropped second") {
        QCOMPARE(send(*unit, writeDc(0, 0, 1)), QByteArray("00\r\n"));
        QCOMPARE(unit->model().sections[0].inputs[0].dcValue, 1);
        QCOMPARE(send(*unit, writeDc(0, 0, 0)), QByteArray("00\r\n"));
        QCOMPARE(unit->model().sections[0].inputs[0].dcValue, 1); // lost
        QCOMPARE(send(*unit, writeDc(0, 0, 0)), QByteArray("00\r\n"));
        QCOMPARE(unit->model().sections[0].inputs[0].dcValue, 0);
    } else if (expect == "slow") {
        unit->receiveFromHost(read0);
        QCOMPARE(unit->takeForHost(0), QByteArray()); // held back
        QCOMPARE(collect(*unit, 5000), clean0);
    } else if (expect == "chunks") {
        unit->receiveFromHost(read0);
        QByteArray joined;
        int pieces = 0;
        while (!joined.endsWith("\r\n")) {
            const QByteArray piece = unit->takeForHost(100);
            QVERIFY(!piece.isEmpty() && piece.size() <= 4);
            joined += piece;
            ++pieces;
        }
        QCOMPARE(joined, clean0);
        QCOMPARE(pieces, int((clean0.size() + 3) / 4));
    } else if (expect == "unplug") {
        QCOMPARE(send(*unit, read5), clean5);
        unit->receiveFromHost(read0);
        QVERIFY(unit->isConnected()); // the last answer still gets out
        QCOMPARE(collect(*unit), clean0);
        QVERIFY(!unit->isConnected());
        QCOMPARE(send(*unit, read0, 0), QByteArray());
        QCOMPARE(unit->answeredCount(), 2);
        unit->setConnected(true);
        QCOMPARE(send(*unit, read0), clean0);
    } else {
        QFAIL("unknown expectation");
    }
}

void TestVirtualUnit::faultSyntax_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical"); // empty: refused
    QTest::newRow("plain") << "noanswer" << "noanswer";
    QTest::newRow("code and count") << "noanswer@5x2" << "noanswer@5x2";
    QTest::newRow("cut default") << "cut@2" << "cut:half@2";
    QTest::newRow("slow") << "slow:250@3" << "slow:250@3";
    QTest::newRow("drop") << "drop" << "drop";
    QTest::newRow("drop after two") << "drop:2@16x1" << "drop:2@16x1";
    QTest::newRow("drop needs a number") << "drop:x" << "";
    QTest::newRow("unknown kind") << "explode" << "";
    QTest::newRow("slow without ms") << "slow" << "";
    QTest::newRow("chunks of 0") << "chunks:0" << "";
    QTest::newRow("argument not taken") << "badcrc:3" << "";
    QTest::newRow("unused code") << "badcrc@12" << "";
    QTest::newRow("count 0") << "refuse@16x0" << "";
    QTest::newRow("unplug limited") << "unplug:3@5" << "";
    QTest::newRow("garbage") << "noanswer@@5" << "";
}

void TestVirtualUnit::faultSyntax()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);
    if (canonical.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(OperationError, Fault::parse(text));
    } else {
        QCOMPARE(Fault::parse(text).toString(), canonical);
    }
}

void TestVirtualUnit::modelErrors_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("error");

    QTest::newRow("not JSON") << QByteArray("{\"modelName\": ") << "not valid JSON";
    QTest::newRow("not an object") << QByteArray("[1, 2]") << "the document: must be a JSON object";
    QTest::newRow("missing key") << mutatedDefault([](Json &d) { d.erase("modelName"); }) << "modelName: missing";
    QTest::newRow("misspelt key") << mutatedDefault([](Json &d) {
        d["sections"][0]["frequencyRange"] = 3;
    }) << "sections[0].frequencyRange: unknown key";
    QTest::newRow("wrong type") << mutatedDefault([](Json &d) { d["sections"][0]["maxChannelCnt"] = "16"; })
                                << "sections[0].maxChannelCnt: must be an integer";
    QTest::newRow("no sections") << mutatedDefault([](Json &d) { d["sections"] = Json::array(); })
                                 << "sections: a unit has 1 to 255 sections";
    QTest::newRow("input id twice") << mutatedDefault([](Json &d) { d["sections"][1]["inputs"][0]["id"] = 1; })
                                    << "sections[1].inputs[0].id: 1 is used twice";
    QTest::newRow("slots past maxChannelCnt") << mutatedDefault([](Json &d) { d["sections"][0]["maxChannelCnt"] = 3; })
                                              << "sections[0].slots: 8 slots listed, maxChannelCnt is 3";
    QTest::newRow("channel of no input") << mutatedDefault([](Json &d) { d["sections"][0]["slots"][4]["inputID"] = 9; })
                                         << "sections[0].slots[4].inputID: 9 is not the id of an input";
    QTest::newRow("level out of range") << mutatedDefault([](Json &d) { d["sections"][0]["level"] = 130; })
                                        << "sections[0].level: 130 is outside 100..120";
    QTest::newRow("dc value the mask lacks") << mutatedDefault([](Json &d) { d["sections"][0]["inputs"][0]["dcValue"] = 3; })
                                             << "sections[0].inputs[0].dcValue: 3 is outside 0..2";
    QTest::newRow("bad vid") << mutatedDefault([](Json &d) { d["usb"]["vid"] = "04g3"; })
                             << "usb.vid: must be an integer or up to four hex digits";
    QTest::newRow("serial with a colon") << mutatedDefault([](Json &d) { d["usb"]["serial"] = "SIM:1"; })
                                         << "usb.serial: must not contain";
    QTest::newRow("highest below present") << mutatedDefault([](Json &d) { d["temperature"]["maxResTemp"] = 20; })
                                           << "temperature.maxResTemp: must not be below currTemp";
}

void TestVirtualUnit::modelErrors()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, error);
    try {
        UnitModel::fromJson(document);
        QFAIL("a bad model was taken");
    } catch (const OperationError &e) {
        QVERIFY2(e.text().startsWith(error), qPrintable(e.text()));
    }
}

void TestVirtualUnit::shippedUnits()
{
    struct Expected {
        QString file;
        QString entry;
        QString country;
        QList<QPair<int, int>> inputsAndSlots;
    };
    const QList<Expected> expected = {
        {"CA-2216.json", "/dev/x@0483:5701:SIM2216", "IT", {{2, 16}, {1, 0}}},
        {"CA-1108.json", "/dev/x@0483:5801:SIM1108", "LT", {{1, 8}}},
        {"CA-3432.json", "/dev/x@0483:5901:SIM3432", "DE", {{4, 32}, {1, 0}, {2, 16}}},
    };
    for (const Expected &e : expected) {
        const UnitModel m = UnitModel::fromJsonFile(QDir(KESTOVA_SIM_UNITS).filePath(e.file));
        QCOMPARE(m.modelName + ".json", e.file);
        QCOMPARE(m.portEntry("/dev/x"), e.entry);
        QCOMPARE(m.country, e.country);
        QCOMPARE(int(m.sections.size()), int(e.inputsAndSlots.size()));
        for (size_t s = 0; s < m.sections.size(); ++s) {
            QCOMPARE(int(m.sections[s].inputs.size()), e.inputsAndSlots[int(s)].first);
            QCOMPARE(int(m.sections[s].channelSlots.size()), e.inputsAndSlots[int(s)].second);
        }
    }
    QVERIFY(UnitModel::defaultModel() == UnitModel::fromJsonFile(QDir(KESTOVA_SIM_UNITS).filePath("CA-2216.json")));

    try {
        UnitModel::fromJsonFile("/nonexistent/unit.json");
        QFAIL("a missing file was read");
    } catch (const OperationError &e) {
        QVERIFY2(e.text().startsWith("/nonexistent/unit.json: cannot be read"), qPrintable(e.text()));
    }
}

void TestVirtualUnit::simulatorOnPseudoTerminal()
{
    QProcess sim;
    sim.start(KESTOVA_SIM, {"--unit", QDir(KESTOVA_SIM_UNITS).filePath("CA-1108.json")});
    QVERIFY2(sim.waitForStarted(5000), qPrintable(sim.errorString()));
    while (!sim.canReadLine())
        QVERIFY2(sim.waitForReadyRead(5000), "no port entry printed");
    const QString entry = QString::fromLocal8Bit(sim.readLine()).trimmed();
    const auto m = QRegularExpression("^(/dev/pts/\\d+)@0483:5801:SIM1108$").match(entry);
    QVERIFY2(m.hasMatch(), qPrintable(entry));

    const int fd = ::open(m.captured(1).toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(fd >= 0);
    const QByteArray request = frame::createCmd(0);
    QCOMPARE(::write(fd, request.constData(), size_t(request.size())), ssize_t(request.size()));
    QByteArray reply;
    while (!reply.endsWith("\r\n")) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            break;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        reply.append(buffer, n);
    }
    ::close(fd);
    QVERIFY2(reply.endsWith("\r\n"), reply.constData());
    const QByteArray bytes = QByteArray::fromHex(reply.chopped(2));
    QVERIFY(frame::checkCrc16(bytes));
    QCOMPARE(decodeValues(bytes.mid(1).chopped(2)),
             (QVariantList{"CA-1108", "1.6.0", "1.0.3", "A1", "SIM1108", 1, "LT"}));

    sim.terminate(); // SIGTERM
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
}

void TestVirtualUnit::simulatorRejectsBadArguments()
{
    const QList<QStringList> cases = {{"--unit", "/nonexistent/unit.json"}, {"--fault", "explode"}, {"--bogus"}};
    for (const QStringList &args : cases) {
        QProcess sim;
        sim.start(KESTOVA_SIM, args);
        QVERIFY(sim.waitForFinished(5000));
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardOutput().isEmpty());
        QVERIFY(sim.readAllStandardError().startsWith("kestova-sim: ") || args.first() == "--bogus");
    }
}

QTEST_GUILESS_MAIN(TestVirtualUnit)
#include "tst_virtualunit.moc"
