// kestova-cli against kestova-sim on a pseudo-terminal: the commands a user types.
#include "support/CliProcess.h"
#include "support/SimProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

using kestova::testing::SimProcess;

using Run = kestova::testing::CliRun;

// Starts kestova-cli as a process of its own and judges it by exit code, standard output and error
// text. A test that needs a unit first starts a SimProcess, checks that it is up and hands its
// entry to the command, either through the environment or with --port. The simulator object has to
// live until the last command has run. Exit code 1 stands for a unit that is absent or fails, 2
// for a wrong command line.
Run cli(const QStringList &args, const QString &virtualPorts = {})
{
    QProcessEnvironment env = kestova::testing::cliEnvironment(QDir::tempPath() + QStringLiteral("/kestova-cli-test-config"));
    // Set on each run, also without a port, so that a value already in the environment is replaced
    // and cannot bring a unit into the test.
    env.insert(QStringLiteral("KESTOVA_VIRTUAL_PORTS"), virtualPorts);
    return kestova::testing::runCli(args, env, {}, 60000);
}

} // namespace

class TestCliDevice : public QObject {
    Q_OBJECT
private slots:
    void listAndRawRead()
    {
        SimProcess sim;
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        QVERIFY2(sim.entry().contains(QLatin1Char('@')), qPrintable(sim.entry()));

        const Run list = cli({QStringLiteral("list")}, sim.entry());
        QCOMPARE(list.exitCode, 0);
        // The entry holds the device path before the '@', and list prints just that part.
        const QString path = sim.entry().section(QLatin1Char('@'), 0, 0);
        QCOMPARE(list.text(), path + QStringLiteral("\t0483\t5701\tSIM2216\tCA-2216\n"));

        // The identity payload begins with the model name as a MessagePack fixstr.
        const Run raw = cli({QStringLiteral("raw"), QStringLiteral("read"), QStringLiteral("0")}, sim.entry());
        QCOMPARE(raw.exitCode, 0);
        // The leading a7 is the fixstr mark a0 plus the length 7 of the model name.
        QVERIFY2(raw.text().startsWith(QStringLiteral("a7") + QString::fromLatin1(QByteArray("CA-2216").toHex())), qPrintable(raw.text()));

        const Run write = cli({QStringLiteral("raw"), QStringLiteral("write"), QStringLiteral("20"), QStringLiteral("-")}, sim.entry());
        QCOMPARE(write.exitCode, 0);
        QCOMPARE(write.text(), QStringLiteral("accepted\n"));
    }

    void infoAndLevels()
    {
        SimProcess sim({QStringLiteral("--unit"), QStringLiteral(KESTOVA_SIM_UNITS "/CA-1108.json")});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Run info = cli({QStringLiteral("--port"), sim.entry(), QStringLiteral("info")});
        QCOMPARE(info.exitCode, 0);
        // Dropping empty parts removes the one after the last newline, which would otherwise count
        // as a line.
        const QStringList lines = info.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList keys;
        for (const QString &l : lines)
            keys << l.section(QStringLiteral(": "), 0, 0);
        // Compares the names as a list, so a changed order fails as well as a missing line.
        QCOMPARE(keys, (QStringList{"modelName", "softVersion", "broadcomVersion", "hardVersion", "serialNumber",
                                     "sectionCnt", "country", "currTemp", "maxResTemp"}));
        QVERIFY(lines.contains(QStringLiteral("modelName: CA-1108")));
        QVERIFY(lines.contains(QStringLiteral("sectionCnt: 1")));

        const Run levels = cli({QStringLiteral("--port"), sim.entry(), QStringLiteral("levels")});
        QCOMPARE(levels.exitCode, 0);
        const QStringList bars = levels.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!bars.isEmpty());
        for (const QString &bar : bars) {
            const QStringList f = bar.split(QLatin1Char('\t'));
            QCOMPARE(f.size(), 4);
            QVERIFY2(!f[0].isEmpty(), qPrintable(bar));            // plan label
            QVERIFY2(f[1].toInt() > 40000, qPrintable(bar));       // kHz
            QVERIFY2(f[2].toDouble() >= 50, qPrintable(bar));      // measured bar floor
            QVERIFY2(qAbs(f[2].toDouble() - f[3].toDouble()) <= 2, qPrintable(bar)); // follows the target
        }
    }

    void failuresAndUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrHas");
        // The command line is valid here, so the search for a unit is what fails, with exit code
        // 1.
        QTest::newRow("no unit") << QStringList{"raw", "read", "0"} << 1 << "Error: Device not found";
        QTest::newRow("no unit, info") << QStringList{"info"} << 1 << "Error: Device not found";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "Unknown command";
        // A code travels as one byte, so 300 is past the largest value, 255. No unit is plugged in
        // these rows, so exit code 2 also shows that the arguments are judged before a unit is
        // looked for.
        QTest::newRow("bad code") << QStringList{"raw", "read", "300"} << 2 << "CODE must be";
        QTest::newRow("bad payload") << QStringList{"raw", "write", "16", "xyz"} << 2 << "HEXPAYLOAD";
        QTest::newRow("stray argument") << QStringList{"list", "extra"} << 2 << "no arguments";
    }
    void failuresAndUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrHas);
        const Run r = cli(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(stderrHas), qPrintable(r.err));
    }

    void silentUnitFailsInTime()
    {
        // The port exists but nothing answers on it. The command has to give up by itself, and
        // with another message than for a missing unit.
        SimProcess sim({QStringLiteral("--fault"), QStringLiteral("noanswer")});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Run r = cli({QStringLiteral("--port"), sim.entry(), QStringLiteral("raw"), QStringLiteral("read"), QStringLiteral("0")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Error: Error USB communication")), qPrintable(r.err));
    }
};

// Supplies a main() without a GUI. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCliDevice)
#include "tst_cli_device.moc"
