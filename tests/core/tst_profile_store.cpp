// The profile store: listing the profiles folder, writing, deleting and loading profiles.

#include "support/UnitFixture.h"

#include "Services/ChannelPlan.h"
#include "Services/fileManagment.h"
#include "core/Assets.h"
#include "models/Channel.h"
#include "models/MainInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace kestova;
using namespace kestova::testing;

namespace {

// Builds a minimal profile with empty lists and country LT. The result is dump()'s compact text
// and not the spaced form of documentText(), so it suits tests that read profiles but not those
// comparing written bytes. The model is set after parsing so that Json does the escaping.
QByteArray profileText(const QString &description, const QString &model = QStringLiteral("CA-2216"))
{
    Json doc = Json::object();
    doc["description"] = toStd(description);
    doc["sections"] = Json::array();
    doc["inputs"] = Json::array();
    doc["mainInfo"] = Json::parse(R"({"modelName":"","softVersion":"--","broadcomVersion":"--",)"
                                  R"("hardVersion":"--","serialNumber":"--","sectionCnt":0,"country":"LT"})");
    doc["mainInfo"]["modelName"] = toStd(model);
    doc["channels"] = Json::array();
    return QByteArray::fromStdString(doc.dump());
}

// Creates missing parent folders first, so tests can name a file in a folder that does not exist
// yet. QVERIFY2 and QCOMPARE return only from this helper: after a failure here the test is marked
// failed, but the calling function carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The marker text keeps a missing or unreadable file apart from an empty one, which would
// otherwise both give an empty array.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Folder order, as the listing sees it.
QStringList unsortedEntries(const QString &folder)
{
    // Hidden and system entries are included so that temporary files left by a write show up too.
    // Unsorted leaves the order to the file system, so tests must not expect it to be
    // alphabetical.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
}

// Keeps the row order of the list. Tests that do not care about folder order sort the result
// themselves.
QStringList rowNames(const FileManager &fm)
{
    QStringList names;
    for (const auto &row : fm.files)
        names << row->name;
    return names;
}

// A unit-less tool with a FileManager whose documents folder is a temporary one.
struct StoreFixture {
    // The members are initialized before this body runs, so the temporary folder already has its
    // path when it is handed to FileManager. Neither the documents folder nor the profiles folder
    // below it is created here, which lets tests check that the store makes them.
    StoreFixture()
    {
        FileManager::setBaseFolder(base.path() + QStringLiteral("/home/Documents"));
        fm = unit.store;
        auto info = std::make_shared<MainInfo>(MainInfo::Values{QStringLiteral("CA-2216"), {}, {}, {}, {}, 0});
        info->country = QStringLiteral("LT");
        unit.mainInfo().mainInfo.assign(info);
    }
    // The base folder is set through a static function and so outlives the fixture. It is reset
    // here, before the members are destroyed, so that FileManager is not left pointing into a
    // deleted temporary folder.
    ~StoreFixture() { FileManager::setBaseFolder(QString()); }

    QString file(const QString &name) const { return folder + QLatin1Char('/') + name; }
    // insertNewRow() appends, so the new row is the last one. The returned pointer shares the
    // object in the list: changing it in a test changes what the store writes.
    std::shared_ptr<PFile> newRow(const QString &name, const QString &description = QString())
    {
        fm->insertNewRow();
        auto row = fm->files.at(fm->files.size() - 1);
        row->name = name;
        row->description = description;
        return row;
    }
    QString model() { return unit.mainInfo().mainInfo.value()->modelName; }

    UnitFixture unit{QString()};
    QTemporaryDir base;
    // The initializer reads base, so base has to stay declared above this member.
    QString folder = base.path() + QStringLiteral("/home/Documents/KestovaProfiles");
    // Points at the store belonging to unit and is not deleted here, so it may be used only as
    // long as the fixture lives.
    FileManager *fm = nullptr;
};

} // namespace

// Each test builds a StoreFixture of its own, so rows, notices, questions and files never carry
// over from one to the next. Results are checked in three places: the rows in fm->files, the files
// on disk, and what the fixture's notices and questions recorded. Answers to questions are set
// before the call that will ask them.
class TestProfileStore : public QObject {
    Q_OBJECT

private slots:
    // Test mode makes QStandardPaths return separate test locations, so nothing in this program
    // touches the real settings or documents of the person running it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void rowForm();
    void listing();
    void folderThatCannotBeCreated();
    void listingGoesOnPastBadFiles_data();
    void listingGoesOnPastBadFiles();
    void listingYieldsBetweenFiles();
    void writeNewProfile();
    void overwrite_data();
    void overwrite();
    void failedWriteKeepsPreviousVersion();
    void deleteRemovesEveryRowOfTheName();
    void namesRefusedAtTheBoundary_data();
    void namesRefusedAtTheBoundary();
    void loadFromFile_data();
    void loadFromFile();
    void loadDefaultProfile();
    void channelsOutOfThePlan_data();
    void channelsOutOfThePlan();
};

void TestProfileStore::rowForm()
{
    StoreFixture s;
    s.fm->insertNewRow();
    // Each insertion returns the complete list of rows, not just the new one, so the second call
    // gives two and equals getRows().
    const QList<Json> rows = s.fm->insertNewRow();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(s.fm->getRows(), rows);

    const Json &row = rows.at(1);
    QStringList keys;
    for (const auto &[key, value] : row.items())
        keys << toQString(key);
    // The order of the keys is part of the check. The edited and valid flags are not among them:
    // they exist only on the PFile objects.
    QCOMPARE(keys, QStringList({"name", "date", "description", "saved", "uniqueId"}));
    QCOMPARE(row.at("name").get<std::string>(), std::string());
    QCOMPARE(toQString(row.at("date").get<std::string>()), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    QCOMPARE(row.at("saved").get<bool>(), false);
    bool ok = false;
    const qint64 id = toQString(row.at("uniqueId").get<std::string>()).toLongLong(&ok);
    // The id travels as decimal text and must lie from 0 to 1073741823, one below 2 to the power
    // of 30. The ok flag is needed because toLongLong() returns 0 for text that is no number, and
    // 0 is in the range.
    QVERIFY(ok && id >= 0 && id < (qint64(1) << 30));
    const auto &pfile = *s.fm->files.at(1);
    QVERIFY(!pfile.saved.value() && !pfile.edited.value() && !pfile.valid.value());
}

void TestProfileStore::folderThatCannotBeCreated()
{
    StoreFixture s;
    // A file where the documents folder should be: no profiles folder can be made under it.
    writeFile(s.base.path() + QStringLiteral("/home"), "not a folder");
    // A row is present beforehand to show that the list is emptied even when the listing then
    // fails.
    s.fm->insertNewRow();
    QVERIFY(!blockingWait(s.fm->findAllFiles()));
    QVERIFY(s.fm->files.isEmpty());
    QCOMPARE(s.unit.notices->seen.size(), 1);
    QCOMPARE(s.unit.notices->seen.first().first, QStringLiteral("Error - create folder"));

    // Writing a profile there fails the same way and leaves the row unsaved.
    auto row = s.newRow(QStringLiteral("p1"));
    // The failed listing left no rows, so the row just added has index 0. The size is used so that
    // the call holds however many rows there are.
    QVERIFY(!blockingWait(s.fm->writeProfileToFile(int(s.fm->files.size() - 1))));
    QVERIFY(!row->saved.value());
    // The last notice is checked because the failed listing above has already left the first.
    QVERIFY(s.unit.notices->seen.last().first.startsWith(QStringLiteral("Error - ")));
}

void TestProfileStore::listing()
{
    StoreFixture s;
    s.fm->insertNewRow(); // a row never written disappears at the next listing

    // A missing folder is created, parents included; empty means no rows.
    QVERIFY(!QFileInfo::exists(s.base.path() + QStringLiteral("/home")));
    QVERIFY(blockingWait(s.fm->findAllFiles()));
    QVERIFY(QFileInfo(s.folder).isDir());
    QVERIFY(s.fm->files.isEmpty());

    writeFile(s.file("alpha.json"), profileText(QStringLiteral("first")));
    writeFile(s.file("beta.json"), profileText(QStringLiteral("ąčę \"quoted\"")));
    writeFile(s.file("gamma_2.json"), profileText(QString()));
    // Of the files written here only alpha, beta and gamma_2 are expected as rows. The suffix must
    // be exactly .json in small letters, which rules out upper.JSON, notes.txt and
    // backup.json.bak.
    writeFile(s.file("upper.JSON"), profileText(QStringLiteral("capitals")));
    writeFile(s.file("notes.txt"), profileText(QStringLiteral("text")));
    writeFile(s.file("backup.json.bak"), profileText(QStringLiteral("backup")));
    // This one lacks "channels" and is left out without a notice, unlike the damaged files of
    // listingGoesOnPastBadFiles. The next file lies in a subfolder, which the listing does not
    // enter.
    writeFile(s.file("nochannels.json"), R"({"description": "x", "sections": [], "mainInfo": {}})");
    writeFile(s.file("sub/deep.json"), profileText(QStringLiteral("deeper")));
    QFile alpha(s.file("alpha.json"));
    // Qt can change a file's time only while the file is open. ReadWrite is used because it does
    // not truncate, so the profile text survives.
    QVERIFY(alpha.open(QIODevice::ReadWrite));
    QVERIFY(alpha.setFileTime(QDateTime(QDate(2020, 3, 4), QTime(12, 0)), QFileDevice::FileModificationTime));
    alpha.close();

    int notifications = 0;
    // Registered after the first listing, so only the changes of the second are counted: one for
    // emptying and three for the rows, 4 in all.
    const auto notifier = s.fm->files.addNotifier([&] { ++notifications; });
    QVERIFY(blockingWait(s.fm->findAllFiles()));

    QStringList expected;
    // The expected names are taken from the real folder order, since rows appear in that order.
    // Removing five characters strips the suffix: "alpha.json" becomes "alpha".
    for (const QString &entry : unsortedEntries(s.folder))
        if (QStringList({"alpha.json", "beta.json", "gamma_2.json"}).contains(entry))
            expected << entry.chopped(5);
    QCOMPARE(rowNames(*s.fm), expected);
    QCOMPARE(notifications, 1 + 3); // emptied, then one row at a time

    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    for (const auto &row : s.fm->files) {
        QVERIFY(row->saved.value());
        QVERIFY(!row->edited.value() && !row->valid.value());
        if (row->name == QStringLiteral("alpha")) {
            QCOMPARE(row->date, QStringLiteral("2020/03/04"));
            QCOMPARE(row->description, QStringLiteral("first"));
        } else {
            // Only alpha had its time moved back, so the others carry the day on which this test
            // wrote them.
            QCOMPARE(row->date, today);
        }
        if (row->name == QStringLiteral("beta"))
            QCOMPARE(row->description, QStringLiteral("ąčę \"quoted\""));
    }
    // Files left out for their name or for a missing keyword are not errors, so nothing may be
    // reported for them.
    QVERIFY(s.unit.notices->seen.isEmpty());
}

// The three rows with content all hold the words description, sections, mainInfo and channels,
// even where the JSON is wrong. They are therefore reported, while a file lacking one of those
// words is passed over silently, as listing() shows.
void TestProfileStore::listingGoesOnPastBadFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // of bad.json; empty: bad.json is a folder
    QTest::addColumn<QString>("reason");     // the end of the notice's text

    QTest::newRow("array holding the keywords") << QByteArray(R"(["description", "sections", "mainInfo", "channels"])")
                                                << "bad.json: not a JSON object";
    QTest::newRow("description not a text")
        << QByteArray(R"({"description": 5, "sections": [], "mainInfo": {}, "channels": []})")
        << "bad.json: no text \"description\"";
    // No JSON value can start with the letter d, so the parser stops at the very first byte, and
    // positions are counted from 1.
    QTest::newRow("keywords but not JSON") << QByteArray("description sections mainInfo channels {")
                                           << "bad.json: not JSON (invalid at byte 1)";
    QTest::newRow("a folder named .json") << QByteArray() << "bad.json: Not a regular file";
}

// One file that cannot be listed is reported by name and passed over; every other profile
// is still listed, and the listing reports that it was not complete.
void TestProfileStore::listingGoesOnPastBadFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    StoreFixture s;
    for (const char *name : {"p1", "p2", "p3", "p4"})
        writeFile(s.file(QLatin1String(name) + QStringLiteral(".json")), profileText(QLatin1String(name)));
    if (content.isEmpty())
        QVERIFY(QDir().mkpath(s.file("bad.json")));
    else
        writeFile(s.file("bad.json"), content);

    // The result is false although all four good profiles are listed: it tells that something was
    // passed over, not that the list is unusable.
    QVERIFY(!blockingWait(s.fm->findAllFiles()));

    QStringList names = rowNames(*s.fm);
    // The rows come in folder order, which differs between file systems, so they are sorted before
    // comparing.
    names.sort();
    QCOMPARE(names, (QStringList{"p1", "p2", "p3", "p4"}));
    QCOMPARE(s.unit.notices->seen.size(), 1);
    QCOMPARE(s.unit.notices->seen.first().first, QStringLiteral("Error - read"));
    QVERIFY2(s.unit.notices->seen.first().second.endsWith(reason), qPrintable(s.unit.notices->seen.first().second));
}

void TestProfileStore::listingYieldsBetweenFiles()
{
    StoreFixture s;
    for (const char *name : {"p1", "p2", "p3", "p4"})
        writeFile(s.file(QLatin1String(name) + QStringLiteral(".json")), profileText(QLatin1String(name)));
    // Read once before the listing starts. The test uses it to know which row comes first and
    // which file is still ahead when the listing pauses.
    const QStringList entries = unsortedEntries(s.folder);
    QStringList all;
    for (const QString &entry : entries)
        all << entry.chopped(5);

    // The listing stops after each row, between two files: a window draws meanwhile.
    QCoro::Task<bool> listing = s.fm->findAllFiles();
    // A QCoro task starts running when it is called and goes on until its first suspension. One
    // row is therefore present before anything has waited for the task.
    QCOMPARE(rowNames(*s.fm), all.mid(0, 1));
    QVERIFY(!listing.isReady());
    // A file deleted meanwhile is no longer part of the folder: skipped without a notice.
    QVERIFY(QFile::remove(s.file(entries.last())));
    // Waiting lets the paused listing finish. It reports true although one of the entries it
    // started with has vanished, so the result stays a success.
    QVERIFY(blockingWait(std::move(listing)));
    // Four files were written and the last entry was deleted during the pause, which leaves the
    // first three in their old order.
    QCOMPARE(rowNames(*s.fm), all.mid(0, all.size() - 1));
    QVERIFY(s.unit.notices->seen.isEmpty());

    // A second listing (the manager opened again) takes over; the first adds nothing more.
    QCoro::Task<bool> first = s.fm->findAllFiles();
    // The first listing is still suspended at this point, after adding its first row. The second
    // one empties the list and runs to its end.
    QVERIFY(blockingWait(s.fm->findAllFiles()));
    // The overtaken listing ends with false. Had it gone on adding rows, the list compared below
    // would hold names twice.
    QVERIFY(!blockingWait(std::move(first)));
    QCOMPARE(rowNames(*s.fm), all.mid(0, all.size() - 1));
}

void TestProfileStore::writeNewProfile()
{
    StoreFixture s;
    // The description needs escaping for its quotes and backslash and has a letter outside ASCII,
    // so the check after listing covers both writing and reading back.
    auto row = s.newRow(QStringLiteral("roof_1"), QStringLiteral("Roof \"A\" \\ ą"));
    row->edited = true;
    // An old date makes it visible that a successful write sets the date to today.
    row->date = QStringLiteral("2001/01/01");

    // The folder does not exist yet: the write makes it.
    QVERIFY(blockingWait(s.fm->writeProfileToFile(0)));

    // No file of this name exists, so there is nothing to overwrite and the user must not be
    // asked.
    QVERIFY(s.unit.questions->asked.isEmpty());
    // Asking for the text again with the same description and unchanged controllers gives what the
    // file must hold, byte for byte in UTF-8.
    const QString expected = blockingWait(s.unit.profiles->documentText(row->description));
    QCOMPARE(readFile(s.file("roof_1.json")), expected.toUtf8());
    QCOMPARE(row->date, PFile::today());
    QVERIFY(row->saved.value());
    QVERIFY(!row->edited.value());
    QCOMPARE(s.unit.notices->seen, (QList<QPair<QString, QString>>{{"Success", "Profile saved"}}));
    // What was written lists again with its description.
    QVERIFY(blockingWait(s.fm->findAllFiles()));
    QCOMPARE(s.fm->files.size(), 1);
    // The listing emptied the list, but row still holds the object that was written, so its
    // description can be compared with the one read from disk.
    QCOMPARE(s.fm->files.at(0)->description, row->description);
}

void TestProfileStore::overwrite_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

// Both answers put the same question. They differ in what happens to the file, to the row and to
// the notices.
void TestProfileStore::overwrite()
{
    QFETCH(bool, answer);

    StoreFixture s;
    // The old content is no valid profile, which shows that it is not examined before being
    // replaced, and it is easy to recognise if it stays.
    writeFile(s.file("old.json"), "OLD");
    auto row = s.newRow(QStringLiteral("old"), QStringLiteral("new text"));
    row->date = QStringLiteral("2001/01/01");
    row->edited = true;
    s.unit.questions->answer = answer;

    // True for both answers: a user who declines has not caused an error. A caller who needs to
    // know whether the file was written must look at row->saved.
    QVERIFY(blockingWait(s.fm->writeProfileToFile(0)));

    QCOMPARE(s.unit.questions->asked, QStringList{QStringLiteral("Overwrite")});
    if (answer) {
        QVERIFY(readFile(s.file("old.json")).startsWith(R"({"description": "new text", )"));
        QCOMPARE(row->date, PFile::today());
        QVERIFY(row->saved.value() && !row->edited.value());
        QCOMPARE(s.unit.notices->seen, (QList<QPair<QString, QString>>{{"Success", "Profile saved"}}));
    } else {
        QCOMPARE(readFile(s.file("old.json")), QByteArray("OLD"));
        QCOMPARE(row->date, QStringLiteral("2001/01/01"));
        // The row keeps its unsaved changes after No, so the edit is not lost and can still be
        // written later.
        QVERIFY(!row->saved.value() && row->edited.value());
        QVERIFY(s.unit.notices->seen.isEmpty());
    }
}

void TestProfileStore::failedWriteKeepsPreviousVersion()
{
#ifndef Q_OS_UNIX
    QSKIP("Simulates a full disk with a file-size limit");
#else
    StoreFixture s;
    const QByteArray previous = profileText(QStringLiteral("previous version"));
    // The previous version is far longer than the limit set below. It is written first because the
    // limit would stop this write too.
    writeFile(s.file("keep.json"), previous);
    s.newRow(QStringLiteral("keep"), QStringLiteral("a new version that will not fit"));
    s.unit.questions->answer = true;

    // A disk that fills up after a few bytes: every write beyond them fails.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered. The hard limit keeps its value, which lets an ordinary
    // process raise the soft one again afterwards.
    rlimit tight = saved;
    tight.rlim_cur = 32;
    // By default SIGXFSZ ends the process when a write passes the limit. While it is ignored, the
    // write fails with an error that the store can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    // The result is stored and not checked at once, because a failed QVERIFY returns from the
    // function and would leave the limit in force for everything that runs later.
    const bool written = blockingWait(s.fm->writeProfileToFile(0));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    // The old version must survive complete, although the user agreed to overwrite it. Agreement
    // covers a finished replacement only.
    QCOMPARE(readFile(s.file("keep.json")), previous);
    QCOMPARE(unsortedEntries(s.folder), QStringList{QStringLiteral("keep.json")}); // no half-written leftovers
    QCOMPARE(s.unit.notices->seen.size(), 1);
    QCOMPARE(s.unit.notices->seen.first().first, QStringLiteral("Error - write"));
    QVERIFY(!s.unit.notices->seen.first().second.isEmpty());
    QVERIFY(!s.fm->files.at(0)->saved.value());
#endif
}

void TestProfileStore::deleteRemovesEveryRowOfTheName()
{
    StoreFixture s;
    writeFile(s.file("dup.json"), profileText(QStringLiteral("dup")));
    writeFile(s.file("other.json"), profileText(QStringLiteral("other")));
    QVERIFY(blockingWait(s.fm->findAllFiles()));
    // Together with the two listed rows this makes three, and both rows named dup stand for the
    // single file dup.json.
    s.newRow(QStringLiteral("dup")); // two rows may share a name
    QCOMPARE(s.fm->files.size(), 3);

    QVERIFY(blockingWait(s.fm->deleteFile(QStringLiteral("dup"))));
    // One call removes the file once and drops both rows named dup, leaving the other profile
    // alone.
    QCOMPARE(rowNames(*s.fm), QStringList{QStringLiteral("other")});
    QVERIFY(!QFileInfo::exists(s.file("dup.json")));
    QVERIFY(QFileInfo::exists(s.file("other.json")));
    QVERIFY(s.unit.notices->seen.isEmpty());

    // The file is already gone: a notice, and the rows stay.
    s.newRow(QStringLiteral("dup"));
    // The row exists but its file does not, so there is nothing to delete and the call fails. Rows
    // go only after the file itself has been removed.
    QVERIFY(!blockingWait(s.fm->deleteFile(QStringLiteral("dup"))));
    QCOMPARE(rowNames(*s.fm), QStringList({"other", "dup"}));
    QCOMPARE(s.unit.notices->seen.size(), 1);
    QCOMPARE(s.unit.notices->seen.first().first, QStringLiteral("Error - delete"));
}

// The tests around this one use names such as roof_1 and gamma_2. The rows here each leave that
// set of ASCII letters, digits and underscores in one way, or are empty.
void TestProfileStore::namesRefusedAtTheBoundary_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    // With the suffix added this becomes "...json", an ordinary file in the profiles folder. The
    // name is refused as such, not because the path would leave the folder.
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("parent folder") << QStringLiteral("../escape");
    QTest::newRow("absolute") << QStringLiteral("/abs");
    QTest::newRow("subfolder") << QStringLiteral("sub/name");
    QTest::newRow("blank") << QStringLiteral("my profile");
    // Worth a row of its own: in many regular expressions a $ also matches before a final line
    // break, so a check that ends in $ would let this name through.
    QTest::newRow("trailing line break") << QStringLiteral("name\n");
    QTest::newRow("dot") << QStringLiteral("name.v2");
    QTest::newRow("non-ASCII letters") << QStringLiteral("profilis_ą");
}

void TestProfileStore::namesRefusedAtTheBoundary()
{
    QFETCH(QString, name);

    StoreFixture s;
    // Needed before the file is placed: for "../escape" the path goes through the profiles folder
    // and back out, which works only if that folder exists.
    QVERIFY(QDir().mkpath(s.folder));
    // A profile sits where the name would lead, so a missing check would read, load,
    // overwrite or delete it.
    const QString target = s.folder + QLatin1Char('/') + name + QStringLiteral(".json");
    // The model SENTINEL differs from the fixture's CA-2216, so a profile that was loaded in spite
    // of its name would show in s.model().
    const QByteArray sentinel = profileText(QStringLiteral("sentinel"), QStringLiteral("SENTINEL"));
    writeFile(target, sentinel);
    const QStringList folderBefore = unsortedEntries(s.folder);
    s.newRow(name);
    // The answer is Yes, so the question about overwriting could not protect the file if a refusal
    // were missing. The empty list of questions below shows that it is never asked.
    s.unit.questions->answer = true;

    QVERIFY(!blockingWait(s.fm->writeProfileToFile(0)));
    // Reading gives an empty text for a refused name. A caller learns the reason only from the
    // notice.
    QCOMPARE(blockingWait(FileManager::readProfileFromFile(name)), QString());
    QVERIFY(!blockingWait(s.unit.profiles->applyFile(name)));
    QVERIFY(!blockingWait(s.fm->deleteFile(name)));

    QCOMPARE(readFile(target), sentinel);
    // The same entries as before, hidden ones included, so the refused write has not left a
    // temporary file either.
    QCOMPARE(unsortedEntries(s.folder), folderBefore);
    QCOMPARE(s.model(), QStringLiteral("CA-2216"));
    QVERIFY(!s.unit.product->configChanged());
    QVERIFY(s.unit.questions->asked.isEmpty());
    QCOMPARE(s.fm->files.size(), 1);
    QStringList titles;
    for (const auto &[title, text] : s.unit.notices->seen)
        titles << title;
    // One notice for each call, in the order of the calls. "Error - read" comes twice because
    // readProfileFromFile() and applyFile() each refuse the name.
    QCOMPARE(titles, QStringList({"Error - write", "Error - read", "Error - read", "Error - delete"}));
}

void TestProfileStore::loadFromFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size"); // >0: the file is made that big
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("changed"); // configChanged afterwards
    QTest::addColumn<QString>("notice"); // expected notice title; empty: none

    QTest::newRow("profile") << profileText("p", "PROFILE") << qint64(0) << true << true << true << QString();
    // A decoded object marks the configuration changed even when applying it fails.
    QTest::newRow("object that fails to apply")
        << QByteArray(R"({"description": "", "sections": [], "channels": []})") << qint64(0) << true << false << true
        << QStringLiteral("Error");
    // An empty file, broken text, an array and null are all turned down quietly: no notice, and
    // the configuration does not count as changed.
    QTest::newRow("empty file") << QByteArray() << qint64(0) << true << false << false << QString();
    QTest::newRow("not JSON") << QByteArray("description sections mainInfo channels {\"") << qint64(0) << true << false
                              << false << QString();
    QTest::newRow("JSON array") << QByteArray("[1, 2]") << qint64(0) << true << false << false << QString();
    QTest::newRow("JSON null") << QByteArray("null") << qint64(0) << true << false << false << QString();
    QTest::newRow("missing file") << QByteArray() << qint64(0) << false << false << false
                                  << QStringLiteral("Error - read");
    // One byte over the limit. The notice is what matters: unusable content is refused silently in
    // the rows above, so "Error - read" shows that the file was turned away while being read.
    QTest::newRow("huge file") << profileText("p", "PROFILE") << FileManager::maxProfileBytes + 1 << true << false
                               << false << QStringLiteral("Error - read");
}

void TestProfileStore::loadFromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(bool, exists);
    QFETCH(bool, loaded);
    QFETCH(bool, changed);
    QFETCH(QString, notice);

    StoreFixture s;
    // The folder is made even when the file is not, so the row "missing file" fails because of the
    // file and not because of its folder.
    QDir().mkpath(s.folder);
    if (exists) {
        writeFile(s.file("prof.json"), content);
        if (size > 0)
            QVERIFY(QFile::resize(s.file("prof.json"), size));
    }

    QCOMPARE(blockingWait(s.unit.profiles->applyFile(QStringLiteral("prof"))), loaded);

    QCOMPARE(s.model(), loaded ? QStringLiteral("PROFILE") : QStringLiteral("CA-2216"));
    // Changed and loaded are compared separately because they differ for an object that fails to
    // apply: changed is true there while loaded stays false.
    QCOMPARE(s.unit.product->configChanged(), changed);
    QCOMPARE(s.unit.product->configLoaded.value(), loaded);
    if (notice.isEmpty()) {
        QVERIFY(s.unit.notices->seen.isEmpty());
    } else {
        QCOMPARE(s.unit.notices->seen.size(), 1);
        QCOMPARE(s.unit.notices->seen.first().first, notice);
    }
}

void TestProfileStore::loadDefaultProfile()
{
    StoreFixture s;
    // An asset root holding the plans and two default profiles of our own.
    QTemporaryDir root;
    // The countries and plans are links to the real assets, since applying a profile needs the
    // plan of its country. The profiles folder is not linked, so the test decides which default
    // profiles exist.
    QVERIFY(QFile::link(QStringLiteral(KESTOVA_ASSETS "/countries.json"), root.filePath("countries.json")));
    QVERIFY(QFile::link(QStringLiteral(KESTOVA_ASSETS "/tvPlans"), root.filePath("tvPlans")));
    writeFile(root.filePath("profiles/CA-1108.json"), profileText(QString(), QStringLiteral("CA-1108")));
    writeFile(root.filePath("profiles/broken.json"), "[]");
    assets::setRoot(root.path());

    QVERIFY(!blockingWait(s.unit.profiles->applyAsset(QStringLiteral("assets/profiles/missing.json"))));
    QVERIFY(!blockingWait(s.unit.profiles->applyAsset(QStringLiteral("assets/profiles/broken.json"))));
    // Checked between the failures and the success, as only here can it be seen that a missing and
    // an unusable asset both leave the old model in place.
    QCOMPARE(s.model(), QStringLiteral("CA-2216"));
    QVERIFY(!s.unit.product->configLoaded.value());

    QVERIFY(blockingWait(s.unit.profiles->applyAsset(QStringLiteral("assets/profiles/CA-1108.json"))));
    QCOMPARE(s.model(), QStringLiteral("CA-1108"));
    QVERIFY(s.unit.product->configLoaded.value());
    QTRY_VERIFY(!s.unit.channels().channelsPlan.isEmpty());
    // Covers the two failures as well: a default profile that is missing raises no notice, whereas
    // applyFile() reports a missing file.
    QVERIFY(s.unit.notices->seen.isEmpty());
}


void TestProfileStore::channelsOutOfThePlan_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

// Listed profiles carry the channels their country's plan no longer has; a corrected copy is
// written beside the profile on request, never over it.
void TestProfileStore::channelsOutOfThePlan()
{
    QFETCH(bool, answer);
    StoreFixture s;
    const auto plan = readChannelPlan(QStringLiteral("LT"));
    // Entries 3 and 5 are used below. A shorter plan stops the test here instead of reading past
    // its end.
    QVERIFY(plan.size() > 6);
    Json held = Json::parse(profileText(QStringLiteral("held")).toStdString());
    Json kept = plan.at(3)->toJson();
    Json off = plan.at(5)->toJson();
    // Moving the frequency by 500 takes the channel off its place in the plan: an entry at 474000
    // would end up at 474500. The label "off" makes it easy to find in the message.
    off["infreq"] = plan.at(5)->infreq + 500;
    off["label"] = "off";
    held["channels"] = Json::array({kept});
    // Assigning a Json copies it, so held keeps its single channel while moved gets two. The same
    // holds for stateless below.
    Json moved = held;
    moved["channels"] = Json::array({kept, off});
    Json stateless = moved;
    stateless["mainInfo"].erase("country"); // nothing to check it against: listed unmarked
    writeFile(s.file("held.json"), QByteArray::fromStdString(held.dump()));
    writeFile(s.file("moved.json"), QByteArray::fromStdString(moved.dump()));
    writeFile(s.file("stateless.json"), QByteArray::fromStdString(stateless.dump()));
    const QByteArray movedBytes = readFile(s.file("moved.json"));

    QVERIFY(blockingWait(s.fm->findAllFiles()));
    QMap<QString, QStringList> marks;
    for (const auto &row : s.fm->files)
        marks[row->name] = row->planMoves;
    // QMap sorts its keys, so the comparison does not depend on the order of the files in the
    // folder.
    QCOMPARE(marks.keys(), (QStringList{"held", "moved", "stateless"}));
    QVERIFY(marks["held"].isEmpty() && marks["stateless"].isEmpty());
    QCOMPARE(marks["moved"].size(), 1);
    QVERIFY2(marks["moved"].at(0).contains(QStringLiteral("channel off (")) &&
                 marks["moved"].at(0).contains(QStringLiteral("is not in the plan of LT; nearest free: ")),
             qPrintable(marks["moved"].at(0)));

    // The position depends on the folder order and has to be searched for. If the profile were not
    // listed, the index would stay at -1.
    int movedRow = -1;
    for (int i = 0; i < s.fm->files.size(); ++i)
        if (s.fm->files.at(i)->name == QStringLiteral("moved"))
            movedRow = i;
    s.unit.questions->answer = answer;
    // Here No gives false, unlike writeProfileToFile(), which returns true when the user declines
    // to overwrite.
    QCOMPARE(blockingWait(s.fm->writePlanCopy(movedRow)), answer);
    QCOMPARE(s.unit.questions->asked, QStringList{QStringLiteral("Channel plan")});
    QCOMPARE(readFile(s.file("moved.json")), movedBytes);
    // The copy's name is made of the profile's name, "_plan" and the country: moved with LT
    // becomes moved_planLT. It keeps to letters, digits and underscores.
    QCOMPARE(QFileInfo::exists(s.file("moved_planLT.json")), answer);
    if (!answer)
        return;
    QCOMPARE(s.unit.notices->seen, (QList<QPair<QString, QString>>{{"Success", "Profile saved as moved_planLT"}}));
    // Listed again: the copy is in the plan, the original still marked.
    QStringList names = rowNames(*s.fm);
    names.sort();
    QCOMPARE(names, (QStringList{"held", "moved", "moved_planLT", "stateless"}));
    for (const auto &row : s.fm->files)
        QCOMPARE(row->planMoves.isEmpty(), row->name != QStringLiteral("moved"));
    const Json copy = Json::parse(readFile(s.file("moved_planLT.json")).toStdString());
    // A channel outside the plan is moved and not dropped, so the count stays at two. The first
    // channel was in the plan and must come through unchanged.
    QCOMPARE(copy["channels"].size(), size_t(2));
    QCOMPARE(copy["channels"][0], kept);
    // Only the difference is checked, not a particular frequency, so the test does not depend on
    // which place is nearest. That the new one lies in the plan follows from the copy being listed
    // without a mark.
    QVERIFY(copy["channels"][1]["infreq"].get<int>() != off["infreq"].get<int>());
}

QTEST_GUILESS_MAIN(TestProfileStore)
#include "tst_profile_store.moc"
