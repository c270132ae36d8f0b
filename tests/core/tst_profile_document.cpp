// The profile document: its exact text, and applying one to the controllers.

#include "support/UnitFixture.h"

#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/Section.h"

#include <QtTest>

using namespace kestova;
using namespace kestova::testing;

namespace {

// Both arguments level and eq are assigned to the finished object instead of going through
// Section::Values, while everything else apart from the id is fixed. Two sections made here
// therefore differ only in id, level and eq, which keeps a failed comparison easy to read.
std::shared_ptr<Section> makeSection(int id, int level, int eq)
{
    Section::Values v;
    v.id = id;
    v.inputCnt = 1;
    v.maxChannelCnt = 16;
    v.levelStart = 100;
    v.levelRange = 20;
    v.availableEQ = true;
    v.frequecyRange = 2;
    v.lteFiltersFreq1 = 790;
    v.lteFiltersFreq2 = 694;
    auto s = std::make_shared<Section>(v);
    s->selectedLevelValue = level;
    s->eqValue = eq;
    return s;
}

// The id doubles as the index, and sectionId is fixed at 0, so every input belongs to section 0
// even when the configuration holds two sections.
std::shared_ptr<Input> makeInput(int id, const QString &title, int dc)
{
    Input::Values v;
    v.title = title;
    v.id = id;
    v.sectionId = 0;
    v.index = id;
    v.maxChannelCnt = 8;
    v.dcTypeMask = 7;
    v.channelsType = 1;
    v.frequecyRange = 1;
    v.levelStart = 60;
    v.levelRange = 30;
    auto i = std::make_shared<Input>(v);
    i->dcValue = dc;
    return i;
}

// The level is the sum of both corrections, so the stored values agree with each other: adjust -2
// with eq 1 gives level -1, and adjust 3 with eq -1 gives level 2. Input and output frequency are
// the same.
std::shared_ptr<Channel> makeChannel(int index, int inputId, int khz, const QString &label, int adjust, int eq)
{
    Channel::Values v;
    v.enabled = 1;
    v.index = index;
    v.inputID = inputId;
    v.infreq = khz;
    v.outfreq = khz;
    v.bandwidth = 8000;
    v.level = adjust + eq;
    v.label = label;
    auto c = std::make_shared<Channel>(v);
    c->adjustlvl = adjust;
    c->eqlvl = eq;
    return c;
}

// The version and serial fields get real-looking values on purpose: the tests can then see that a
// document holds "--" in their place. The sections argument only fills sectionCnt; it creates no
// Section objects.
std::shared_ptr<MainInfo> makeInfo(const QString &model, int sections, const QString &country)
{
    MainInfo::Values v;
    v.modelName = model;
    v.softVersion = QStringLiteral("1.4.2");
    v.broadcomVersion = QStringLiteral("7");
    v.hardVersion = QStringLiteral("B");
    v.serialNumber = QStringLiteral("SN123");
    v.sectionCnt = sections;
    auto info = std::make_shared<MainInfo>(v);
    info->country = country;
    return info;
}

// A small configuration of two sections, two inputs and two channels.
void fillConfiguration(UnitFixture &f)
{
    f.mainInfo().mainInfo.assign(makeInfo(QStringLiteral("CA-2216"), 2, QStringLiteral("LT")));
    f.sections().sections.replace({makeSection(0, 112, 3), makeSection(1, 105, 0)});
    f.inputs().inputs.replace({makeInput(1, QStringLiteral("UHF"), 2), makeInput(2, QStringLiteral("VHF III"), 0)});
    f.channels().channels.replace({makeChannel(3, 1, 474000, QStringLiteral("E21"), -2, 1),
                                   makeChannel(7, 2, 506000, QStringLiteral("E25"), 3, -1)});
    // A single plan entry is enough to be written to a document, and it stays distinguishable from
    // a plan loaded for a country, which roundTrip recognises by its having more than one entry.
    f.channels().channelsPlan.replace({makeChannel(0, 0, 474000, QStringLiteral("E21"), 0, 0)});
    // One bar serves as a marker: an apply that gets as far as clearing the bars leaves this list
    // empty.
    f.channels().channelBars.replace({std::make_shared<BarGroup>()});
}

// Json::parse throws on malformed text, so a document that is not valid JSON ends the test here
// and not at a later comparison.
Json parse(const QString &text) { return Json::parse(text.toStdString()); }

} // namespace

// Each test builds its own UnitFixture, fills the controllers directly, and then goes through
// f.profiles: documentText() turns controller state into text, parse() makes that text a Json, and
// apply() puts it back into the controllers. Both documentText() and apply() are asynchronous, so
// blockingWait() runs them to their result before anything is compared.
class TestProfileDocument : public QObject {
    Q_OBJECT

private slots:
    void textForm_data();
    void textForm();
    void membersAreCompactInOrder();
    void roundTrip();
    void applyFailures_data();
    void applyFailures();
    void countryAfterApply_data();
    void countryAfterApply();
    void emptyListsEmptyTheControllers();
};

// The first column is the raw description, the second the JSON string literal expected for it,
// surrounding quotes included.
void TestProfileDocument::textForm_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("written");

    QTest::newRow("empty") << QString() << QStringLiteral("\"\"");
    QTest::newRow("quote, backslash, non-ASCII")
        << QStringLiteral("Kaunas \"roof\" C:\\tv ąčę 📺") << QStringLiteral("\"Kaunas \\\"roof\\\" C:\\\\tv ąčę 📺\"");
    QTest::newRow("control characters") << QStringLiteral("a\nb\tc\x01") << QStringLiteral("\"a\\nb\\tc\\u0001\"");
    QTest::newRow("slash stays") << QStringLiteral("a/b") << QStringLiteral("\"a/b\"");
}

void TestProfileDocument::textForm()
{
    QFETCH(QString, description);
    QFETCH(QString, written);

    UnitFixture f{QString()};
    // With sectionCnt 0 and all lists cleared, the description is the only part that varies
    // between rows, so the whole document can be compared as one string.
    f.mainInfo().mainInfo.assign(makeInfo(QStringLiteral("CA-2216"), 0, QStringLiteral("LT")));
    f.sections().sections.clear();
    f.inputs().inputs.clear();
    f.channels().channels.clear();
    f.channels().channelsPlan.clear();

    const QString text = blockingWait(f.profiles->documentText(description));
    const QString expected = QStringLiteral("{\"description\": ") + written
        + QStringLiteral(", \"sections\": [], \"inputs\": [], \"mainInfo\": "
                         "{\"modelName\":\"CA-2216\",\"softVersion\":\"--\",\"broadcomVersion\":\"--\","
                         "\"hardVersion\":\"--\",\"serialNumber\":\"--\",\"sectionCnt\":0,\"country\":\"LT\"}, "
                         "\"channels\": [], \"channelsPlan\": []}");
    QCOMPARE(text, expected);
    // Any JSON reader gets the description back unchanged.
    QCOMPARE(toQString(parse(text).at("description").get<std::string>()), description);
}

void TestProfileDocument::membersAreCompactInOrder()
{
    UnitFixture f{QString()};
    fillConfiguration(f);

    // members() returns name and value pairs in writing order. Checking it apart from the text
    // shows which of the two is at fault when the order changes.
    const auto members = f.profiles->members(QStringLiteral("roof"));
    QStringList keys;
    for (const auto &m : members)
        keys << toQString(m.first);
    QCOMPARE(keys, QStringList({"description", "sections", "inputs", "mainInfo", "channels", "channelsPlan"}));

    const QString text = blockingWait(f.profiles->documentText(QStringLiteral("roof")));
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
    const Json doc = parse(text);
    // Each member is the record's own object, compact, with the top level spaced.
    QString rebuilt = QStringLiteral("{");
    for (const auto &[key, value] : doc.items())
        rebuilt += QStringLiteral("\"%1\": %2, ").arg(toQString(key), toQString(value.dump()));
    // Each pair was added with a trailing comma and space, so the last two characters go before
    // the closing brace. Comparing the result with the text also relies on Json keeping its keys
    // in the order they were read.
    rebuilt.chop(2);
    rebuilt += QLatin1Char('}');
    QCOMPARE(text, rebuilt);
    QCOMPARE(doc.at("sections").size(), 2u);
    // This level was assigned after the Section was constructed, so finding 112 here shows that
    // the document is written from the current state and not from the construction values.
    QCOMPARE(doc.at("sections")[0].at("selectedLevelValue").get<int>(), 112);
    QCOMPARE(doc.at("inputs")[0].at("dcValue").get<int>(), 2);
    QCOMPARE(doc.at("channels")[1].at("adjustlvl").get<int>(), 3);
    QCOMPARE(doc.at("channelsPlan").size(), 1u);
    // Profiles never carry the unit's versions or serial number.
    QCOMPARE(doc.at("mainInfo").at("serialNumber").get<std::string>(), std::string("--"));
    QCOMPARE(doc.at("mainInfo").at("softVersion").get<std::string>(), std::string("--"));
}

void TestProfileDocument::roundTrip()
{
    UnitFixture f{QString()};
    fillConfiguration(f);

    const QString first = blockingWait(f.profiles->documentText(QStringLiteral("round")));
    // Taken before the controllers are changed, and not const because the plan is removed from it
    // before the final comparison.
    auto before = f.profiles->members(QStringLiteral("round"));

    // A different configuration in between, so the apply has to replace everything.
    f.mainInfo().mainInfo.assign(makeInfo(QStringLiteral("OTHER"), 5, QStringLiteral("FR")));
    f.sections().sections.clear();
    f.inputs().inputs.clear();
    // The plan is deliberately not cleared: it still holds its single entry, so the later wait for
    // more than one entry can only succeed once the country's plan has been loaded.
    f.channels().channels.clear();

    QVERIFY(blockingWait(f.profiles->apply(parse(first))));
    QVERIFY(f.product->configLoaded.value());
    QVERIFY(f.product->configChanged());
    QVERIFY(f.channels().channelBars.isEmpty());
    QVERIFY(f.notices->seen.isEmpty());

    // The plan is rebuilt from the country's plan file, never taken from the document.
    QTRY_VERIFY(f.channels().channelsPlan.size() > 1);
    auto after = f.profiles->members(QStringLiteral("round"));
    // The plan is the last member, as membersAreCompactInOrder checks, so pop_back() removes
    // exactly that one. It has to go because it held one entry before and holds a whole country's
    // plan afterwards. A new member added after channelsPlan would break this step.
    before.pop_back();
    after.pop_back();
    QCOMPARE(after, before);
}

// The rows follow the order in which apply() works: mainInfo, sections, inputs, channels. A fault
// in one member leaves the earlier ones replaced, so damaged inputs give 2: mainInfo and sections
// are already new.
void TestProfileDocument::applyFailures_data()
{
    QTest::addColumn<QString>("key");   // member to change
    QTest::addColumn<QString>("value"); // its JSON text; empty: the member is removed
    QTest::addColumn<int>("applied");   // how many of mainInfo, sections, inputs, channels were replaced

    QTest::newRow("no mainInfo") << "mainInfo" << "" << 0;
    QTest::newRow("mainInfo not an object") << "mainInfo" << "[]" << 0;
    // The object also lacks a country, but countryAfterApply shows that this is accepted. What
    // makes it fail is sectionCnt being text, and it fails before mainInfo is replaced.
    QTest::newRow("mainInfo sectionCnt as text")
        << "mainInfo"
        << R"({"modelName":"P","softVersion":"--","broadcomVersion":"--","hardVersion":"--","serialNumber":"--","sectionCnt":"2"})"
        << 0;
    QTest::newRow("no sections") << "sections" << "" << 1;
    QTest::newRow("sections not an array") << "sections" << "{}" << 1;
    QTest::newRow("section element not an object") << "sections" << "[1]" << 1;
    QTest::newRow("no inputs") << "inputs" << "" << 2;
    QTest::newRow("input with a numeric title") << "inputs" << R"([{"title":5}])" << 2;
    QTest::newRow("no channels") << "channels" << "" << 3;
    QTest::newRow("channel element null") << "channels" << "[null]" << 3;
}

void TestProfileDocument::applyFailures()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, applied);

    UnitFixture f{QString()};
    // The document: a profile of another model with three of everything.
    f.mainInfo().mainInfo.assign(makeInfo(QStringLiteral("PROFILE"), 3, QStringLiteral("DE")));
    // Three entries in each list against the two of fillConfiguration: the size alone then tells
    // whether a list came from the document or was left as it was.
    f.sections().sections.replace({makeSection(0, 100, 0), makeSection(1, 100, 0), makeSection(2, 100, 0)});
    f.inputs().inputs.replace({makeInput(1, "A", 0), makeInput(2, "B", 0), makeInput(3, "C", 0)});
    f.channels().channels.replace({makeChannel(0, 1, 474000, "E21", 0, 0), makeChannel(1, 1, 482000, "E22", 0, 0),
                                   makeChannel(2, 2, 490000, "E23", 0, 0)});
    // The text must be made before fillConfiguration runs, because it is written from whatever the
    // controllers hold at that moment.
    Json doc = parse(blockingWait(f.profiles->documentText(QStringLiteral("x"))));
    if (value.isEmpty())
        doc.erase(toStd(key));
    else
        doc[toStd(key)] = Json::parse(toStd(value));

    fillConfiguration(f); // what is loaded now: CA-2216, two of everything, one bar
    QVERIFY(!blockingWait(f.profiles->apply(doc)));

    QVERIFY(f.notices->contains("Error", "Failed to load device profile from file"));
    QVERIFY(!f.product->configLoaded.value());
    // A failed apply() does not mark the configuration changed by itself. Loading through
    // applyFile() does, as the store tests show for an object that fails to apply.
    QVERIFY(!f.product->configChanged());
    // Steps already done stay done; nothing is rolled back.
    QCOMPARE(f.mainInfo().mainInfo.value()->modelName, applied >= 1 ? QStringLiteral("PROFILE") : QStringLiteral("CA-2216"));
    // Worked through for the row "no inputs", where applied is 2: the model is PROFILE, there are
    // 3 sections from the document, and still 2 inputs from the old configuration.
    QCOMPARE(f.sections().sections.size(), applied >= 2 ? 3 : 2);
    QCOMPARE(f.inputs().inputs.size(), applied >= 3 ? 3 : 2);
    QCOMPARE(f.channels().channels.size(), 2); // never reached in any of these rows
    // The bars go after the inputs are replaced but before the channels are accepted. With applied
    // at 3 the old two channels are therefore still there while their bar is gone.
    QCOMPARE(f.channels().channelBars.isEmpty(), applied >= 3);
}

void TestProfileDocument::countryAfterApply_data()
{
    QTest::addColumn<QString>("country"); // JSON text of "country"; empty: no such key
    QTest::addColumn<QString>("expected");

    // Without a usable country in the document the one already set stays. The test sets DE
    // beforehand, so DE is the expected result here and for null and empty text.
    QTest::newRow("missing") << "" << "DE";
    QTest::newRow("null") << "null" << "DE";
    QTest::newRow("empty") << R"("")" << "DE";
    QTest::newRow("three letters cut") << R"("LTU")" << "LT";
    QTest::newRow("two letters") << R"("FR")" << "FR";
}

void TestProfileDocument::countryAfterApply()
{
    QFETCH(QString, country);
    QFETCH(QString, expected);

    UnitFixture f{QString()};
    fillConfiguration(f);
    Json doc = parse(blockingWait(f.profiles->documentText(QString())));
    doc.erase("channelsPlan"); // not needed to apply
    if (country.isEmpty())
        doc["mainInfo"].erase("country");
    else
        doc["mainInfo"]["country"] = Json::parse(toStd(country));

    // This must follow documentText(), which wrote LT into the document. The current country now
    // differs from the written one, so the result shows which of them was used.
    f.mainInfo().mainInfo.value()->country = QStringLiteral("DE");
    // Emptied so that entries appearing later can only come from the plan load that the apply
    // started.
    f.channels().channelsPlan.clear();
    QVERIFY(blockingWait(f.profiles->apply(doc)));
    QCOMPARE(f.mainInfo().mainInfo.value()->country.value(), expected);
    QVERIFY(f.product->configLoaded.value());
    // The plan of that country is loaded without the apply waiting for it.
    QTRY_VERIFY(!f.channels().channelsPlan.isEmpty());
    QVERIFY(f.notices->seen.isEmpty());
}

// An empty list is a valid value and differs from a missing one: applyFailures expects an error
// when "sections" is absent, while here the apply succeeds and removes what was loaded.
void TestProfileDocument::emptyListsEmptyTheControllers()
{
    UnitFixture f{QString()};
    const Json doc = parse(QStringLiteral(
        R"({"description": "", "sections": [], "inputs": [], "mainInfo": {"modelName":"CA-1108","softVersion":"--",)"
        R"("broadcomVersion":"--","hardVersion":"--","serialNumber":"--","sectionCnt":0,"country":"LT"}, "channels": []})"));
    // Two entries in each list beforehand, since controllers that were empty from the start would
    // pass the checks below without any work by apply().
    fillConfiguration(f);
    QVERIFY(blockingWait(f.profiles->apply(doc)));
    QVERIFY(f.sections().sections.isEmpty());
    QVERIFY(f.inputs().inputs.isEmpty());
    QVERIFY(f.channels().channels.isEmpty());
    QCOMPARE(f.mainInfo().mainInfo.value()->modelName, QStringLiteral("CA-1108"));
}

// The guiless main creates a QCoreApplication, which gives the asynchronous calls and QTRY_VERIFY
// an event loop without needing a display. The moc include after it is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestProfileDocument)
#include "tst_profile_document.moc"
