// kestova-cli against kestova-sim: `levels` on a unit whose two sections both have channel
// slots, and the exchange log that --verbose adds.
#include "support/CliProcess.h"
#include "support/SimProcess.h"

#include "Services/CommandFrame.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

namespace {

using kestova::testing::SimProcess;

using Run = kestova::testing::CliRun;

Run cli(const QStringList &args)
{
    return kestova::testing::runCli(
        args, kestova::testing::cliEnvironment(QDir::tempPath() + QStringLiteral("/kestova-cli-test-config")), {}, 60000);
}

// The request lines of the logged exchanges with command `code`, in order.
QStringList sentLines(const QString &log, int code)
{
    const QRegularExpression form(QStringLiteral("^exchange (?:read|write) code %1 data \\[[0-9 ]*\\]: sent \"([0-9a-f]+)\", ").arg(code));
    QStringList out;
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        const auto m = form.match(line);
        if (m.hasMatch())
            out << m.captured(1);
    }
    return out;
}

QStringList levelReads(int section, int count)
{
    QStringList out;
    for (int slot = 0; slot < count; ++slot)
        out << QString::fromLatin1(kestova::frame::createCmd(3, {section, slot}).trimmed());
    return out;
}

} // namespace

class TestCliExchanges : public QObject {
    Q_OBJECT
private slots:
    // `levels` reads the unit (each section's chart reads its own slots), then charts every
    // section with slots again: section 0's five channels at its levels, then section 1's three
    // at its own, in the order of the selection.
    void levelsOfTwoSections()
    {
        SimProcess sim({QStringLiteral("--unit"), QStringLiteral(KESTOVA_TEST_DATA "/two-sections.json")});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));

        const Run levels = cli({QStringLiteral("--port"), sim.entry(), QStringLiteral("--verbose"), QStringLiteral("levels")});
        QCOMPARE(levels.exitCode, 0);
        QCOMPARE(sentLines(levels.err, 3), levelReads(0, 5) + levelReads(1, 3) + levelReads(0, 5) + levelReads(1, 3));
        QStringList bars = levels.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(bars.size(), 8);
        QStringList rest;
        for (const QString &bar : bars) {
            QVERIFY2(!bar.section(QLatin1Char('\t'), 0, 0).isEmpty(), qPrintable(bar)); // plan label
            rest << bar.section(QLatin1Char('\t'), 1);
        }
        QCOMPARE(rest, (QStringList{"177500\t111\t112", "191500\t114\t113", "482000\t113\t112", "506000\t114\t113",
                                    "538000\t111\t111", "562000\t96\t96", "594000\t97\t98", "618000\t94\t95"}));

        // The same without --verbose: the same results, no exchange log.
        const Run quiet = cli({QStringLiteral("--port"), sim.entry(), QStringLiteral("levels")});
        QCOMPARE(quiet.exitCode, 0);
        QCOMPARE(quiet.text(), levels.text());
        QCOMPARE(quiet.err, QString());
    }

    // Each exchange on one line: code, data bytes, request line, reply, elapsed time.
    void verboseLogsEachExchange()
    {
        SimProcess sim;
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Run r = cli({QStringLiteral("--verbose"), QStringLiteral("--port"), sim.entry(), QStringLiteral("raw"),
                           QStringLiteral("read"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1")});
        QCOMPARE(r.exitCode, 0);
        const QString sent = QString::fromLatin1(kestova::frame::createCmd(2, {0, 1}).trimmed());
        const QRegularExpression line(QStringLiteral("^exchange read code 2 data \\[0 1\\]: sent \"%1\", received \"020001%2\", \\d+\\.\\d ms$")
                                          .arg(sent, r.text().trimmed()),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(line.match(r.err).hasMatch(), qPrintable(r.err));

        const Run quiet = cli({QStringLiteral("--port"), sim.entry(), QStringLiteral("raw"), QStringLiteral("read"),
                               QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1")});
        QCOMPARE(quiet.exitCode, 0);
        QCOMPARE(quiet.text(), r.text());
        QCOMPARE(quiet.err, QString());
    }

    void verboseLogsAFailedExchange()
    {
        SimProcess sim({QStringLiteral("--fault"), QStringLiteral("badcrc")});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Run r = cli({QStringLiteral("--verbose"), QStringLiteral("--port"), sim.entry(), QStringLiteral("raw"),
                           QStringLiteral("read"), QStringLiteral("0")});
        QCOMPARE(r.exitCode, 1);
        const QRegularExpression line(QStringLiteral("^exchange read code 0 data \\[\\]: sent \"00[0-9a-f]{4}\", received \"00[0-9a-f]+\", failed: BAD CRC, \\d+\\.\\d ms$"),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(line.match(r.err).hasMatch(), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("Error: Error USB communication")), qPrintable(r.err));
    }
};

QTEST_GUILESS_MAIN(TestCliExchanges)
#include "tst_cli_exchanges.moc"
