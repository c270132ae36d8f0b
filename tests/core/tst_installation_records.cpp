// The installation records' core: differences between documents, visit files, channels held
// against a plan, the verified write and a profile changed on disk since it was listed.

#include "support/FileBytes.h"
#include "support/UnitFixture.h"

#include "jobs/InstallationRecord.h"
#include "Languages.h"
#include "Services/ChannelPlan.h"
#include "Services/PlanCheck.h"
#include "Services/ProfileDiff.h"
#include "Services/StorageFolders.h"
#include "Services/VisitHistory.h"
#include "Services/fileManagment.h"
#include "core/Figures.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/OperationError.h"
#include "jobs/PlanCheckJob.h"
#include "models/Channel.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

using namespace kestova;
using namespace kestova::testing;

namespace {

Json json(const char *text) { return Json::parse(text); }

// A document with one section, one input and the channels given.
Json document(int level, int eq, int dc, const Json &channels, const char *country = "DE")
{
    // The level, equalizer, DC value, channels and country are the caller's; the rest is fixed, so
    // two documents built here differ by just what a test passes differently.
    Json d = Json::object();
    d["description"] = "x";
    d["sections"] = Json::array({Json{{"id", 0}, {"inputCnt", 1}, {"maxChannelCnt", 8}, {"levelStart", 100},
                                      {"levelRange", 20}, {"selectedLevelValue", level}, {"eqValue", eq}}});
    // Input 1 belongs to section 0 by sectionId, and channel() uses inputID 1 by default, so
    // channels land on this input unless a test names another one.
    d["inputs"] = Json::array({Json{{"title", "UHF 1"}, {"id", 1}, {"sectionId", 0}, {"index", 0}, {"maxChannelCnt", 8},
                                    {"dcTypeMask", 7}, {"frequecyRange", 2}, {"dcValue", dc}}});
    d["mainInfo"] = Json{{"modelName", "CA-2216"}, {"sectionCnt", 1}, {"country", country}};
    d["channels"] = channels;
    d["channelsPlan"] = Json::array();
    return d;
}

// Frequencies are stored in kHz, and the level is the sum of eqlvl and the trim: channel("22",
// 482, 2, 1) gives infreq 482000 and level 3. The output frequency equals the input one, so a test
// that needs a converted channel sets outfreq itself.
Json channel(const char *label, int mhz, int eqlvl, int adjust, int input = 1)
{
    return Json{{"index", 0},          {"inputID", input},   {"enabled", 1},  {"infreq", mhz * 1000},
                {"outfreq", mhz * 1000}, {"bandwidth", 8000}, {"level", eqlvl + adjust}, {"label", label},
                {"adjustlvl", adjust}, {"eqlvl", eqlvl}};
}

// Compares as text, so both the wording and the order of the differences are part of what a test
// checks.
QStringList lines(const QList<profile::Difference> &differences)
{
    QStringList out;
    for (const auto &d : differences)
        out.append(d.line());
    return out;
}

// Answers every question as told and keeps what was asked.
struct TextQuestions : QuestionService {
    // In the order asked, so a test finds the second question at index 1.
    QStringList texts;
    // Can be changed between two calls; it is read when a question is asked.
    bool answer = true;
    // Takes its strings by value, as the coroutine's frame then owns them. It awaits nothing, so
    // the answer is there as soon as the task runs.
    QCoro::Task<bool> ask(QString, QString text) override
    {
        texts.append(text);
        co_return answer;
    }
};

} // namespace

// Qt Test runs the private slots in order and feeds a slot from the one of the same name ending in
// _data. Language, shared folder and question service are process-wide, so a test that changes one
// of them puts it back before the next test starts.
class TstInstallationRecords : public QObject {
    Q_OBJECT

private slots:
    void differencesByPlace_data()
    {
        // Documents travel through the table as dumped bytes, which Qt Test can hold and print,
        // and are parsed again in the test.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QStringList>("expected");

        // Levels are 2 + 0 = 2 for channel 21 and 2 + 1 = 3 for channel 22; the expected lines
        // below quote these sums.
        const Json two = Json::array({channel("21", 474, 2, 0), channel("22", 482, 2, 1)});
        const auto add = [](const char *name, const Json &a, const Json &b, const QStringList &expected) {
            QTest::newRow(name) << QByteArray::fromStdString(a.dump()) << QByteArray::fromStdString(b.dump()) << expected;
        };
        add("equal", document(110, 3, 0, two), document(110, 3, 0, two), {});
        // Both members changed here must leave the list of differences empty, even though the plan
        // gains a whole channel.
        Json otherDescription = document(110, 3, 0, two);
        otherDescription["description"] = "y";
        otherDescription["channelsPlan"] = Json::array({channel("E5", 177, 0, 0)});
        add("description and plan are not sent", document(110, 3, 0, two), otherDescription, {});
        // Two values of one section changed, and each gets a line of its own, level before
        // equalizer.
        add("section level and equalizer", document(110, 3, 0, two), document(112, 1, 0, two),
            {"section 0: level 110 -> 112", "section 0: equalizer 3 -> 1"});
        // The stored DC values 0 and 2 must come out as option names, Off and Auto, not as
        // numbers.
        add("DC supply by option name", document(110, 3, 0, two), document(110, 3, 2, two),
            {"section 0 input 1 \"UHF 1\": DC supply Off -> Auto"});
        // Channel 21 is missing from the second list, 22 goes from 2 + 1 = 3 to 2 + 2 = 4, and 50
        // is new. The lines are expected in order of frequency: 474, 482, 706.
        add("channel added, removed, trimmed",
            document(110, 3, 0, two),
            document(110, 3, 0, Json::array({channel("22", 482, 2, 2), channel("50", 706, 0, 0)})),
            {"section 0 input 1 \"UHF 1\": channel 21 (474 MHz) removed",
             "section 0 input 1 \"UHF 1\": channel 22 (482 MHz) level 3 -> 4",
             "section 0 input 1 \"UHF 1\": channel 50 (706 MHz) added, level 0"});
        // The second document is built by a lambda called on the spot, because the model name is
        // no parameter of document(). The model's line comes before the country's.
        add("country and model", document(110, 3, 0, two, "DE"), [&] {
            Json d = document(110, 3, 0, two, "AT");
            d["mainInfo"]["modelName"] = "CA-3432";
            return d;
        }(), {"unit: model CA-2216 -> CA-3432", "unit: country DE -> AT"});
        // Channel E5 points to input 9, which neither document has. It must still be reported,
        // under a heading of its own, rather than dropped.
        add("channel of an input neither has", document(110, 3, 0, two),
            document(110, 3, 0, Json::array({channel("21", 474, 2, 0), channel("22", 482, 2, 1), channel("E5", 177, 0, 0, 9)})),
            {"channels of unknown inputs: channel E5 (177 MHz) added, level 0"});
        // A text, a number, null and an array stand where lists and an object belong. They count
        // as empty, so the section of the second document is the one line; its level "high" and
        // the country 7 add nothing.
        add("wrong types read as empty", json(R"({"sections": "x", "inputs": 3, "channels": null, "mainInfo": []})"),
            json(R"({"sections": [{"id": 0, "selectedLevelValue": "high"}], "mainInfo": {"country": 7}})"),
            {"section 0: only in the second"});
        // An array against null gives no differences and must not throw.
        add("not even an object", json("[1,2]"), json("null"), {});
    }

    void differencesByPlace()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QStringList, expected);
        QCOMPARE(lines(profile::differences(Json::parse(from.toStdString()), Json::parse(to.toStdString()))), expected);
    }

    void differencesInTheLanguage()
    {
        // The window's and the report's wording follows the language and its figures; the
        // English wording (kestova-cli diff, records) stays English whatever the language.
        const Json two = Json::array({channel("21", 474, 2, 0), channel("22", 482, 2, 1)});
        // The second document differs in three ways: level 110 to 112, DC supply 0 to 2, and a
        // third channel without a label.
        const Json from = document(110, 3, 0, two);
        Json to = document(112, 3, 2, Json::array({channel("21", 474, 2, 0), channel("22", 482, 2, 1), channel("", 177, 0, 0)}));
        // channel() takes whole MHz, so the half is set here. Without a label the channel is named
        // by its frequency, "channel at 177.5 MHz".
        to["channels"][2]["infreq"] = 177500;
        const QStringList english{"section 0: level 110 -> 112", "section 0 input 1 \"UHF 1\": DC supply Off -> Auto",
                                  "section 0 input 1 \"UHF 1\": channel at 177.5 MHz added, level 0"};
        // A channel the plan no longer has, as the profile manager's mark tells it.
        plancheck::Move move;
        move.sectionId = 0;
        move.inputId = 2;
        move.inputTitle = QStringLiteral("VHF");
        move.label = QStringLiteral("D");
        move.infreq = 178000;
        auto free = std::make_shared<Channel>();
        free->label = QStringLiteral("D");
        free->infreq = 177500;
        // The proposal carries the same label D as the channel it replaces, so the frequencies
        // alone tell the two apart in the text: 178 against 177.5 MHz.
        move.proposal = free;

        // Everything that depends on German is worked out before the language goes back to
        // English, and compared after that. A failing QCOMPARE leaves the function at once, and
        // the tests after it would otherwise run in German.
        QVERIFY(i18n::apply(QStringLiteral("de")));
        const QStringList german = lines(profile::differences(from, to, profile::Wording::Translated));
        // The default wording is taken while German is active, which is what shows that it does
        // not follow the language.
        const QStringList scripted = lines(profile::differences(from, to));
        const QString germanMove = plancheck::describe(move, QStringLiteral("IT"), profile::Wording::Translated);
        const QString scriptedMove = plancheck::describe(move, QStringLiteral("IT"));
        i18n::apply(QStringLiteral("en"));
        // Section 0 is shown as "Sektion 1", but the input keeps its own number 2, and the decimal
        // sign becomes a comma.
        QCOMPARE(germanMove, QStringLiteral("Sektion 1 Eingang 2 \"VHF\": Kanal D (178 MHz) ist nicht im Kanalraster von IT; "
                                            "nächster freier: D (177,5 MHz)"));
        QCOMPARE(scriptedMove, QStringLiteral("section 0 input 2 \"VHF\": channel D (178 MHz) is not in the plan of IT; "
                                              "nearest free: D (177.5 MHz)"));
        QCOMPARE(german, (QStringList{"Sektion 1: Pegel 110 -> 112", "Sektion 1 Eingang 1 \"UHF 1\": Fernspeisung Aus -> Auto",
                                      "Sektion 1 Eingang 1 \"UHF 1\": Kanal bei 177,5 MHz hinzugefügt, Abgleich 0"}));
        QCOMPARE(scripted, english);

        // The screens show a channel's trim, the records the level its slot gets.
        const Json trimmedFrom = document(110, 3, 0, Json::array({channel("22", 482, -1, 1)}));
        // With eqlvl -1 the trims 1 and 3 give levels 0 and 2, so trim and level can't be mistaken
        // for each other. For channel 50 both are 2, and just the word differs.
        const Json trimmedTo = document(110, 3, 0, Json::array({channel("22", 482, -1, 3), channel("50", 706, 0, 2)}));
        QCOMPARE(lines(profile::differences(trimmedFrom, trimmedTo, profile::Wording::Translated)),
                 (QStringList{"section 1 input 1 \"UHF 1\": channel 22 (482 MHz) trim 1 -> 3",
                              "section 1 input 1 \"UHF 1\": channel 50 (706 MHz) added, trim 2"}));
        QCOMPARE(lines(profile::differences(trimmedFrom, trimmedTo)),
                 (QStringList{"section 0 input 1 \"UHF 1\": channel 22 (482 MHz) level 0 -> 2",
                              "section 0 input 1 \"UHF 1\": channel 50 (706 MHz) added, level 2"}));
        // In English the window's wording is the records' but for the trim and the section,
        // which a person counts from 1.
        QStringList englishOnScreen = english;
        // Index 2 is the line of the added channel, whose trim and level are both 0, so replacing
        // the word is enough.
        englishOnScreen[2].replace(QStringLiteral("added, level 0"), QStringLiteral("added, trim 0"));
        for (QString &line : englishOnScreen)
            line.replace(QStringLiteral("section 0"), QStringLiteral("section 1"));
        QCOMPARE(lines(profile::differences(from, to, profile::Wording::Translated)), englishOnScreen);
    }

    // One figure, either wording: English as scripts read it (exact, no rounding through a
    // double), translated in the language's locale.
    void figuresInEitherWording_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // The column holds a call instead of a finished text, because the table is filled before
        // the test switches the language.
        QTest::addColumn<std::function<QString(Wording)>>("say");
        using F = std::function<QString(Wording)>;
        QTest::newRow("whole MHz") << "474" << "474" << F([](Wording w) { return figures::megahertz(474000, w); });
        QTest::newRow("half MHz") << "50.5" << "50,5" << F([](Wording w) { return figures::megahertz(50500, w); });
        // Frequencies come in kHz: 174750 is 174.75 MHz, and both decimals must survive.
        QTest::newRow("quarter MHz, not rounded") << "174.75" << "174,75" << F([](Wording w) { return figures::megahertz(174750, w); });
        QTest::newRow("kHz") << "177.125" << "177,125" << F([](Wording w) { return figures::megahertz(177125, w); });
        // The whole part of -0.5 is zero, so the sign has to be kept separately from it; printing
        // -500 / 1000 as an integer part would lose it.
        QTest::newRow("below one MHz") << "-0.5" << "-0,5" << F([](Wording w) { return figures::megahertz(-500, w); });
        // German usually groups thousands with a dot; 2150,125 must come without one.
        QTest::newRow("no group separator") << "2150.125 MHz" << "2150,125 MHz" << F([](Wording w) { return figures::frequency(2150125, w); });
        QTest::newRow("whole dB") << "-3" << "-3" << F([](Wording w) { return figures::db(-3.0, w); });
        // 12.46 is rounded to one decimal, 12.5, while -3.0 in the row above drops its decimal
        // altogether.
        QTest::newRow("dB to one decimal") << "12.5" << "12,5" << F([](Wording w) { return figures::db(12.46, w); });
        QTest::newRow("temperature") << "41 °C" << "41 °C" << F([](Wording w) { return figures::celsius(41, w); });
        // Sections are counted from 0 in the records and from 1 on screen, so the same section 0
        // reads "0" in English wording and "1" in the translated one.
        QTest::newRow("a section as a person counts it") << "0" << "1" << F([](Wording w) { return w.sectionNumber(0); });
        QTest::newRow("a sentence with figures") << "44.5 dBuV at the worst outlet, below 45"
                                                 << "44,5 dBµV an der schlechtesten Dose, unter dem Mindestpegel 45"
                                                 << F([](Wording w) {
                                                        // The figures are handed over without a wording and
                                                        // take their form when text(w) is called, so one
                                                        // Sentence serves both languages: 44.5 becomes
                                                        // "44.5" or "44,5".
                                                        return Sentence{"InstallationCheck", "%1 dBuV at the worst outlet, below %2",
                                                                        {Sentence::db(44.5), Sentence::db(45)}}
                                                            .text(w);
                                                    });
        // A name that looks like a placeholder is shown as it is, never filled in.
        QTest::newRow("a name holding %2") << "%2 dB from its neighbour 22, more than 3"
                                           << "%2 dB Unterschied zum Nachbarkanal 22, mehr als 3"
                                           << F([](Wording w) {
                                                  // The first argument is itself the text "%2".
                                                  // Filling the placeholders one after another would
                                                  // turn it into "22 dB from its neighbour 22";
                                                  // filling them in one pass leaves it as it is.
                                                  return Sentence{"InstallationCheck", "%1 dB from its neighbour %2, more than %3",
                                                                  {QStringLiteral("%2"), QStringLiteral("22"), Sentence::integer(3)}}
                                                      .text(w);
                                              });
    }

    void figuresInEitherWording()
    {
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(std::function<QString(Wording)>, say);
        // Both wordings are taken under German, so the English one is proven independent of the
        // language, and English is restored before a comparison can leave the function.
        QVERIFY(i18n::apply(QStringLiteral("de")));
        const QString translated = say(Wording::Translated);
        const QString scripted = say(Wording::English);
        i18n::apply(QStringLiteral("en"));
        QCOMPARE(translated, german);
        QCOMPARE(scripted, english);
    }

    void unitFolderNames_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "SIM3432" << "SIM3432";
        // An empty serial still needs a folder, as an empty name would mean the history's own
        // root.
        QTest::newRow("empty") << "" << "unknown";
        // The leading dot and the slash are escaped, so the result is one folder name and not a
        // path to the parent. The second dot is harmless once the first is escaped and stays.
        QTest::newRow("climbing out") << "../x" << "%2E.%2Fx";
        QTest::newRow("dot") << "." << "%2E";
        QTest::newRow("blank and slash") << "a b/c" << "a%20b%2Fc";
        // Characters outside ASCII are escaped byte by byte in UTF-8: Ü is C3 9C.
        QTest::newRow("not ASCII") << QStringLiteral("Ü1") << "%C3%9C1";
        // The percent sign is escaped too. Left alone, a folder named %41 would decode to the
        // serial "A", which belongs to another unit.
        QTest::newRow("percent stays distinct") << "%41" << "%2541";
    }

    void unitFolderNames()
    {
        QFETCH(QString, serial);
        QFETCH(QString, folder);
        QCOMPARE(VisitHistory::unitFolderName(serial), folder);
        // The folder equals the function's result by now, so this holds each row to a name that is
        // a single path component.
        QVERIFY(!folder.contains(QLatin1Char('/')));
    }

    void visitsKeptOneFileEach()
    {
        QTemporaryDir dir;
        const VisitHistory history(dir.path());
        VisitRecord r;
        // This serial needs escaping for its dot, slash and blank, so the test covers the way from
        // serial to folder and back as well.
        r.serial = QStringLiteral("../SIM 1");
        // The fixed time gives all visits the same time stamp, 20261216T010203Z, in their file
        // names. What follows the stamp has to keep them apart.
        r.date = QDateTime(QDate(2026, 12, 16), QTime(1, 2, 3), Qt::UTC);
        r.event = QStringLiteral("report");
        r.identity = Json{{"modelName", "CA-3432"}};
        r.profile = document(110, 3, 0, Json::array({channel("21", 474, 2, 0)}));
        r.levels = {MeasuredLevel{0, 0, QStringLiteral("21"), 474000, 474000, 111, 112}};

        // Many visits in one second, from several threads at once: every one keeps its file.
        constexpr int perThread = 15;
        // Runs on worker threads, so a failure is returned as an entry starting with "failed: "
        // and checked on the test's thread.
        const auto writeSome = [&](int thread) {
            QStringList paths;
            for (int i = 0; i < perThread; ++i) {
                // Each visit is a copy of its own, so the two threads only read the shared record
                // and never change it.
                VisitRecord mine = r;
                mine.installer = QStringLiteral("%1-%2").arg(thread).arg(i);
                try {
                    paths.append(history.add(mine));
                } catch (const OperationError &e) {
                    paths.append(QStringLiteral("failed: ") + e.text());
                }
            }
            return paths;
        };
        auto a = QtConcurrent::run(writeSome, 1);
        auto b = QtConcurrent::run(writeSome, 2);
        // result() waits for its thread, so both are finished before the locals they refer to are
        // used again.
        const QStringList paths = a.result() + b.result();
        QVERIFY2(!paths.join(QLatin1Char(' ')).contains(QStringLiteral("failed: ")), qPrintable(paths.join(QLatin1Char('\n'))));
        // Thirty different paths mean that no two calls were given the same file name.
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 2 * perThread);

        // The serial comes back unescaped, "../SIM 1", and once, however many visits it has.
        QCOMPARE(history.serials(), QStringList{QStringLiteral("../SIM 1")});
        const QList<VisitEntry> visits = history.visits(r.serial);
        QCOMPARE(visits.size(), 2 * perThread);
        QSet<QString> installers;
        for (const VisitEntry &v : visits) {
            QVERIFY2(v.record, qPrintable(v.problem));
            QVERIFY(v.path.startsWith(dir.path() + QStringLiteral("/%2E.%2FSIM%201/20261216T010203Z-")));
            installers.insert(v.record->installer);
        }
        // Each visit was given its own installer, from "1-0" to "2-14". Finding thirty of them in
        // the files shows that none was overwritten by another.
        QCOMPARE(installers.size(), 2 * perThread);
        const VisitRecord back = *visits.first().record;
        QCOMPARE(back.date, r.date);
        QCOMPARE(back.profile, r.profile);
        QCOMPARE(back.levels.size(), 1);
        QCOMPARE(back.levels.first().measured, 111);
        // No temporary files are left behind.
        QCOMPARE(QDir(QFileInfo(visits.first().path).path()).entryList(QDir::Files | QDir::Hidden).size(), 2 * perThread);
    }

    void brokenVisitListedNotFatal()
    {
        QTemporaryDir dir;
        const VisitHistory history(dir.path());
        VisitRecord r;
        r.serial = QStringLiteral("S1");
        r.date = QDateTime::currentDateTimeUtc();
        r.event = QStringLiteral("write");
        const QString good = history.add(r);
        // The date 99999999 sorts behind any real one, so the broken file takes the newest place
        // in the list. Its JSON ends in the middle of a member.
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("S1/99999999T000000Z-0001.json")), "{\"date\": "));
        const QList<VisitEntry> visits = history.visits(QStringLiteral("S1"));
        QCOMPARE(visits.size(), 2);
        // The unreadable file keeps its row and says why, and the good one, listed first, is
        // unaffected.
        QVERIFY(visits.last().problem.startsWith(QStringLiteral("not JSON")));
        // The newest readable one stands for the unit.
        QCOMPARE(history.latest(QStringLiteral("S1"))->event, QStringLiteral("write"));
        QCOMPARE(visits.first().path, good);
    }

    void newFileNeverReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.json"));
        QVERIFY(files::writeNewFile(files::fromText(path), "first"));
        QVERIFY(!files::writeNewFile(files::fromText(path), "second"));
        QCOMPARE(fileBytes(path), QByteArray("first"));
        // Hidden files are counted too, so a temporary file left by the refused second write would
        // show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void planMoves_data()
    {
        QTest::addColumn<QByteArray>("channels");
        // Value for the input's frequecyRange: 2 lets it take the UHF channels of the plan, 1
        // those of the lower band.
        QTest::addColumn<int>("range");
        QTest::addColumn<QStringList>("expected");
        // The plan: 474, 482, 490 (UHF) and E5 177.5, E6 184.5 (lower band); 498 is gone.
        const auto row = [](const char *name, const Json &channels, int range, const QStringList &expected) {
            QTest::newRow(name) << QByteArray::fromStdString(channels.dump()) << range << expected;
        };
        row("all in the plan", Json::array({channel("21", 474, 0, 0)}), 2, {});
        row("moved to the nearest free", Json::array({channel("24", 498, 0, 0)}), 2,
            {"p: section 0 input 1 \"UHF 1\": channel 24 (498 MHz) is not in the plan of XX; nearest free: 23 (490 MHz)"});
        // 490 MHz is nearest to 498 but already used by channel 23, so the proposal goes on to
        // 482.
        row("nearest is taken", Json::array({channel("23", 490, 0, 0), channel("24", 498, 0, 0)}), 2,
            {"p: section 0 input 1 \"UHF 1\": channel 24 (498 MHz) is not in the plan of XX; nearest free: 22 (482 MHz)"});
        // The first move reserves 490 MHz, so the second, from 506, gets 482 although 490 would be
        // nearer.
        row("two moved never share", Json::array({channel("24", 498, 0, 0), channel("25", 506, 0, 0)}), 2,
            {"p: section 0 input 1 \"UHF 1\": channel 24 (498 MHz) is not in the plan of XX; nearest free: 23 (490 MHz)",
             "p: section 0 input 1 \"UHF 1\": channel 25 (506 MHz) is not in the plan of XX; nearest free: 22 (482 MHz)"});
        // 478 MHz is 4 MHz away from both 474 and 482.
        row("tie goes to the lower", Json::array({channel("x", 478, 0, 0)}), 2,
            {"p: section 0 input 1 \"UHF 1\": channel x (478 MHz) is not in the plan of XX; nearest free: 21 (474 MHz)"});
        // The input's band limits the choice. Within the lower band 184.5 MHz is nearer to 498
        // than 177.5; the closer UHF channels are not considered.
        row("input of the lower band", Json::array({channel("24", 498, 0, 0)}), 1,
            {"p: section 0 input 1 \"UHF 1\": channel 24 (498 MHz) is not in the plan of XX; nearest free: E6 (184.5 MHz)"});
        // The three UHF channels of the plan are all in use, and the free ones of the lower band
        // are no substitute, so the move has no proposal.
        row("band full", Json::array({channel("21", 474, 0, 0), channel("22", 482, 0, 0), channel("23", 490, 0, 0),
                                      channel("24", 498, 0, 0)}),
            2, {"p: section 0 input 1 \"UHF 1\": channel 24 (498 MHz) is not in the plan of XX; no free channel left in its band"});
    }

    void planMoves()
    {
        QFETCH(QByteArray, channels);
        QFETCH(int, range);
        QFETCH(QStringList, expected);
        const auto plan = channelsFromPlan(R"({"E5": 177.5, "E6": 184.5, "21": 474, "22": 482, "23": 490})", QStringLiteral("test"));
        Json d = document(110, 3, 0, Json::parse(channels.toStdString()));
        // Replaces the fixed range that document() gives its input. It has to be set before the
        // check, which picks its candidates by it.
        d["inputs"][0]["frequecyRange"] = range;
        QStringList out;
        for (const auto &m : plancheck::check(d, plan))
            out.append(plancheck::describe(QStringLiteral("p"), m, QStringLiteral("XX")));
        QCOMPARE(out, expected);
    }

    void planApplyKeepsTheRest()
    {
        const auto plan = channelsFromPlan(R"({"21": 474, "22": 482, "23": 490})", QStringLiteral("test"));
        Json moved = channel("24", 498, 2, -1);
        // 506 is 8 MHz above 498, so the move to 490 must put the output at 498 MHz.
        moved["outfreq"] = 506000; // a converted channel keeps its distance
        const Json d = document(110, 3, 0, Json::array({channel("21", 474, 2, 1), moved}));
        const Json updated = plancheck::apply(d, plancheck::check(d, plan), plan, QStringLiteral("AT"));
        const Json &c = updated["channels"][1];
        QCOMPARE(c["label"], Json("23"));
        QCOMPARE(c["infreq"], Json(490000));
        QCOMPARE(c["outfreq"], Json(498000));
        // The trim of -1 belongs to the installation and moves with the channel, as does its
        // input.
        QCOMPARE(c["adjustlvl"], Json(-1));
        QCOMPARE(c["inputID"], Json(1));
        QCOMPARE(updated["channels"][0], d["channels"][0]);
        QCOMPARE(updated["mainInfo"]["country"], Json("AT"));
        // The document's own plan was empty and now holds the three channels it was checked
        // against.
        QCOMPARE(updated["channelsPlan"].size(), size_t(3));
        QCOMPARE(updated["sections"], d["sections"]);
        // Nothing to move, no country: only the plan member follows the plan.
        Json same = plancheck::apply(d, {}, plan, QString());
        // Putting the old plan back leaves a document equal to the original, which shows that
        // nothing else was touched, the country DE included.
        same["channelsPlan"] = d["channelsPlan"];
        QCOMPARE(same, d);
    }

    // A folder's profiles as the job goes through them: each says what it needs, a profile it
    // cannot check says why without stopping the others, and only copies are written.
    void planCheckOfAFolder()
    {
        QTemporaryDir dir;
        const auto put = [&](const char *name, const QByteArray &bytes) {
            QVERIFY(files::writeNewFile(files::fromText(dir.filePath(QString::fromLatin1(name))), bytes));
        };
        const Json moved = document(110, 3, 0, Json::array({channel("x", 478, 0, 0)}));
        put("a_moved.json", QByteArray::fromStdString(moved.dump()));
        put("b_kept.json", QByteArray::fromStdString(document(110, 3, 0, Json::array({channel("21", 474, 0, 0)})).dump()));
        // The same channel as in a_moved.json but with an empty country: there is no plan to hold
        // it against, so it counts no moves and is marked as having no country.
        put("c_nowhere.json", QByteArray::fromStdString(document(110, 3, 0, Json::array({channel("x", 478, 0, 0)}), "").dump()));
        // Names a profile's members but does not parse, so it is listed with an error. The next
        // file parses but is no profile, and is left out of the results.
        put("d_broken.json", "{\"description\", \"sections\", \"mainInfo\", \"channels\"");
        put("e_notes.json", "{\"a\": 1}");

        PlanCheckJob job({dir.path(), QString(), true});
        QList<int> done;
        job.onProgress = [&](const jobs::Progress &p) { done.append(p.done); };
        const PlanCheckResult r = job.run();
        QVERIFY(r.ok());
        // Progress counts the five files looked at, one more than the four profiles in the result,
        // because e_notes.json is counted too.
        QCOMPARE(done, (QList<int>{1, 2, 3, 4, 5}));
        QStringList seen;
        for (const ProfilePlanCheck &p : r.profiles)
            seen << QStringLiteral("%1 %2 moves, %3, %4%5")
                        .arg(p.file)
                        .arg(p.moves.size())
                        .arg(p.written.isEmpty() ? QStringLiteral("-") : p.written, p.noCountry ? QStringLiteral("no country") : p.country,
                             p.error.isEmpty() ? QString() : QStringLiteral(", error"));
        QCOMPARE(seen, (QStringList{QStringLiteral("a_moved.json 1 moves, a_moved_planDE.json, DE"),
                                    QStringLiteral("b_kept.json 0 moves, -, DE"),
                                    QStringLiteral("c_nowhere.json 0 moves, -, no country"),
                                    QStringLiteral("d_broken.json 0 moves, -, , error")}));
        // One unreadable profile leaves the job itself ok, as checked above; the failure is found
        // on the profile and through anyFailed().
        QVERIFY2(r.profiles[3].error.contains(QStringLiteral("is not JSON")), qPrintable(r.profiles[3].error));
        QVERIFY(r.anyFailed());
        // The original is still as it was put there; the moved channel is in a_moved_planDE.json
        // alone.
        QCOMPARE(Json::parse(fileBytes(dir.filePath(QStringLiteral("a_moved.json"))).toStdString()), moved);

        // A cancel stops before the next file; a folder that is not there fails the whole job.
        PlanCheckJob cancelled({dir.path(), QStringLiteral("DE"), false});
        // Cancels from within the first progress call. The profile already checked stays in the
        // result, so exactly one is expected.
        cancelled.onProgress = [&](const jobs::Progress &) { cancelled.cancel(); };
        const PlanCheckResult c = cancelled.run();
        QCOMPARE(c.outcome, jobs::Outcome::Cancelled);
        QCOMPARE(c.profiles.size(), 1);
        const PlanCheckResult missing = PlanCheckJob({dir.filePath(QStringLiteral("gone")), QString(), false}).run();
        QCOMPARE(missing.outcome, jobs::Outcome::Failed);
        QVERIFY(missing.error.endsWith(QStringLiteral(": No such folder")));
    }

    void verifiedWriteNamesTheDroppedSlot()
    {
        UnitFixture f(QStringLiteral("CA-3432"));
        // Fills the channel controller from the simulated unit; the loop below needs those
        // channels.
        QVERIFY(blockingWait(f.product->readDeviceInformation()));
        // Every slot of section 0 gets a new level, so a write that is lost shows.
        for (const auto &c : ChannelsController::to().channelsOfSection(0))
            c->adjustlvl = c->adjustlvl.value() + 1;
        const auto slot3 = ChannelsController::to().channelsOfSection(0).at(3);
        // Read after the trim was raised but before the write, so it is still the level the unit
        // holds. The message expected below follows from it: written oldLevel + 1, the unit has
        // oldLevel.
        const int oldLevel = slot3->level;

        // Added after the device was read, so that it strikes the write.
        f.unit->addFault(Fault::parse(QStringLiteral("drop:3@16x1")));
        const VerifiedWrite lost = blockingWait(writeAndVerify(*f.product));
        // The write goes through without an error; the lost slot comes to light when the unit is
        // compared with what was sent. That is why written and verified are separate results.
        QVERIFY(lost.written);
        QVERIFY(!lost.verified);
        // The label and frequency appear twice in the text and are filled in together, then the
        // two levels, which differ by 1.
        QCOMPARE(lost.difference, QStringLiteral("section 0 slot 3: written %1 (%2 MHz) level %3, the unit has %1 (%2 MHz) level %4")
                                      .arg(slot3->label, figures::megahertz(slot3->infreq, Wording::English))
                                      .arg(oldLevel + 1)
                                      .arg(oldLevel));

        // Written again without the fault: the unit holds what was sent.
        f.unit->clearFaults();
        // Raised once more, so each slot again gets a level the unit does not have yet. Repeating
        // the same levels would prove nothing for the slots that took them the first time.
        for (const auto &c : ChannelsController::to().channelsOfSection(0))
            c->adjustlvl = c->adjustlvl.value() + 1;
        const VerifiedWrite held = blockingWait(writeAndVerify(*f.product));
        QVERIFY2(held.verified, qPrintable(held.difference));
    }

    void unitConfigurationDifferences()
    {
        UnitConfiguration a;
        a.country = QStringLiteral("DE");
        a.sections = {{0, 110, 3}};
        UnitConfiguration::Slot s;
        s.section = 0;
        s.slot = 0;
        s.blank = false;
        s.infreq = s.outfreq = 474000;
        s.level = 2;
        s.label = QStringLiteral("21");
        // Its blank flag is left at the default, and the message below shows that a default slot
        // counts as empty.
        UnitConfiguration::Slot blank;
        blank.section = 0;
        blank.slot = 1;
        a.channelSlots = {s, blank};
        a.dc = {{0, 0, 1, QStringLiteral("UHF 1"), 1}};
        // An empty text means the two configurations agree.
        QCOMPARE(firstDifference(a, a), QString());

        UnitConfiguration b = a;
        b.country = QStringLiteral("AT");
        QCOMPARE(firstDifference(a, b), QStringLiteral("country: written DE, the unit has AT"));
        b = a;
        b.sections[0].eq = 2;
        // Slot 1 now differs as well, but sections are compared before slots, so the equalizer is
        // what gets named.
        b.channelSlots[1] = s; // later differences are not the first
        QCOMPARE(firstDifference(a, b), QStringLiteral("section 0: written equalizer 3, the unit has 2"));
        b = a;
        b.channelSlots[1] = s;
        // The copy of s still says slot 0; it takes the place of slot 1, so its number must match.
        b.channelSlots[1].slot = 1;
        QCOMPARE(firstDifference(a, b), QStringLiteral("section 0 slot 1: written an empty slot, the unit has 21 (474 MHz) level 2"));
        b = a;
        b.dc[0].value = 0;
        QCOMPARE(firstDifference(a, b), QStringLiteral("section 0 input 1 \"UHF 1\": written DC value 1, the unit has 0"));
    }

    void overwriteQuestionNamesAChangeOnDisk()
    {
        UnitFixture f(QStringLiteral("CA-2216"));
        QTemporaryDir shared;
        storage::setSharedFolder(shared.path());
        // Kept in a shared pointer so that the test can read the questions and change the answer
        // while the service is in use.
        auto questions = std::make_shared<TextQuestions>();
        ui::setQuestionService(questions);
        const QString file = shared.filePath(QStringLiteral("roof.json"));
        QVERIFY(writeBytes(file, document(110, 3, 0, Json::array()).dump().c_str()));

        FileManager &store = *f.store;
        // Listing also notes the state of each file on disk, which changedSinceListed() later
        // compares with.
        QVERIFY(blockingWait(store.findAllFiles()));
        QCOMPARE(store.files.size(), 1);
        QVERIFY(!store.changedSinceListed(0));

        // Unchanged: the plain question.
        QVERIFY(blockingWait(store.writeProfileToFile(0)));
        QCOMPARE(questions->texts.value(0), QStringLiteral("Do you realy want to overwrite this profile?"));
        QVERIFY(!store.changedSinceListed(0)); // what we wrote is what the row has seen

        // Another laptop saves it meanwhile: the question says so, and "No" keeps its file.
        const QByteArray theirs = document(104, 1, 0, Json::array()).dump().c_str();
        // Written past the store, so the store has no knowledge of the change until it looks at
        // the disk again.
        QVERIFY(writeBytes(file, theirs));
        QVERIFY(store.changedSinceListed(0));
        questions->answer = false;
        // Returns true although the answer is No: declining is not a failure. Whether the file was
        // written is seen from its bytes.
        QVERIFY(blockingWait(store.writeProfileToFile(0)));
        QCOMPARE(questions->texts.value(1), QStringLiteral("Do you realy want to overwrite this profile?\n"
                                                           "\"roof\" was changed on disk since it was listed."));
        QCOMPARE(fileBytes(file), theirs);

        // The temporary folder and this test's questions end with the function, so the
        // process-wide settings are put back first.
        storage::setSharedFolder(QString());
        ui::setQuestionService(f.questions);
    }
};

// Starts the tests with a QCoreApplication, so they need no display. The moc file is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TstInstallationRecords)
#include "tst_installation_records.moc"
