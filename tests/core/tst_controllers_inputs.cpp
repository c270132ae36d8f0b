// The input and temperature controllers and the country change against a virtual unit
// in-process, or against scripted replies where a reply must be odd.

#include "support/RecordControllers.h"

#include "Services/functions.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/Section.h"
#include "models/Temperature.h"

#include <QtTest>

using namespace kestova;
using namespace kestova::testing;

// Exercises how inputs, temperatures and the country are read from a unit, changed in memory and
// written back. Usually a test builds a fixture, takes a controller from it, runs the call through
// blockingWait, then compares the records held here with the unit's own model. A virtual unit
// serves the ordinary paths, with faults added for refusal or silence, while a scripted device
// hands out prepared replies in order and then goes quiet. Qt Test runs the private slots as
// tests, and a slot ending in _data fills the rows for the slot it is named after.
class TestControllerInputs : public QObject {
    Q_OBJECT

private slots:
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

// Address (0, 0) has DC options, so reading it takes two exchanges: code 6 for the description and
// code 7 for the chosen value. The unit's answer counter is what shows whether the second request
// went out, since the record alone would not.
void TestControllerInputs::inputReadFromUnit()
{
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
    // Mask 7 has its three lowest bits set, so the value 2 below is the last of three positions
    // counted from 0.
    QCOMPARE(a->dcTypeMask, 7);
    QCOMPARE(a->dcValue.value(), 2);
    const auto b = f.inputs().inputs[1];
    QCOMPARE(b->id, 2);
    QCOMPARE(b->index, 1);
    QCOMPARE(b->dcTypeMask, 0);
}

// An empty code 7 payload is no failure: the read returns true, the input is added and dcValue
// stays at its initial 0. The two address parts differ, so a swap of section and index would be
// noticed.
void TestControllerInputs::inputEmptyDcReplyKeepsValue()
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

void TestControllerInputs::inputReadFailures_data()
{
    QTest::addColumn<QList<QByteArray>>("answers"); // then silence
    const QByteArray input = reply(6, {0, 0}, inputPayload(3));
    QTest::newRow("input read silent") << QList<QByteArray>{};
    // Three integers cannot fill an input description, which has eight fields and starts with a
    // text.
    QTest::newRow("input undecodable") << QList<QByteArray>{reply(6, {0, 0}, ints({1, 2, 3}))};
    QTest::newRow("DC read silent") << QList<QByteArray>{input};
    // The byte a2 opens a two-byte MessagePack string, so this is a well-formed value of the wrong
    // type. Length 3 covers that byte and both letters.
    QTest::newRow("DC value a text") << QList<QByteArray>{input, reply(7, {0, 0}, QByteArray("\xa2On", 3))};
}

// The rows share one message wherever the two-step read breaks. In the last two the description
// was already decoded, so the empty list shows that an input is added only after its DC step has
// succeeded.
void TestControllerInputs::inputReadFailures()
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

// The payload is built from the input alone, so no fixture is needed. The value 2 fits
// MessagePack's one-byte integer form and gives 02, while 300 is 0x012c and needs the marker cd
// with two bytes. The 00 after it is the same in both cases.
void TestControllerInputs::dcPayloadBytes()
{
    Input::Values v;
    v.dcTypeMask = 7;
    Input input(v);
    input.dcValue = 2;
    QCOMPARE(InputController::dcValuePayload(input).toHex(), QByteArray("0200"));
    input.dcValue = 300;
    QCOMPARE(InputController::dcValuePayload(input).toHex(), QByteArray("cd012c00"));
}

// The write works from the inputs the controller holds, so they are read first. Changing dcValue
// touches memory only, and the unit learns of it through writeDCValues.
void TestControllerInputs::writeDCValuesToUnit()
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

// Writes follow the list and end at the first refusal. Input 0 is accepted and input 1 refused,
// which makes two exchanges, and the accepted value is not rolled back.
void TestControllerInputs::writeDCValuesStopsAtRefusal()
{
    UnitFixture f{QStringLiteral("CA-3432")};
    // Section 0 has inputs 0..3 (the last without DC options), section 2 inputs 0..1.
    const QList<std::pair<int, int>> addresses{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {2, 0}};
    for (const auto &[section, input] : addresses)
        blockingWait(f.inputs().readInput(&f.link(), section, input));
    QCOMPARE(f.inputs().inputs.size(), 5);
    // Taken before the write, so that the inputs not reached can be compared with whatever values
    // the unit model started with.
    const UnitModel initial = f.unit->model();
    f.inputs().inputs[0]->dcValue = 2;
    f.inputs().inputs[1]->dcValue = 7; // not an option: refused
    f.inputs().inputs[2]->dcValue = 1;
    // Position 4 is section 2, input 0: list positions follow the order of reading, not the
    // address.
    f.inputs().inputs[4]->dcValue = 2;

    const int before = f.unit->answeredCount();
    // A refusal is an answer like any other, so it is counted by the unit and comes back as false
    // instead of an exception.
    QVERIFY(!blockingWait(f.inputs().writeDCValues(&f.link())));
    QCOMPARE(f.unit->answeredCount() - before, 2);
    const UnitModel m = f.unit->model();
    QCOMPARE(m.sections[0].inputs[0].dcValue, 2);
    QCOMPARE(m.sections[0].inputs[1].dcValue, initial.sections[0].inputs[1].dcValue);
    QCOMPARE(m.sections[0].inputs[2].dcValue, initial.sections[0].inputs[2].dcValue);
    QCOMPARE(m.sections[2].inputs[0].dcValue, initial.sections[2].inputs[0].dcValue);
}

// Silence ends in an exception, unlike a refusal. An input with DC options has to be read first,
// or there would be nothing to write and the fault on 18 would not be met.
void TestControllerInputs::writeDCValuesFailure()
{
    UnitFixture f;
    blockingWait(f.inputs().readInput(&f.link(), 0, 0));
    f.unit->addFault(Fault::parse(QStringLiteral("noanswer@18")));
    QCOMPARE(failureOf([&] { blockingWait(f.inputs().writeDCValues(&f.link())); }),
             QStringLiteral("Failed to Load write DC Value"));
}

// Both inputs have id 4 and the one with index 0 stands first, so a lookup by id alone would pick
// the wrong one. dcValue counts the options offered, not the mask bits: 5 is binary 101, so value
// 1 means the second option, which comes from bit 2.
void TestControllerInputs::dcValueText()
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

void TestControllerInputs::temperatureRead()
{
    // The temperature record exists before the first read, with both values at 0. A later read
    // that finds no unit leaves the last values in place.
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

// Here an empty reply gives false, whereas an empty DC reply still counts as a successful input
// read. The values 40 and 60 are set beforehand so that a fall back to 0 would show.
void TestControllerInputs::temperatureEmptyReplyKeepsValues()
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

// The first call uses up the only reply, a text where numbers belong, so the second call meets
// silence.
void TestControllerInputs::temperatureReadFailure()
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

// A successful reset zeroes maxResTemp in the local record and keeps currTemp. The two sides then
// differ: 0 here, 38 in the unit.
void TestControllerInputs::temperatureReset()
{
    UnitFixture f;
    blockingWait(f.temp().readTemperature(&f.link()));
    int notified = 0;
    // Added after the read, so the count covers the reset alone.
    auto watch = f.temp().temperature.addNotifier([&] { ++notified; });

    QVERIFY(blockingWait(f.temp().resetTemperature(&f.link())));
    QCOMPARE(f.temp().temperature.value()->maxResTemp, 0);
    QCOMPARE(f.temp().temperature.value()->currTemp, 38);
    QCOMPARE(notified, 1);
    // The unit restarts its record from the present temperature.
    QCOMPARE(f.unit->model().maxResTemp, 38);
}

// A refused reset still notifies once although the maximum stays 51, so a notification does not
// prove that a value changed.
void TestControllerInputs::temperatureResetRefused()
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

// The unit object can still be queried after it is unplugged, and its unchanged counter shows that
// the reset request was not answered by it.
void TestControllerInputs::temperatureResetWithoutUnit()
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

// The space at the end of the message is part of the exact comparison.
void TestControllerInputs::temperatureResetFailure()
{
    UnitFixture f;
    f.unit->addFault(Fault::parse(QStringLiteral("noanswer@20")));
    QCOMPARE(failureOf([&] { blockingWait(f.temp().resetTemperature(&f.link())); }),
             QStringLiteral("Failed to reset Temperature "));
}

// ---- country change

void TestControllerInputs::changeCountryWithoutUnit()
{
    UnitFixture f{QString()};
    const auto info = f.mainInfo().mainInfo.value();
    info->country = QStringLiteral("IT");
    f.channels().channelsPlan.replace(blockingWait(Utils::getChannelPlan(QStringLiteral("IT"))));
    // Index 3 requires a plan of at least four channels. The selection and the bars are filled so
    // that their clearing can be seen.
    f.channels().channels.replace({f.channels().channelsPlan[3]});
    f.channels().channelBars.replace({std::make_shared<BarGroup>()});

    // A code of three letters is cut before it is stored, shown or used.
    QVERIFY(blockingWait(f.mainInfo().changeCountry(QStringLiteral("FRA"))));
    // The same record object is kept and changed in place, so pointers taken earlier see the new
    // country.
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

// The full read fills the controllers, and the two checks after it make sure there is a selection
// to lose, both in memory and in the unit.
void TestControllerInputs::changeCountryWithUnit()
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
    QCOMPARE(f.loader->events, (QStringList{QStringLiteral("show"), QStringLiteral("hide")}));
}

// Fault 17 hits the section parameter write, which is what carries the country to the unit.
// changeCountry reports the failure as false and puts back the country, the plan and the bars.
void TestControllerInputs::changeCountryFailedWriteRestores()
{
    UnitFixture f;
    QVERIFY(blockingWait(f.product->readDeviceInformation()));
    const auto plan = f.channels().channelsPlan.value();
    const auto bars = f.channels().channelBars.value();
    QVERIFY(!plan.isEmpty());
    f.unit->addFault(Fault::parse(QStringLiteral("noanswer@17")));

    QVERIFY(!blockingWait(f.mainInfo().changeCountry(QStringLiteral("FR"))));
    QCOMPARE(f.mainInfo().mainInfo.value()->country.value(), QStringLiteral("IT"));
    // Shared pointers compare by address, so this passes only if the same channel objects return,
    // not a newly loaded plan with equal contents.
    QCOMPARE(f.channels().channelsPlan.value(), plan);
    QCOMPARE(f.channels().channelBars.value(), bars);
    // Emptied before the write, and left so.
    QVERIFY(f.channels().channels.isEmpty());
    QCOMPARE(preferences::text(QStringLiteral("lastCountry")), QString());
    QCOMPARE(f.unit->model().country, QStringLiteral("IT"));
    // The write showed its own notice.
    QVERIFY(f.notices->contains(QStringLiteral("Error"), QStringLiteral("Failed to write Sections Params")));
}

// This main runs the tests under a QCoreApplication, without a GUI. The .moc include is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestControllerInputs)
#include "tst_controllers_inputs.moc"
