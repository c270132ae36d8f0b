// kestova-cli trim, check and scan against kestova-sim serving CA-1108 at its site (and in
// England for the signal types).
#include "support/CliProcess.h"
#include "support/SimProcess.h"

#include <QProcess>
#include <QMap>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

namespace {

using kestova::testing::SimProcess;

using Run = kestova::testing::CliRun;

// Ties the tool to one simulated unit and one configuration folder. Calls on the same object share
// that folder, so what a check remembers, such as outlet loss or signal types, is there for the
// next call, while a new object starts with nothing remembered.
class Cli {
public:
    // Only the entry text is stored, not the simulator, so the SimProcess has to outlive the
    // calls.
    explicit Cli(const SimProcess &sim) : m_entry(sim.entry()) {}

    Run operator()(const QStringList &args) const
    {
        return kestova::testing::runCli(args, kestova::testing::cliEnvironment(m_config.path()), m_entry, 90000);
    }

private:
    QString m_entry;
    // Created with the object and deleted with it, along with everything the tool has remembered.
    QTemporaryDir m_config;
};

// Fits output that is nothing but a table, as trim and scan print it. The output of check has
// other lines around its table and goes through checkRow().
QStringList rows(const QString &out)
{
    QStringList r = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // removeFirst() must not be called on an empty list, which is what a run without output gives.
    if (!r.isEmpty())
        r.removeFirst(); // the header
    return r;
}

const QString sitedUnit = QStringLiteral(KESTOVA_SIM_UNITS "/sites/CA-1108.json");
const QString ukUnit = QStringLiteral(KESTOVA_SIM_UNITS "/sites/CA-1108-GB.json");

// The check's table row of `channel`, by column title.
QMap<QString, QString> checkRow(const QString &out, const QString &channel)
{
    // Stays empty until the title line is found, so lines before the table can never be taken for
    // rows.
    QStringList header;
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (line.startsWith(QStringLiteral("channel\t")))
            header = f;
        else if (!header.isEmpty() && f.size() == header.size() && f[0] == channel) {
            // Reached only by a line with as many fields as the titles, which leaves out the notes
            // around the table. Looking cells up by title keeps the tests independent of column
            // positions.
            QMap<QString, QString> row;
            for (int i = 0; i < f.size(); ++i)
                row.insert(header[i], f[i]);
            return row;
        }
    }
    // An empty map makes each value() an empty string, so a missing channel fails the caller's
    // comparison and does not crash.
    return {};
}

} // namespace

// Every test starts its own simulator and Cli, so neither unit settings nor remembered options
// pass from one test to the next. Within a test the order of calls counts, as later ones see what
// earlier ones wrote or remembered.
class TestCliSite : public QObject {
    Q_OBJECT
private slots:
    // The same read is taken before, after the dry run and after the real trim: it must stay equal
    // the first time and differ the second.
    void trimDryRunThenTrim()
    {
        SimProcess sim({QStringLiteral("--unit"), sitedUnit});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Cli cli(sim);
        const Run before = cli({QStringLiteral("read")});
        QCOMPARE(before.exitCode, 0);

        const Run dry = cli({QStringLiteral("trim"), QStringLiteral("--dry-run")});
        QCOMPARE(dry.exitCode, 0);
        QVERIFY2(dry.text().startsWith(QStringLiteral("channel\tsection\tslot\tMHz\taim\tmeasured before\ttrim before\ttrim proposed")),
                 qPrintable(dry.text()));
        // One row per channel, the same five that the real trim counts in its "5 of 5".
        QCOMPARE(rows(dry.text()).size(), 5);
        QVERIFY2(dry.err.contains(QStringLiteral("nothing written")), qPrintable(dry.err));
        QCOMPARE(cli({QStringLiteral("read")}).text(), before.text());

        const Run trim = cli({QStringLiteral("trim"), QStringLiteral("--tolerance"), QStringLiteral("1")});
        QCOMPARE(trim.exitCode, 0);
        QVERIFY2(trim.err.contains(QStringLiteral("5 of 5 channels within 1 dB")), qPrintable(trim.err));
        for (const QString &row : rows(trim.text())) {
            const QStringList f = row.split(QLatin1Char('\t'));
            // Column 4 is the aim, and column 8 is the first one past the eight titles checked
            // above. With an aim of 80, a value of 79 or 81 passes and 82 does not.
            QVERIFY2(std::abs(f[8].toInt() - f[4].toInt()) <= 1, qPrintable(row));
        }
        QVERIFY(cli({QStringLiteral("read")}).text() != before.text());
    }

    void checkGradesAndExits()
    {
        SimProcess sim({QStringLiteral("--unit"), sitedUnit});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Cli cli(sim);
        // At the unit's output every channel is far above any outlet window.
        const Run raw = cli({QStringLiteral("check"), QStringLiteral("--loss"), QStringLiteral("0:0")});
        QCOMPARE(raw.exitCode, 1);
        QVERIFY2(raw.text().contains(QStringLiteral("Rule set: en60728-1 (EN 60728-1 outlet levels (summary)), a summary")),
                 qPrintable(raw.text()));
        QVERIFY(raw.text().contains(QStringLiteral("Result: fail")));
        QVERIFY2(raw.err.contains(QStringLiteral("Error: the installation does not meet en60728-1")), qPrintable(raw.err));

        // Loss is given as best:worst in dB. The pass depends on both the rule set and the loss,
        // so the two must be changed together.
        const Run good = cli({QStringLiteral("check"), QStringLiteral("--rules"), QStringLiteral("australia"),
                              QStringLiteral("--loss"), QStringLiteral("42:50")});
        QVERIFY2(good.exitCode == 0, qPrintable(good.text() + good.err));
        QVERIFY(good.text().contains(QStringLiteral("Outlet loss: best 42 dB, worst 50 dB (given, remembered for SIM1108)")));
        // The loss is remembered for this unit.
        const Run again = cli({QStringLiteral("check"), QStringLiteral("--rules"), QStringLiteral("australia")});
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(again.text().contains(QStringLiteral("Outlet loss: best 42 dB, worst 50 dB (remembered for SIM1108)")),
                 qPrintable(again.text()));

        // A name with path parts is treated like any other unknown name: the answer is the list of
        // rule sets, not an attempt at another file.
        const Run unknown = cli({QStringLiteral("check"), QStringLiteral("--rules"), QStringLiteral("../countries")});
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY2(unknown.err.contains(QStringLiteral("Error: No rule set \"../countries\"; there are: australia, en60728-1, italy, uk")),
                 qPrintable(unknown.err));
    }

    void checkBySignalType()
    {
        SimProcess sim({QStringLiteral("--unit"), ukUnit});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Cli cli(sim);
        // The second type is written in lower case on purpose. The table has to show it in the
        // rule set's own spelling, DVB-T 64-QAM 2/3.
        const Run r = cli({QStringLiteral("check"), QStringLiteral("--loss"), QStringLiteral("40:52"), QStringLiteral("--signal"),
                           QStringLiteral("25=DVB-T2 256-QAM 2/3"), QStringLiteral("--signal"), QStringLiteral("22=dvb-t 64-qam 2/3")});
        const QString out = r.text();
        // The columns scripts read keep their order; the type comes last.
        QVERIFY2(out.contains(QStringLiteral("channel\tsection\tMHz\toutput\tbest outlet\tworst outlet\tgrade\twhy\tsignal\n")),
                 qPrintable(out));
        QVERIFY(out.contains(QStringLiteral("Rule set: uk (")));
        const auto psb3 = checkRow(out, QStringLiteral("25"));
        QCOMPARE(psb3.value(QStringLiteral("signal")), QStringLiteral("DVB-T2 256-QAM 2/3"));
        // The signal column keeps the type that was given, and the grading by another type's
        // window is stated only in the reason.
        QVERIFY2(psb3.value(QStringLiteral("why")).contains(QStringLiteral("no published window for DVB-T2 256-QAM 2/3: graded as DVB-T 64-QAM 3/4")),
                 qPrintable(psb3.value(QStringLiteral("why"))));
        QCOMPARE(checkRow(out, QStringLiteral("22")).value(QStringLiteral("signal")), QStringLiteral("DVB-T 64-QAM 2/3"));
        // Untouched channels carry the country's default type.
        QCOMPARE(checkRow(out, QStringLiteral("28")).value(QStringLiteral("signal")), QStringLiteral("DVB-T 64-QAM 3/4"));
        QVERIFY(out.contains(QStringLiteral("Signal: DVB-T2 256-QAM 2/3, graded as DVB-T 64-QAM 3/4 (48 to 65 dBuV): no published window")));
        QVERIFY(out.contains(QStringLiteral("The tool's own figures, no published source: neighbours within 3 dB, all channels within 12 dB")));
        QVERIFY(out.contains(QStringLiteral("A unit measures levels only: MER, C/N and BER need a meter at the outlet.")));

        // Remembered for the unit: the next check grades alike without the options.
        const Run again = cli({QStringLiteral("check")});
        QCOMPARE(checkRow(again.text(), QStringLiteral("25")).value(QStringLiteral("signal")), QStringLiteral("DVB-T2 256-QAM 2/3"));
        QCOMPARE(checkRow(again.text(), QStringLiteral("22")).value(QStringLiteral("signal")), QStringLiteral("DVB-T 64-QAM 2/3"));

        // A type the rule set does not know is refused before anything is measured or kept.
        const Run unknown = cli({QStringLiteral("check"), QStringLiteral("--signal"), QStringLiteral("25=DVB-C 256-QAM")});
        QCOMPARE(unknown.exitCode, 1);
        // An empty standard output shows that the refusal came before any table was printed.
        QVERIFY(unknown.text().isEmpty());
        QVERIFY2(unknown.err.contains(QStringLiteral("Error: No signal type \"DVB-C 256-QAM\" in rule set uk; it knows: DVB-T 64-QAM 2/3, "
                                                     "DVB-T 64-QAM 3/4, DVB-T2 256-QAM 2/3")),
                 qPrintable(unknown.err));
        QCOMPARE(checkRow(cli({QStringLiteral("check")}).text(), QStringLiteral("25")).value(QStringLiteral("signal")),
                 QStringLiteral("DVB-T2 256-QAM 2/3"));
    }

    // A scan has to report what is on the air and leave the unit as it found it, hence the reads
    // before and after.
    void scanFindsTheSite()
    {
        SimProcess sim({QStringLiteral("--unit"), sitedUnit});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Cli cli(sim);
        const Run before = cli({QStringLiteral("read")});
        const Run scan = cli({QStringLiteral("scan")});
        QCOMPARE(scan.exitCode, 0);
        QStringList onAir;
        // The last column tells whether a signal was found, and the third holds the frequency in
        // MHz.
        for (const QString &row : rows(scan.text()))
            if (row.endsWith(QStringLiteral("\tyes")))
                onAir << row.section(QLatin1Char('\t'), 2, 2);
        // The whole list is compared in order, so a missing, extra or misplaced frequency fails.
        QCOMPARE(onAir, (QStringList{"490", "514", "546", "586", "626", "690"}));
        QVERIFY2(scan.err.contains(QStringLiteral("written back")), qPrintable(scan.err));
        QCOMPARE(cli({QStringLiteral("read")}).text(), before.text());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("tolerance") << QStringList{"trim", "--tolerance", "x"};
        QTest::newRow("trim extra") << QStringList{"trim", "now"};
        // The best loss may not be larger than the worst. 42:50 and 0:0 are accepted in the test
        // above, 9:3 is not.
        QTest::newRow("loss order") << QStringList{"check", "--loss", "9:3"};
        QTest::newRow("loss missing") << QStringList{"check", "--loss"};
        QTest::newRow("signal missing") << QStringList{"check", "--signal"};
        QTest::newRow("signal without a type") << QStringList{"check", "--signal", "25"};
        QTest::newRow("signal without a channel") << QStringList{"check", "--signal", "=DVB-T 64-QAM 2/3"};
        QTest::newRow("section") << QStringList{"scan", "--section", "300"};
    }

    // Exit code 2 is kept for a wrong command line, as against 1 for work that failed. A unit is
    // attached in every row, so a missing device cannot be the cause of the error.
    void usageErrors()
    {
        QFETCH(QStringList, args);
        SimProcess sim({QStringLiteral("--unit"), sitedUnit});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        // The temporary Cli lives until the end of this statement, so its configuration folder
        // exists for as long as the tool runs.
        const Run r = Cli(sim)(args);
        QCOMPARE(r.exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestCliSite)
#include "tst_cli_site.moc"
