// Profiles from a terminal: kestova-cli read, write and profiles against kestova-sim units,
// and the default profiles that ship with the tool.

#include "support/CliProcess.h"
#include "support/FileBytes.h"
#include "support/SimProcess.h"
#include "support/UnitFixture.h"

#include "Controllers/SupportedDevicesController.h"
#include "core/Assets.h"
#include "core/Json.h"
#include "models/Channel.h"
#include "models/MainInfo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestova;
using namespace kestova::testing;

namespace {

using Run = CliRun;

// The trailing false turns exceptions off: malformed or empty input yields a discarded value
// instead of a throw, so callers check is_object() before they rely on the members.
Json parse(const QByteArray &bytes) { return Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false); }

} // namespace

// Each test starts the simulated units it needs and hands their entry() to cli(), which runs the
// tool against that unit alone. The temporary folder and the home inside it are shared by the
// whole class, so a test must use file names that no other test counts on. Profiles pass between
// tool runs as files there, and a test judges a run by its exit code, both output streams and the
// files left behind.
class TstCliProfiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Set once in initTestCase(). Until then it is empty, and cli() would build paths such as
    // "/.config" from it.
    QString m_home;

    // Only forms a path inside the temporary folder and creates nothing, which is why it also
    // serves for files that are meant to be missing.
    QString tmp(const QString &name) const { return m_tmp.filePath(name); }

    // kestova-cli in a home of its own (preferences and documents folder inside the
    // temporary folder), seeing only the unit on `port`.
    Run cli(const QStringList &args, const QString &port = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        kestova::testing::inEnglish(env);
        // Values inherited from the shell that runs the tests are dropped: they could point the
        // tool at other ports or at the real documents folder. The port reaches the tool through
        // runCli() instead, and an empty one stands for no unit.
        env.remove(QStringLiteral("KESTOVA_VIRTUAL_PORTS"));
        env.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        env.insert(QStringLiteral("HOME"), m_home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
        return runCli(args, env, port, 90000);
    }

    // A CA-2216 that differs from the shipped one in everything a write sets: section
    // level and equalizer, DC supply and channel slots. Same country, since the write
    // never changes the unit's country.
    QString otherCa2216() const
    {
        // Starting from the shipped file keeps model and country alike, so a profile read from one
        // unit is accepted by the other.
        Json unit = parse(fileBytes(unitModelPath(QStringLiteral("CA-2216"))));
        unit["serialNumber"] = "SIM2216B";
        unit["usb"]["serial"] = "SIM2216B";
        // A reference into unit, so the edits below change unit itself. It has to be dumped after
        // the last of them.
        Json &section = unit["sections"][0];
        section["level"] = 104;
        section["eq"] = 0;
        section["inputs"][0]["dcValue"] = 0;
        // The old slots are thrown away, not edited. The shipped unit reads back as 8 channels and
        // this one has 3 slots, so a write has to add slots as well as change them.
        section["slots"] = Json::array();
        for (int mhz : {482, 530, 610}) {
            Json slot = Json::object();
            slot["enabled"] = 1;
            slot["inputID"] = 1;
            // Frequencies are in kHz: 482 becomes 482000. Input and output are equal, so these
            // slots convert nothing.
            slot["infreq"] = mhz * 1000;
            slot["outfreq"] = mhz * 1000;
            slot["bandwidth"] = 8000;
            slot["level"] = 3;
            section["slots"].push_back(slot);
        }
        const QString path = tmp(QStringLiteral("CA-2216-B.json"));
        writeBytes(path, QByteArray::fromStdString(unit.dump(2)));
        return path;
    }

private slots:
    // Qt Test runs this before the other slots and skips them all when a check here fails, so they
    // can rely on the folder and the home.
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_home = tmp(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(m_home));
    }

    // Unit A is read into a file, the file is written to the differing unit B, and B is read
    // again. The last document must equal the first, which shows that a profile carries all that a
    // read reports.
    void readWriteRoundTrip()
    {
        SimProcess unitA({QStringLiteral("--unit"), unitModelPath(QStringLiteral("CA-2216"))});
        QVERIFY2(unitA.ok(), qPrintable(unitA.error()));
        // Quote, backslash and a non-ASCII letter: the first two need escapes in JSON, the last
        // needs the right encoding on the command line and in the file.
        const QString description = QStringLiteral("Roof \"A\" \\ Süd");
        const QString f1 = tmp(QStringLiteral("f1.json"));

        const Run readA = cli({QStringLiteral("read"), QStringLiteral("--output"), f1, QStringLiteral("--description"),
                               description},
                              unitA.entry());
        QCOMPARE(readA.exitCode, 0);
        QVERIFY(readA.out.isEmpty());
        const QByteArray f1Bytes = fileBytes(f1);
        // Checked on the raw bytes because parsing would hide it: the description comes first, and
        // nothing, not even a line break, follows the closing brace.
        QVERIFY(f1Bytes.startsWith("{\"description\": ") && f1Bytes.endsWith("]}"));
        const Json document = parse(f1Bytes);
        QVERIFY(document.is_object());
        QCOMPARE(toQString(document["description"].get<std::string>()), description);
        QCOMPARE(document["mainInfo"]["modelName"], Json("CA-2216"));
        // The document holds "--" in place of the unit's serial number. Units A and B have
        // different serials, so the comparison at the end could not hold if the real one were
        // stored.
        QCOMPARE(document["mainInfo"]["serialNumber"], Json("--"));
        QCOMPARE(document["channels"].size(), size_t(8));
        QVERIFY(!document["channelsPlan"].empty());

        // Standard output carries the same bytes, no line break added.
        const Run toStdout = cli({QStringLiteral("read"), QStringLiteral("--description"), description}, unitA.entry());
        QCOMPARE(toStdout.exitCode, 0);
        // Comparing bytes also shows that two reads of an unchanged unit agree exactly, so nothing
        // in the document may depend on the time of the read.
        QCOMPARE(toStdout.out, f1Bytes);

        SimProcess unitB({QStringLiteral("--unit"), otherCa2216()});
        QVERIFY2(unitB.ok(), qPrintable(unitB.error()));
        // Both reads of B use the description given for A. It is part of the document, and another
        // text would make the final comparison fail.
        const QStringList readB{QStringLiteral("read"), QStringLiteral("--description"), description};
        const Run before = cli(readB, unitB.entry());
        QCOMPARE(before.exitCode, 0);
        // Without this check the test would also pass if the write did nothing, because B might
        // have matched A from the start.
        QVERIFY(parse(before.out) != document);

        const Run write = cli({QStringLiteral("write"), f1}, unitB.entry());
        QVERIFY2(write.exitCode == 0, qPrintable(write.err));
        QVERIFY(write.out.isEmpty());

        const Run after = cli(readB, unitB.entry());
        QCOMPARE(after.exitCode, 0);
        QCOMPARE(parse(after.out), document);
    }

    // The profile comes from a real read, so it is well formed and the model is what the refusal
    // turns on.
    void writeRefusedByOtherModel()
    {
        SimProcess source({QStringLiteral("--unit"), unitModelPath(QStringLiteral("CA-2216"))});
        QVERIFY2(source.ok(), qPrintable(source.error()));
        const QString profile = tmp(QStringLiteral("ca2216.json"));
        QCOMPARE(cli({QStringLiteral("read"), QStringLiteral("--output"), profile}, source.entry()).exitCode, 0);

        SimProcess other({QStringLiteral("--unit"), unitModelPath(QStringLiteral("CA-1108"))});
        QVERIFY2(other.ok(), qPrintable(other.error()));
        const Run write = cli({QStringLiteral("write"), profile}, other.entry());
        QCOMPARE(write.exitCode, 1);
        QVERIFY2(write.err.contains(QStringLiteral("Error: Profile not compatible with device")), qPrintable(write.err));
    }

    // Files that are no profile documents are refused before any unit is looked for.
    void writeRefusesBadFiles_data()
    {
        // Empty content means that no plain file is written. writeRefusesBadFiles() then goes by
        // the name: folder.json becomes a folder, huge.json an oversized file, and absent.json
        // stays missing.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");

        QTest::newRow("not JSON") << "text.json" << QByteArray("hello, unit") << "is not JSON";
        QTest::newRow("cut JSON") << "cut.json" << QByteArray("{\"description\": \"x\", \"sections\": [") << "is not JSON";
        QTest::newRow("array") << "array.json" << QByteArray("[{\"description\": \"x\"}]")
                               << "is not a profile document: it holds a JSON array, not an object";
        // A valid object that passes both the JSON and the object check and fails only when the
        // profile's members are loaded.
        QTest::newRow("members missing") << "empty.json" << QByteArray("{\"description\": \"x\"}")
                                         << "Failed to load device profile from file";
        QTest::newRow("missing file") << "absent.json" << QByteArray() << "No such file or directory";
        QTest::newRow("folder") << "folder.json" << QByteArray() << "Not a regular file";
        QTest::newRow("too large") << "huge.json" << QByteArray() << "File too large";
    }

    void writeRefusesBadFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = tmp(name);
        if (!content.isEmpty()) {
            QVERIFY(writeBytes(path, content));
        } else if (name == QLatin1String("folder.json")) {
            QVERIFY(QDir().mkpath(path));
        } else if (name == QLatin1String("huge.json")) {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // 17 * 1024 * 1024 is 17825792 bytes, which has to stay above the tool's size limit
            // for this row to hold. The file is closed when huge goes out of scope, before the
            // tool runs.
            QVERIFY(huge.resize(17 * 1024 * 1024)); // sparse: costs no disk
        }

        // No port is passed. If the tool looked for a unit before it checked the file, the error
        // would be about the device and the message check below would fail.
        const Run write = cli({QStringLiteral("write"), path});
        QCOMPARE(write.exitCode, 1);
        QVERIFY2(write.err.startsWith(QStringLiteral("Error: ")) && write.err.contains(message), qPrintable(write.err));
    }

    // Covers both ends of a failed read: the target cannot be created, or there is no unit to read
    // from. Neither may leave a new, partial or changed file.
    void readFailuresLeaveNoFile()
    {
        // Into a folder that does not exist: the unit is read, the file cannot be made.
        SimProcess unit({QStringLiteral("--unit"), unitModelPath(QStringLiteral("CA-2216"))});
        QVERIFY2(unit.ok(), qPrintable(unit.error()));
        const QString missing = tmp(QStringLiteral("no/such/folder"));
        const Run intoMissing = cli({QStringLiteral("read"), QStringLiteral("--output"), missing + QStringLiteral("/p.json")},
                                    unit.entry());
        QCOMPARE(intoMissing.exitCode, 1);
        QVERIFY2(intoMissing.err.startsWith(QStringLiteral("Error: Cannot write ")), qPrintable(intoMissing.err));
        // Looks at the topmost missing folder, so it also catches a tool that creates only part of
        // the path.
        QVERIFY(!QFileInfo::exists(tmp(QStringLiteral("no"))));

        // No unit at all: the read fails and an existing file keeps its content.
        const QString kept = tmp(QStringLiteral("kept.json"));
        QVERIFY(writeBytes(kept, "previous"));
        const Run noUnit = cli({QStringLiteral("read"), QStringLiteral("--output"), kept});
        QCOMPARE(noUnit.exitCode, 1);
        QVERIFY2(noUnit.err.contains(QStringLiteral("Error: Device not found")), qPrintable(noUnit.err));
        QCOMPARE(fileBytes(kept), QByteArray("previous"));
        // The pattern also matches temporary names that begin with the target's name, hidden ones
        // included. The single hit is kept.json itself.
        QCOMPARE(QDir(m_tmp.path()).entryList({QStringLiteral("kept.json*")}, QDir::Files | QDir::Hidden).size(), 1);
    }

    // One real profile lies among three files that must be passed over. The exact comparison at
    // the end proves both its line and the absence of the others.
    void profilesListsTheFolder()
    {
        // Without a user-dirs file, Qt puts the documents folder at $HOME/Documents.
        const QString folder = m_home + QStringLiteral("/Documents/KestovaProfiles");
        QVERIFY(QDir().mkpath(folder));
        const QByteArray document = fileBytes(QStringLiteral(KESTOVA_ASSETS) + QStringLiteral("/profiles/CA-1108.json"));
        QVERIFY(!document.isEmpty());
        Json withDescription = parse(document);
        // The tab is deliberate: columns are separated by tabs, so the list has to print it as a
        // backslash and a t to keep the line at three fields.
        withDescription["description"] = "Kitchen\tsecond floor";
        const QString listed = folder + QStringLiteral("/kitchen_2.json");
        QVERIFY(writeBytes(listed, QByteArray::fromStdString(withDescription.dump())));
        QFile file(listed);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A fixed time makes the date column predictable. It must be set after the content is
        // written, since writing renews the modification time, and setFileTime() needs the file
        // open. Noon keeps the day well clear of midnight.
        QVERIFY(file.setFileTime(QDateTime(QDate(2023, 5, 6), QTime(12, 0)), QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(writeBytes(folder + QStringLiteral("/notes.json"), "{\"what\": 1}"));       // not a profile
        QVERIFY(writeBytes(folder + QStringLiteral("/upper.JSON"), document));              // not .json
        QVERIFY(writeBytes(folder + QStringLiteral("/other.txt"), document));

        const Run list = cli({QStringLiteral("profiles")});
        QVERIFY2(list.exitCode == 0, qPrintable(list.err));
        QCOMPARE(QString::fromUtf8(list.out), QStringLiteral("kitchen_2\t2023/05/06\tKitchen\\tsecond floor\n"));
    }

    // Every catalogue model's default profile is a document that the tool loads back into
    // exactly itself, names that model, and selects only channels of its country's plan.
    void defaultProfilesLoadBack()
    {
        UnitFixture f{QString()}; // no unit: a default profile is prepared offline
        const auto catalogue = SupportedDevicesController::to().suportedDevices.value();
        QVERIFY(!catalogue.isEmpty());
        for (const auto &entry : catalogue) {
            const QByteArray bytes = fileBytes(assets::filePath(entry->profilePath));
            QVERIFY2(!bytes.isEmpty(), qPrintable(entry->profilePath));
            const Json document = parse(bytes);
            QVERIFY2(document.is_object(), qPrintable(entry->profilePath));

            // Waits for the profile and then for its channel plan. Both must be done before the
            // models are read below, or the plan could still belong to the model before.
            QVERIFY(blockingWait(f.profiles->applyAsset(entry->profilePath)));
            blockingWait(f.profiles->planLoaded());
            QCOMPARE(f.mainInfo().mainInfo.value()->modelName, entry->modelName);
            QVERIFY(entry->compatibleDevices.contains(entry->modelName));

            // Input frequencies of the plan in kHz, as a set, so each selected channel is a single
            // lookup.
            QSet<int> plan;
            for (const auto &c : f.channels().channelsPlan.value())
                plan.insert(c->infreq);
            // An empty selection would pass the loop below without a single check.
            QVERIFY(!f.channels().channels.value().isEmpty());
            for (const auto &c : f.channels().channels.value())
                QVERIFY2(plan.contains(c->infreq), qPrintable(QStringLiteral("%1: %2 kHz").arg(entry->modelName).arg(c->infreq)));

            const QString description = toQString(document["description"].get<std::string>());
            QVERIFY(description.startsWith(entry->modelName + QStringLiteral(" default")));
            // The description is passed in from the file, as it is not derived from the models.
            // Everything else is rebuilt from the loaded state and must match byte for byte,
            // spacing and order of members included.
            QCOMPARE(blockingWait(f.profiles->documentText(description)).toUtf8(), bytes);
        }
        // Checked once after the loop, so a notice raised by any of the models fails the test.
        QVERIFY(f.notices->seen.isEmpty());
    }
};

// Runs the class with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstCliProfiles)
#include "tst_cli_profiles.moc"
