// The virtual unit's site: which channels are on air at which input and level, and the
// amplifier's answer to what is written (level in, measured level out).
#include "Services/CommandFrame.h"
#include "VirtualUnit.h"
#include "core/OperationError.h"

#include <QDir>
#include <QtTest>
#include <msgpack.hpp>

using namespace kestova;

namespace {

QByteArray exchange(VirtualUnit &unit, const QByteArray &line)
{
    unit.receiveFromHost(line);
    QByteArray text;
    while (!text.endsWith("\r\n")) {
        const QByteArray piece = unit.takeForHost(500);
        if (piece.isEmpty())
            break;
        text += piece;
    }
    return QByteArray::fromHex(text.trimmed());
}

bool writeSlot(VirtualUnit &unit, int section, int slot, QList<int> values)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> p(buffer);
    for (int v : values)
        p.pack(v);
    const QByteArray reply =
        exchange(unit, frame::createCmd(16, {section, slot}, QByteArray(buffer.data(), qsizetype(buffer.size()))));
    return reply == QByteArray(1, '\0'); // "00": accepted
}

int readLevel(VirtualUnit &unit, int section, int position)
{
    const QByteArray reply = exchange(unit, frame::createCmd(3, {section, position}));
    const QByteArray payload = reply.mid(3, reply.size() - 5);
    return msgpack::unpack(payload.constData(), size_t(payload.size())).get().as<int>();
}

// One section, one input (window 45..85 dBuV), level 110.
UnitSection section110()
{
    UnitSection s;
    s.levelStart = 100;
    s.levelRange = 20;
    s.level = 110;
    UnitInput in;
    in.id = 1;
    in.levelStart = 45;
    in.levelRange = 40;
    s.inputs.push_back(in);
    return s;
}

UnitSite site(double inputLevel, int infreq)
{
    UnitSite s;
    s.noiseFloor = 45;
    s.maxOutput = 120;
    s.agcTracking = 0.1;
    s.onAir.push_back({1, infreq, inputLevel});
    return s;
}

} // namespace

class TestSiteModel : public QObject {
    Q_OBJECT
private slots:
    void outputLevel_data();
    void outputLevel();
    void measuredOverTheWire();
    void noiseIsSeededAndBounded();
    void siteFilesExtendTheShippedUnits();
    void badSitesAreNamed_data();
    void badSitesAreNamed();
};

void TestSiteModel::outputLevel_data()
{
    QTest::addColumn<int>("sectionLevel");
    QTest::addColumn<int>("written");
    QTest::addColumn<double>("input");
    QTest::addColumn<int>("slotFreq"); // the on-air channel is at 205500 (no ripple)
    QTest::addColumn<int>("enabled");
    QTest::addColumn<double>("expected");
    // Section level + written level + 0.1 dB per dB from the window's middle (65).
    QTest::newRow("middle of the window") << 110 << 0 << 65.0 << 205500 << 1 << 110.0;
    QTest::newRow("written up") << 110 << 3 << 65.0 << 205500 << 1 << 113.0;
    QTest::newRow("written down") << 110 << -2 << 65.0 << 205500 << 1 << 108.0;
    QTest::newRow("section level follows") << 104 << 0 << 65.0 << 205500 << 1 << 104.0;
    QTest::newRow("strong input") << 110 << 0 << 75.0 << 205500 << 1 << 111.0;
    QTest::newRow("weak input") << 110 << 0 << 45.0 << 205500 << 1 << 108.0;
    // Outside the window the output follows the input dB for dB.
    QTest::newRow("below the window") << 110 << 0 << 35.0 << 205500 << 1 << 98.0;
    QTest::newRow("overdriven, clipped") << 110 << 0 << 95.0 << 205500 << 1 << 120.0;
    QTest::newRow("clipped at max output") << 119 << 3 << 65.0 << 205500 << 1 << 120.0;
    QTest::newRow("not on air: noise floor") << 110 << 0 << 65.0 << 213500 << 1 << 45.0;
    QTest::newRow("blank slot: noise floor") << 110 << 0 << 65.0 << 205500 << 0 << 45.0;
    QTest::newRow("never below the floor") << 100 << -60 << 65.0 << 205500 << 1 << 45.0;
}

void TestSiteModel::outputLevel()
{
    QFETCH(int, sectionLevel);
    QFETCH(int, written);
    QFETCH(double, input);
    QFETCH(int, slotFreq);
    QFETCH(int, enabled);
    QFETCH(double, expected);
    UnitSection s = section110();
    s.level = sectionLevel;
    const UnitSlot slot{enabled, 1, slotFreq, slotFreq, 8000, written};
    QCOMPARE(site(input, 205500).outputLevel(s, slot), expected);
}

void TestSiteModel::measuredOverTheWire()
{
    UnitModel m = UnitModel::defaultModel();
    m.site = site(65, 482000); // 482 MHz: ripple +1
    m.site->onAir.push_back({2, 205500, 70});
    VirtualUnit unit(m);
    // Levels follow what is written: section level 114, then each slot's level.
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> p(buffer);
    p.pack(114), p.pack(1), p.pack(0), p.pack(2), p.pack(std::string("IT"));
    QCOMPARE(exchange(unit, frame::createCmd(17, {0}, QByteArray(buffer.data(), qsizetype(buffer.size())))), QByteArray(1, '\0'));
    QVERIFY(writeSlot(unit, 0, 0, {1, 1, 482000, 482000, 8000, -3}));
    QVERIFY(writeSlot(unit, 0, 1, {1, 2, 205500, 205500, 7000, 1}));
    QVERIFY(writeSlot(unit, 0, 2, {1, 1, 490000, 490000, 8000, 0})); // not on air
    QCOMPARE(readLevel(unit, 0, 0), 114 - 3 + 1);
    QCOMPARE(readLevel(unit, 0, 1), 114 + 1 + 1); // 70 dBuV: +0.5, rounded away from zero
    QCOMPARE(readLevel(unit, 0, 2), 45);
    QVERIFY(writeSlot(unit, 0, 0, {1, 1, 482000, 482000, 8000, 2}));
    QCOMPARE(readLevel(unit, 0, 0), 114 + 2 + 1);
    QVERIFY(writeSlot(unit, 0, 0, {1, 1, 482000, 482000, 8000, 6}));
    QCOMPARE(readLevel(unit, 0, 0), 120); // clipped at the maximum output
}

void TestSiteModel::noiseIsSeededAndBounded()
{
    UnitModel m = UnitModel::defaultModel();
    m.site = site(70, 205500); // 110.5 before noise on an untouched section level
    m.site->noise = 0.5;
    m.site->seed = 42;
    m.sections[0].channelSlots[0] = UnitSlot{1, 1, 205500, 205500, 8000, 0};
    m.sections[0].level = 110;
    VirtualUnit a(m), b(m);
    QList<int> first, second;
    for (int i = 0; i < 40; ++i) {
        first << readLevel(a, 0, 0);
        second << readLevel(b, 0, 0);
    }
    QCOMPARE(first, second);
    for (int v : first)
        QVERIFY2(v == 110 || v == 111, qPrintable(QString::number(v)));
    QVERIFY(first.contains(110) && first.contains(111));
}

void TestSiteModel::siteFilesExtendTheShippedUnits()
{
    const QDir units(QStringLiteral(KESTOVA_SIM_UNITS));
    for (const QString &name : {QStringLiteral("CA-1108"), QStringLiteral("CA-2216"), QStringLiteral("CA-3432")}) {
        const UnitModel shipped = UnitModel::fromJsonFile(units.filePath(name + QStringLiteral(".json")));
        UnitModel sited = UnitModel::fromJsonFile(units.filePath(QStringLiteral("sites/") + name + QStringLiteral(".json")));
        QVERIFY(!shipped.site);
        QVERIFY2(sited.site && sited.site->onAir.size() >= 6, qPrintable(name));
        // Every channel in the unit's slots is on air at the site, at a spread of levels.
        double low = 200, high = 0;
        for (const UnitSection &s : sited.sections) {
            for (const UnitSlot &slot : s.channelSlots) {
                if (!slot.enabled)
                    continue;
                const OnAirChannel *c = sited.site->find(slot.inputID, slot.infreq);
                QVERIFY2(c, qPrintable(QStringLiteral("%1: %2 not on air").arg(name).arg(slot.infreq)));
                low = std::min(low, c->level);
                high = std::max(high, c->level);
            }
        }
        QVERIFY2(high - low >= 10, qPrintable(name));
        sited.site.reset();
        QVERIFY(sited == shipped);
    }
}

void TestSiteModel::badSitesAreNamed_data()
{
    QTest::addColumn<QByteArray>("site");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no list") << QByteArray(R"({"noiseFloor": 40})") << QStringLiteral("site.onAir: missing");
    QTest::newRow("twice") << QByteArray(R"({"onAir": [{"input": 1, "infreq": 474000, "level": 60},
                                            {"input": 1, "infreq": 474000, "level": 61}]})")
                           << QStringLiteral("site.onAir[1]: input 1 lists 474000 twice");
    QTest::newRow("unknown key") << QByteArray(R"({"onAir": [], "nois": 1})") << QStringLiteral("site.nois: unknown key");
    QTest::newRow("tracking") << QByteArray(R"({"onAir": [], "agcTracking": 2})")
                              << QStringLiteral("site.agcTracking: 2 is outside 0..1");
}

void TestSiteModel::badSitesAreNamed()
{
    QFETCH(QByteArray, site);
    QFETCH(QString, expected);
    QByteArray text = UnitModel::defaultModelJson().trimmed();
    text.chop(1);
    text += ", \"site\": " + site + "}";
    try {
        UnitModel::fromJson(text);
        QFAIL("accepted");
    } catch (const OperationError &e) {
        QCOMPARE(e.text(), expected);
    }
}

QTEST_GUILESS_MAIN(TestSiteModel)
#include "tst_site_model.moc"
