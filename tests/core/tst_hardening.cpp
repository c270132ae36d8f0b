// Bad input that once got through: addresses that wrapped, JSON nested deep enough to take
// the stack down, special files and names that text cannot carry, long lines refused by a
// pattern match, plan numbers that never finished converting. Each case is kept as it was
// found.

#include "Controllers/ChannelsController.h"
#include "Controllers/SupportedDevicesController.h"
#include "Services/ChannelPlan.h"
#include "Services/CommandFrame.h"
#include "Services/fileManagment.h"
#include "Services/serial/VirtualPortBackend.h"
#include "VirtualUnit.h"
#include "core/Assets.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/Log.h"
#include "models/Channel.h"
#include "models/MainInfo.h"
#include "models/ProfileDocument.h"
#include "support/FileBytes.h"
#include "support/UnitFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kestova;
using kestova::testing::UnitFixture;
using kestova::testing::rawEntries;
using kestova::testing::writeBytes;

namespace {

// Runs a task to its end and returns the text of what it threw, or an empty string when it
// finished normally. Comparing the result with a non-empty message therefore also fails when
// nothing was thrown. The task is taken by value and moved on because a QCoro task cannot be
// copied.
template <typename T>
QString failureOf(QCoro::Task<T> task)
{
    try {
        blockingWait(std::move(task));
    } catch (const std::exception &e) {
        return errorText(e);
    }
    return {};
}

// Builds inner wrapped in depth arrays: nested(2) is [[0]]. Opening bracket number n sits at byte
// n counted from 1, which is where the expected error positions come from.
QByteArray nested(int depth, const QByteArray &inner = "0")
{
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}

// The document of the fixture's unit after a full read.
Json readDocument(UnitFixture &fx)
{
    // A failed read gives a null Json instead of stopping the test, as QVERIFY cannot be used in a
    // function that returns a value. The caller checks is_object() before indexing.
    if (!blockingWait(fx.product->readDeviceInformation()))
        return {};
    const QString text = blockingWait(fx.profiles->documentText(QStringLiteral("doc")));
    return parseJson(text.toUtf8());
}

} // namespace

// Feeds hostile or extreme input through the layers that take it in: command frames, configuration
// writes, the JSON parser, channel plans, port entries and file access. The tests look at the
// error text and also at what stayed untouched, such as the unit's model, its count of answers and
// the type of a file. The log sink, the asset root and the base folder are process-wide settings
// shared by the tests, so whatever a test changes there has to be put back before the next one
// runs.
class TstHardening : public QObject {
    Q_OBJECT

    QStringList m_log;

private slots:
    // QtTest calls this before each test function, and before each row of a table, so m_log holds
    // lines of the current case alone.
    void init()
    {
        m_log.clear();
        setLogSink([this](const QString &line) { m_log << line; });
    }
    // Runs after a failed test too. The sink captures this and must not outlive the object, and
    // the asset root may point into a temporary folder that is already gone.
    void cleanup()
    {
        setLogSink({});
        assets::setRoot(QString());
    }

    // ---- addresses: every data byte is checked before anything is sent

    void requestOutsideAByteIsNotSent_data()
    {
        // Cut down to one byte, 256 would become 0 and -1 would become 255, so the request would
        // reach a different, existing address. The message counts data bytes from 1, the code
        // being reported separately.
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("data");
        QTest::addColumn<QString>("error");
        QTest::newRow("section 256") << 1 << QList<int>{256}
                                     << "Request not sent: data byte 1 (256) is outside 0 to 255";
        QTest::newRow("input of section -1") << 6 << QList<int>{-1, 0}
                                             << "Request not sent: data byte 1 (-1) is outside 0 to 255";
        QTest::newRow("slot 256") << 2 << QList<int>{0, 256} << "Request not sent: data byte 2 (256) is outside 0 to 255";
        QTest::newRow("code 256") << 256 << QList<int>{} << "Request not sent: command code 256 is outside 0 to 255";
    }
    void requestOutsideAByteIsNotSent()
    {
        QFETCH(int, code);
        QFETCH(QList<int>, data);
        QFETCH(QString, error);
        UnitFixture fx;
        QCOMPARE(failureOf(fx.link().readData(code, data)), error);
        // The one-byte payload needs its explicit length; built from the literal alone it would be
        // empty, since the constructor stops at the first NUL.
        QCOMPARE(failureOf(fx.link().writeData(code, QByteArray("\x00", 1), data)), error);
        // The error text alone would not show whether something was sent first; a count of zero
        // answers does.
        QCOMPARE(fx.unit->answeredCount(), 0);
        QVERIFY_THROWS_EXCEPTION(OperationError, frame::createCmd(code, data));
    }

    // A configuration that would need an address outside a byte is refused as a whole before
    // the first exchange: nothing of it reaches the unit.
    void configurationOutsideAByteIsNotWritten_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("error");
        // A row names the array in the document, the position in it, and the key whose value is
        // replaced. The rest of the document stays as the unit delivered it, so the refusal can be
        // traced to that one value.
        QTest::newRow("second section id 256") << "sections" << 1 << "id" << qint64(256)
                                               << "Not written: section id 256 is outside 0 to 255";
        QTest::newRow("section id -1") << "sections" << 0 << "id" << qint64(-1)
                                       << "Not written: section id -1 is outside 0 to 255";
        QTest::newRow("maxChannelCnt 2147483647")
            << "sections" << 0 << "maxChannelCnt" << qint64(2147483647)
            << "Not written: section 0 has 2147483647 channel slots; a section has at most 256";
        // Slots are addressed 0 to 255, so 256 slots still fit and 257 is the first count to be
        // refused.
        QTest::newRow("maxChannelCnt 257") << "sections" << 1 << "maxChannelCnt" << qint64(257)
                                           << "Not written: section 1 has 257 channel slots; a section has at most 256";
        QTest::newRow("input sectionId -1") << "inputs" << 0 << "sectionId" << qint64(-1)
                                            << "Not written: input 0 of section -1 is outside 0 to 255";
        QTest::newRow("input index 256") << "inputs" << 0 << "index" << qint64(256)
                                         << "Not written: input 256 of section 0 is outside 0 to 255";
    }
    void configurationOutsideAByteIsNotWritten()
    {
        QFETCH(QString, member);
        QFETCH(int, position);
        QFETCH(QString, key);
        QFETCH(qint64, value);
        QFETCH(QString, error);

        UnitFixture fx;
        Json doc = readDocument(fx);
        QVERIFY(doc.is_object());
        Json &record = doc[toStd(member)][std::size_t(position)];
        QVERIFY(record.is_object());
        record[toStd(key)] = value;
        if (member == QLatin1String("inputs"))
            record["dcTypeMask"] = 7; // an input is addressed only for its DC value
        // Both snapshots are taken after the read, whose exchanges have already raised the count.
        // The notices are cleared for the same reason, so that what is compared later belongs to
        // the write.
        const UnitModel before = fx.unit->model();
        const int answered = fx.unit->answeredCount();
        fx.notices->seen.clear();

        // Loading accepts the document with the bad address; the refusal belongs to the write.
        // planLoaded() is waited for in between so that the write starts from a settled state.
        QVERIFY(blockingWait(fx.profiles->apply(doc)));
        blockingWait(fx.profiles->planLoaded());
        QVERIFY(!blockingWait(fx.product->writeConfigToDevice(false)));

        // Compares the whole list, so a second notice would fail the test as much as a wrong text.
        QCOMPARE(fx.notices->seen, (QList<QPair<QString, QString>>{{QStringLiteral("Error"), error}}));
        QCOMPARE(fx.unit->answeredCount(), answered);
        QVERIFY(fx.unit->model() == before);
        // The refused write must not mark the configuration as written: the change is still
        // pending.
        QVERIFY(fx.product->configChanged());
    }

    // ---- nesting: outside JSON is bounded before it is parsed

    void jsonDepthIsBounded_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error"); // empty: parses
        QTest::newRow("64 levels") << nested(64) << "";
        // The limit is inclusive: 64 levels parse, and the position named is that of the bracket
        // that opens level 65.
        QTest::newRow("65 levels") << nested(65) << "nested deeper than 64 levels at byte 65";
        // One opening takes the five bytes {"a": so 64 of them fill 320 bytes and the 65th brace
        // is byte 321.
        QTest::newRow("objects") << QByteArray("{\"a\":").repeated(70) + "0" + QByteArray(70, '}')
                                 << "nested deeper than 64 levels at byte 321";
        // The nesting here is one level. The string holds 1000 brackets, an escaped quote and one
        // more bracket before it closes, so a depth count has to skip strings and must not take
        // the escaped quote for their end.
        QTest::newRow("brackets inside strings") << QByteArray("[\"") + QByteArray(1000, '[') + "\\\"[\"]" << "";
        QTest::newRow("100000 levels") << nested(100000) << "nested deeper than 64 levels at byte 65";
        QTest::newRow("1e400") << QByteArray("{\"a\": 1e400}") << "a number out of range";
        // The text is ten bytes long; byte 11 is the position just past its end, where the parser
        // still wanted a value.
        QTest::newRow("cut") << QByteArray("{\"a\": [1, ") << "invalid at byte 11";
    }
    void jsonDepthIsBounded()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        try {
            parseJson(text);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        } catch (const JsonSyntaxError &e) {
            // Rows that should parse have an empty error, so an unexpected exception fails here on
            // the comparison with its reason.
            QCOMPARE(e.reason(), error);
        }
    }

    // The document that crashed the write: a valid profile whose description nests 100 000
    // arrays. It is refused like any document that is not JSON, and the controllers keep
    // what they held.
    void deeplyNestedDescriptionIsRefused()
    {
        UnitFixture fx;
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        const QString text = blockingWait(fx.profiles->documentText(QStringLiteral("doc")));
        QByteArray bytes = text.toUtf8();
        // The search text has to match the writer's spacing exactly. Without a match the profile
        // would stay valid and the decode check below would fail.
        bytes.replace("\"description\": \"doc\"", "\"description\": " + nested(100000));
        QVERIFY(!profile::decode(bytes, QStringLiteral("deep")));
        QVERIFY2(m_log.last().contains(QStringLiteral("nested deeper than 64 levels")), qPrintable(m_log.last()));

        FileManager::setBaseFolder(fx.prefsDir.path());
        QDir().mkpath(fx.prefsDir.filePath(QStringLiteral("KestovaProfiles")));
        QVERIFY(writeBytes(fx.prefsDir.filePath(QStringLiteral("KestovaProfiles/deep.json")), bytes));
        QVERIFY(!blockingWait(fx.profiles->applyFile(QStringLiteral("deep"))));
        // The model name still comes from the device read at the top, which shows that the refused
        // file replaced nothing.
        QCOMPARE(fx.mainInfo().mainInfo.value()->modelName, QStringLiteral("CA-2216"));
        // The listing passes it over with a notice naming it.
        QVERIFY(!blockingWait(fx.store->findAllFiles()));
        QCOMPARE(fx.store->files.size(), 0);
        QCOMPARE(fx.notices->seen.last().first, QStringLiteral("Error - read"));
        // The document's own brace is level 1, so the 64th bracket of the description is the one
        // too deep. The brace, the key, the colon and a space take 16 bytes, and 16 + 64 = 80.
        QVERIFY(fx.notices->seen.last().second.endsWith(QStringLiteral("deep.json: not JSON (nested deeper than 64 levels at byte 80)")));
        FileManager::setBaseFolder(QString());
    }

    void deeplyNestedAssetsAreRefused()
    {
        SupportedDevicesController catalogue;
        try {
            catalogue.loadFromText(nested(100000));
            QFAIL("a catalogue nested 100000 levels was taken");
        } catch (const OperationError &e) {
            QCOMPARE(e.text(), QStringLiteral("not JSON (nested deeper than 64 levels at byte 65)"));
        }

        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("tvPlans")));
        assets::setRoot(dir.path());
        // The innermost value is an object here, and the country code in front makes LT the entry
        // that would be used if the file were accepted.
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("countries.json")), "{\"LT\": " + nested(100000, "{}") + "}"));
        QVERIFY_THROWS_EXCEPTION(OperationError, readChannelPlan(QStringLiteral("LT")));
        // A valid country list is put back so that the next failure can come from the plan file
        // alone. The empty list has no entry for LT, and the plan named general is read.
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("countries.json")), "{}"));
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("tvPlans/general.json")), "{\"E21\": " + nested(100000) + "}"));
        try {
            readChannelPlan(QStringLiteral("LT"));
            QFAIL("a plan nested 100000 levels was taken");
        } catch (const OperationError &e) {
            // The brace, the key "E21", the colon and the space take 8 bytes, and the object is
            // level 1, so the 64th bracket at byte 8 + 64 = 72 opens level 65.
            QCOMPARE(e.text(), QStringLiteral("Channel plan \"general\" is not JSON (nested deeper than 64 levels at byte 72)"));
        }
    }

    // ---- plan numbers: the conversion to kHz is bounded by the text, not by the exponent

    void planFrequencyConversionIsBounded_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("khz");        // when it loads
        QTest::addColumn<QString>("error");  // else: part of the failure
        // A zero stays zero whatever its exponent, so this row loads while the next one, with the
        // digit 1, is out of range. Neither may cost work in proportion to the exponent.
        QTest::newRow("0e9000000000000000") << QByteArray("\"0e9000000000000000\"") << 0 << "";
        QTest::newRow("1e9000000000000000") << QByteArray("\"1e9000000000000000\"") << 0 << "is out of range";
        QTest::newRow("-1e9000000000000000") << QByteArray("\"-1e9000000000000000\"") << 0 << "is out of range";
        QTest::newRow("exponent past a long") << QByteArray("\"5e99999999999999999999\"") << 0 << "is out of range";
        QTest::newRow("1e308 as a number") << QByteArray("1e308") << 0 << "is out of range";
        // 2147483.648 MHz is 2147483648 kHz, one more than a 32-bit int can hold.
        QTest::newRow("2147483.648 MHz") << QByteArray("\"2147483.648\"") << 0 << "is out of range";
        // A value far below 1 kHz is no error; it comes out as 0.
        QTest::newRow("tiny") << QByteArray("\"474e-9000000000000000\"") << 0 << "";
        QTest::newRow("leading zeros") << QByteArray("\"000474.5\"") << 474500 << "";
        QTest::newRow("0.05") << QByteArray("\"0.05\"") << 50 << "";
        // The exponent moves the decimal point before the change to kHz: 0.0474e4 MHz is 474 MHz,
        // hence 474000.
        QTest::newRow("0.0474e4") << QByteArray("\"0.0474e4\"") << 474000 << "";
    }
    void planFrequencyConversionIsBounded()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, khz);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("tvPlans")));
        assets::setRoot(dir.path());
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("countries.json")), "{}"));
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("tvPlans/general.json")), "{\"X\": " + value + "}"));
        try {
            const auto plan = readChannelPlan(QStringLiteral("LT"));
            // Reached when the plan loaded, so a row that expects a failure stops here and shows
            // the message that was missing.
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(plan.size(), 1);
            QCOMPARE(plan.first()->infreq, khz);
        } catch (const OperationError &e) {
            QVERIFY2(!error.isEmpty() && e.text().contains(error), qPrintable(e.text()));
        }
    }

    // ---- long hex: checked digit by digit on both ends of the line

    void longLinesAreNotMistakenForBadOnes()
    {
        // A write request of 50 000 payload bytes: the unit looks at it (and refuses the
        // payload) instead of dropping it as not hex.
        VirtualUnit unit(UnitModel::defaultModel());
        unit.receiveFromHost(frame::createCmd(16, {0, 0}, QByteArray(30000, '\x01')));
        // A dropped line would leave nothing to take, so a reply of any kind shows that the long
        // line was accepted as hex.
        QCOMPARE(unit.takeForHost(1000), QByteArray("01\r\n"));

        const QString path = QStringLiteral("/tmp/") + QString(100000, u'p');
        // The serial number contains both separators, so the path ends at the first @ here and the
        // remaining @ and colon belong to the serial.
        const auto entry = serial::VirtualPortBackend::parseEntry(path + QStringLiteral("@0483:5701:SIM@1:2"));
        QVERIFY(entry);
        QCOMPARE(entry->name, path);
        QCOMPARE(*entry->vid, 0x0483);
        QCOMPARE(*entry->serialNumber, QStringLiteral("SIM@1:2"));
        // Here the cut is at the second @, since "b@1:2:S" does not start with a hex number and a
        // colon. The position of the @ alone does not decide; what follows it does.
        const auto atInPath = serial::VirtualPortBackend::parseEntry(QStringLiteral("/tmp/a@b@1:2:S"));
        QVERIFY(atInPath);
        QCOMPARE(atInPath->name, QStringLiteral("/tmp/a@b"));
        // 12345 has five hex digits and does not fit a 16-bit vendor id, so no valid entry is
        // left.
        QVERIFY(!serial::VirtualPortBackend::parseEntry(QStringLiteral("/tmp/a@12345:1:S")));
        QVERIFY(!serial::VirtualPortBackend::parseEntry(QStringLiteral("@1:2:S")));
        QVERIFY(FileManager::isValidName(QString(100000, u'a')));
        // The one bad character is the last, so a check that gave up early on a long name would
        // let it pass.
        QVERIFY(!FileManager::isValidName(QString(100000, u'a') + u'.'));
    }

    // ---- special files: atomic replacement is for regular files only

    void specialTargetsAreWrittenIntoOrRefused()
    {
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);

        QByteArray got;
        // Opening a pipe blocks until the other end is opened as well, so the reader needs its own
        // thread. Its loop ends when the writer closes the pipe and read() returns 0.
        std::thread reader([&] {
            const int fd = ::open(fifo.constData(), O_RDONLY);
            char buf[256];
            for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
                got.append(buf, n);
            ::close(fd);
        });
        files::writeFile(files::fromBytes(fifo), "document", files::SpecialTarget::WriteInto);
        // got is filled by the other thread without a lock; joining first makes it complete and
        // readable here.
        reader.join();
        QCOMPARE(got, QByteArray("document"));
        struct stat st;
        QCOMPARE(::stat(fifo.constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));

        try {
            // The reader is gone by now, and a plain open for writing would wait for a new one.
            // The refusal therefore has to come from looking at the file type.
            files::writeFile(files::fromBytes(fifo), "document", files::SpecialTarget::Refuse);
            QFAIL("a pipe was taken for a profile file");
        } catch (const OperationError &e) {
            QCOMPARE(e.text(), QString::fromUtf8(fifo) + QStringLiteral(": Not a regular file"));
        }
        QCOMPARE(::stat(fifo.constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));

        // Replacing by rename would put a regular file where the device was; the check below wants
        // the character device still in place.
        files::writeFile(files::fromText(QStringLiteral("/dev/null")), "x", files::SpecialTarget::WriteInto);
        QCOMPARE(::stat("/dev/null", &st), 0);
        QVERIFY(S_ISCHR(st.st_mode));

        // Reading never waits on a pipe.
        QVERIFY_THROWS_EXCEPTION(OperationError, files::readRegularFile(files::fromBytes(fifo), 100));
    }

    void regularTargetsAreReplacedWhole()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.json"));
        // Longer than the new content, so a leftover tail would show if the file were overwritten
        // without being cut to length.
        QVERIFY(writeBytes(file, "previous content, longer"));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QFile::Permissions permissions = QFile::permissions(file);
        const QString link = dir.filePath(QStringLiteral("link.json"));
        QVERIFY(QFile::link(file, link));

        files::writeFile(files::fromText(link), "new", files::SpecialTarget::Refuse);

        // The write goes through the link to its target: the link survives as a link, and the new
        // content and the old permissions are found on p.json.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(files::readRegularFile(files::fromText(file), 100), QByteArray("new"));
        QCOMPARE(QFile::permissions(file), permissions);
        // Hidden entries are included so that a temporary file left behind by the replacement
        // would appear in the list.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("link.json"), QStringLiteral("p.json")}));
    }

    // ---- names: the file system's bytes, never a name that text made of them

    void namesThatAreNotUtf8()
    {
        QTemporaryDir dir;
        // The byte e9 followed by a dot is not valid UTF-8. The path is joined as bytes because a
        // detour through QString would change the name.
        const QByteArray latin1 = QFile::encodeName(dir.path()) + "/caf\xe9.json";
        QVERIFY(!files::roundTrips("caf\xe9.json"));
        files::writeFile(files::fromBytes(latin1), "{}", files::SpecialTarget::WriteInto);
        QCOMPARE(rawEntries(dir.path()), (QList<QByteArray>{"caf\xe9.json"}));
        QCOMPARE(files::readRegularFile(files::fromBytes(latin1), 100), QByteArray("{}"));
        // For people the byte is shown as the four characters \xe9, which keeps the text printable
        // and still tells which byte is meant.
        QVERIFY(files::displayName(files::fromBytes(latin1)).endsWith(QStringLiteral("/caf\\xe9.json")));

        // The listing passes such a file over with a logged reason and lists the others.
        UnitFixture fx(QString{});
        FileManager::setBaseFolder(dir.path());
        const QString folder = dir.filePath(QStringLiteral("KestovaProfiles"));
        QVERIFY(QDir().mkpath(folder));
        const QByteArray profile = R"({"description": "d", "sections": [], "inputs": [], "mainInfo": {}, "channels": []})";
        files::writeFile(files::fromBytes(QFile::encodeName(folder) + "/r\xe9sum\xe9.json"), profile,
                         files::SpecialTarget::Refuse);
        QVERIFY(writeBytes(folder + QStringLiteral("/good.json"), profile));
        // Unlike the deeply nested profile above, a file with such a name does not make the
        // listing fail and raises no notice; the reason goes to the log alone.
        QVERIFY(blockingWait(fx.store->findAllFiles()));
        QCOMPARE(fx.store->files.size(), 1);
        QCOMPARE(fx.store->files.at(0)->name, QStringLiteral("good"));
        QVERIFY(fx.notices->seen.isEmpty());
        QVERIFY(std::any_of(m_log.begin(), m_log.end(), [](const QString &l) {
            return l.contains(QStringLiteral("r\\xe9sum\\xe9.json: its name is not valid"));
        }));
        // cleanup() does not reset the base folder, so the test does it before its temporary
        // folder is removed.
        FileManager::setBaseFolder(QString());
    }
};

QTEST_GUILESS_MAIN(TstHardening)
#include "tst_hardening.moc"
