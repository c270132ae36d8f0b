// The installation check: grading as a table (levels and losses in, grades out), the rule
// files and their sources, the losses remembered per unit, the mobile bands and their
// warnings on a unit read from the virtual unit.
#include "support/UnitFixture.h"

#include "Controllers/InstallationCheck.h"
#include "Services/InstallationRules.h"
#include "Services/MobileBands.h"
#include "core/Assets.h"
#include "core/Json.h"
#include "core/OperationError.h"

#include <QtTest>

using namespace kestova;
using kestova::testing::UnitFixture;

Q_DECLARE_METATYPE(kestova::Grade)

namespace {

RuleSet en()
{
    RuleSet r;
    r.name = QStringLiteral("test");
    r.window = {QStringLiteral("DVB-T 64-QAM"), 45, 74, 48, 71};
    r.adjacentMaxDb = 3;
    r.bandSpanMaxDb = 12;
    return r;
}

MeasuredChannel ch(const char *label, int mhz, double level, int section = 0)
{
    return {QString::fromLatin1(label), mhz * 1000, 8000, section, level};
}

} // namespace

class TestInstallationCheck : public QObject {
    Q_OBJECT
private slots:
    void gradesOneChannel_data();
    void gradesOneChannel();
    void bandLimits();
    void ruleFiles();
    void ruleNamesStayInTheirFolder();
    void lossesParsedAndRememberedPerSerial();
    void mobileBands_data();
    void mobileBands();
    void warningsForTheUnitRead();
};

void TestInstallationCheck::gradesOneChannel_data()
{
    QTest::addColumn<double>("output");
    QTest::addColumn<double>("best");
    QTest::addColumn<double>("worst");
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<QString>("reason");
    // Window 45..74, warn below 48 and above 71.
    QTest::newRow("both outlets well inside") << 80.0 << 15.0 << 25.0 << Grade::Pass << QString();
    QTest::newRow("worst outlet at the minimum") << 70.0 << 5.0 << 25.0 << Grade::Warn
                                                 << QStringLiteral("45 dBuV at the worst outlet, less than 48");
    QTest::newRow("worst outlet below") << 70.0 << 5.0 << 25.5 << Grade::Fail
                                        << QStringLiteral("44.5 dBuV at the worst outlet, below 45");
    QTest::newRow("best outlet near the top") << 90.0 << 18.0 << 30.0 << Grade::Warn
                                              << QStringLiteral("72 dBuV at the best outlet, more than 71");
    QTest::newRow("best outlet above") << 90.0 << 15.0 << 30.0 << Grade::Fail
                                       << QStringLiteral("75 dBuV at the best outlet, above 74");
    QTest::newRow("no losses: the output itself") << 60.0 << 0.0 << 0.0 << Grade::Pass << QString();
    QTest::newRow("network too long for the spread")
        << 80.0 << 2.0 << 40.0 << Grade::Fail
        << QStringLiteral("40 dBuV at the worst outlet, below 45;78 dBuV at the best outlet, above 74");
}

void TestInstallationCheck::gradesOneChannel()
{
    QFETCH(double, output);
    QFETCH(double, best);
    QFETCH(double, worst);
    QFETCH(Grade, grade);
    QFETCH(QString, reason);
    const InstallationReport r = gradeInstallation(en(), {ch("21", 474, output)}, OutletLoss{best, worst});
    QCOMPARE(r.channels.size(), 1);
    QCOMPARE(r.channels[0].atBest, output - best);
    QCOMPARE(r.channels[0].atWorst, output - worst);
    QCOMPARE(r.channels[0].grade, grade);
    QCOMPARE(r.channels[0].reasons.join(u';'), reason);
    QCOMPARE(r.overall(), grade);
}

void TestInstallationCheck::bandLimits()
{
    // Neighbours (touching bands, one section) more than 3 dB apart fail; channels apart, or
    // in different sections, do not. The band's spread and tilt over everything.
    const QList<MeasuredChannel> levels{ch("23", 490, 64), ch("21", 474, 60), ch("22", 482, 63.5),
                                        ch("30", 546, 70), ch("31", 554, 72.5, 1), ch("40", 626, 59)};
    const InstallationReport r = gradeInstallation(en(), levels, OutletLoss{0, 0});
    QStringList order;
    for (const auto &g : r.channels)
        order << g.channel.label;
    QCOMPARE(order, (QStringList{"21", "22", "23", "30", "31", "40"}));
    QCOMPARE(r.channels[0].grade, Grade::Fail); // 21-22: 3.5 dB
    QCOMPARE(r.channels[0].reasons, QStringList{QStringLiteral("3.5 dB from its neighbour 22, more than 3")});
    QCOMPARE(r.channels[1].grade, Grade::Fail);
    QCOMPARE(r.channels[2].grade, Grade::Pass); // 22-23: 0.5 dB
    QCOMPARE(r.channels[3].grade, Grade::Pass); // 30 and 31 are in different sections
    QCOMPARE(r.channels[4].grade, Grade::Warn); // 72.5 above 71
    QCOMPARE(r.spread, 13.5);
    QCOMPARE(r.spreadGrade, Grade::Fail);
    QCOMPARE(r.tilt, -1.0);
    QCOMPARE(r.overall(), Grade::Fail);

    InstallationReport clean = gradeInstallation(en(), {ch("21", 474, 60), ch("23", 490, 66)}, OutletLoss{0, 0});
    QCOMPARE(clean.overall(), Grade::Pass);
    clean.warnings << QStringLiteral("mobile band");
    QCOMPARE(clean.overall(), Grade::Warn);
}

void TestInstallationCheck::ruleFiles()
{
    const QStringList names = RuleSet::available();
    QCOMPARE(names, (QStringList{"australia", "en60728-1", "italy", "uk"}));
    for (const QString &name : names) {
        const RuleSet r = RuleSet::load(name);
        QVERIFY2(r.summary, qPrintable(name));
        const Json doc = parseJson(assets::read(QStringLiteral("assets/rules/%1.json").arg(name)));
        const QString about = QString::fromStdString(doc["_about"].get<std::string>());
        QVERIFY2(about.contains(QStringLiteral("summary")) || about.contains(QStringLiteral("summarised")), qPrintable(name));
        QVERIFY2(QString::fromStdString(doc["_limits"].get<std::string>()).contains(QStringLiteral("UFGS 16785A")),
                 qPrintable(name));
    }
    QCOMPARE(RuleSet::load(QStringLiteral("en60728-1")).window.min, 45.0);
    QCOMPARE(RuleSet::load(QStringLiteral("uk")).window.warnBelow, 51.0);
    QCOMPARE(RuleSet::load(QStringLiteral("australia")).window.max, 80.0);
    QCOMPARE(RuleSet::defaultFor(QStringLiteral("GB")), QStringLiteral("uk"));
    QCOMPARE(RuleSet::defaultFor(QStringLiteral("it")), QStringLiteral("italy"));
    QCOMPARE(RuleSet::defaultFor(QStringLiteral("AU")), QStringLiteral("australia"));
    QCOMPARE(RuleSet::defaultFor(QStringLiteral("DE")), QStringLiteral("en60728-1"));
    QCOMPARE(RuleSet::defaultFor(QString()), QStringLiteral("en60728-1"));
}

void TestInstallationCheck::ruleNamesStayInTheirFolder()
{
    for (const QString &name : {QStringLiteral("../countries"), QStringLiteral("/etc/passwd"), QStringLiteral(".hidden"),
                                QStringLiteral("nope"), QString()}) {
        try {
            RuleSet::load(name);
            QFAIL(qPrintable(name));
        } catch (const OperationError &e) {
            QVERIFY2(e.text().startsWith(QStringLiteral("No rule set")), qPrintable(e.text()));
            QVERIFY(e.text().contains(QStringLiteral("en60728-1")));
        }
    }
    try {
        RuleSet::fromJson(R"({"title": "t", "signal": "x", "signals": [{"name": "x", "min": 50, "max": 40}],
                              "adjacentMaxDb": 3, "bandSpanMaxDb": 12})",
                          QStringLiteral("broken"));
        QFAIL("accepted");
    } catch (const OperationError &e) {
        QCOMPARE(e.text(), QStringLiteral("rule set broken: signal x needs min <= warnBelow <= warnAbove <= max"));
    }
}

void TestInstallationCheck::lossesParsedAndRememberedPerSerial()
{
    struct Case {
        const char *text;
        std::optional<OutletLoss> loss;
    };
    const Case cases[] = {{"8:21", OutletLoss{8, 21}}, {"0:0", OutletLoss{0, 0}}, {" 6.5 : 12 ", OutletLoss{6.5, 12}},
                          {"21:8", std::nullopt},      {"-1:4", std::nullopt},   {"8", std::nullopt},
                          {"a:b", std::nullopt},       {"1:2:3", std::nullopt},  {"nan:inf", std::nullopt}};
    for (const Case &c : cases) {
        const auto got = OutletLoss::parse(QString::fromLatin1(c.text));
        QCOMPARE(bool(got), bool(c.loss));
        if (got)
            QVERIFY(got->best == c.loss->best && got->worst == c.loss->worst);
    }
    UnitFixture fx(QString{});
    QVERIFY(!OutletLoss::stored(QStringLiteral("SIM3432")));
    OutletLoss::store(QStringLiteral("SIM3432"), {8, 21.5});
    OutletLoss::store(QStringLiteral("odd/serial=1"), {3, 4});
    QCOMPARE(OutletLoss::stored(QStringLiteral("SIM3432"))->toString(), QStringLiteral("8:21.5"));
    QCOMPARE(OutletLoss::stored(QStringLiteral("odd/serial=1"))->toString(), QStringLiteral("3:4"));
    QVERIFY(!OutletLoss::stored(QStringLiteral("odd")));
    QVERIFY(!OutletLoss::stored(QStringLiteral("SIM2216")));
}

void TestInstallationCheck::mobileBands_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("bandwidth");
    QTest::addColumn<QString>("band");
    QTest::newRow("DE 60, ends at 790") << "DE" << 786000 << 8000 << "700 MHz";
    QTest::newRow("DE 61") << "DE" << 794000 << 8000 << "800 MHz";
    QTest::newRow("DE 48 ends at 694") << "DE" << 690000 << 8000 << QString();
    QTest::newRow("DE 49") << "DE" << 698000 << 8000 << "700 MHz";
    QTest::newRow("unknown width taken as 8 MHz") << "DE" << 698000 << 0 << "700 MHz";
    QTest::newRow("default: 800 MHz only") << "ZZ" << 698000 << 8000 << QString();
    QTest::newRow("default 61") << "ZZ" << 794000 << 8000 << "800 MHz";
    QTest::newRow("lower case code") << "it" << 746000 << 8000 << "700 MHz";
    QTest::newRow("AU 50 (701.5 MHz, 7 MHz)") << "AU" << 701500 << 7000 << "700 MHz";
    QTest::newRow("AU 47 (680.5 MHz)") << "AU" << 680500 << 7000 << QString();
    QTest::newRow("VHF never") << "DE" << 177500 << 7000 << QString();
}

void TestInstallationCheck::mobileBands()
{
    QFETCH(QString, country);
    QFETCH(int, freq);
    QFETCH(int, bandwidth);
    QFETCH(QString, band);
    UnitFixture fx(QString{}); // the asset root
    const auto found = MobileBands::load().bandOf(country, freq, bandwidth);
    QCOMPARE(found ? found->name : QString(), band);
}

void TestInstallationCheck::warningsForTheUnitRead()
{
    // CA-3432 in Germany carries 698 MHz (section 0) and 714 MHz (section 2), both in the
    // cleared 700 MHz band; its last channel (714 MHz) is below 790, so no LTE filter is on.
    UnitFixture fx(QStringLiteral("CA-3432"));
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    const QStringList warnings = installationCheck::mobileWarnings(MobileBands::load(), QStringLiteral("DE"));
    QCOMPARE(warnings.size(), 4);
    QVERIFY2(warnings[0].startsWith(QStringLiteral("49 (698 MHz) lies in the 700 MHz mobile band in DE")), qPrintable(warnings[0]));
    QVERIFY(warnings[1].startsWith(QStringLiteral("51 (714 MHz)")));
    QCOMPARE(warnings[2], QStringLiteral("Section 0: the LTE filter stays off while 49 lies in the 700 MHz mobile band"));
    QCOMPARE(warnings[3], QStringLiteral("Section 2: the LTE filter stays off while 51 lies in the 700 MHz mobile band"));
    // Where only the 800 MHz band is mobile, nothing to say.
    QVERIFY(installationCheck::mobileWarnings(MobileBands::load(), QStringLiteral("ZZ")).isEmpty());

    const InstallationReport r =
        blockingWait(installationCheck::run(fx.link(), RuleSet::load(QStringLiteral("en60728-1")), OutletLoss{45, 60}));
    QCOMPARE(r.channels.size(), 13 + 6);
    QCOMPARE(r.warnings, warnings);
}

QTEST_GUILESS_MAIN(TestInstallationCheck)
#include "tst_installation_check.moc"
