// The installation check: grading as a table (levels and losses in, grades out), by signal
// type, the rule files and the source of every figure, the losses and signal types remembered
// per unit, the mobile bands of every country of the catalogue and their warnings on a unit
// read from the virtual unit.
#include "support/UnitFixture.h"

#include "jobs/InstallationCheckJob.h"
#include "Services/InstallationRules.h"
#include "Services/MobileBands.h"
#include "core/Assets.h"
#include "core/Json.h"
#include "core/OperationError.h"

#include <QtTest>
#include <climits>

using namespace kestova;
using kestova::testing::UnitFixture;

// Lets Grade travel through the variants in which QtTest tables keep their cells. The macro has to
// stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(kestova::Grade)

namespace {

// A rule set made in memory, so the grading tests that use it do not depend on the shipped files.
// The warning limits lie 3 dB inside the window: 45 + 3 = 48 and 74 - 3 = 71.
RuleSet en()
{
    RuleSet r;
    r.name = QStringLiteral("test");
    SignalWindow w;
    w.name = QStringLiteral("DVB-T 64-QAM 2/3");
    w.min = 45;
    w.max = 74;
    w.warnBelow = 48;
    w.warnAbove = 71;
    r.windows = {w};
    r.defaultSignal = w.name;
    r.adjacentMaxDb = 3;
    r.bandSpanMaxDb = 12;
    return r;
}

// A rule file with one source ("s") and the tool's own, the windows given.
QByteArray ruleFile(const char *signalsJson, const char *limitsSource = "own")
{
    // Both placeholders are filled by one arg() call, which does not search the inserted text
    // again. The default signal is A, so the list passed in needs a type of that name to be
    // accepted.
    return QStringLiteral(R"({"title": "t", "sources": {"s": {"title": "T", "issuer": "I", "date": "D", "read": "R"},
                                  "own": {"title": "o", "issuer": "o", "date": "-", "read": "-"}},
                              "defaultSignal": {"name": "A", "source": "s"},
                              "warnMargins": {"belowDb": 3, "aboveDb": 3, "source": "own"},
                              "signals": %1, "adjacentMaxDb": 3, "bandSpanMaxDb": 12, "limitsSource": "%2"})")
        .arg(QString::fromUtf8(signalsJson), QString::fromUtf8(limitsSource))
        .toUtf8();
}

// Takes whole MHz and stores kHz, with a width of 8000 kHz. The empty last member leaves the
// signal type open, and grading then uses the rule set's default.
MeasuredChannel ch(const char *label, int mhz, double level, int section = 0)
{
    return {QString::fromLatin1(label), mhz * 1000, 8000, section, level, QString()};
}

} // namespace

// Tests the path from measured output levels to a graded report. Outlet losses are subtracted from
// a channel's output, the results are held against the window of its signal type, and neighbours,
// spread and warnings feed the overall grade. The first tests use a rule set built in memory;
// later ones load the shipped rule and band files through a UnitFixture, which supplies the asset
// root. The last one runs the whole job against the virtual unit, after a device read that the
// warnings depend on.
class TestInstallationCheck : public QObject {
    Q_OBJECT
private slots:
    void gradesOneChannel_data();
    void gradesOneChannel();
    void bandLimits();
    void gradesBySignalType_data();
    void gradesBySignalType();
    void ruleFiles();
    void ruleFilesFaults_data();
    void ruleFilesFaults();
    void ruleNamesStayInTheirFolder();
    void lossesParsedAndRememberedPerSerial();
    void mobileBands_data();
    void mobileBands();
    void mobileBandsForEveryCountry();
    void warningsForTheUnitRead();
};

void TestInstallationCheck::gradesOneChannel_data()
{
    // An outlet's level is the output minus its loss, so the smaller loss gives the best outlet.
    // In the first row 80 - 15 = 65 and 80 - 25 = 55, both between 48 and 71.
    QTest::addColumn<double>("output");
    QTest::addColumn<double>("best");
    QTest::addColumn<double>("worst");
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<QString>("reason");
    // Window 45..74, warn below 48 and above 71.
    QTest::newRow("both outlets well inside") << 80.0 << 15.0 << 25.0 << Grade::Pass << QString();
    // 70 - 25 = 45 is exactly the minimum. The limit itself still belongs to the window, so the
    // result is a warning, not a failure.
    QTest::newRow("worst outlet at the minimum") << 70.0 << 5.0 << 25.0 << Grade::Warn
                                                 << QStringLiteral("45 dBuV at the worst outlet, less than 48");
    QTest::newRow("worst outlet below") << 70.0 << 5.0 << 25.5 << Grade::Fail
                                        << QStringLiteral("44.5 dBuV at the worst outlet, below 45");
    // 90 - 18 = 72 lies between the warning limit 71 and the maximum 74. The worst outlet has 60
    // and adds no reason.
    QTest::newRow("best outlet near the top") << 90.0 << 18.0 << 30.0 << Grade::Warn
                                              << QStringLiteral("72 dBuV at the best outlet, more than 71");
    QTest::newRow("best outlet above") << 90.0 << 15.0 << 30.0 << Grade::Fail
                                       << QStringLiteral("75 dBuV at the best outlet, above 74");
    QTest::newRow("no losses: the output itself") << 60.0 << 0.0 << 0.0 << Grade::Pass << QString();
    // The outlets differ by 38 dB while the window is 29 dB wide, so no output level could satisfy
    // both. Both faults are reported, the worst outlet first.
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
    // Reasons are kept as unworded sentences and put into words on request. The semicolon joins
    // several into one cell, and a pass has none.
    QCOMPARE(worded(r.channels[0].reasons, Wording::English).join(u';'), reason);
    // With a single channel and no warnings the report as a whole takes that channel's grade.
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
    // The levels were passed in with 23 before 21; the report sorts by frequency, and the index
    // checks below rely on that order.
    QCOMPARE(order, (QStringList{"21", "22", "23", "30", "31", "40"}));
    // At 8 MHz width, 21 covers 470 to 478 MHz and 22 covers 478 to 486, so they touch. 63.5 - 60
    // = 3.5 dB exceeds 3, and the fault is charged to both channels.
    QCOMPARE(r.channels[0].grade, Grade::Fail); // 21-22: 3.5 dB
    QCOMPARE(worded(r.channels[0].reasons, Wording::English), QStringList{QStringLiteral("3.5 dB from its neighbour 22, more than 3")});
    QCOMPARE(r.channels[1].grade, Grade::Fail);
    QCOMPARE(r.channels[2].grade, Grade::Pass); // 22-23: 0.5 dB
    QCOMPARE(r.channels[3].grade, Grade::Pass); // 30 and 31 are in different sections
    QCOMPARE(r.channels[4].grade, Grade::Warn); // 72.5 above 71
    // Highest minus lowest level over both sections: 72.5 - 59 = 13.5 dB, above the 12 allowed.
    QCOMPARE(r.spread, 13.5);
    QCOMPARE(r.spreadGrade, Grade::Fail);
    // Tilt is the level of the highest frequency minus that of the lowest: 59 - 60 = -1. Unlike
    // the spread it keeps its sign.
    QCOMPARE(r.tilt, -1.0);
    QCOMPARE(r.overall(), Grade::Fail);

    // 21 ends at 478 MHz and 23 starts at 486, so they are no neighbours, and their 6 dB
    // difference counts towards the spread alone.
    InstallationReport clean = gradeInstallation(en(), {ch("21", 474, 60), ch("23", 490, 66)}, OutletLoss{0, 0});
    QCOMPARE(clean.overall(), Grade::Pass);
    // A warning lifts the overall grade from pass to warn although no channel changed. overall()
    // is worked out at the call, so appending afterwards is enough.
    clean.warnings << Sentence{"test", "mobile band", {}};
    QCOMPARE(clean.overall(), Grade::Warn);
}

void TestInstallationCheck::gradesBySignalType_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("graded");
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<QString>("reasons");
    // 47 dBuV at the worst outlet, 70 at the best, against the EN rule set's windows.
    QTest::newRow("default: DVB-T 64-QAM 2/3") << QString() << "DVB-T 64-QAM 2/3" << Grade::Warn
                                                << "47 dBuV at the worst outlet, less than 48";
    // Same level as the row above, but this type needs 48, so 47 fails instead of warning.
    QTest::newRow("3/4 needs 48") << "DVB-T 64-QAM 3/4" << "DVB-T 64-QAM 3/4" << Grade::Fail
                                  << "47 dBuV at the worst outlet, below 48";
    QTest::newRow("typed in another case") << "dvb-t 64-qam 7/8" << "DVB-T 64-QAM 7/8" << Grade::Fail
                                           << "47 dBuV at the worst outlet, below 54";
    // The window starts at 39, so 47 is clear of the minimum and of the warning margin above it.
    QTest::newRow("DVB-T2 64-QAM 2/3 from 39") << "DVB-T2 64-QAM 2/3" << "DVB-T2 64-QAM 2/3" << Grade::Pass << QString();
    QTest::newRow("256-QAM: no figure, a stricter window, said so")
        << "DVB-T2 256-QAM 2/3" << "DVB-T2 256-QAM 2/3" << Grade::Fail
        << "47 dBuV at the worst outlet, below 48;no published window for DVB-T2 256-QAM 2/3: graded as DVB-T 64-QAM 3/4";
    QTest::newRow("a type the rule set lacks: the default, said so")
        << "DVB-C 256-QAM" << "DVB-T 64-QAM 2/3" << Grade::Warn
        << "47 dBuV at the worst outlet, less than 48;DVB-C 256-QAM has no window in this rule set: graded as DVB-T 64-QAM 2/3";
}

void TestInstallationCheck::gradesBySignalType()
{
    QFETCH(QString, signal);
    QFETCH(QString, graded);
    QFETCH(Grade, grade);
    QFETCH(QString, reasons);
    UnitFixture fx(QString{}); // the asset root
    // An output of 77 with losses of 7 and 30 gives the 70 and 47 dBuV the table was written for.
    MeasuredChannel c = ch("22", 482, 77);
    c.signal = signal;
    const InstallationReport r = gradeInstallation(RuleSet::load(QStringLiteral("en60728-1")), {c}, OutletLoss{7, 30});
    QCOMPARE(r.channels[0].signal, graded);
    QCOMPARE(r.channels[0].grade, grade);
    QCOMPARE(worded(r.channels[0].reasons, Wording::English).join(u';'), reasons);
}

void TestInstallationCheck::ruleFiles()
{
    UnitFixture fx(QString{});
    const QStringList names = RuleSet::available();
    // The full list is compared, so adding a rule file means extending it here as well.
    QCOMPARE(names, (QStringList{"australia", "en60728-1", "italy", "uk"}));
    for (const QString &name : names) {
        // Loading checks that every figure names a source with title, issuer, date and where
        // it was read; the sources say when they were taken as cited.
        const RuleSet r = RuleSet::load(name);
        QVERIFY2(r.summary, qPrintable(name));
        // hasSignal() is asked first because window() falls back to the default type and could not
        // show that it is absent.
        QVERIFY2(r.hasSignal(r.defaultSignal), qPrintable(name));
        for (const RuleSource &s : r.sources)
            QVERIFY2(!s.title.isEmpty() && !s.issuer.isEmpty() && !s.date.isEmpty() && !s.read.isEmpty(), qPrintable(s.id));
        // Limits without a DVB source are the tool's own and say so.
        QVERIFY2(r.isOwn(r.limitsSource), qPrintable(name));
        QVERIFY2(worded(r.ownFigures(), Wording::English).contains(QStringLiteral("neighbours within 3 dB, all channels within 12 dB")), qPrintable(name));
    }
    struct Figure {
        const char *rules, *signal;
        double min, max;
    };
    const Figure figures[] = {
        {"en60728-1", "DVB-T 64-QAM 2/3", 45, 74}, {"en60728-1", "DVB-T 64-QAM 3/4", 48, 74},
        {"en60728-1", "DVB-T 64-QAM 5/6", 51, 74}, {"en60728-1", "DVB-T 64-QAM 7/8", 54, 74},
        {"en60728-1", "DVB-T2 16-QAM 2/3", 35, 74}, {"en60728-1", "DVB-T2 64-QAM 2/3", 39, 74},
        {"italy", "DVB-T 64-QAM 2/3", 47, 74},     {"uk", "DVB-T 64-QAM 2/3", 45, 65},
        {"uk", "DVB-T2 256-QAM 2/3", 48, 65},      {"australia", "DVB-T 64-QAM 3/4", 45, 80},
    };
    for (const Figure &f : figures) {
        // The rule set is held in a variable because window() returns a reference that is used in
        // the lines after it.
        const RuleSet rules = RuleSet::load(QString::fromLatin1(f.rules));
        const SignalWindow &w = rules.window(QString::fromLatin1(f.signal));
        // An unknown type would give the default window under another name; comparing the name
        // keeps such a fallback from passing as the right figure.
        QCOMPARE(w.name, QString::fromLatin1(f.signal));
        QCOMPARE(w.min, f.min);
        QCOMPARE(w.max, f.max);
    }
    // RA 415's 6 dB above the minimum is sourced; the EN side's 3 dB margins are the tool's.
    const RuleSet uk = RuleSet::load(QStringLiteral("uk"));
    // Called without a type, window() gives that of the default, DVB-T 64-QAM 3/4. Its minimum of
    // 48 plus the 6 dB margin makes 54.
    QCOMPARE(uk.window().warnBelow, 54.0);
    QCOMPARE(uk.defaultSignal, QStringLiteral("DVB-T 64-QAM 3/4"));
    QVERIFY(!worded(uk.ownFigures(), Wording::English).join(u';').contains(QStringLiteral("above each minimum")));
    QVERIFY(worded(RuleSet::load(QStringLiteral("en60728-1")).ownFigures(), Wording::English).contains(QStringLiteral("warn 3 dB inside each window")));
    QVERIFY(worded(RuleSet::load(QStringLiteral("australia")).ownFigures(), Wording::English).contains(QStringLiteral("warn 6 dB below each maximum")));
    QVERIFY(worded(uk.ownFigures(), Wording::English).contains(QStringLiteral("DVB-T2 256-QAM 2/3 graded as DVB-T 64-QAM 3/4")));
    for (const char *code : {"GB", "JE", "GG", "IM"})
        QCOMPARE(RuleSet::defaultFor(QString::fromLatin1(code)), QStringLiteral("uk"));
    // Country codes are matched regardless of case, and an unlisted or empty code ends at
    // en60728-1.
    QCOMPARE(RuleSet::defaultFor(QStringLiteral("it")), QStringLiteral("italy"));
    QCOMPARE(RuleSet::defaultFor(QStringLiteral("AU")), QStringLiteral("australia"));
    QCOMPARE(RuleSet::defaultFor(QStringLiteral("DE")), QStringLiteral("en60728-1"));
    QCOMPARE(RuleSet::defaultFor(QString()), QStringLiteral("en60728-1"));
}

void TestInstallationCheck::ruleFilesFaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("fault");
    QTest::newRow("sound") << ruleFile(R"([{"name": "A", "min": 40, "max": 70, "source": "s"}])") << QString();
    QTest::newRow("a figure from no known document")
        << ruleFile(R"([{"name": "A", "min": 40, "max": 70, "source": "hearsay"}])") << "A names the unknown source hearsay";
    // The two ends of a window may cite different sources; here the lower one is known and the
    // upper one is not, so both have to be looked up.
    QTest::newRow("one end from no known document")
        << ruleFile(R"([{"name": "A", "min": 40, "max": 70, "minSource": "s", "maxSource": "x"}])") << "A names the unknown source x";
    QTest::newRow("a figure with no source at all") << ruleFile(R"([{"name": "A", "min": 40, "max": 70}])") << "source must be a text";
    // Minimum and maximum are in order, but the 3 dB margins cross: 50 + 3 = 53 lies above 52 - 3
    // = 49. With these margins a window has to be at least 6 dB wide.
    QTest::newRow("window upside down")
        << ruleFile(R"([{"name": "A", "min": 50, "max": 52, "source": "s"}])") << "signal A needs min <= warnBelow <= warnAbove <= max";
    // B borrows from C, which is not in the list, so there would be no figures to grade with.
    QTest::newRow("stand-in for a type with no figures")
        << ruleFile(R"([{"name": "A", "min": 40, "max": 70, "source": "s"}, {"name": "B", "gradeAs": "C", "source": "own", "note": "n"}])")
        << "signal B is graded as C, which has no figures of its own";
    QTest::newRow("default not among the types")
        << ruleFile(R"([{"name": "B", "min": 40, "max": 70, "source": "s"}])") << "signal A is not among the signals";
    // The names differ in case alone. Types are looked up without regard to case, so the second
    // entry could not be told from the first.
    QTest::newRow("a type twice")
        << ruleFile(R"([{"name": "A", "min": 40, "max": 70, "source": "s"}, {"name": "a", "min": 40, "max": 70, "source": "s"}])")
        << "signal a is listed twice";
    QTest::newRow("limits from no known document")
        << ruleFile(R"([{"name": "A", "min": 40, "max": 70, "source": "s"}])", "ufgs") << "limits names the unknown source ufgs";
}

void TestInstallationCheck::ruleFilesFaults()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, fault);
    try {
        const RuleSet r = RuleSet::fromJson(text, QStringLiteral("f"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The sound row has a minimum of 40, and the file's lower margin of 3 dB makes 43.
        QCOMPARE(r.window(QStringLiteral("A")).warnBelow, 43.0);
    } catch (const OperationError &e) {
        // The message starts with the name of the rule set, so the expected fault is searched for
        // within it. The sound row has an empty fault and fails here if it throws.
        QVERIFY2(!fault.isEmpty() && e.text().contains(fault), qPrintable(e.text()));
    }
}

void TestInstallationCheck::ruleNamesStayInTheirFolder()
{
    // Paths, a hidden name, an unknown name and an empty one end in the same refusal, which also
    // lists the sets that exist. A name picks from the known sets and does not act as a path.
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
        RuleSet::fromJson(ruleFile(R"([{"name": "A", "min": 50, "max": 40, "source": "s"}])"), QStringLiteral("broken"));
        QFAIL("accepted");
    } catch (const OperationError &e) {
        // The whole text is compared once, to pin the prefix with the rule set's name that the
        // table above leaves open.
        QCOMPARE(e.text(), QStringLiteral("rule set broken: signal A needs min <= warnBelow <= warnAbove <= max"));
    }
}

void TestInstallationCheck::lossesParsedAndRememberedPerSerial()
{
    struct Case {
        const char *text;
        std::optional<OutletLoss> loss;
    };
    // The best loss must not exceed the worst, and neither may be negative. NaN needs a check of
    // its own, as comparisons with it are false and an order test alone would let it through.
    // Spaces around the numbers are allowed.
    const Case cases[] = {{"8:21", OutletLoss{8, 21}}, {"0:0", OutletLoss{0, 0}}, {" 6.5 : 12 ", OutletLoss{6.5, 12}},
                          {"21:8", std::nullopt},      {"-1:4", std::nullopt},   {"8", std::nullopt},
                          {"a:b", std::nullopt},       {"1:2:3", std::nullopt},  {"nan:inf", std::nullopt}};
    for (const Case &c : cases) {
        const auto got = OutletLoss::parse(QString::fromLatin1(c.text));
        // Presence is compared first; after that a parsed value implies an expected one, and
        // c.loss can be dereferenced.
        QCOMPARE(bool(got), bool(c.loss));
        if (got)
            QVERIFY(got->best == c.loss->best && got->worst == c.loss->worst);
    }
    UnitFixture fx(QString{});
    QVERIFY(!OutletLoss::stored(QStringLiteral("SIM3432")));
    OutletLoss::store(QStringLiteral("SIM3432"), {8, 21.5});
    // A slash or an equals sign could split a key in a settings store. The lookup of "odd" further
    // down makes sure that the serial was kept whole.
    OutletLoss::store(QStringLiteral("odd/serial=1"), {3, 4});
    QCOMPARE(OutletLoss::stored(QStringLiteral("SIM3432"))->toString(), QStringLiteral("8:21.5"));
    QCOMPARE(OutletLoss::stored(QStringLiteral("odd/serial=1"))->toString(), QStringLiteral("3:4"));
    QVERIFY(!OutletLoss::stored(QStringLiteral("odd")));
    QVERIFY(!OutletLoss::stored(QStringLiteral("SIM2216")));

    // The signal types beside the losses, per unit, by channel label.
    QVERIFY(SignalChoices::stored(QStringLiteral("SIM3432")).byChannel.isEmpty());
    // Channel labels are the keys, and one unit may mix types on different channels.
    SignalChoices choices;
    choices.byChannel = {{QStringLiteral("22"), QStringLiteral("DVB-T2 256-QAM 2/3")}, {QStringLiteral("E5"), QStringLiteral("DVB-T 64-QAM 3/4")}};
    SignalChoices::store(QStringLiteral("SIM3432"), choices);
    QCOMPARE(SignalChoices::stored(QStringLiteral("SIM3432")).byChannel, choices.byChannel);
    // This serial has losses stored but no signal types, so the two are kept apart. The last line
    // checks the reverse: storing types left the losses alone.
    QVERIFY(SignalChoices::stored(QStringLiteral("odd/serial=1")).byChannel.isEmpty());
    QCOMPARE(OutletLoss::stored(QStringLiteral("SIM3432"))->toString(), QStringLiteral("8:21.5"));
}

void TestInstallationCheck::mobileBands_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("bandwidth");
    QTest::addColumn<QString>("band");
    // The frequency is the channel's centre: 786 MHz with 8 MHz width covers 782 to 790. Ending
    // where the 800 MHz band begins does not count as lying in it, so the 700 MHz band is
    // reported.
    QTest::newRow("DE 60, ends at 790") << "DE" << 786000 << 8000 << "700 MHz";
    QTest::newRow("DE 61") << "DE" << 794000 << 8000 << "800 MHz";
    // 690 + 4 = 694 touches the lower edge of the 700 MHz band without entering it, so there is no
    // match.
    QTest::newRow("DE 48 ends at 694") << "DE" << 690000 << 8000 << QString();
    QTest::newRow("DE 49") << "DE" << 698000 << 8000 << "700 MHz";
    // A width of 0 means unknown. Taken as 8 MHz, the channel covers 694 to 702 MHz, the same as
    // in the row above.
    QTest::newRow("unknown width taken as 8 MHz") << "DE" << 698000 << 0 << "700 MHz";
    QTest::newRow("a code the file does not name: none") << "ZZ" << 794000 << 8000 << QString();
    QTest::newRow("BG, bound by Decision (EU) 2017/899") << "BG" << 746000 << 8000 << "700 MHz";
    QTest::newRow("MT") << "MT" << 698000 << 8000 << "700 MHz";
    QTest::newRow("Isle of Man cleared with the UK") << "IM" << 698000 << 8000 << "700 MHz";
    // The width matters at the edges: with 6 MHz this channel covers 614 to 620 and starts exactly
    // at the band.
    QTest::newRow("CA 600 MHz, the US plan") << "CA" << 617000 << 6000 << "600 MHz";
    QTest::newRow("CA has no 790-862 band") << "CA" << 689000 << 6000 << "600 MHz";
    QTest::newRow("NZ 49 in the APT band") << "NZ" << 698000 << 8000 << "700 MHz";
    QTest::newRow("NZ 48 below it") << "NZ" << 690000 << 8000 << QString();
    QTest::newRow("US 36 (605 MHz) below 614") << "US" << 605000 << 6000 << QString();
    QTest::newRow("lower case code") << "it" << 746000 << 8000 << "700 MHz";
    // 701.5 MHz less half of 7 MHz is 698 MHz, so the channel lies wholly inside the band.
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
    // No match is compared as an empty name, which is how the table writes it.
    QCOMPARE(found ? found->name : QString(), band);
}

void TestInstallationCheck::mobileBandsForEveryCountry()
{
    // Every country of the catalogue whose plan reaches into a band that is mobile anywhere
    // has an entry, and every entry rests on sources that say what, who and when.
    UnitFixture fx(QString{});
    const MobileBands bands = MobileBands::load();
    // Starts at the largest int so that the first band replaces it. The result is the lowest
    // frequency that is mobile in any entry, taken as the point from which a country needs one.
    int lowestEdge = INT_MAX;
    for (const MobileBandEntry &e : bands.entries())
        for (const MobileBand &b : e.bands)
            lowestEdge = std::min(lowestEdge, b.fromKhz);
    const Json countries = parseJson(assets::read(QStringLiteral("assets/countries.json")));
    QStringList missing;
    for (auto it = countries.begin(); it != countries.end(); ++it) {
        const QString code = QString::fromStdString(it.key());
        const QString plan = QString::fromStdString(it.value()["tvPlan"].get<std::string>());
        const Json channels = parseJson(assets::read(QStringLiteral("assets/tvPlans/%1.json").arg(plan)));
        double topMhz = 0;
        for (const Json &mhz : channels)
            topMhz = std::max(topMhz, mhz.get<double>());
        // The plan lists centre frequencies in MHz; 4000 kHz is half an 8 MHz channel and gives
        // the upper edge. A plan that ends exactly at the lowest band needs no entry. Codes are
        // collected so that a failure names them together.
        if (topMhz * 1000 + 4000 > lowestEdge && !bands.entryOf(code))
            missing.append(code);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    for (const MobileBandEntry &e : bands.entries()) {
        QVERIFY2(!e.sources.isEmpty(), qPrintable(e.name));
        for (const QString &id : e.sources)
            QVERIFY2(!bands.sources().value(id).isEmpty(), qPrintable(e.name + u' ' + id));
    }

    // An entry without a source, or naming one the file lacks, is refused.
    const QByteArray head = R"({"sources": {"s": {"title": "T", "issuer": "I", "date": "D", "read": "R"}},
                                "bands": {"800": {"name": "800 MHz", "fromMHz": 790, "toMHz": 862}}, "entries": [)";
    // The three ways to lack a source: the member is absent, the list is empty, or it names an id
    // that the file does not define.
    for (const char *entry : {R"({"name": "X", "countries": ["XX"], "bands": ["800"]})",
                              R"({"name": "X", "countries": ["XX"], "bands": ["800"], "sources": []})",
                              R"({"name": "X", "countries": ["XX"], "bands": ["800"], "sources": ["t"]})"}) {
        try {
            // head ends inside the entries array, so the closing brackets are added here to leave
            // the entry as the one fault.
            MobileBands::fromJson(head + entry + "]}");
            QFAIL(entry);
        } catch (const OperationError &e) {
            QVERIFY2(e.text().startsWith(QStringLiteral("mobile bands: X")), qPrintable(e.text()));
        }
    }
    // The entry spells its code in lower case and the query in upper case; the match has to hold
    // in this direction too.
    QCOMPARE(MobileBands::fromJson(head + R"({"name": "X", "countries": ["xx"], "bands": ["800"], "sources": ["s"]}]})")
                 .bandsOf(QStringLiteral("XX"))
                 .size(),
             1);
}

void TestInstallationCheck::warningsForTheUnitRead()
{
    // CA-3432 in Germany carries 698 MHz (section 0) and 714 MHz (section 2), both in the
    // cleared 700 MHz band; its last channel (714 MHz) is below 790, so no LTE filter is on.
    UnitFixture fx(QStringLiteral("CA-3432"));
    // mobileWarnings() is given bands and a country but no channels. It works on what this read
    // left behind, so the read has to come first.
    QVERIFY(blockingWait(fx.product->readDeviceInformation()));
    const QStringList warnings = worded(InstallationCheckJob::mobileWarnings(MobileBands::load(), QStringLiteral("DE")), Wording::English);
    // One warning for each of the two channels, followed by one for each of their sections about
    // the LTE filter.
    QCOMPARE(warnings.size(), 4);
    QVERIFY2(warnings[0].startsWith(QStringLiteral("49 (698 MHz) lies in the 700 MHz mobile band in DE")), qPrintable(warnings[0]));
    QVERIFY(warnings[1].startsWith(QStringLiteral("51 (714 MHz)")));
    QCOMPARE(warnings[2], QStringLiteral("Section 0: the LTE filter stays off while 49 lies in the 700 MHz mobile band"));
    // A person counts sections from 1; the machine output keeps the unit's 0.
    const QStringList shown = worded(InstallationCheckJob::mobileWarnings(MobileBands::load(), QStringLiteral("DE")), Wording::Translated);
    QCOMPARE(shown[2], QStringLiteral("Section 1: the LTE filter stays off while 49 lies in the 700 MHz mobile band"));
    QCOMPARE(warnings[3], QStringLiteral("Section 2: the LTE filter stays off while 51 lies in the 700 MHz mobile band"));
    // A code the file does not name has no bands: nothing to say.
    QVERIFY(InstallationCheckJob::mobileWarnings(MobileBands::load(), QStringLiteral("ZZ")).isEmpty());

    InstallationCheckJob job(fx.link(), RuleSet::load(QStringLiteral("en60728-1")), OutletLoss{45, 60});
    QList<jobs::Progress> progress;
    // Set before run(), as the steps are reported while the job is under way. The lambda refers to
    // a local list, which is fine because blockingWait() returns after the job has ended.
    job.onProgress = [&](const jobs::Progress &p) { progress.append(p); };
    const CheckResult r = blockingWait(job.run());
    QVERIFY2(r.ok(), qPrintable(r.error));
    // 13 and 6 channels are carried by the unit, and progress is reported once per channel
    // measured.
    QCOMPARE(r.report.channels.size(), 13 + 6);
    // The job was not handed a country, yet its warnings equal those worked out for DE above.
    QCOMPARE(worded(r.report.warnings, Wording::English), warnings);
    QCOMPARE(progress.size(), 13 + 6);
    QCOMPARE(progress.last().done, progress.last().total);

    // Cancelled at its next read: the channels measured so far, graded, and no read after.
    InstallationCheckJob cancelled(fx.link(), RuleSet::load(QStringLiteral("en60728-1")), OutletLoss{45, 60});
    cancelled.onProgress = [&](const jobs::Progress &p) {
        // The job is cancelled from inside its own callback, after the fifth channel is counted.
        // The measured channel is kept and the job stops ahead of the sixth read.
        if (p.done == 5)
            cancelled.cancel();
    };
    const CheckResult c = blockingWait(cancelled.run());
    // A cancelled run still returns a report with what it has, so the outcome is what tells it
    // from a complete one.
    QCOMPARE(c.outcome, jobs::Outcome::Cancelled);
    QCOMPARE(c.report.channels.size(), 5);
    QCOMPARE(c.unitState, QStringLiteral("Nothing was written."));
}

QTEST_GUILESS_MAIN(TestInstallationCheck)
#include "tst_installation_check.moc"
