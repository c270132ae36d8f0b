// kestova-cli trim, check and scan against kestova-sim serving CA-1108 at its site.
#include "support/CliProcess.h"
#include "support/SimProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

namespace {

using kestova::testing::SimProcess;

using Run = kestova::testing::CliRun;

class Cli {
public:
    explicit Cli(const SimProcess &sim) : m_entry(sim.entry()) {}

    Run operator()(const QStringList &args) const
    {
        return kestova::testing::runCli(args, kestova::testing::cliEnvironment(m_config.path()), m_entry, 90000);
    }

private:
    QString m_entry;
    QTemporaryDir m_config;
};

QStringList rows(const QString &out)
{
    QStringList r = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!r.isEmpty())
        r.removeFirst(); // the header
    return r;
}

const QString sitedUnit = QStringLiteral(KESTOVA_SIM_UNITS "/sites/CA-1108.json");

} // namespace

class TestCliSite : public QObject {
    Q_OBJECT
private slots:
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
        QCOMPARE(rows(dry.text()).size(), 5);
        QVERIFY2(dry.err.contains(QStringLiteral("nothing written")), qPrintable(dry.err));
        QCOMPARE(cli({QStringLiteral("read")}).text(), before.text());

        const Run trim = cli({QStringLiteral("trim"), QStringLiteral("--tolerance"), QStringLiteral("1")});
        QCOMPARE(trim.exitCode, 0);
        QVERIFY2(trim.err.contains(QStringLiteral("5 of 5 channels within 1 dB")), qPrintable(trim.err));
        for (const QString &row : rows(trim.text())) {
            const QStringList f = row.split(QLatin1Char('\t'));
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

        const Run good = cli({QStringLiteral("check"), QStringLiteral("--rules"), QStringLiteral("australia"),
                              QStringLiteral("--loss"), QStringLiteral("42:50")});
        QVERIFY2(good.exitCode == 0, qPrintable(good.text() + good.err));
        QVERIFY(good.text().contains(QStringLiteral("Outlet loss: best 42 dB, worst 50 dB (given, remembered for SIM1108)")));
        // The loss is remembered for this unit.
        const Run again = cli({QStringLiteral("check"), QStringLiteral("--rules"), QStringLiteral("australia")});
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(again.text().contains(QStringLiteral("Outlet loss: best 42 dB, worst 50 dB (remembered for SIM1108)")),
                 qPrintable(again.text()));

        const Run unknown = cli({QStringLiteral("check"), QStringLiteral("--rules"), QStringLiteral("../countries")});
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY2(unknown.err.contains(QStringLiteral("Error: No rule set \"../countries\"; there are: australia, en60728-1, italy, uk")),
                 qPrintable(unknown.err));
    }

    void scanFindsTheSite()
    {
        SimProcess sim({QStringLiteral("--unit"), sitedUnit});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Cli cli(sim);
        const Run before = cli({QStringLiteral("read")});
        const Run scan = cli({QStringLiteral("scan")});
        QCOMPARE(scan.exitCode, 0);
        QStringList onAir;
        for (const QString &row : rows(scan.text()))
            if (row.endsWith(QStringLiteral("\tyes")))
                onAir << row.section(QLatin1Char('\t'), 2, 2);
        QCOMPARE(onAir, (QStringList{"490", "514", "546", "586", "626", "690"}));
        QVERIFY2(scan.err.contains(QStringLiteral("written back")), qPrintable(scan.err));
        QCOMPARE(cli({QStringLiteral("read")}).text(), before.text());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("tolerance") << QStringList{"trim", "--tolerance", "x"};
        QTest::newRow("trim extra") << QStringList{"trim", "now"};
        QTest::newRow("loss order") << QStringList{"check", "--loss", "9:3"};
        QTest::newRow("loss missing") << QStringList{"check", "--loss"};
        QTest::newRow("section") << QStringList{"scan", "--section", "300"};
    }

    void usageErrors()
    {
        QFETCH(QStringList, args);
        SimProcess sim({QStringLiteral("--unit"), sitedUnit});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Run r = Cli(sim)(args);
        QCOMPARE(r.exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestCliSite)
#include "tst_cli_site.moc"
