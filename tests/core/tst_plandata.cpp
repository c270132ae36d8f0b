// The shipped country list and channel plans: complete, well formed, and on the real rasters.

#include "core/Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <set>
#include <vector>

using kestova::Json;

namespace {

// Channel label and its centre frequency in MHz.
using Spots = QList<QPair<QString, double>>;

// KESTOVA_ASSETS must be defined by the build as a string literal, since QStringLiteral accepts
// nothing else.
const QString assetsDir = QStringLiteral(KESTOVA_ASSETS);

// The tool's two tuning ranges, in MHz; every plan channel must fall in one of them.
constexpr double lowerBandStart = 47.0;
// The lower range includes 47 but not 230, and the upper one starts just above 378. A channel at
// exactly 230 or 378 MHz therefore belongs to neither.
constexpr double lowerBandEnd = 230.0;
constexpr double uhfStart = 378.0;
constexpr double loaderCeiling = 790.0; // the loader drops channels above it

// A parsed asset plus the top-level member names in file order. The parser keeps only
// the last of two equal names, so duplicates are caught while parsing.
struct Document
{
    Json json;
    // Holds a repeated name as often as it occurs, so comparing its size with that of json reveals
    // duplicates.
    std::vector<std::string> keys;
};

// Stops the whole run if the file cannot be opened, as no check means anything without it.
// Malformed JSON surfaces as an exception from the parser.
Document readDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    Document doc;
    doc.json = Json::parse(bytes.constData(), bytes.constData() + bytes.size(),
                           [&doc](int depth, Json::parse_event_t event, Json &parsed) {
                               // Depth 1 means the members of the outermost object. In the country
                               // list this collects "LT" but not the "name" or "dialCode" inside
                               // it.
                               if (depth == 1 && event == Json::parse_event_t::key)
                                   doc.keys.push_back(parsed.get<std::string>());
                               // Returning false would make the parser discard the element, so the
                               // callback only listens and keeps everything.
                               return true;
                           });
    return doc;
}

// A plan value is a JSON number or a text holding a decimal number.
bool frequencyOf(const Json &value, double &mhz)
{
    if (value.is_number()) {
        mhz = value.get<double>();
        return true;
    }
    if (value.is_string()) {
        bool ok = false;
        mhz = QString::fromStdString(value.get<std::string>()).toDouble(&ok);
        return ok;
    }
    return false;
}

// A plan's name is its file name without ".json", and this is what a country's tvPlan must match.
// An unreadable folder gives an empty list, which everyPlanIsUsed catches by asking for "general".
QStringList planNames()
{
    QStringList names;
    const auto files = QDir(assetsDir + "/tvPlans").entryInfoList({"*.json"}, QDir::Files, QDir::Name);
    for (const QFileInfo &info : files)
        names << info.completeBaseName();
    return names;
}

// Every ISO 3166-1 alpha-2 code.
const char *const isoCodes =
    "AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ "
    "BR BS BT BV BW BY BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ DE DJ DK DM "
    "DO DZ EC EE EG EH ER ES ET FI FJ FK FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS "
    "GT GU GW GY HK HM HN HR HT HU ID IE IL IM IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN "
    "KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME MF MG MH MK ML MM MN MO MP MQ "
    "MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM "
    "PN PR PS PT PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV "
    "SX SY SZ TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI "
    "VN VU WF WS YE YT ZA ZM ZW";

} // namespace

// The tests share no state: each reads its assets afresh, so they can run singly and in any order.
class TestPlanData : public QObject
{
    Q_OBJECT

private slots:
    void countryListCoversIso();
    void countriesUseTheirPlans_data();
    void countriesUseTheirPlans();
    void everyPlanIsUsed();
    void planIsWellFormed_data();
    void planIsWellFormed();
    void planFollowsItsRaster_data();
    void planFollowsItsRaster();
};

void TestPlanData::countryListCoversIso()
{
    const Document doc = readDocument(assetsDir + "/countries.json");
    QVERIFY(doc.json.is_object());

    const QStringList expected = QString::fromLatin1(isoCodes).split(' ');
    // Guards the list above against typing slips. Without the space that ends a line, two codes
    // would fuse into one, such as "BQBR", and the count would drop to 248.
    QCOMPARE(expected.size(), 249);
    // Taken from the recorded keys and not from the parsed object, where a country listed twice
    // would show up once.
    QStringList codes;
    for (const std::string &key : doc.keys)
        codes << QString::fromStdString(key);
    // Same codes, alphabetical, each once.
    QCOMPARE(codes, expected);

    const QStringList planList = planNames();
    const QSet<QString> plans(planList.cbegin(), planList.cend());
    for (const auto &[code, country] : doc.json.items()) {
        // Names the country in each failure message, since the loop checks them all within one
        // test.
        const QByteArray where = QByteArray::fromStdString(code);
        QVERIFY2(country.is_object(), where);
        QVERIFY2(country.contains("name") && country["name"].is_string()
                     && !country["name"].get<std::string>().empty(), where);

        QVERIFY2(country.contains("dialCode") && country["dialCode"].is_string(), where);
        const QString dial = QString::fromStdString(country["dialCode"].get<std::string>());
        // An empty dial code is allowed. Otherwise "+370" passes: it starts with a plus and 370
        // converts to a positive number. "+" is too short, and "+1 868" fails because text with a
        // space inside converts to 0.
        QVERIFY2(dial.isEmpty() || (dial.size() >= 2 && dial.front() == '+'
                                    && dial.mid(1).toUInt() > 0), where + " " + dial.toUtf8());

        QVERIFY2(country.contains("tvPlan") && country["tvPlan"].is_string(), where);
        const QString plan = QString::fromStdString(country["tvPlan"].get<std::string>());
        // Checks that each country points to an existing plan file; everyPlanIsUsed checks the
        // opposite direction.
        QVERIFY2(plans.contains(plan), where + " names a missing plan " + plan.toUtf8());
    }
}

void TestPlanData::countriesUseTheirPlans_data()
{
    // Each plan in the raster table further down has at least one country here, so sending a
    // country to the wrong plan file is noticed for every raster.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("dialCode");

    QTest::newRow("Lithuania") << "LT" << "general" << "+370";
    QTest::newRow("Germany") << "DE" << "general" << "+49";
    QTest::newRow("United Kingdom") << "GB" << "uk" << "+44";
    QTest::newRow("Ireland") << "IE" << "ireland" << "+353";
    QTest::newRow("France") << "FR" << "france" << "+33";
    QTest::newRow("Italy") << "IT" << "italy" << "+39";
    QTest::newRow("Russia") << "RU" << "oirt" << "+7";
    QTest::newRow("Kazakhstan shares +7") << "KZ" << "oirt" << "+7";
    QTest::newRow("United States") << "US" << "americas" << "+1";
    QTest::newRow("Puerto Rico shares +1") << "PR" << "americas" << "+1";
    QTest::newRow("Brazil") << "BR" << "americas" << "+55";
    QTest::newRow("Australia") << "AU" << "australia" << "+61";
    QTest::newRow("New Zealand") << "NZ" << "newzealand" << "+64";
    QTest::newRow("Japan") << "JP" << "japan" << "+81";
    QTest::newRow("China") << "CN" << "china" << "+86";
    QTest::newRow("South Africa") << "ZA" << "general" << "+27";
}

void TestPlanData::countriesUseTheirPlans()
{
    QFETCH(QString, code);
    QFETCH(QString, plan);
    QFETCH(QString, dialCode);

    const Json countries = readDocument(assetsDir + "/countries.json").json;
    // at() throws for an unknown code, which fails the row. The index operator must not be used on
    // a constant object for a key that may be absent.
    const Json &country = countries.at(code.toStdString());
    QCOMPARE(QString::fromStdString(country.at("tvPlan").get<std::string>()), plan);
    QCOMPARE(QString::fromStdString(country.at("dialCode").get<std::string>()), dialCode);
}

void TestPlanData::everyPlanIsUsed()
{
    const Json countries = readDocument(assetsDir + "/countries.json").json;
    QSet<QString> used;
    // A country without tvPlan adds an empty name instead of throwing; countryListCoversIso is the
    // test that reports it.
    for (const auto &[code, country] : countries.items())
        used << QString::fromStdString(country.value("tvPlan", std::string()));

    const QStringList plans = planNames();
    // The loader's fallback for unknown countries.
    QVERIFY(plans.contains("general"));
    for (const QString &plan : plans)
        QVERIFY2(used.contains(plan), qPrintable(plan + " is used by no country"));
}

void TestPlanData::planIsWellFormed_data()
{
    QTest::addColumn<QString>("plan");
    // One row per file found, so a new plan is checked here without touching the test. Its raster
    // still needs a row of its own in planFollowsItsRaster_data.
    for (const QString &plan : planNames())
        QTest::newRow(qPrintable(plan)) << plan;
}

void TestPlanData::planIsWellFormed()
{
    QFETCH(QString, plan);
    const Document doc = readDocument(assetsDir + "/tvPlans/" + plan + ".json");
    QVERIFY(doc.json.is_object());
    QVERIFY(!doc.json.empty());
    // With "21" given twice, keys counts two entries and the object one, so the sizes differ.
    QCOMPARE(doc.keys.size(), doc.json.size()); // a repeated label collapses into one member

    double previous = 0;
    QString previousLabel;
    bool anyKept = false;
    // The check for ascending values relies on items() walking the channels in file order.
    for (const auto &[key, value] : doc.json.items()) {
        const QString label = QString::fromStdString(key);
        QVERIFY2(!label.trimmed().isEmpty(), "empty label");
        double mhz = 0;
        QVERIFY2(frequencyOf(value, mhz), qPrintable(label + " is not a decimal number"));
        QVERIFY2(mhz > 0, qPrintable(label));
        // Bands follow one another upwards, so a decrease anywhere is a slip.
        QVERIFY2(mhz > previous, qPrintable(previousLabel + " then " + label + " does not ascend"));
        // 50.5 passes as a lower-band channel and 474 as an upper one, while 300 lies in the gap
        // and fails.
        const bool lowerBand = mhz >= lowerBandStart && mhz < lowerBandEnd;
        QVERIFY2(lowerBand || mhz > uhfStart, qPrintable(label + " lies outside both tuning ranges"));
        // Channels above the ceiling are allowed in a plan, such as 69 at 858 MHz, but at least
        // one channel must remain once the loader has dropped them.
        anyKept = anyKept || mhz <= loaderCeiling;
        previous = mhz;
        previousLabel = label;
    }
    QVERIFY2(anyKept, "every channel lies above what the loader keeps");
}

void TestPlanData::planFollowsItsRaster_data()
{
    QTest::addColumn<QString>("plan");
    // Written as a sum of the plan's blocks. For "general", E2 to E4 give 3, E5 to E12 give 8 and
    // 21 to 69 give 49, so 60 in all.
    QTest::addColumn<int>("count");
    // Distinct steps between neighbouring UHF channels that the loader keeps.
    QTest::addColumn<QList<double>>("uhfSteps");
    // Sample channels, mostly at the ends of a block. Together with the count and the steps they
    // pin the raster: 21 at 474 and 39 steps of 8 put channel 60 at 786, the last one within 790.
    QTest::addColumn<Spots>("spots");

    QTest::newRow("general") << "general" << 3 + 8 + 49 << QList<double>{8}
                             << Spots{{"E2", 50.5}, {"E4", 64.5}, {"E5", 177.5}, {"E12", 226.5},
                                      {"21", 474}, {"60", 786}, {"69", 858}};
    QTest::newRow("italy") << "italy" << 10 + 49 << QList<double>{8}
                           << Spots{{"A", 56}, {"B", 64.5}, {"C", 84.5}, {"D", 177.5}, {"E", 186},
                                    {"H", 212.5}, {"H1", 219.5}, {"H2", 226.5}, {"21", 474}};
    QTest::newRow("france") << "france" << 6 + 49 << QList<double>{8}
                            << Spots{{"L5", 178.75}, {"L10", 218.75}, {"21", 474}, {"69", 858}};
    QTest::newRow("ireland") << "ireland" << 9 + 49 << QList<double>{8}
                             << Spots{{"A", 48.5}, {"C", 64.5}, {"D", 178}, {"J", 218}, {"21", 474}};
    QTest::newRow("oirt") << "oirt" << 12 + 49 << QList<double>{8}
                          << Spots{{"R1", 52.5}, {"R2", 62}, {"R3", 80}, {"R5", 96}, {"R6", 178},
                                   {"R12", 226}, {"21", 474}};
    // Channels 28 to 69 are 42 channels on a 7 MHz raster: 529.5 plus 41 times 7 is 816.5.
    QTest::newRow("australia") << "australia" << 15 + 42 << QList<double>{7}
                               << Spots{{"0", 48.5}, {"2", 66.5}, {"5A", 140.5}, {"6", 177.5},
                                        {"9A", 205.5}, {"10", 212.5}, {"12", 226.5}, {"28", 529.5},
                                        {"69", 816.5}};
    // Channels 14 to 51 are 38 channels: 473 plus 37 times 6 is 695.
    QTest::newRow("americas") << "americas" << 12 + 38 << QList<double>{6}
                              << Spots{{"2", 57}, {"4", 69}, {"5", 79}, {"7", 177}, {"13", 213},
                                       {"14", 473}, {"36", 605}, {"51", 695}};
    // Channels 7 and 8 lie only 4 MHz apart. The step check looks at UHF alone, so this is held
    // only by the two spots.
    QTest::newRow("japan") << "japan" << 12 + 40 << QList<double>{6}
                           << Spots{{"1", 93}, {"3", 105}, {"4", 173}, {"7", 191}, {"8", 195},
                                    {"12", 219}, {"13", 473}, {"52", 707}};
    // This plan has no lower band; 21 to 68 make 48 channels, ending at 474 plus 47 times 8, which
    // is 850.
    QTest::newRow("uk") << "uk" << 48 << QList<double>{8} << Spots{{"21", 474}, {"68", 850}};
    // Chinese UHF leaves 566-606 MHz out: DS-24 to DS-25 is the one wider step.
    QTest::newRow("china") << "china" << 12 + 12 + 44 << QList<double>{8, 48}
                           << Spots{{"DS-1", 52.5}, {"DS-5", 88}, {"DS-6", 171}, {"DS-12", 219},
                                    {"DS-13", 474}, {"DS-24", 562}, {"DS-25", 610}, {"DS-68", 954}};
    QTest::newRow("newzealand") << "newzealand" << 11 + 49 << QList<double>{8}
                                << Spots{{"1", 47.5}, {"2", 57.5}, {"4", 177.5}, {"11", 226.5},
                                         {"21", 474}};
}

void TestPlanData::planFollowsItsRaster()
{
    QFETCH(QString, plan);
    QFETCH(int, count);
    QFETCH(QList<double>, uhfSteps);
    QFETCH(Spots, spots);

    const Json channels = readDocument(assetsDir + "/tvPlans/" + plan + ".json").json;
    QCOMPARE(int(channels.size()), count);

    for (const auto &[label, expected] : spots) {
        const std::string key = label.toStdString();
        QVERIFY2(channels.contains(key), qPrintable(label));
        double mhz = 0;
        QVERIFY(frequencyOf(channels.at(key), mhz));
        // A relative comparison, so a value read from text may differ from the literal by
        // rounding. It would not suit an expected value of 0, which no spot has.
        QVERIFY2(qFuzzyCompare(mhz, expected),
                 qPrintable(QString("%1: %2 MHz, expected %3").arg(label).arg(mhz).arg(expected)));
    }

    // The loader takes a channel's filter width from its distance to the previous one,
    // so the UHF spacing must be the raster's channel width.
    std::set<double> steps;
    double previous = 0;
    for (const auto &[label, value] : channels.items()) {
        double mhz = 0;
        QVERIFY(frequencyOf(value, mhz));
        // Both neighbours must be UHF channels. In "general" the jump from 226.5 to 474 is skipped
        // and the step from 474 to 482 adds 8. Channels above the ceiling add nothing, since the
        // loader never sees them.
        if (mhz > uhfStart && mhz <= loaderCeiling && previous > uhfStart)
            steps.insert(mhz - previous);
        // Updated for skipped channels too, otherwise the first UHF channel would never become the
        // predecessor of the second.
        previous = mhz;
    }
    // The set yields its steps in ascending order, so uhfSteps must be written that way, as in {8,
    // 48}. Equal steps collapse into one entry because whole and half MHz values subtract exactly
    // in a double.
    QCOMPARE(QList<double>(steps.begin(), steps.end()), uhfSteps);
}

QTEST_GUILESS_MAIN(TestPlanData)
#include "tst_plandata.moc"
