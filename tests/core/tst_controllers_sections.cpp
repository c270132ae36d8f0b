// The identity and section controllers against a virtual unit in-process, or against
// scripted replies where a reply must be odd.

#include "support/RecordControllers.h"

#include "Services/functions.h"
#include "models/MainInfo.h"
#include "models/Section.h"

#include <QtTest>

using namespace kestova;
using namespace kestova::testing;

// Checks how the identity and section controllers turn a unit's replies into records, and records
// back into writes. Tests that need normal behaviour talk to a simulated unit and compare its
// model and answer count before and after. Tests that need odd replies queue them on a scripted
// device, whose silence after the last one stands for a lost connection. A section read takes up
// to two exchanges, the section itself and then its level and equalizer params, and the section
// joins the list only when what it needs has arrived. A write goes section by section and draws on
// the country in the identity record and on the channel list as well as on the sections, so those
// must be filled first.
class TestControllerSections : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests, except that a slot ending in _data fills the table
    // for the test of the same name, which then runs once per row. The pairs must therefore keep
    // matching names.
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
};

// ---- identity

void TestControllerSections::mainInfoRead()
{
    UnitFixture f;
    QVERIFY(f.mainInfo().mainInfo.value());
    // The value differs from the IT expected after the read, so the later check proves the country
    // came from the unit.
    QCOMPARE(f.mainInfo().mainInfo.value()->country.value(), QStringLiteral("LT")); // the start country

    QVERIFY(blockingWait(f.mainInfo().readMainInfo(&f.link())));
    const auto info = f.mainInfo().mainInfo.value();
    QCOMPARE(info->modelName, QStringLiteral("CA-2216"));
    QCOMPARE(info->serialNumber, QStringLiteral("SIM2216"));
    QCOMPARE(info->sectionCnt, 2);
    QCOMPARE(info->country.value(), QStringLiteral("IT"));
}

void TestControllerSections::mainInfoReadFailureKeepsRecord_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: the unit stays silent
    QTest::addColumn<QString>("error");
    // An integer where the model name belongs.
    QTest::newRow("undecodable") << reply(0, {}, ints({7, 1, 2})) << QStringLiteral("Failed to read MainInfo");
    QTest::newRow("no answer") << QByteArray() << QStringLiteral("Error USB communication");
}

void TestControllerSections::mainInfoReadFailureKeepsRecord()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, error);
    UnitFixture f{QString()};
    auto device = plugScripted(f);
    if (!answer.isEmpty())
        device->answer(answer);
    const auto before = f.mainInfo().mainInfo.value();
    // Marks the held record, so that a failed read which overwrote fields in place would show up
    // as well as one that swapped the record.
    before->country = QStringLiteral("LT");

    QCOMPARE(failureOf([&] { blockingWait(f.mainInfo().readMainInfo(&f.link())); }), error);
    // Compares the pointer, not the contents: the very same record must still be held.
    QCOMPARE(f.mainInfo().mainInfo.value(), before);
    QCOMPARE(before->country.value(), QStringLiteral("LT"));
}

void TestControllerSections::mainInfoFromJson()
{
    UnitFixture f{QString()};
    const auto before = f.mainInfo().mainInfo.value();
    int replaced = 0;
    // The returned handle must stay in scope, since destroying it removes the notifier.
    // Registering does not call the notifier, so the count starts at 0 and reaches 1 on the single
    // replacement.
    auto watch = f.mainInfo().mainInfo.addNotifier([&] { ++replaced; });

    Json object = {{"modelName", "CA-1108"}, {"softVersion", "--"}, {"broadcomVersion", "--"},
                   {"hardVersion", "--"},    {"serialNumber", "--"}, {"sectionCnt", 1}};
    f.mainInfo().readMainInfoFromJson(object);
    QVERIFY(f.mainInfo().mainInfo.value() != before);
    QCOMPARE(replaced, 1);
    QCOMPARE(f.mainInfo().mainInfo.value()->modelName, QStringLiteral("CA-1108"));
    // The object has no country key, and its absence is not an error: the new record's country is
    // simply blank.
    QCOMPARE(f.mainInfo().mainInfo.value()->country.value(), QString());

    // A malformed object fails and leaves the record as it was.
    const auto current = f.mainInfo().mainInfo.value();
    // Text where a count belongs. The other keys are still valid, so the failure comes from this
    // one alone.
    object["sectionCnt"] = "one";
    QVERIFY(failureOf([&] { f.mainInfo().readMainInfoFromJson(object); }) != QStringLiteral("<no failure>"));
    QCOMPARE(f.mainInfo().mainInfo.value(), current);
}

// ---- sections

void TestControllerSections::sectionReadFromUnit()
{
    UnitFixture f;
    const int before = f.unit->answeredCount();
    QVERIFY(blockingWait(f.sections().readSection(&f.link(), 0)));
    QVERIFY(blockingWait(f.sections().readSection(&f.link(), 1)));
    // Two exchanges per section, the section and then its params, so 2 x 2 = 4.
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

void TestControllerSections::sectionWithoutLevelsReadsOnce()
{
    UnitFixture f{QString()};
    auto unit = plugEdited(f, [](Json &doc) {
        // A range of 0 means the section has no levels to choose from, so the params read is left
        // out.
        doc["sections"][1]["levelRange"] = 0;
        doc["sections"][1]["level"] = 90;
    });
    const int before = unit->answeredCount();
    QVERIFY(blockingWait(f.sections().readSection(&f.link(), 1)));
    QCOMPARE(unit->answeredCount() - before, 1);
    // The list grows in the order of reads and is not indexed by section id: section 1 sits at
    // index 0 here.
    QCOMPARE(f.sections().sections.size(), 1);
    // The unit holds 90, but that value is never asked for, so the new section's 0 remains.
    QCOMPARE(f.sections().sections[0]->selectedLevelValue.value(), 0);
}

void TestControllerSections::sectionParamsRules_data()
{
    QTest::addColumn<bool>("availableEQ");
    QTest::addColumn<QByteArray>("params"); // the code 4 payload
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("eq");

    // The section offers levels 100..120.
    QTest::newRow("both taken") << true << ints({105, 1, 0, 4}) << 105 << 4;
    QTest::newRow("level at the top") << true << ints({120, 1, 0, 5}) << 120 << 5;
    // A level outside the range falls back to the bottom, not to the nearest end: 121 gives 100,
    // not 120. The equalizer value is judged separately and keeps its 3.
    QTest::newRow("level above") << true << ints({121, 1, 0, 3}) << 100 << 3;
    QTest::newRow("level below") << true << ints({99, 1, 0, 0}) << 100 << 0;
    // An equalizer value outside 0..5 becomes 0 rather than the nearest limit, and the level
    // beside it is still taken.
    QTest::newRow("eq above 5") << true << ints({110, 1, 0, 6}) << 110 << 0;
    QTest::newRow("eq negative") << true << ints({110, 1, 0, -1}) << 110 << 0;
    QTest::newRow("no equalizer: eq ignored") << false << ints({110, 1, 0, 3}) << 110 << 0;
    // An empty payload is no failure: the section is added with level 0 and equalizer 0, and the
    // fallback to 100 does not apply.
    QTest::newRow("empty payload") << true << QByteArray() << 0 << 0;
}

void TestControllerSections::sectionParamsRules()
{
    QFETCH(bool, availableEQ);
    QFETCH(QByteArray, params);
    QFETCH(int, level);
    QFETCH(int, eq);
    UnitFixture f{QString()};
    auto device = plugScripted(f);
    // Replies are used in the order queued, so the section must come before its params. Base 100
    // and range 20 give the 100..120 the rows rely on.
    device->answer(reply(1, {0}, sectionPayload(100, 20, availableEQ)));
    device->answer(reply(4, {0}, params));

    QVERIFY(blockingWait(f.sections().readSection(&f.link(), 0)));
    // Both requests go out even for a section without an equalizer, since the level comes from the
    // second one.
    QCOMPARE(device->requests().size(), 2);
    QCOMPARE(f.sections().sections.size(), 1);
    QCOMPARE(f.sections().sections[0]->selectedLevelValue.value(), level);
    QCOMPARE(f.sections().sections[0]->eqValue.value(), eq);
}

void TestControllerSections::sectionReadFailures_data()
{
    QTest::addColumn<QList<QByteArray>>("answers"); // the answers given, then silence
    QTest::addColumn<QString>("error");
    const QByteArray section = reply(1, {0}, sectionPayload(100, 20, true));
    // The first read's own failure reaches the caller as it is.
    QTest::newRow("section read silent") << QList<QByteArray>{} << QStringLiteral("Error USB communication");
    QTest::newRow("section undecodable") << QList<QByteArray>{reply(1, {0}, ints({1, 8}))}
                                         << QStringLiteral("Failed to read Section ");
    // The same silence as in the first row, but during the second read, where it is reported under
    // the section's own message. The trailing space belongs to that message, and the comparison is
    // exact.
    QTest::newRow("params read silent") << QList<QByteArray>{section} << QStringLiteral("Failed to read Section ");
    QTest::newRow("params undecodable") << QList<QByteArray>{section, reply(4, {0}, QByteArray("\xa1x", 2))}
                                        << QStringLiteral("Failed to read Section ");
}

void TestControllerSections::sectionReadFailures()
{
    QFETCH(QList<QByteArray>, answers);
    QFETCH(QString, error);
    UnitFixture f{QString()};
    auto device = plugScripted(f);
    for (const QByteArray &a : answers)
        device->answer(a);

    QCOMPARE(failureOf([&] { blockingWait(f.sections().readSection(&f.link(), 0)); }), error);
    // Even when the section reply was good, a failed params read leaves no half-filled section
    // behind.
    QVERIFY(f.sections().sections.isEmpty());
}

void TestControllerSections::sectionParamsPayloadBytes()
{
    auto s = makeSection(0, 100, 20, 790, 110);
    s->eqValue = 2;
    // The adjacent literals join into 6e 01 00 02 a2 49 54: level 110 is 6e, the flag pair is 01
    // 00, the equalizer is 02, and the country follows its a2 prefix as the letters 49 54.
    QCOMPARE(SectionsController::sectionParamsPayload(*s, false, QStringLiteral("IT")).toHex(),
             QByteArray("6e01000" "2a24954"));
    // Only the flag pair changes with the second argument, from 01 00 to 00 01.
    QCOMPARE(SectionsController::sectionParamsPayload(*s, true, QStringLiteral("IT")).toHex(),
             QByteArray("6e00010" "2a24954"));
    // Levels past 127 take the one-byte unsigned form.
    s->selectedLevelValue = 200;
    // Level 200 now takes two bytes, cc c8, and shifts the rest along. The equalizer is still the
    // 2 set above, and DE ends the payload as 44 45.
    QCOMPARE(SectionsController::sectionParamsPayload(*s, false, QStringLiteral("DE")).toHex(),
             QByteArray("ccc801000" "2a24445"));
}

void TestControllerSections::writeSectionsParamsToUnit()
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
    // One write per section; the country adds no exchange of its own.
    QCOMPARE(f.unit->answeredCount() - before, 2);
    const UnitModel m = f.unit->model();
    QCOMPARE(m.sections[0].level, 117);
    QCOMPARE(m.sections[0].eq, 5);
    QCOMPARE(m.sections[0].lte, false);
    QCOMPARE(m.sections[1].level, 91);
    QCOMPARE(m.country, QStringLiteral("FR"));
}

void TestControllerSections::writeSectionsParamsLteFlag_data()
{
    QTest::addColumn<int>("freq1First");  // lteFiltersFreq1 of the first section, MHz
    QTest::addColumn<int>("freq1Second"); // of the second
    QTest::addColumn<QList<int>>("outfreqs");
    QTest::addColumn<bool>("lteFirst");
    QTest::addColumn<bool>("lteSecond");

    // Without channels there is no frequency to compare, so the flag stays false.
    QTest::newRow("no channels") << 700 << 700 << QList<int>{} << false << false;
    // Channel frequencies are in kHz and the section's in MHz. The last channel, 800000, is above
    // 700 x 1000, so the first section sets the flag. It is not above 900000, yet the second
    // section keeps the flag already set.
    QTest::newRow("set by the first, carried on") << 700 << 900 << QList<int>{600000, 800000} << true << true;
    // 800000 is below 900000 but above 700000, so the flag starts at the second section and does
    // not reach back to the first.
    QTest::newRow("set by the second only") << 900 << 700 << QList<int>{800000} << false << true;
    // The last in list order decides, not the highest: 850000 would set the flag, but 600000 does
    // not.
    QTest::newRow("only the last channel counts") << 700 << 700 << QList<int>{850000, 600000} << false << false;
    QTest::newRow("equal is not above") << 800 << 800 << QList<int>{800000} << false << false;
}

void TestControllerSections::writeSectionsParamsLteFlag()
{
    QFETCH(int, freq1First);
    QFETCH(int, freq1Second);
    QFETCH(QList<int>, outfreqs);
    QFETCH(bool, lteFirst);
    QFETCH(bool, lteSecond);
    UnitFixture f;
    // No identity read happens here, so the country that each write carries is set by hand.
    f.mainInfo().mainInfo.value()->country = QStringLiteral("IT");
    // Levels within what CA-2216's sections offer (100..120 and 90..100).
    f.sections().sections.replace({makeSection(0, 100, 20, freq1First, 110), makeSection(1, 90, 10, freq1Second, 95)});
    QList<std::shared_ptr<Channel>> selected;
    for (int freq : outfreqs)
        selected.append(makeChannel(freq));
    // The list keeps the row's order, which matters because the last channel decides the flag.
    f.channels().channels.replace(selected);

    QVERIFY(blockingWait(f.sections().writeSectionsParams(&f.link())));
    const UnitModel m = f.unit->model();
    QCOMPARE(m.sections[0].lte, lteFirst);
    QCOMPARE(m.sections[1].lte, lteSecond);
}

void TestControllerSections::writeSectionsParamsStopsAtRefusal()
{
    UnitFixture f{QString()};
    auto unit = plugEdited(f, [](Json &doc) {
        // A third section, a copy of the first; the second has no level setting.
        Json copy = doc["sections"][0];
        // The copied inputs get new ids instead of repeating those of the first section.
        copy["inputs"][0]["id"] = 10;
        copy["inputs"][1]["id"] = 11;
        doc["sections"].push_back(copy);
        doc["sections"][1]["levelRange"] = 0;
        doc["sections"][1]["level"] = 90;
    });
    f.mainInfo().mainInfo.value()->country = QStringLiteral("IT");
    auto first = makeSection(0, 100, 20, 790, 112);
    // The range of 0 mirrors the edited unit, and it is this record's range that makes the write
    // skip the section.
    auto second = makeSection(1, 90, 0, 790, 90);
    auto third = makeSection(2, 100, 20, 790, 101);

    // A section without levels is skipped: two writes for three sections.
    f.sections().sections.replace({first, second, third});
    int before = unit->answeredCount();
    QVERIFY(blockingWait(f.sections().writeSectionsParams(&f.link())));
    QCOMPARE(unit->answeredCount() - before, 2);
    QCOMPARE(unit->model().sections[0].level, 112);
    // The third section began as a copy of the first, so 101 at index 2 shows that skipping the
    // second did not shift the later write.
    QCOMPARE(unit->model().sections[2].level, 101);

    // The unit refuses a level it does not offer; the later section is not written.
    first->selectedLevelValue = 50;
    third->selectedLevelValue = 119;
    before = unit->answeredCount();
    // A refusal comes back as false, not as a failure with a message, unlike a lost or unselected
    // unit.
    QVERIFY(!blockingWait(f.sections().writeSectionsParams(&f.link())));
    // The refusal itself counts as an answer, so exactly 1 means nothing was sent after it.
    QCOMPARE(unit->answeredCount() - before, 1);
    QCOMPARE(unit->model().sections[0].level, 112);
    // Still 101 from the first round, not the 119 now held in the record.
    QCOMPARE(unit->model().sections[2].level, 101);
}

void TestControllerSections::writeSectionsParamsFailures()
{
    // Plugged in, but no scan has selected it yet.
    UnitFixture f(QString{});
    f.unit = f.plug(QStringLiteral("CA-2216"));
    f.mainInfo().mainInfo.value()->country = QStringLiteral("IT");
    f.sections().sections.replace({makeSection(0, 100, 20, 790, 104), makeSection(1, 90, 10, 790, 99)});

    // Confirms the precondition: the link has no device, so the write below has nowhere to go.
    QVERIFY(!f.link().device());
    QCOMPARE(failureOf([&] { blockingWait(f.sections().writeSectionsParams(&f.link())); }),
             QStringLiteral("Failed to write Sections Params"));
    // 110 is the unit's own starting level, so the 104 held in the record never reached it.
    QCOMPARE(f.unit->model().sections[0].level, 110);

    // The unit vanishes after the first write: that one stays written.
    blockingWait(f.link().findAvailableDevices());
    // The fault lets one more exchange through and then drops the unit, so it has to be added
    // after the scan.
    f.unit->addFault(Fault::parse(QStringLiteral("unplug:1")));
    QCOMPARE(failureOf([&] { blockingWait(f.sections().writeSectionsParams(&f.link())); }),
             QStringLiteral("Failed to write Sections Params"));
    QCOMPARE(f.unit->model().sections[0].level, 104);
    // The second section keeps the unit's 95 instead of the 99 held here. A failed write is not
    // rolled back, so the unit can end up partly updated.
    QCOMPARE(f.unit->model().sections[1].level, 95);
}

// ---- inputs

QTEST_GUILESS_MAIN(TestControllerSections)
#include "tst_controllers_sections.moc"
