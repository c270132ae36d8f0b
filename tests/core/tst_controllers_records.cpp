// The record controllers (identity, sections, inputs, temperature) and the country change,
// against a virtual unit in-process, or against scripted replies where a reply must be odd.

#include "support/ScriptedDevice.h"
#include "support/UnitFixture.h"
#include "support/WireBytes.h"

#include "Services/functions.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/Payload.h"
#include "models/Section.h"
#include "models/Temperature.h"

#include <QFile>
#include <QtTest>

using namespace kestova;
using kestova::testing::UnitFixture;
using kestova::testing::ScriptedDevice;

namespace {

// Checks the path of identity, section, input and temperature records from wire bytes to memory
// and back, and what a country change does to them. Small builders make reply bytes, payloads,
// sections and channels. Plug helpers put a scripted or an edited unit on the fixture's ports and
// scan, because the link needs a selected device before a controller can use it. The tests then
// compare three things: the result or error text, the records in memory, and the unit's model with
// its count of answers. Expected errors go through failureOf, which turns an exception into its
// text.
QString failureOf(const std::function<void()> &run)
{
    // Only exceptions derived from std::exception become text; another type would pass through to
    // the test.
    try {
        run();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    // A visible text instead of an empty one, so a comparison that expected an error prints
    // plainly that none came.
    return QStringLiteral("<no failure>");
}

// A reply line to a read: the code, the echoed data bytes, then the payload.
QByteArray reply(int code, const QList<int> &data, const QByteArray &payload)
{
    // The code and the echoed values take one byte each, so they must fit in a byte. For example,
    // code 6 with data {1, 2} gives 06 01 02, followed by the payload.
    QByteArray bytes(1, char(code));
    for (int d : data)
        bytes.append(char(d));
    return testing::replyLine(bytes + payload);
}

// Payloads are packed by the MessagePack library itself, not by the product's writer.
QByteArray ints(const QList<int> &values) { return testing::mpInts(values); }

// Section payload: inputCnt, maxChannelCnt, levelStart, levelRange, availableEQ,
// frequecyRange, lteFiltersFreq1, lteFiltersFreq2.
QByteArray sectionPayload(int levelStart, int levelRange, bool eq)
{
    // The eight values are all integers, so two of them in the wrong order would still decode, but
    // into the wrong fields. The levels offered include both ends: start 100 with range 20 means
    // 100 to 120.
    return ints({1, 8, levelStart, levelRange, eq ? 1 : 0, 3, 790, 694});
}

// Input payload: title, id, maxChannelCnt, dcTypeMask, channelsType, frequecyRange, levelStart, levelRange.
QByteArray inputPayload(int mask)
{
    // Only the mask varies, because it decides whether a DC read follows. The text at the front is
    // why a payload of plain integers does not decode as an input.
    return testing::mp("UHF", 1, 8, mask, 1, 2, 45, 40);
}

// Puts a scripted device on the fixture's ports and selects it.
std::shared_ptr<ScriptedDevice> plugScripted(UnitFixture &f)
{
    // The device is shared between the backend and the test, so replies can be queued after it is
    // plugged in. Tests queue them once this helper has returned, so the first reply meets the
    // first read under test.
    auto device = std::make_shared<ScriptedDevice>();
    f.backend->addPort({QStringLiteral("scripted"), 0x0483, 0x5701, QStringLiteral("SCRIPTED1")}, device);
    // The scan makes the new port the link's selected device; without it the controllers would
    // have no device to talk to.
    blockingWait(f.link().findAvailableDevices());
    return device;
}

// A unit of the CA-2216 model with its document changed by `edit`, plugged in and selected.
std::shared_ptr<VirtualUnit> plugEdited(UnitFixture &f, const std::function<void(Json &)> &edit)
{
    // The model file is edited as JSON before the unit is built, so a test states just its
    // differences from the stock model. An unreadable file stops the whole test program through
    // qFatal.
    QFile file(testing::unitModelPath(QStringLiteral("CA-2216")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("unit model missing");
    Json doc = Json::parse(file.readAll().toStdString());
    edit(doc);
    auto unit = VirtualUnit::fromJson(QByteArray::fromStdString(doc.dump()));
    const UnitModel m = unit->model();
    // The port takes its ids and serial from the edited model, so port and unit agree. The
    // fixture's own unit member is not set here, so callers must use the returned pointer.
    f.backend->addPort({QStringLiteral("edited"), m.vid, m.pid, m.usbSerial}, unit);
    blockingWait(f.link().findAvailableDevices());
    return unit;
}

// Sections built here have an equalizer, and freq1 is in MHz. The level is not checked against the
// range, which lets a test prepare a value the unit will refuse.
std::shared_ptr<Section> makeSection(int id, int levelStart, int levelRange, int freq1, int level)
{
    Section::Values v;
    v.id = id;
    v.levelStart = levelStart;
    v.levelRange = levelRange;
    v.availableEQ = true;
    v.lteFiltersFreq1 = freq1;
    auto s = std::make_shared<Section>(v);
    // The selected level is not one of the constructor's Values, so it is set on the finished
    // section.
    s->selectedLevelValue = level;
    return s;
}

// Frequencies are in kHz, so 800000 stands for 800 MHz. The input and output frequency are made
// equal because the tests vary the output one.
std::shared_ptr<Channel> makeChannel(int outfreq)
{
    Channel::Values v;
    v.enabled = 1;
    v.infreq = outfreq;
    v.outfreq = outfreq;
    v.bandwidth = 8000;
    return std::make_shared<Channel>(v);
}

// Lists of shared pointers compare by address, so two plans loaded separately would differ even
// with equal contents. Comparing the frequencies, in order, avoids that.
QList<int> infreqs(const QList<std::shared_ptr<Channel>> &list)
{
    QList<int> out;
    for (const auto &c : list)
        out.append(c->infreq);
    return out;
}

} // namespace

// Qt Test runs these private slots in the order declared. A slot ending in _data is not a test of
// its own: it fills the table, and its partner runs once per row. The fixture is local to each
// test, so records and faults do not carry over through it.
class TestControllersRecords : public QObject {
    Q_OBJECT

private slots:
    void mainInfoRead();
    void mainInfoReadFailureKeepsRecord_data();
    void mainInfoReadFailureKeepsRecord();
    void mainInfoFromJson();

    void sectionReadFromUnit();
    void sectionWithoutLevelsReadsOnce();
    void sectionParamsRules_data();
    void sectionParamsRules();
    void sectionReadFailures_data();
    void sectionReadFailures();

    void sectionParamsPayloadBytes();
    void writeSectionsParamsToUnit();
    void writeSectionsParamsLteFlag_data();
    void writeSectionsParamsLteFlag();
    void writeSectionsParamsStopsAtRefusal();
    void writeSectionsParamsFailures();

    void inputReadFromUnit();
    void inputEmptyDcReplyKeepsValue();
    void inputReadFailures_data();
    void inputReadFailures();
    void dcPayloadBytes();
    void writeDCValuesToUnit();
    void writeDCValuesStopsAtRefusal();
    void writeDCValuesFailure();
    void dcValueText();

    void temperatureRead();
    void temperatureEmptyReplyKeepsValues();
    void temperatureReadFailure();
    void temperatureReset();
    void temperatureResetRefused();
    void temperatureResetWithoutUnit();
    void temperatureResetFailure();

    void changeCountryWithoutUnit();
    void changeCountryWithUnit();
    void changeCountryFailedWriteRestores();
};

// ---- identity

void TestControllersRecords::mainInfoRead()
{
    UnitFixture f;
    QVERIFY(f.mainInfo().mainInfo.value());
    QCOMPARE(f.mainInfo().mainInfo.value()->country.value(), QStringLiteral("LT")); // the start country

    QVERIFY(blockingWait(f.mainInfo().readMainInfo(&f.link())));
    // Fetched again after the read rather than kept from before, since a read may put a new record
    // in place of the old one.
    const auto info = f.mainInfo().mainInfo.value();
    QCOMPARE(info->modelName, QStringLiteral("CA-2216"));
    QCOMPARE(info->serialNumber, QStringLiteral("SIM2216"));
    QCOMPARE(info->sectionCnt, 2);
    QCOMPARE(info->country.value(), QStringLiteral("IT"));
}

// The two rows differ in the error that reaches the caller: a reply that cannot be decoded gets
// the controller's own message, while silence keeps the message of the communication layer.
void TestControllersRecords::mainInfoReadFailureKeepsRecord_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: the unit stays silent
    QTest::addColumn<QString>("error");
    // An integer where the model name belongs.
    QTest::newRow("undecodable") << reply(0, {}, ints({7, 1, 2})) << QStringLiteral("Failed to read MainInfo");
    QTest::newRow("no answer") << QByteArray() << QStringLiteral("Error USB communication");
}

// The pointer comparison shows that a failed read does not swap in a half-filled record, and the
// country check that the old one was not altered either.
void TestControllersRecords::mainInfoReadFailureKeepsRecord()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, error);
    UnitFixture f{QString()};
    auto device = plugScripted(f);
    // An empty row queues nothing, which leaves the scripted device silent.
    if (!answer.isEmpty())
        device->answer(answer);
    const auto before = f.mainInfo().mainInfo.value();
    before->country = QStringLiteral("LT");

    QCOMPARE(failureOf([&] { blockingWait(f.mainInfo().readMainInfo(&f.link())); }), error);
    QCOMPARE(f.mainInfo().mainInfo.value(), before);
    QCOMPARE(before->country.value(), QStringLiteral("LT"));
}

// Loading from JSON puts a new record in place, in contrast to a country change, which edits the
// current one. The object has no country, and the new record does not inherit the old one's.
void TestControllersRecords::mainInfoFromJson()
{
    UnitFixture f{QString()};
    const auto before = f.mainInfo().mainInfo.value();
    int replaced = 0;
    // Counts replacements of the record itself. The handle is held to the end of the test, past
    // the load being counted.
    auto watch = f.mainInfo().mainInfo.addNotifier([&] { ++replaced; });

    Json object = {{"modelName", "CA-1108"}, {"softVersion", "--"}, {"broadcomVersion", "--"},
                   {"hardVersion", "--"},    {"serialNumber", "--"}, {"sectionCnt", 1}};
    f.mainInfo().readMainInfoFromJson(object);
    QVERIFY(f.mainInfo().mainInfo.value() != before);
    QCOMPARE(replaced, 1);
    QCOMPARE(f.mainInfo().mainInfo.value()->modelName, QStringLiteral("CA-1108"));
    QCOMPARE(f.mainInfo().mainInfo.value()->country.value(), QString());

    // A malformed object fails and leaves the record as it was.
    const auto current = f.mainInfo().mainInfo.value();
    // A text where a number belongs must fail before the record is replaced. Just the fact of a
    // failure is checked, not its wording.
    object["sectionCnt"] = "one";
    QVERIFY(failureOf([&] { f.mainInfo().readMainInfoFromJson(object); }) != QStringLiteral("<no failure>"));
    QCOMPARE(f.mainInfo().mainInfo.value(), current);
}

// ---- sections

void TestControllersRecords::sectionReadFromUnit()
{
    // Both sections offer levels, so each takes a code 1 read and a code 4 read, which makes the
    // four answers counted below.
    UnitFixture f;
    const int before = f.unit->answeredCount();
    QVERIFY(blockingWait(f.sections().readSection(&f.link(), 0)));
    QVERIFY(blockingWait(f.sections().readSection(&f.link(), 1)));
    QCOMPARE(f.unit->answeredCount() - before, 4);

    QCOMPARE(f.sections().sections.size(), 2);
    const auto s0 = f.sections().sections[0];
    QCOMPARE(s0->id, 0);
    QCOMPARE(s0->selectedLevelValue.value(), 110);
    QCOMPARE(s0->eqValue.value(), 2);
    // The second section has no equalizer: its eqValue stays as a new section has it.
    const auto s1 = f.sections().sections[1];
    QCOMPARE(s1->id, 1);
    QCOMPARE(s1->selectedLevelValue.value(), 95);
    QCOMPARE(s1->eqValue.value(), 0);
}

// With a level range of 0 there is nothing to choose, so the second read is left out. The unit
// holds level 90, yet the record shows the initial 0, which confirms that the level was not
// fetched.
void TestControllersRecords::sectionWithoutLevelsReadsOnce()
{
    UnitFixture f{QString()};
    auto unit = plugEdited(f, [](Json &doc) {
        doc["sections"][1]["levelRange"] = 0;
        doc["sections"][1]["level"] = 90;
    });
    const int before = unit->answeredCount();
    QVERIFY(blockingWait(f.sections().readSection(&f.link(), 1)));
    QCOMPARE(unit->answeredCount() - before, 1);
    QCOMPARE(f.sections().sections.size(), 1);
    QCOMPARE(f.sections().sections[0]->selectedLevelValue.value(), 0);
}

// Rules for values that do not fit: a level outside the range becomes the lowest one offered, and
// an equalizer value outside 0 to 5 becomes 0. In the payload the level comes first and the
// equalizer value last.
void TestControllersRecords::sectionParamsRules_data()
{
    QTest::addColumn<bool>("availableEQ");
    QTest::addColumn<QByteArray>("params"); // the code 4 payload
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("eq");

    // The section offers levels 100..120.
    QTest::newRow("both taken") << true << ints({105, 1, 0, 4}) << 105 << 4;
    // Both values sit on their upper limit, 120 and 5, and are kept, so the limits are inclusive.
    QTest::newRow("level at the top") << true << ints({120, 1, 0, 5}) << 120 << 5;
    // One step above the top falls to 100, the start of the range, and is not clamped to 120. The
    // equalizer value is judged separately and stays 3.
    QTest::newRow("level above") << true << ints({121, 1, 0, 3}) << 100 << 3;
    QTest::newRow("level below") << true << ints({99, 1, 0, 0}) << 100 << 0;
    QTest::newRow("eq above 5") << true << ints({110, 1, 0, 6}) << 110 << 0;
    QTest::newRow("eq negative") << true << ints({110, 1, 0, -1}) << 110 << 0;
    // The 3 would be valid, but a section without an equalizer does not take it.
    QTest::newRow("no equalizer: eq ignored") << false << ints({110, 1, 0, 3}) << 110 << 0;
    // An empty payload skips the rules altogether, so the level stays at the initial 0 and is not
    // raised to 100.
    QTest::newRow("empty payload") << true << QByteArray() << 0 << 0;
}

// Two replies are queued for the two reads of one section. Odd parameters are corrected, not
// reported, so the read succeeds in each row.
void TestControllersRecords::sectionParamsRules()
{
    QFETCH(bool, availableEQ);
    QFETCH(QByteArray, params);
    QFETCH(int, level);
    QFETCH(int, eq);
    UnitFixture f{QString()};
    auto device = plugScripted(f);
    device->answer(reply(1, {0}, sectionPayload(100, 20, availableEQ)));
    device->answer(reply(4, {0}, params));

    QVERIFY(blockingWait(f.sections().readSection(&f.link(), 0)));
    QCOMPARE(device->requests().size(), 2);
    QCOMPARE(f.sections().sections.size(), 1);
    QCOMPARE(f.sections().sections[0]->selectedLevelValue.value(), level);
    QCOMPARE(f.sections().sections[0]->eqValue.value(), eq);
}

// A section read has two steps, and the rows break it before, during and after the first one.
void TestControllersRecords::sectionReadFailures_data()
{
    QTest::addColumn<QList<QByteArray>>("answers"); // the answers given, then silence
    QTest::addColumn<QString>("error");
    const QByteArray section = reply(1, {0}, sectionPayload(100, 20, true));
    // The first read's own failure reaches the caller as it is.
    QTest::newRow("section read silent") << QList<QByteArray>{} << QStringLiteral("Error USB communication");
    // Two integers where eight are expected.
    QTest::newRow("section undecodable") << QList<QByteArray>{reply(1, {0}, ints({1, 8}))}
                                         << QStringLiteral("Failed to read Section ");
    // Silence in the second step gets the section message, unlike silence in the first.
    QTest::newRow("params read silent") << QList<QByteArray>{section} << QStringLiteral("Failed to read Section ");
    // The byte a1 opens a one-byte MessagePack string, so a text arrives where the level should
    // be.
    QTest::newRow("params undecodable") << QList<QByteArray>{section, reply(4, {0}, QByteArray("\xa1x", 2))}
                                        << QStringLiteral("Failed to read Section ");
}

// In the last two rows the section itself was decoded, and still the list stays empty: a section
// is added only when both steps have passed.
void TestControllersRecords::sectionReadFailures()
{
    QFETCH(QList<QByteArray>, answers);
    QFETCH(QString, error);
    UnitFixture f{QString()};
    auto device = plugScripted(f);
    for (const QByteArray &a : answers)
        device->answer(a);

    QCOMPARE(failureOf([&] { blockingWait(f.sections().readSection(&f.link(), 0)); }), error);
    QVERIFY(f.sections().sections.isEmpty());
}

// Fixes the byte layout of the parameter write. The first result reads 6e (110, the level), 01,
// 00, 02 (the equalizer value), then a2 49 54, a two-byte string holding IT.
void TestControllersRecords::sectionParamsPayloadBytes()
{
    auto s = makeSection(0, 100, 20, 790, 110);
    s->eqValue = 2;
    QCOMPARE(SectionsController::sectionParamsPayload(*s, false, QStringLiteral("IT")).toHex(),
             QByteArray("6e01000" "2a24954"));
    // With the flag set, the second and third bytes change from 01 00 to 00 01, and the rest stays
    // the same.
    QCOMPARE(SectionsController::sectionParamsPayload(*s, true, QStringLiteral("IT")).toHex(),
             QByteArray("6e00010" "2a24954"));
    // Levels past 127 take the one-byte unsigned form.
    s->selectedLevelValue = 200;
    // 200 is 0xc8 and is written as cc c8, so the payload grows by one byte. The country becomes
    // 44 45, DE.
    QCOMPARE(SectionsController::sectionParamsPayload(*s, false, QStringLiteral("DE")).toHex(),
             QByteArray("ccc801000" "2a24445"));
}

// Reads first, then changes the records in memory and checks that one call brings both sections to
// the unit. The new levels, 117 and 91, lie within what the sections offer, because the unit
// refuses others.
void TestControllersRecords::writeSectionsParamsToUnit()
{
    UnitFixture f;
    blockingWait(f.mainInfo().readMainInfo(&f.link()));
    blockingWait(f.sections().readSection(&f.link(), 0));
    blockingWait(f.sections().readSection(&f.link(), 1));
    f.sections().sections[0]->selectedLevelValue = 117;
    f.sections().sections[0]->eqValue = 5;
    f.sections().sections[1]->selectedLevelValue = 91;
    // The country travels only with this write: the one held now is what the unit gets.
    f.mainInfo().mainInfo.value()->country = QStringLiteral("FR");

    const int before = f.unit->answeredCount();
    QVERIFY(blockingWait(f.sections().writeSectionsParams(&f.link())));
    QCOMPARE(f.unit->answeredCount() - before, 2);
    const UnitModel m = f.unit->model();
    QCOMPARE(m.sections[0].level, 117);
    QCOMPARE(m.sections[0].eq, 5);
    // No channel is selected in this test, so the flag stays off.
    QCOMPARE(m.sections[0].lte, false);
    QCOMPARE(m.sections[1].level, 91);
    QCOMPARE(m.country, QStringLiteral("FR"));
}

// The flag goes on when the output frequency of the last selected channel lies above a section's
// lteFiltersFreq1. The channel is in kHz and the limit in MHz, so 800000 is above 700. Once set,
// it stays on for the later sections of the same write.
void TestControllersRecords::writeSectionsParamsLteFlag_data()
{
    QTest::addColumn<int>("freq1First");  // lteFiltersFreq1 of the first section, MHz
    QTest::addColumn<int>("freq1Second"); // of the second
    QTest::addColumn<QList<int>>("outfreqs");
    QTest::addColumn<bool>("lteFirst");
    QTest::addColumn<bool>("lteSecond");

    QTest::newRow("no channels") << 700 << 700 << QList<int>{} << false << false;
    // The last channel, 800 MHz, is above 700, which sets the flag. The second section's limit of
    // 900 would not set it, but the flag is carried over.
    QTest::newRow("set by the first, carried on") << 700 << 900 << QList<int>{600000, 800000} << true << true;
    // 800 is below 900, so the first section goes out without the flag; the second limit, 700,
    // then sets it.
    QTest::newRow("set by the second only") << 900 << 700 << QList<int>{800000} << false << true;
    // 850 MHz is above the limit of 700, but the last entry, 600, decides.
    QTest::newRow("only the last channel counts") << 700 << 700 << QList<int>{850000, 600000} << false << false;
    QTest::newRow("equal is not above") << 800 << 800 << QList<int>{800000} << false << false;
}

// The sections and channels are placed straight into the controllers, so each row sets its limits
// and frequencies without a read. The flags are then taken from the unit's model, after the write.
void TestControllersRecords::writeSectionsParamsLteFlag()
{
    QFETCH(int, freq1First);
    QFETCH(int, freq1Second);
    QFETCH(QList<int>, outfreqs);
    QFETCH(bool, lteFirst);
    QFETCH(bool, lteSecond);
    UnitFixture f;
    f.mainInfo().mainInfo.value()->country = QStringLiteral("IT");
    // Levels within what CA-2216's sections offer (100..120 and 90..100).
    f.sections().sections.replace({makeSection(0, 100, 20, freq1First, 110), makeSection(1, 90, 10, freq1Second, 95)});
    QList<std::shared_ptr<Channel>> selected;
    for (int freq : outfreqs)
        selected.append(makeChannel(freq));
    f.channels().channels.replace(selected);

    QVERIFY(blockingWait(f.sections().writeSectionsParams(&f.link())));
    const UnitModel m = f.unit->model();
    QCOMPARE(m.sections[0].lte, lteFirst);
    QCOMPARE(m.sections[1].lte, lteSecond);
}

void TestControllersRecords::writeSectionsParamsStopsAtRefusal()
{
    // The edited unit has three sections so that a skipped one stands between two that are
    // written.
    UnitFixture f{QString()};
    auto unit = plugEdited(f, [](Json &doc) {
        // A third section, a copy of the first; the second has no level setting.
        Json copy = doc["sections"][0];
        // The copied inputs get ids of their own, so they do not repeat those of the first
        // section.
        copy["inputs"][0]["id"] = 10;
        copy["inputs"][1]["id"] = 11;
        doc["sections"].push_back(copy);
        doc["sections"][1]["levelRange"] = 0;
        doc["sections"][1]["level"] = 90;
    });
    f.mainInfo().mainInfo.value()->country = QStringLiteral("IT");
    auto first = makeSection(0, 100, 20, 790, 112);
    // Range 0 matches the edit made to the unit's second section, and marks the record as one to
    // skip.
    auto second = makeSection(1, 90, 0, 790, 90);
    auto third = makeSection(2, 100, 20, 790, 101);

    // A section without levels is skipped: two writes for three sections.
    f.sections().sections.replace({first, second, third});
    int before = unit->answeredCount();
    QVERIFY(blockingWait(f.sections().writeSectionsParams(&f.link())));
    QCOMPARE(unit->answeredCount() - before, 2);
    QCOMPARE(unit->model().sections[0].level, 112);
    QCOMPARE(unit->model().sections[2].level, 101);

    // The unit refuses a level it does not offer; the later section is not written.
    first->selectedLevelValue = 50;
    // A valid new level, so its absence from the unit can only mean that the write stopped
    // earlier.
    third->selectedLevelValue = 119;
    before = unit->answeredCount();
    QVERIFY(!blockingWait(f.sections().writeSectionsParams(&f.link())));
    // The refusal is the single answer. The first section keeps 112 from the earlier write, and
    // the third keeps 101.
    QCOMPARE(unit->answeredCount() - before, 1);
    QCOMPARE(unit->model().sections[0].level, 112);
    QCOMPARE(unit->model().sections[2].level, 101);
}

// Covers two ways to lose the unit, both ending in the same exception: no device selected at the
// start, and a device that goes away between two writes.
void TestControllersRecords::writeSectionsParamsFailures()
{
    // Plugged in, but no scan has selected it yet.
    UnitFixture f(QString{});
    // Plugged in by hand, without the scan, so that the unit exists while the link still has no
    // device.
    f.unit = f.plug(QStringLiteral("CA-2216"));
    f.mainInfo().mainInfo.value()->country = QStringLiteral("IT");
    f.sections().sections.replace({makeSection(0, 100, 20, 790, 104), makeSection(1, 90, 10, 790, 99)});

    QVERIFY(!f.link().device());
    QCOMPARE(failureOf([&] { blockingWait(f.sections().writeSectionsParams(&f.link())); }),
             QStringLiteral("Failed to write Sections Params"));
    QCOMPARE(f.unit->model().sections[0].level, 110);

    // The unit vanishes after the first write: that one stays written.
    blockingWait(f.link().findAvailableDevices());
    // The limit of 1 lets the first section's write through. The second section then keeps its
    // original 95 instead of 99, so a failed call can leave the unit partly updated.
    f.unit->addFault(Fault::parse(QStringLiteral("unplug:1")));
    QCOMPARE(failureOf([&] { blockingWait(f.sections().writeSectionsParams(&f.link())); }),
             QStringLiteral("Failed to write Sections Params"));
    QCOMPARE(f.unit->model().sections[0].level, 104);
    QCOMPARE(f.unit->model().sections[1].level, 95);
}

// ---- inputs

void TestControllersRecords::inputReadFromUnit()
{
    // The mask decides the number of exchanges: with options there is a code 6 read followed by a
    // code 7 read, without them just the first. Inputs join the list in the order they are read.
    UnitFixture f;
    int before = f.unit->answeredCount();
    QVERIFY(blockingWait(f.inputs().readInput(&f.link(), 0, 0)));
    QCOMPARE(f.unit->answeredCount() - before, 2);
    // No DC options: the DC read is not made.
    before = f.unit->answeredCount();
    QVERIFY(blockingWait(f.inputs().readInput(&f.link(), 0, 1)));
    QCOMPARE(f.unit->answeredCount() - before, 1);

    QCOMPARE(f.inputs().inputs.size(), 2);
    const auto a = f.inputs().inputs[0];
    QCOMPARE(a->id, 1);
    QCOMPARE(a->sectionId, 0);
    QCOMPARE(a->index, 0);
    QCOMPARE(a->dcTypeMask, 7);
    QCOMPARE(a->dcValue.value(), 2);
    const auto b = f.inputs().inputs[1];
    QCOMPARE(b->id, 2);
    QCOMPARE(b->index, 1);
    QCOMPARE(b->dcTypeMask, 0);
}

// The description alone is enough for a valid input. When the DC reply carries no value, the read
// succeeds and the initial 0 remains.
void TestControllersRecords::inputEmptyDcReplyKeepsValue()
{
    UnitFixture f{QString()};
    auto device = plugScripted(f);
    device->answer(reply(6, {1, 2}, inputPayload(7)));
    device->answer(reply(7, {1, 2}, QByteArray()));

    QVERIFY(blockingWait(f.inputs().readInput(&f.link(), 1, 2)));
    QCOMPARE(device->requests().size(), 2);
    QCOMPARE(f.inputs().inputs.size(), 1);
    QCOMPARE(f.inputs().inputs[0]->sectionId, 1);
    QCOMPARE(f.inputs().inputs[0]->index, 2);
    QCOMPARE(f.inputs().inputs[0]->dcValue.value(), 0);
}

// The replies of a row are used in order, so its length sets the step that goes unanswered. Mask 3
// in the description makes sure that the DC step is reached.
void TestControllersRecords::inputReadFailures_data()
{
    QTest::addColumn<QList<QByteArray>>("answers"); // then silence
    const QByteArray input = reply(6, {0, 0}, inputPayload(3));
    QTest::newRow("input read silent") << QList<QByteArray>{};
    QTest::newRow("input undecodable") << QList<QByteArray>{reply(6, {0, 0}, ints({1, 2, 3}))};
    QTest::newRow("DC read silent") << QList<QByteArray>{input};
    // A MessagePack text of two letters, where the DC value must be a number.
    QTest::newRow("DC value a text") << QList<QByteArray>{input, reply(7, {0, 0}, QByteArray("\xa2On", 3))};
}

// Silence in the first step gets the controller's own message here, whereas a section read passes
// on the communication error. In no row is an input left in the list.
void TestControllersRecords::inputReadFailures()
{
    QFETCH(QList<QByteArray>, answers);
    UnitFixture f{QString()};
    auto device = plugScripted(f);
    for (const QByteArray &a : answers)
        device->answer(a);

    QCOMPARE(failureOf([&] { blockingWait(f.inputs().readInput(&f.link(), 0, 0)); }),
             QStringLiteral("Failed to read Input"));
    QVERIFY(f.inputs().inputs.isEmpty());
}

// Checks the bytes without a unit. 300 does not fit in one byte, so it is written as cd 01 2c, and
// 1 * 256 + 44 gives 300 again.
void TestControllersRecords::dcPayloadBytes()
{
    Input::Values v;
    v.dcTypeMask = 7;
    Input input(v);
    input.dcValue = 2;
    QCOMPARE(InputController::dcValuePayload(input).toHex(), QByteArray("0200"));
    input.dcValue = 300;
    QCOMPARE(InputController::dcValuePayload(input).toHex(), QByteArray("cd012c00"));
}

// Three inputs are held and one exchange is counted, so those without DC options are skipped
// without ending the write.
void TestControllersRecords::writeDCValuesToUnit()
{
    UnitFixture f;
    blockingWait(f.inputs().readInput(&f.link(), 0, 0));
    blockingWait(f.inputs().readInput(&f.link(), 0, 1));
    blockingWait(f.inputs().readInput(&f.link(), 1, 0));
    f.inputs().inputs[0]->dcValue = 1;

    // Only the input with DC options is written.
    const int before = f.unit->answeredCount();
    QVERIFY(blockingWait(f.inputs().writeDCValues(&f.link())));
    QCOMPARE(f.unit->answeredCount() - before, 1);
    QCOMPARE(f.unit->model().sections[0].inputs[0].dcValue, 1);
}

// The order of the list decides what reaches the unit. The value before the refused one is stored
// and stays stored; those after it are not sent.
void TestControllersRecords::writeDCValuesStopsAtRefusal()
{
    UnitFixture f{QStringLiteral("CA-3432")};
    // Section 0 has inputs 0..3 (the last without DC options), section 2 inputs 0..1.
    const QList<std::pair<int, int>> addresses{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {2, 0}};
    for (const auto &[section, input] : addresses)
        blockingWait(f.inputs().readInput(&f.link(), section, input));
    QCOMPARE(f.inputs().inputs.size(), 5);
    const UnitModel initial = f.unit->model();
    f.inputs().inputs[0]->dcValue = 2;
    // The refusal comes from the unit: the controller sends the 7 as it is, which is why the
    // exchange is counted.
    f.inputs().inputs[1]->dcValue = 7; // not an option: refused
    f.inputs().inputs[2]->dcValue = 1;
    f.inputs().inputs[4]->dcValue = 2;

    const int before = f.unit->answeredCount();
    QVERIFY(!blockingWait(f.inputs().writeDCValues(&f.link())));
    QCOMPARE(f.unit->answeredCount() - before, 2);
    const UnitModel m = f.unit->model();
    QCOMPARE(m.sections[0].inputs[0].dcValue, 2);
    QCOMPARE(m.sections[0].inputs[1].dcValue, initial.sections[0].inputs[1].dcValue);
    QCOMPARE(m.sections[0].inputs[2].dcValue, initial.sections[0].inputs[2].dcValue);
    QCOMPARE(m.sections[2].inputs[0].dcValue, initial.sections[2].inputs[0].dcValue);
}

// The reads use codes 6 and 7, so a fault on 18 leaves them alone and hits the DC write, whose
// silence is raised as an exception.
void TestControllersRecords::writeDCValuesFailure()
{
    UnitFixture f;
    blockingWait(f.inputs().readInput(&f.link(), 0, 0));
    f.unit->addFault(Fault::parse(QStringLiteral("noanswer@18")));
    QCOMPARE(failureOf([&] { blockingWait(f.inputs().writeDCValues(&f.link())); }),
             QStringLiteral("Failed to Load write DC Value"));
}

// An input is found by id and index together. Its dcValue is a position among the options its mask
// offers: mask 5 offers bits 0 and 2, so position 1 is the option of bit 2, and position 2 does
// not exist.
void TestControllersRecords::dcValueText()
{
    UnitFixture f{QString()};
    Input::Values v;
    v.id = 4;
    v.index = 1;
    v.dcTypeMask = 5; // "Off", "Auto"
    auto input = std::make_shared<Input>(v);
    input->dcValue = 1;
    Input::Values other = v;
    other.index = 0;
    other.dcTypeMask = 7;
    f.inputs().inputs.replace({std::make_shared<Input>(other), input});

    QCOMPARE(f.inputs().getDcValue(4, 1), QStringLiteral("Auto"));
    QCOMPARE(f.inputs().getDcValue(4, 0), QStringLiteral("Off"));
    // A position the mask does not offer (a hand-edited profile) marks nothing.
    input->dcValue = 2;
    QCOMPARE(f.inputs().getDcValue(4, 1), QString());
    QCOMPARE(f.inputs().getDcValue(9, 9), QString());
}

// ---- temperature

void TestControllersRecords::temperatureRead()
{
    // The two zeros checked first make sure that 38 and 51 come from the read. After unplugging,
    // the record keeps the last known temperature.
    UnitFixture f;
    QCOMPARE(f.temp().temperature.value()->currTemp, 0);
    QCOMPARE(f.temp().temperature.value()->maxResTemp, 0);
    QVERIFY(blockingWait(f.temp().readTemperature(&f.link())));
    QCOMPARE(f.temp().temperature.value()->currTemp, 38);
    QCOMPARE(f.temp().temperature.value()->maxResTemp, 51);

    // Without a unit: false, with the presence check's notice.
    f.unplug();
    QVERIFY(!blockingWait(f.temp().readTemperature(&f.link())));
    QVERIFY(f.notices->contains(QStringLiteral("Error"), QStringLiteral("Device not found")));
    QCOMPARE(f.temp().temperature.value()->currTemp, 38);
}

// Nothing is raised for an empty reply, but the result is false, so a caller can tell that nothing
// new arrived. The record object and both values stay.
void TestControllersRecords::temperatureEmptyReplyKeepsValues()
{
    UnitFixture f{QString()};
    auto device = plugScripted(f);
    device->answer(reply(5, {}, QByteArray()));
    const auto record = f.temp().temperature.value();
    record->currTemp = 40;
    record->maxResTemp = 60;

    QVERIFY(!blockingWait(f.temp().readTemperature(&f.link())));
    QCOMPARE(f.temp().temperature.value(), record);
    QCOMPARE(record->currTemp, 40);
    QCOMPARE(record->maxResTemp, 60);
}

// The first call gets a two-letter text instead of numbers; the second finds no reply left. Both
// are raised with one message, and the record stays in place.
void TestControllersRecords::temperatureReadFailure()
{
    UnitFixture f{QString()};
    auto device = plugScripted(f);
    device->answer(reply(5, {}, QByteArray("\xa2hi", 3)));
    const auto record = f.temp().temperature.value();
    QCOMPARE(failureOf([&] { blockingWait(f.temp().readTemperature(&f.link())); }),
             QStringLiteral("Failed to read Temperature"));
    QCOMPARE(f.temp().temperature.value(), record);
    // Silence fails the same way.
    QCOMPARE(failureOf([&] { blockingWait(f.temp().readTemperature(&f.link())); }),
             QStringLiteral("Failed to read Temperature"));
}

// The read comes first so that there is a maximum of 51 to clear. Afterwards the record holds 0
// while the unit holds 38, so the two maximums are not equal after a reset.
void TestControllersRecords::temperatureReset()
{
    UnitFixture f;
    blockingWait(f.temp().readTemperature(&f.link()));
    int notified = 0;
    auto watch = f.temp().temperature.addNotifier([&] { ++notified; });

    QVERIFY(blockingWait(f.temp().resetTemperature(&f.link())));
    QCOMPARE(f.temp().temperature.value()->maxResTemp, 0);
    QCOMPARE(f.temp().temperature.value()->currTemp, 38);
    QCOMPARE(notified, 1);
    // The unit restarts its record from the present temperature.
    QCOMPARE(f.unit->model().maxResTemp, 38);
}

// The unit answers but declines, so the result is false and both sides keep 51. Observers are
// still notified once, as after a successful reset.
void TestControllersRecords::temperatureResetRefused()
{
    UnitFixture f;
    blockingWait(f.temp().readTemperature(&f.link()));
    int notified = 0;
    auto watch = f.temp().temperature.addNotifier([&] { ++notified; });
    f.unit->addFault(Fault::parse(QStringLiteral("refuse@20")));

    QVERIFY(!blockingWait(f.temp().resetTemperature(&f.link())));
    QCOMPARE(f.temp().temperature.value()->maxResTemp, 51);
    QCOMPARE(notified, 1);
    QCOMPARE(f.unit->model().maxResTemp, 51);
}

// The presence check ends the call early: the notice appears, the unit's counter stands still and
// the maximum is kept.
void TestControllersRecords::temperatureResetWithoutUnit()
{
    UnitFixture f;
    blockingWait(f.temp().readTemperature(&f.link()));
    f.unplug();
    const int before = f.unit->answeredCount();

    QVERIFY(!blockingWait(f.temp().resetTemperature(&f.link())));
    QVERIFY(f.notices->contains(QStringLiteral("Error"), QStringLiteral("Device not found")));
    QCOMPARE(f.unit->answeredCount(), before);
    QCOMPARE(f.temp().temperature.value()->maxResTemp, 51);
}

// No read is needed beforehand, because the reset does not depend on values fetched earlier. The
// message ends in a space, which the comparison includes.
void TestControllersRecords::temperatureResetFailure()
{
    UnitFixture f;
    f.unit->addFault(Fault::parse(QStringLiteral("noanswer@20")));
    QCOMPARE(failureOf([&] { blockingWait(f.temp().resetTemperature(&f.link())); }),
             QStringLiteral("Failed to reset Temperature "));
}

// ---- country change

void TestControllersRecords::changeCountryWithoutUnit()
{
    // With no unit there is nothing to write, so the change stays in memory and in the
    // preferences, with no loader shown and no notice.
    UnitFixture f{QString()};
    const auto info = f.mainInfo().mainInfo.value();
    info->country = QStringLiteral("IT");
    f.channels().channelsPlan.replace(blockingWait(Utils::getChannelPlan(QStringLiteral("IT"))));
    // Takes the fourth channel of the plan, so the plan must hold at least four.
    f.channels().channels.replace({f.channels().channelsPlan[3]});
    f.channels().channelBars.replace({std::make_shared<BarGroup>()});

    // A code of three letters is cut before it is stored, shown or used.
    QVERIFY(blockingWait(f.mainInfo().changeCountry(QStringLiteral("FRA"))));
    QCOMPARE(f.mainInfo().mainInfo.value(), info);
    QCOMPARE(info->country.value(), QStringLiteral("FR"));
    QCOMPARE(preferences::text(QStringLiteral("lastCountry")), QStringLiteral("FR"));
    QVERIFY(f.channels().channels.isEmpty());
    QVERIFY(f.channels().channelBars.isEmpty());
    const auto french = blockingWait(Utils::getChannelPlan(QStringLiteral("FR")));
    QVERIFY(!french.isEmpty());
    QCOMPARE(infreqs(f.channels().channelsPlan.value()), infreqs(french));
    QVERIFY(f.notices->seen.isEmpty());
    QVERIFY(f.loader->events.isEmpty());
}

// The device is read in full first, because the test needs a selected channel and an enabled slot
// that the change can clear.
void TestControllersRecords::changeCountryWithUnit()
{
    UnitFixture f;
    QVERIFY(blockingWait(f.product->readDeviceInformation()));
    QVERIFY(!f.channels().channels.isEmpty());
    QVERIFY(f.unit->model().sections[0].channelSlots[0].enabled);

    QVERIFY(blockingWait(f.mainInfo().changeCountry(QStringLiteral("FR"))));
    QCOMPARE(f.mainInfo().mainInfo.value()->country.value(), QStringLiteral("FR"));
    QCOMPARE(preferences::text(QStringLiteral("lastCountry")), QStringLiteral("FR"));
    const UnitModel m = f.unit->model();
    QCOMPARE(m.country, QStringLiteral("FR"));
    // The write went out with no channel selected: every slot is blank now.
    for (const UnitSlot &slot : m.sections[0].channelSlots)
        QCOMPARE(slot.enabled, 0);
    QVERIFY(f.channels().channels.isEmpty());
    QCOMPARE(infreqs(f.channels().channelsPlan.value()),
             infreqs(blockingWait(Utils::getChannelPlan(QStringLiteral("FR")))));
    // The exact list also fixes the order and shows that the loader appeared once and was hidden
    // again.
    QCOMPARE(f.loader->events, (QStringList{QStringLiteral("show"), QStringLiteral("hide")}));
}

// A failed write must not leave the program on a country the unit did not receive. Country, plan
// and bars return to their earlier state, and the result is false, not an exception.
void TestControllersRecords::changeCountryFailedWriteRestores()
{
    UnitFixture f;
    QVERIFY(blockingWait(f.product->readDeviceInformation()));
    const auto plan = f.channels().channelsPlan.value();
    const auto bars = f.channels().channelBars.value();
    QVERIFY(!plan.isEmpty());
    f.unit->addFault(Fault::parse(QStringLiteral("noanswer@17")));

    QVERIFY(!blockingWait(f.mainInfo().changeCountry(QStringLiteral("FR"))));
    QCOMPARE(f.mainInfo().mainInfo.value()->country.value(), QStringLiteral("IT"));
    // Compares the pointers, so the earlier channel objects themselves must be back in the list.
    QCOMPARE(f.channels().channelsPlan.value(), plan);
    QCOMPARE(f.channels().channelBars.value(), bars);
    // Emptied before the write, and left so.
    QVERIFY(f.channels().channels.isEmpty());
    QCOMPARE(preferences::text(QStringLiteral("lastCountry")), QString());
    QCOMPARE(f.unit->model().country, QStringLiteral("IT"));
    // The write showed its own notice.
    QVERIFY(f.notices->contains(QStringLiteral("Error"), QStringLiteral("Failed to write Sections Params")));
}

// Runs without a GUI, under a QCoreApplication. The class above uses Q_OBJECT inside a .cpp file,
// so the generated .moc has to be included after it.
QTEST_GUILESS_MAIN(TestControllersRecords)
#include "tst_controllers_records.moc"
