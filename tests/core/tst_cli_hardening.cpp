// kestova-cli with bad documents, bad assets, odd file names and a unit that misbehaves: the
// cases that once failed, kept as they were found. Every failure exits 1 with an "Error: ..."
// line and no stale output.

#include "support/CliProcess.h"
#include "support/FileBytes.h"
#include "support/SimProcess.h"
#include "support/UnitFixture.h"

#include "core/Json.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kestova;
using namespace kestova::testing;

namespace {

using Run = CliRun;

QString simUnit(const QString &model) { return unitModelPath(model); }

} // namespace

// The tests start kestova-cli as a child process, mostly against a simulated unit started for that
// one test, and judge it by its exit code, its two output streams and what it leaves in files or
// in the unit. They share one temporary folder and one home below it, so a test that needs an
// empty folder has to clear it first.
class TstCliHardening : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Empty until initTestCase() sets it. environment() and profilesFolder() build their paths
    // from it, so neither may be used earlier.
    QString m_home;

    QString tmp(const QString &name) const { return m_tmp.filePath(name); }
    // No test passes --profiles, so files put here are listed only because the CLI finds this
    // folder under HOME by itself.
    QString profilesFolder() const { return m_home + QStringLiteral("/Documents/KestovaProfiles"); }

    QProcessEnvironment environment() const
    {
        // Starts from the caller's variables and changes those that could sway a result: messages
        // are compared in English, and virtual ports or a documents folder set by the caller would
        // bring in other units and profiles.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        kestova::testing::inEnglish(env);
        env.remove(QStringLiteral("KESTOVA_VIRTUAL_PORTS"));
        env.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        env.insert(QStringLiteral("HOME"), m_home);
        // XDG_CONFIG_HOME takes precedence over HOME/.config, so replacing HOME alone would let in
        // the caller's settings wherever that variable is set.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
        return env;
    }

    // An empty port is for commands that finish, or fail, before a unit matters, such as profiles
    // or a write of a file that is not JSON.
    Run cli(const QStringList &args, const QString &port = {}) const { return runCli(args, environment(), port, 90000); }

    // A command line that a QString cannot carry: run through the shell, whose printf makes
    // the bytes.
    Run shell(const QString &script, const QString &port) const
    {
        // The paths reach the script as variables, so it can write "$CLI" in quotes and needs no
        // escaping for blanks inside them.
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("CLI"), QStringLiteral(KESTOVA_CLI));
        env.insert(QStringLiteral("ASSETS"), QStringLiteral(KESTOVA_ASSETS));
        env.insert(QStringLiteral("PORT"), port);
        QProcess p;
        p.setProcessEnvironment(env);
        // The scripts name their files relative to this folder, as in latin1/.
        p.setWorkingDirectory(m_tmp.path());
        p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
        return finishProcess(p, 90000);
    }

    // Exit 1, an "Error: ..." line that says `what`, and nothing on standard output.
    static bool failedCleanly(const Run &r, const QString &what)
    {
        // The text after "Error: " need only begin with `what`, and other lines may come before
        // it. Standard output must be empty, so a command that prints half its result and then
        // fails does not pass.
        return r.exitCode == 1 && r.out.isEmpty() && r.err.contains(QStringLiteral("Error: ") + what);
    }

    QByteArray documentOf(const SimProcess &sim) const
    {
        // A failed read gives an empty array, so callers check the first result for content;
        // otherwise two failed reads would compare as equal.
        const Run read = cli({QStringLiteral("read")}, sim.entry());
        return read.exitCode == 0 ? read.out : QByteArray();
    }

private slots:
    // QtTest calls this once before the tests, which is why they can rely on m_home.
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_home = tmp(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(m_home));
    }

    // A document that needs an address outside a byte: refused, and the unit is as it was.
    void addressesOutsideAByteAreRefused_data()
    {
        QTest::addColumn<QString>("key");
        // QTest checks the type of each value streamed into a row against its column, hence the
        // qint64 casts on plain numbers below.
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("error");
        // 256 is the first value past a byte; cut to 8 bits it would become 0, which is a valid
        // id.
        QTest::newRow("second section id 256") << "id" << qint64(256) << "Not written: section id 256 is outside 0 to 255";
        QTest::newRow("maxChannelCnt 2147483647")
            << "maxChannelCnt" << qint64(2147483647)
            << "Not written: section 0 has 2147483647 channel slots; a section has at most 256";
    }
    void addressesOutsideAByteAreRefused()
    {
        QFETCH(QString, key);
        QFETCH(qint64, value);
        QFETCH(QString, error);
        SimProcess sim({QStringLiteral("--unit"), simUnit(QStringLiteral("CA-2216"))});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const QByteArray before = documentOf(sim);
        QVERIFY(!before.isEmpty());

        Json doc = parseJson(before);
        // The id is changed in the second section and maxChannelCnt in the first, as the expected
        // messages say. With the bad id the first section is still valid, so looking at that one
        // alone is not enough.
        doc["sections"][key == QLatin1String("id") ? 1 : 0][toStd(key)] = value;
        const QString file = tmp(QStringLiteral("wrapped.json"));
        QVERIFY(writeBytes(file, QByteArray::fromStdString(doc.dump())));

        const Run write = cli({QStringLiteral("write"), file}, sim.entry());
        QVERIFY2(failedCleanly(write, error), qPrintable(write.err));
        // Reads the unit again in a new process and compares whole documents, which can show a
        // value that landed at a wrapped address.
        QCOMPARE(documentOf(sim), before);
    }

    void documentsThatAreNotJson_data()
    {
        QTest::addColumn<QByteArray>("from"); // replaced in a good document
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("error");
        // 16 bytes stand before the first bracket: the opening brace and the 15 of the quoted key,
        // colon and blank. Counted from 1, byte 80 is therefore the 64th bracket, and since the
        // object itself is level 1, that bracket would open level 65.
        QTest::newRow("description of 100000 nested arrays")
            << QByteArray("description") // the whole value
            << "\"description\": " + QByteArray(100000, '[') + QByteArray(100000, ']')
            << "is not JSON (nested deeper than 64 levels at byte 80)";
        // 1e400 is well-formed JSON, but a double ends near 1.8e308, so it fails for its value and
        // not for its syntax.
        QTest::newRow("1e400") << QByteArray("\"sectionCnt\":2") << QByteArray("\"sectionCnt\":1e400")
                               << "is not JSON (a number out of range)";
    }
    void documentsThatAreNotJson()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, error);
        QByteArray bytes = fileBytes(QStringLiteral(KESTOVA_ASSETS) + QStringLiteral("/profiles/CA-2216.json"));
        // Without this check a changed asset would leave the text unreplaced, and the test would
        // send a good document.
        QVERIFY(bytes.contains(from));
        // In the first row `from` is only a marker: everything before `, "sections"` is rebuilt,
        // since the old description is not spelled out here. The asset has to keep exactly that
        // spacing.
        if (from == "description")
            bytes = "{" + to + bytes.mid(bytes.indexOf(", \"sections\""));
        else
            bytes.replace(from, to);
        const QString file = tmp(QStringLiteral("bad.json"));
        QVERIFY(writeBytes(file, bytes));

        // No unit is given, so the file has to be refused for its content before the lack of a
        // unit is reported.
        const Run write = cli({QStringLiteral("write"), file});
        QVERIFY2(failedCleanly(write, file + QStringLiteral(" ") + error), qPrintable(write.err));
    }

    // A pipe, a device and standard output are written into, never replaced by a file.
    void outputIntoSpecialFiles()
    {
        SimProcess sim({QStringLiteral("--unit"), simUnit(QStringLiteral("CA-2216"))});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const QByteArray document = documentOf(sim);
        QVERIFY(!document.isEmpty());

        const QByteArray fifo = QFile::encodeName(tmp(QStringLiteral("pipe.json")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QByteArray got;
        // The reader has to run beside the CLI: opening a FIFO blocks until the other end is
        // opened too, and a document larger than the pipe's buffer must be drained while it is
        // written. read() returns 0 once the writer has closed, which ends the loop.
        std::thread reader([&] {
            const int fd = ::open(fifo.constData(), O_RDONLY);
            char buf[4096];
            for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
                got.append(buf, n);
            ::close(fd);
        });
        const Run intoPipe = cli({QStringLiteral("read"), QStringLiteral("--output"), QString::fromUtf8(fifo)}, sim.entry());
        // Joined before any check, because a failing QCOMPARE returns from the function and
        // destroying a thread that is still joinable ends the process. After the join `got` is
        // complete and no longer shared.
        reader.join();
        QCOMPARE(intoPipe.exitCode, 0);
        QCOMPARE(got, document);
        struct stat st;
        // Writing a temporary file and renaming it over the path would leave a regular file here.
        QVERIFY(::stat(fifo.constData(), &st) == 0 && S_ISFIFO(st.st_mode));

        // Standard output of the test's process is a pipe.
        const Run intoStdout = cli({QStringLiteral("read"), QStringLiteral("--output"), QStringLiteral("/dev/stdout")},
                                   sim.entry());
        QCOMPARE(intoStdout.exitCode, 0);
        QCOMPARE(intoStdout.out, document);

        const Run intoNull = cli({QStringLiteral("read"), QStringLiteral("--output"), QStringLiteral("/dev/null")},
                                 sim.entry());
        QCOMPARE(intoNull.exitCode, 0);
        QVERIFY(::stat("/dev/null", &st) == 0 && S_ISCHR(st.st_mode));
    }

    // A name in Latin-1 names that file: the one written, the one the listing passes over.
    void namesThatAreNotUtf8()
    {
        SimProcess sim({QStringLiteral("--unit"), simUnit(QStringLiteral("CA-2216"))});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        QVERIFY(QDir().mkpath(tmp(QStringLiteral("latin1"))));
        // printf turns octal 351 into the single byte E9, which is not valid UTF-8 in front of a
        // dot. exec puts the CLI in the shell's place, so the process being waited for is the CLI
        // itself.
        const Run read = shell(QStringLiteral("exec \"$CLI\" --assets \"$ASSETS\" --port \"$PORT\" read --output "
                                              "\"latin1/$(printf 'caf\\351.json')\""),
                               sim.entry());
        QCOMPARE(read.exitCode, 0);
        // Compared as bytes, since decoding could change the name. Exactly one entry means that no
        // temporary file or re-encoded twin stayed behind.
        QCOMPARE(rawEntries(tmp(QStringLiteral("latin1"))), (QList<QByteArray>{"caf\xe9.json"}));

        QDir(profilesFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(profilesFolder()));
        const QByteArray profile = R"({"description": "kept", "sections": [], "inputs": [], "mainInfo": {}, "channels": []})";
        // The copy is the document just read from the unit, so it is the name and not the content
        // that keeps it out of the listing.
        const Run copy = shell(QStringLiteral("cp latin1/* \"$HOME/Documents/KestovaProfiles/$(printf 'r\\351sum\\351.json')\""),
                               QString());
        QCOMPARE(copy.exitCode, 0);
        QVERIFY(writeBytes(profilesFolder() + QStringLiteral("/good.json"), profile));
        const Run list = cli({QStringLiteral("profiles")});
        QCOMPARE(list.exitCode, 0);
        // One line in all, with exit 0: the file with the odd name is passed over without counting
        // as a failure, unlike bad.json in the next test.
        QVERIFY(list.out.startsWith("good\t") && list.out.endsWith("\tkept\n") && list.out.count('\n') == 1);
    }

    // One file that is no profile document ends nothing: the others are listed, the bad one
    // is named on standard error, and the exit status says the listing was not whole.
    void profilesListsPastABadFile()
    {
        // Clears what namesThatAreNotUtf8() left in the shared home, which could change the count
        // below.
        QDir(profilesFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(profilesFolder()));
        for (const char *name : {"a", "b", "c"})
            QVERIFY(writeBytes(profilesFolder() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".json"),
                               R"({"description": "d", "sections": [], "mainInfo": {}, "channels": []})"));
        // An array that holds the member names as strings: a search for the names that did not
        // first ask for an object could take it for a profile.
        QVERIFY(writeBytes(profilesFolder() + QStringLiteral("/bad.json"),
                           R"(["description", "sections", "mainInfo", "channels"])"));

        const Run list = cli({QStringLiteral("profiles")});
        QCOMPARE(list.exitCode, 1);
        QCOMPARE(list.out.count('\n'), 3);
        QCOMPARE(list.err, QStringLiteral("Error: read: %1/bad.json: not a JSON object\n").arg(profilesFolder()));
    }

    // The unit stops answering the level reads: the error, exit 1, and no bars at all.
    void levelsAfterAFailedLevelRead()
    {
        SimProcess sim({QStringLiteral("--unit"), simUnit(QStringLiteral("CA-2216")), QStringLiteral("--fault"),
                        QStringLiteral("noanswer@3")});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Run levels = cli({QStringLiteral("levels")}, sim.entry());
        // failedCleanly() wants standard output empty, so bars printed before the failed read
        // would fail the test.
        QVERIFY2(failedCleanly(levels, QStringLiteral("Failed to create Freaquency chart")), qPrintable(levels.err));
    }

    // 100 000 hex digits are hex: the request goes out (the unit then answers or not).
    void longHexPayloadIsHex()
    {
        SimProcess sim({QStringLiteral("--unit"), simUnit(QStringLiteral("CA-2216"))});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        // 100000 digits make 50000 whole bytes. Exit 1 below means that the argument got past the
        // parser; a usage error, as for the odd count further down, exits 2.
        const Run write = cli({QStringLiteral("raw"), QStringLiteral("write"), QStringLiteral("16"), QString(100000, u'a'),
                               QStringLiteral("0"), QStringLiteral("0")},
                              sim.entry());
        QCOMPARE(write.exitCode, 1);
        QVERIFY2(!write.err.contains(QStringLiteral("HEXPAYLOAD")), qPrintable(write.err.left(300)));
        QVERIFY2(write.err.startsWith(QStringLiteral("Error: ")), qPrintable(write.err.left(300)));

        // 99999 digits leave one without a partner. No unit is given, so the argument has to be
        // refused first.
        const Run odd = cli({QStringLiteral("raw"), QStringLiteral("write"), QStringLiteral("16"), QString(99999, u'a')});
        QCOMPARE(odd.exitCode, 2);
        QVERIFY(odd.err.startsWith(QStringLiteral("HEXPAYLOAD must be pairs of hex digits")));
        QVERIFY(!odd.err.contains(QString(200, u'a'))); // the argument is not echoed whole
    }

    // A broken catalogue is named, with the reason, without --verbose.
    void brokenCatalogueSaysWhy()
    {
        const QString assets = tmp(QStringLiteral("assets"));
        QVERIFY(QDir().mkpath(assets));
        // These 15 bytes stop where a value should begin, so the parser fails at byte 16, one past
        // the end.
        QVERIFY(writeBytes(assets + QStringLiteral("/supportedDevices.json"), "[{\"modelName\": "));
        const Run list = cli({QStringLiteral("--assets"), assets, QStringLiteral("list")});
        QCOMPARE(list.exitCode, 1);
        QCOMPARE(list.err, QStringLiteral("Error: catalogue %1/supportedDevices.json: not JSON (invalid at byte 16)\n")
                               .arg(assets));

        QVERIFY(QFile::remove(assets + QStringLiteral("/supportedDevices.json")));
        const Run missing = cli({QStringLiteral("--assets"), assets, QStringLiteral("info")});
        QCOMPARE(missing.exitCode, 1);
        // Only the start is compared; the wording of the reason after it is left open.
        QVERIFY2(missing.err.startsWith(QStringLiteral("Error: catalogue %1/supportedDevices.json: ").arg(assets)),
                 qPrintable(missing.err));
    }

    // A refused raw write says so on standard error too.
    void refusedRawWrite()
    {
        SimProcess sim({QStringLiteral("--unit"), simUnit(QStringLiteral("CA-2216")), QStringLiteral("--fault"),
                        QStringLiteral("refuse")});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const Run write = cli({QStringLiteral("raw"), QStringLiteral("write"), QStringLiteral("20"), QStringLiteral("-")},
                              sim.entry());
        QCOMPARE(write.exitCode, 1);
        // failedCleanly() does not fit here, since the refusal is also printed as a result on
        // standard output.
        QCOMPARE(write.out, QByteArray("refused\n"));
        QCOMPARE(write.err, QStringLiteral("Error: The unit refused the write\n"));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TstCliHardening)
#include "tst_cli_hardening.moc"
