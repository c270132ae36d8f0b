// The installation records from a terminal, against kestova-sim units: the PDF report read
// back as text, verified writes and the visit history, diff, plan-check and a shared folder.

#include "support/CliProcess.h"
#include "support/FileBytes.h"
#include "support/SimProcess.h"
#include "support/UnitFixture.h"

#include "core/Json.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestova;
using namespace kestova::testing;

namespace {

using Run = CliRun;

// Returns a discarded value for text that is not JSON, and does not throw. A tool run that printed
// nothing therefore shows up as a failed comparison, not as an aborted test.
Json parse(const QByteArray &bytes) { return Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false); }

// A program of poppler-utils; empty output and -1 when it did not run.
Run poppler(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return finishProcess(p, 60000);
}

} // namespace

// Every tool run shares one home, and the tool stores visit records there or in a shared folder
// that a test names. Records outlive a test, so the order and number of runs matter: the report
// test needs units without an earlier visit, and the history test counts exactly the writes it
// made. Simulated units are started per test and reached through cli().
class TstCliRecords : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Set in initTestCase(). Both the environment of the tool and the path in visits() are built
    // from it, so they agree on where records lie.
    QString m_home;

    QString tmp(const QString &name) const { return m_tmp.filePath(name); }
    // Where records go when no shared folder is named. It holds only because cli() removes
    // XDG_DATA_HOME and KESTOVA_PROFILES, either of which could move them.
    QString visits(const QString &serial) const { return m_home + QStringLiteral("/.local/share/Kestova/visits/") + serial; }

    // kestova-cli in a home of its own, seeing only the unit on `port`.
    Run cli(const QStringList &args, const QString &port = {}, const QMap<QString, QString> &extraEnv = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        kestova::testing::inEnglish(env);
        // LC_ALL would override LANG, and LC_PAPER or LC_MEASUREMENT could change the paper size
        // on their own. With all of them gone, the LANG set below decides alone.
        for (const char *name : {"KESTOVA_VIRTUAL_PORTS", "KESTOVA_PROFILES", "XDG_DOCUMENTS_DIR", "XDG_DATA_HOME",
                                 "LC_ALL", "LC_MEASUREMENT", "LC_PAPER", "LANG", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), m_home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
        // Goes last so that a test's own values win over the defaults above, as when the report
        // test replaces LANG by en_US.UTF-8.
        for (auto it = extraEnv.begin(); it != extraEnv.end(); ++it)
            env.insert(it.key(), it.value());
        return runCli(args, env, port);
    }

    // The newest visit record of a unit, from its file.
    Json lastVisit(const QString &folder) const
    {
        // Sorted by name, so the last entry is the newest only as long as record names sort by
        // time. A missing or empty folder gives a null value, and the comparisons that follow then
        // fail.
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        return names.isEmpty() ? Json() : parse(fileBytes(folder + QLatin1Char('/') + names.last()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_home = tmp(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(m_home));
    }

    void reportReadsBack_data()
    {
        // The serial is also the name of the unit's folder of visits, and the country is the text
        // as printed in the report.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("country");
        QTest::newRow("CA-3432") << "CA-3432" << "SIM3432" << "Germany (DE)";
        QTest::newRow("CA-1108") << "CA-1108" << "SIM1108" << "Lithuania (LT)";
    }

    // Follows the measured levels along two ways: out of the visit record the tool stored, and out
    // of the text of the PDF. The record is first checked against the unit's own file, then each
    // of its levels is looked up in the PDF.
    void reportReadsBack()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(QString, country);
        // pdfinfo, used further down, comes in the same package, so one lookup stands for both.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        SimProcess unit({QStringLiteral("--unit"), unitModelPath(model)});
        QVERIFY2(unit.ok(), qPrintable(unit.error()));
        const QString pdf = tmp(model + QStringLiteral(".pdf"));
        const Run made = cli({QStringLiteral("report"), QStringLiteral("--output"), pdf, QStringLiteral("--installer"),
                              QStringLiteral("Ana Šimić"), QStringLiteral("--site"), QStringLiteral("Block C, roof")},
                             unit.entry());
        QCOMPARE(made.exitCode, 0);
        QVERIFY2(made.err.isEmpty(), qPrintable(made.err));
        QVERIFY(fileBytes(pdf).startsWith("%PDF-"));

        // The visit it recorded carries the levels the report shows.
        const Json visit = lastVisit(visits(serial));
        QCOMPARE(visit["event"], Json("report"));
        QCOMPARE(visit["identity"]["serialNumber"], Json(serial.toStdString()));
        const Json &levels = visit["levels"];
        // One level per enabled slot of the unit.
        const Json unitModel = parse(fileBytes(unitModelPath(model)));
        // A slot without an "enabled" member counts as off and a section without "slots" adds
        // nothing, so the value() defaults keep the count from failing on sparse unit files.
        size_t enabledSlots = 0;
        for (const Json &section : unitModel["sections"])
            for (const Json &slot : section.value("slots", Json::array()))
                enabledSlots += slot.value("enabled", 0) ? 1 : 0;
        QCOMPARE(levels.size(), enabledSlots);

        // The row check below depends on -layout, which keeps the cells of a table row on one
        // line. The final "-" sends the text to standard output.
        const Run text = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QCOMPARE(text.exitCode, 0);
        const QString page = QString::fromUtf8(text.out);
        for (const QString &expected : {QStringLiteral("INSTALLATION REPORT"), model, serial, QStringLiteral("Ana Šimić"),
                                        QStringLiteral("Block C, roof"), QStringLiteral("No earlier visit")})
            QVERIFY2(page.contains(expected), qPrintable(expected));
        QVERIFY(page.contains(country));
        // Every channel's row: its label and its measured level on one line.
        const QStringList rows = page.split(QLatin1Char('\n'));
        // Takes the expected rows from the record, so the loop adapts to either unit. The size
        // check above rules out that it runs over too few levels.
        for (const Json &level : levels) {
            const QString label = QString::fromStdString(level["label"].get<std::string>());
            const QString measured = QString::number(level["measured"].get<int>());
            // Label and level must stand alone between blanks: label 5 does not match within 25,
            // nor level 68 within 168. The label is escaped because it is free text, and the
            // two-argument arg() fills both places in one pass, so a percent sign in a label is
            // not replaced again.
            const QRegularExpression row(QStringLiteral("(^|\\s)%1\\s.*\\s%2\\s").arg(QRegularExpression::escape(label), measured));
            // The added blank lets the closing \s match when the level is the last thing on its
            // line.
            const bool found = std::any_of(rows.begin(), rows.end(), [&](const QString &r) { return row.match(r + QLatin1Char(' ')).hasMatch(); });
            QVERIFY2(found, qPrintable(QStringLiteral("no row for %1 measured %2").arg(label, measured)));
        }
        const Run info = poppler(QStringLiteral("pdfinfo"), {pdf});
        // pdfinfo names the page format in brackets after its size. A4 follows from the en_GB
        // locale that cli() sets.
        QVERIFY(QString::fromUtf8(info.out).contains(QStringLiteral("(A4)")));

        // A second report in a locale that measures in US units: Letter, and it knows the first.
        const Run again = cli({QStringLiteral("report"), QStringLiteral("--output"), pdf}, unit.entry(),
                              {{QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")}});
        // This run overwrites the same PDF. It compares with the visit that the first report
        // recorded, and as the unit has not changed since, it has to say so.
        QCOMPARE(again.exitCode, 0);
        QVERIFY(QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), {pdf}).out).contains(QStringLiteral("(letter)")));
        QVERIFY(QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out)
                    .contains(QStringLiteral("No changes since the visit of")));
    }

    // Makes three writes in a fixed order: a verified one that hits the fault, a plain one, and a
    // verified one that succeeds. The history checks further down expect exactly these three in
    // this order.
    void verifiedWriteAndHistory()
    {
        // The unit silently loses its fourth slot write.
        SimProcess unit({QStringLiteral("--unit"), unitModelPath(QStringLiteral("CA-2216")), QStringLiteral("--fault"),
                         QStringLiteral("drop:3@16x1")});
        QVERIFY2(unit.ok(), qPrintable(unit.error()));
        const QString shared = tmp(QStringLiteral("shared"));
        const QString file = tmp(QStringLiteral("trimmed.json"));
        QCOMPARE(cli({QStringLiteral("read"), QStringLiteral("--output"), file}, unit.entry()).exitCode, 0);
        Json document = parse(fileBytes(file));
        // Every channel gets a level one step from what the unit holds. If a slot already had the
        // written value, losing its write would change nothing and verification could not notice.
        for (Json &c : document["channels"])
            c["adjustlvl"] = c["adjustlvl"].get<int>() + 1;
        QVERIFY(writeBytes(file, QByteArray::fromStdString(document.dump())));
        // Index 3 is the fourth slot, counted from zero, the same way the error message counts.
        const Json &slot3 = document["channels"][3];
        const QString label = QString::fromStdString(slot3["label"].get<std::string>());

        const Run lost = cli({QStringLiteral("--profiles"), shared, QStringLiteral("write"), QStringLiteral("--verify"), file},
                             unit.entry());
        QCOMPARE(lost.exitCode, 1);
        // The label ties the message to the right channel: the slot number alone would not show
        // that the tool looked at the channel the file put there.
        QVERIFY2(lost.err.startsWith(QStringLiteral("Error: Verification failed: section 0 slot 3: written %1 (").arg(label)),
                 qPrintable(lost.err));
        QVERIFY(lost.out.isEmpty());

        // The fault is spent: a plain write goes through and is recorded too.
        const Run plain = cli({QStringLiteral("write"), file}, unit.entry(), {{QStringLiteral("KESTOVA_PROFILES"), shared}});
        QCOMPARE(plain.exitCode, 0);
        QVERIFY2(plain.err.isEmpty(), qPrintable(plain.err));
        const Run verified = cli({QStringLiteral("--profiles"), shared, QStringLiteral("write"), QStringLiteral("--verify"), file},
                                 unit.entry());
        QCOMPARE(verified.exitCode, 0);

        // Records lie in the shared folder, one per write, oldest first.
        QCOMPARE(QDir(shared + QStringLiteral("/visits/SIM2216")).entryList(QDir::Files).size(), 3);
        const Run units = cli({QStringLiteral("--profiles"), shared, QStringLiteral("history")});
        QCOMPARE(units.exitCode, 0);
        const QStringList unitLine = QString::fromUtf8(units.out).trimmed().split(QLatin1Char('\t'));
        // Four columns for a unit. The third is left out of the comparisons below.
        QCOMPARE(unitLine.size(), 4);
        QCOMPARE(unitLine[0], QStringLiteral("SIM2216"));
        QCOMPARE(unitLine[1], QStringLiteral("3"));
        QCOMPARE(unitLine[3], QStringLiteral("CA-2216"));

        const Run listed = cli({QStringLiteral("--profiles"), shared, QStringLiteral("history"), QStringLiteral("SIM2216")});
        QCOMPARE(listed.exitCode, 0);
        const QStringList lines = QString::fromUtf8(listed.out).trimmed().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        // Drops the first column, so index 0 is the kind of visit, then model, country, channel
        // count and result. value() gives an empty string on a short line, where [] would run past
        // the end.
        const auto fields = [&](int i) { return lines[i].split(QLatin1Char('\t')).mid(1); };
        QCOMPARE(fields(0).value(0), QStringLiteral("verified write"));
        // The history keeps the reason of the failure, where a visit that went well has just "ok".
        QVERIFY(fields(0).value(4).startsWith(QStringLiteral("Verification failed: section 0 slot 3")));
        QCOMPARE(fields(1), (QStringList{QStringLiteral("write"), QStringLiteral("CA-2216"), QStringLiteral("IT"),
                                         QStringLiteral("8 channels"), QStringLiteral("ok")}));
        QCOMPARE(fields(2).value(0), QStringLiteral("verified write"));
        QCOMPARE(fields(2).value(4), QStringLiteral("ok"));

        const Run none = cli({QStringLiteral("--profiles"), shared, QStringLiteral("history"), QStringLiteral("NOSUCH")});
        QCOMPARE(none.exitCode, 1);
        QVERIFY(none.err.startsWith(QStringLiteral("Error: no visits of NOSUCH are recorded")));
    }

    // Exit code 0 means equal and 2 wrong usage, but 1 stands for both a difference and a failure.
    // The two are told apart by the stream: differences go to standard output with no error text,
    // failures to standard error.
    void diffFilesAndUnit()
    {
        SimProcess unit({QStringLiteral("--unit"), unitModelPath(QStringLiteral("CA-2216"))});
        QVERIFY2(unit.ok(), qPrintable(unit.error()));
        const QString a = tmp(QStringLiteral("diff-a.json"));
        const QString b = tmp(QStringLiteral("diff-b.json"));
        QCOMPARE(cli({QStringLiteral("read"), QStringLiteral("--output"), a}, unit.entry()).exitCode, 0);
        Json document = parse(fileBytes(a));
        const int level = document["sections"][0]["selectedLevelValue"].get<int>();
        // Lowered by two, so with a level of 90 the expected line is "section 0: level 90 -> 88".
        // The first file named is the left side.
        document["sections"][0]["selectedLevelValue"] = level - 2;
        // Changed in the same file as the level. As the expected output has the level line alone,
        // this shows that descriptions are not compared.
        document["description"] = "another description is no difference";
        QVERIFY(writeBytes(b, QByteArray::fromStdString(document.dump())));

        const Run equal = cli({QStringLiteral("diff"), a, a});
        QCOMPARE(equal.exitCode, 0);
        QVERIFY(equal.out.isEmpty() && equal.err.isEmpty());

        const Run differ = cli({QStringLiteral("diff"), a, b});
        QCOMPARE(differ.exitCode, 1);
        QCOMPARE(QString::fromUtf8(differ.out), QStringLiteral("section 0: level %1 -> %2\n").arg(level).arg(level - 2));
        QVERIFY(differ.err.isEmpty());

        // "unit": one full read of the attached unit.
        const Run sameAsUnit = cli({QStringLiteral("diff"), QStringLiteral("unit"), a}, unit.entry());
        QCOMPARE(sameAsUnit.exitCode, 0);
        QVERIFY(sameAsUnit.out.isEmpty());
        // The word "unit" takes the place of the first file, so the unit's value stands on the
        // left and the output equals that of the file comparison.
        const Run fromUnit = cli({QStringLiteral("diff"), QStringLiteral("unit"), b}, unit.entry());
        QCOMPARE(fromUnit.exitCode, 1);
        QCOMPARE(QString::fromUtf8(fromUnit.out), QStringLiteral("section 0: level %1 -> %2\n").arg(level).arg(level - 2));

        const Run broken = cli({QStringLiteral("diff"), a, tmp(QStringLiteral("missing.json"))});
        QCOMPARE(broken.exitCode, 1);
        QVERIFY(broken.err.startsWith(QStringLiteral("Error: ")));
        // One operand is too few, which is a usage error and not a difference.
        QCOMPARE(cli({QStringLiteral("diff"), a}).exitCode, 2);
    }

    // Checks that --apply writes corrected copies beside the profiles and leaves the profiles
    // themselves as they were, in content and in modification time.
    void planCheckLeavesOriginals()
    {
        SimProcess unit({QStringLiteral("--unit"), unitModelPath(QStringLiteral("CA-2216"))});
        QVERIFY2(unit.ok(), qPrintable(unit.error()));
        const QString folder = tmp(QStringLiteral("plan-check"));
        QVERIFY(QDir().mkpath(folder));
        const QString kept = folder + QStringLiteral("/kept.json");
        const QString moved = folder + QStringLiteral("/moved.json");
        QCOMPARE(cli({QStringLiteral("read"), QStringLiteral("--output"), kept}, unit.entry()).exitCode, 0);
        Json document = parse(fileBytes(kept));
        // Its first channel sits half a channel off the plan now.
        Json &first = document["channels"][0];
        const int infreq = first["infreq"].get<int>();
        const QString label = QString::fromStdString(first["label"].get<std::string>());
        first["infreq"] = infreq + 500;
        // Input and output shift by the same 500 kHz, so the channel's conversion stays what it
        // was and only its place in the plan is wrong.
        first["outfreq"] = first["outfreq"].get<int>() + 500;
        QVERIFY(writeBytes(moved, QByteArray::fromStdString(document.dump())));
        QVERIFY(writeBytes(folder + QStringLiteral("/notes.json"), "{\"a\": 1}"));
        // Taken after the folder is complete and before the first run of the tool, so any later
        // difference comes from the tool.
        const QByteArray keptBytes = fileBytes(kept);
        const QByteArray movedBytes = fileBytes(moved);
        const QDateTime movedTime = QFileInfo(moved).lastModified();

        const Run listed = cli({QStringLiteral("plan-check"), folder});
        QCOMPARE(listed.exitCode, 0);
        const QString line = QString::fromUtf8(listed.out);
        QVERIFY2(line.startsWith(QStringLiteral("moved: section 0 input ")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral(": channel %1 (").arg(label)) && line.contains(QStringLiteral("is not in the plan of IT; nearest free: ")),
                 qPrintable(line));
        // A single line shows that kept.json, which is on the plan, and notes.json, which is no
        // profile, are passed over without a word.
        QCOMPARE(line.count(QLatin1Char('\n')), 1);

        const Run applied = cli({QStringLiteral("plan-check"), folder, QStringLiteral("--apply")});
        QCOMPARE(applied.exitCode, 0);
        // Only the end is compared, since the lines of the check itself come first.
        QVERIFY(QString::fromUtf8(applied.out).endsWith(QStringLiteral("moved: written moved_planIT.json\n")));
        // Puts the options before the folder, where the first run had --apply after it. The
        // country named is the one that the check found by itself above.
        const Run again = cli({QStringLiteral("plan-check"), QStringLiteral("--apply"), QStringLiteral("--country"),
                               QStringLiteral("IT"), folder});
        QCOMPARE(again.exitCode, 0);
        // The first copy exists by now and must not be replaced, so the new one gets the suffix
        // _2.
        QVERIFY(QString::fromUtf8(again.out).endsWith(QStringLiteral("moved: written moved_planIT_2.json\n")));

        QCOMPARE(fileBytes(kept), keptBytes);
        QCOMPARE(fileBytes(moved), movedBytes);
        // The bytes alone would not reveal a file rewritten with the same content.
        QCOMPARE(QFileInfo(moved).lastModified(), movedTime);
        const QByteArray copy = fileBytes(folder + QStringLiteral("/moved_planIT.json"));
        QVERIFY(copy.startsWith("{\"description\": "));
        const Json updated = parse(copy);
        QCOMPARE(updated["channels"].size(), document["channels"].size());
        // The channel has left the off-plan frequency while, as the next check shows, its level
        // setting stays. Which frequency it got is not fixed here.
        QVERIFY(updated["channels"][0]["infreq"].get<int>() != infreq + 500);
        QCOMPARE(updated["channels"][0]["adjustlvl"], document["channels"][0]["adjustlvl"]);
        // The copies hold nothing off the plan: a check lists only the original again.
        const Run after = cli({QStringLiteral("plan-check"), folder});
        QCOMPARE(QString::fromUtf8(after.out).count(QLatin1Char('\n')), 1);

        // The profiles folder by default: the shared one when given.
        const Run shared = cli({QStringLiteral("--profiles"), folder, QStringLiteral("plan-check")});
        // The same as the very first listing although two copies have been added since, because
        // copies on the plan give no lines.
        QCOMPARE(shared.out, listed.out);
        const Run profiles = cli({QStringLiteral("profiles")}, {}, {{QStringLiteral("KESTOVA_PROFILES"), folder}});
        QCOMPARE(profiles.exitCode, 0);
        // kept, moved, moved_planIT and moved_planIT_2 make four. notes.json is not listed.
        QCOMPARE(QString::fromUtf8(profiles.out).count(QLatin1Char('\n')), 4);
    }
};

// No graphical application is created, so the tests run without a display.
QTEST_GUILESS_MAIN(TstCliRecords)
#include "tst_cli_records.moc"
