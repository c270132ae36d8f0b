// ProductController (start-up, poll, full read, full write, adjustment) and CLoader,
// against virtual units on in-process ports.

#include "support/RecordingUnit.h"
#include "support/UnitFixture.h"

#include "models/MainInfo.h"
#include "models/Section.h"

#include <QFile>
#include <QSet>
#include <QtTest>

using namespace kestova;
using kestova::testing::RecordingUnit;
using kestova::testing::UnitFixture;

namespace {

std::shared_ptr<VirtualUnit> loadUnit(const QString &model)
{
    return VirtualUnit::fromJsonFile(testing::unitModelPath(model));
}

// A unit of `model` whose sections have no channel slots (a read with no chart waits).
std::shared_ptr<VirtualUnit> slotlessUnit(const QString &model)
{
    QFile f(testing::unitModelPath(model));
    // A model file that cannot be opened gives a null pointer, not an empty unit, so a caller
    // checks the result before plugging it.
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    Json doc = Json::parse(f.readAll().toStdString());
    // The slot count stands in three places: the section's own maximum, its slot list and the
    // maximum of each input. All three are changed together so that the model does not contradict
    // itself. The loops take references because the edits must land in `doc`, which is dumped and
    // parsed again below.
    for (Json &section : doc["sections"]) {
        section["maxChannelCnt"] = 0;
        section["slots"] = Json::array();
        for (Json &input : section["inputs"])
            input["maxChannelCnt"] = 0;
    }
    return VirtualUnit::fromJson(QByteArray::fromStdString(doc.dump()));
}

// Puts a recording wrapper of `unit` on a new port and selects it.
std::shared_ptr<RecordingUnit> plugRecorded(UnitFixture &fx, std::shared_ptr<VirtualUnit> unit,
                                            const QString &port = QStringLiteral("rec0"))
{
    auto rec = std::make_shared<RecordingUnit>(unit);
    const UnitModel m = unit->model();
    // The port carries the ids of the unit's own model and must exist before the scan, which
    // selects what it finds. The scan adds no request to the recording: fullReadOrderAndFlags
    // compares the whole list, and that begins with the read's own code 0.
    fx.backend->addPort({port, m.vid, m.pid, m.usbSerial}, rec);
    blockingWait(fx.api->findAvailableDevices());
    return rec;
}

// Consecutive equal codes folded into (code, how many).
QList<QPair<int, int>> runs(const QList<int> &codes)
{
    // Only neighbours are folded, so the order stays visible: 6, 7, 6, 2, 2, 2 becomes (6,1),
    // (7,1), (6,1), (2,3). An empty list gives an empty result; the isEmpty() test comes first
    // because last() may not be called on an empty list.
    QList<QPair<int, int>> out;
    for (int c : codes) {
        if (!out.isEmpty() && out.last().first == c)
            ++out.last().second;
        else
            out.append({c, 1});
    }
    return out;
}

bool hasWrites(const QList<int> &codes)
{
    // 17 writes section parameters, 16 channels and 18 DC values; writeGoesOnAfterRefusal ties
    // each code to its error text.
    return codes.contains(16) || codes.contains(17) || codes.contains(18);
}

// Builds the core as the window does: the product controller's own start-up runs and
// watches for units.
class StartRig {
public:
    // Sets the process-wide preferences file and sinks but builds no core yet. A test can
    // therefore store preferences or plug a unit first, and start() then sees them.
    StartRig()
    {
        preferences::useFile(prefsDir.filePath(QStringLiteral("prefs.ini")));
        ui::setNoticeSink(notices);
        ui::setQuestionService(questions);
        ui::setLoaderSink(loader);
        backend = std::make_shared<testing::InProcessBackend>();
    }
    ~StartRig()
    {
        // The core goes first, while the sinks and the preferences file it was started with are
        // still in place. Left to the member destructors it would go only after this body had
        // cleared them all.
        root.reset();
        ui::setNoticeSink(nullptr);
        ui::setQuestionService(nullptr);
        ui::setLoaderSink(nullptr);
        preferences::useFile(QString());
    }

    // Only adds the port; unlike plugRecorded() it does not scan. Finding the unit is left to the
    // start or to a poll, which is what these tests observe. The same unit may be plugged again
    // later under another port name.
    void plug(std::shared_ptr<VirtualUnit> unit, const QString &port)
    {
        const UnitModel m = unit->model();
        backend->addPort({port, m.vid, m.pid, m.usbSerial}, unit);
    }

    // The default interval is one hour (3,600,000 ms), so the timer does not fire during a test
    // and each poll is an explicit pollStep(). pollTimerAsks passes 20 ms to see the timer itself
    // work.
    void start(int pollIntervalMs = 60 * 60 * 1000)
    {
        SessionSettings session = testing::quickSession();
        session.watchForUnits = true;
        session.pollIntervalMs = pollIntervalMs;
        root = std::make_unique<CoreRoot>(testing::inProcessCore(backend, session));
        blockingWait(root->start());
        // Both pointers lead into `root`: they are null until start() has run and must not be used
        // once the root is reset.
        api = &root->link();
        product = &root->product();
    }

    QTemporaryDir prefsDir;
    std::shared_ptr<testing::RecordingNotices> notices = std::make_shared<testing::RecordingNotices>();
    std::shared_ptr<testing::RecordingQuestions> questions = std::make_shared<testing::RecordingQuestions>();
    std::shared_ptr<testing::RecordingLoader> loader = std::make_shared<testing::RecordingLoader>();
    std::shared_ptr<testing::InProcessBackend> backend;
    std::unique_ptr<CoreRoot> root;
    USBAPI *api = nullptr;
    ProductController *product = nullptr;
};

// Compared with the whole event list, so a second show, a missing hide or a hide that comes too
// early all fail the test.
const QStringList showHide{QStringLiteral("show"), QStringLiteral("hide")};

} // namespace

// Tests on a UnitFixture call one operation of the controller directly on a unit that is already
// selected. Tests on a StartRig go through the core's start and its polls, where the controller
// itself finds the unit and decides whether to ask. A slot ending in _data supplies the rows for
// the slot of the same name.
class TestProduct : public QObject {
    Q_OBJECT

private slots:
    void readCountry_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing stored") << false << QString() << "LT";
        QTest::newRow("three letters") << true << "LTU" << "LT";
        QTest::newRow("two letters") << true << "IT" << "IT";
        QTest::newRow("empty") << true << "" << "LT";
    }
    void readCountry()
    {
        QFETCH(bool, stored);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        UnitFixture fx(QString{});
        // The first row must leave the key absent; writing its blank value would turn it into the
        // "empty" row. Both cases fall back to LT, while a longer stored code is cut to two
        // letters, LTU to LT.
        if (stored)
            preferences::setText(QStringLiteral("lastCountry"), value);
        QCOMPARE(blockingWait(fx.product->readCountry()), expected);
    }

    // Three sections, the middle one without channel slots.
    void fullReadOrderAndFlags()
    {
        UnitFixture fx(QString{});
        auto rec = plugRecorded(fx, loadUnit(QStringLiteral("CA-3432")));
        auto &product = *fx.product;
        // Starts from true so that the read's reset to false is a change the watcher can see. From
        // false the reset would go unnoticed and the list below would hold only the final true.
        product.configLoaded = true;

        QList<bool> loadedSeen;
        QList<int> sectionsWhenLoaded;
        QList<bool> readingSeen;
        // The watcher objects are kept in locals because a notifier stops reporting when it is
        // destroyed.
        auto loadedWatch = product.configLoaded.addNotifier([&] {
            loadedSeen.append(product.configLoaded.value());
            sectionsWhenLoaded.append(fx.sections().sections.size());
        });
        auto readingWatch = product.readingDevice.addNotifier([&] { readingSeen.append(product.readingDevice.value()); });

        QVERIFY(blockingWait(product.readDeviceInformation()));

        QCOMPARE(loadedSeen, (QList<bool>{false, true}));
        QCOMPARE(sectionsWhenLoaded.last(), 1); // true right after the first section
        QCOMPARE(readingSeen, (QList<bool>{true, false}));
        QVERIFY(fx.notices->seen.isEmpty());

        const int channelCount = fx.channels().channels.size();
        // 13 channels in section 0 and 6 in section 2; section 1 has no slots and adds none.
        QCOMPARE(channelCount, 13 + 6);
        // Every slot is read with code 2, used or not, but levels (code 3) are read per channel:
        // 32 slots give 13 level reads in section 0, and 16 give 6 in section 2. An input is a 6,
        // followed by a 7 only where it has DC options. In all that is 2 + 54 + 3 + 27 = 86
        // requests.
        const QList<QPair<int, int>> expected{
            {0, 1}, {5, 1},
            // section 0: four inputs, the last without DC options; 32 slots; 13 channels
            {1, 1}, {4, 1}, {6, 1}, {7, 1}, {6, 1}, {7, 1}, {6, 1}, {7, 1}, {6, 1}, {2, 32}, {3, 13},
            // section 1: no slots, so neither equalized nor charted
            {1, 1}, {4, 1}, {6, 1},
            // section 2: the levels of its own 6 channels only
            {1, 1}, {4, 1}, {6, 1}, {7, 1}, {6, 1}, {2, 16}, {3, 6}};
        QCOMPARE(runs(rec->codes()), expected);

        // Byte 0 of a request is its code, and byte 1 of a level read is the section. The run
        // counts above cannot show which section was asked for, so it is checked here.
        QSet<int> chartedSections;
        for (const QByteArray &r : rec->requests())
            if (quint8(r[0]) == 3)
                chartedSections.insert(quint8(r[1]));
        QCOMPARE(chartedSections, (QSet<int>{0, 2}));
        QCOMPARE(fx.channels().channelBars.size(), 13 + 6); // every channel, each in its own section
    }

    void readFailsOnInputOfSecondSection()
    {
        UnitFixture fx(QString{});
        auto rec = plugRecorded(fx, loadUnit(QStringLiteral("CA-3432")));
        // Section 0 has four inputs; the fifth input read is section 1's first.
        rec->armAt(6, 5, QStringLiteral("noanswer@6"));

        QVERIFY(!blockingWait(fx.product->readDeviceInformation()));

        QVERIFY(fx.notices->contains(QStringLiteral("Error"), QStringLiteral("Failed to read Input")));
        // Section 1 was already added when its first input failed, so two sections stand beside
        // the four inputs of section 0. What was read before the failure is kept.
        QCOMPARE(fx.sections().sections.size(), 2);
        QCOMPARE(fx.inputs().inputs.size(), 4);
        // The flag went up after section 0 and a later failure does not take it back; only
        // readingDevice is cleared.
        QVERIFY(fx.product->configLoaded.value());
        QVERIFY(!fx.product->readingDevice.value());
        QCOMPARE(rec->codes().last(), 6); // nothing after the failed input
    }

    // The unit vanishes after `answers` replies.
    void unitGoneHalfway_data()
    {
        // With 20 answers a read gets 0, 5, 1, 4 (4), three 6 and 7 pairs (6) and the fourth input
        // (1), which makes 11; nine slots follow and the tenth fails. A write sends one request
        // for each of the three sections, so 3 answers carry it to the channels, while 1 answer
        // makes it fail on the second section.
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("answers");
        QTest::addColumn<QString>("text");
        // 0, 5, 1, 4, (6, 7) x3, then the fourth input of section 0
        QTest::newRow("read: inputs") << false << 10 << "Failed to read Input";
        // ... 6, then the slots
        QTest::newRow("read: channels") << false << 20 << "Failed to read Channels";
        // three section writes, then the channel slots
        QTest::newRow("write: channels") << true << 3 << "Failed to write Channels";
        QTest::newRow("write: sections") << true << 1 << "Failed to write Sections Params";
    }
    void unitGoneHalfway()
    {
        QFETCH(bool, write);
        QFETCH(int, answers);
        QFETCH(QString, text);
        UnitFixture fx(QStringLiteral("CA-3432"));
        if (write) {
            // A write needs a configuration in hand, so it is read first. The fault is added only
            // after this read, because its answers are counted from the moment it is armed.
            QVERIFY(blockingWait(fx.product->readDeviceInformation()));
            fx.product->markChanged();
        }
        fx.unit->addFault(Fault::parse(QStringLiteral("unplug:%1").arg(answers)));

        const bool ok = write ? blockingWait(fx.product->writeConfigToDevice(true))
                              : blockingWait(fx.product->readDeviceInformation());

        QVERIFY(!ok);
        QVERIFY2(fx.notices->contains(QStringLiteral("Error"), text),
                 qPrintable(fx.notices->seen.isEmpty() ? QString() : fx.notices->seen.last().second));
        if (write) {
            // A write that broke off keeps the changes pending, so they can be sent again, and
            // still takes its overlay down.
            QVERIFY(fx.product->configChanged());
            QCOMPARE(fx.loader->events, showHide);
        } else {
            QVERIFY(!fx.product->readingDevice.value());
        }
    }

    void readFromMenu()
    {
        UnitFixture fx(QStringLiteral("CA-2216"));
        QVERIFY(blockingWait(fx.product->readConfigFromDevice()));
        QCOMPARE(fx.loader->events, showHide);
        QVERIFY(fx.product->configLoaded.value());
        QVERIFY(!fx.sections().sections.isEmpty());

        // Cleared so that the second attempt is judged alone: without a unit it fails before the
        // overlay is shown, and the link drops its selection.
        fx.loader->events.clear();
        fx.unplug();
        QVERIFY(!blockingWait(fx.product->readConfigFromDevice()));
        QVERIFY(fx.loader->events.isEmpty());
        QVERIFY(fx.notices->contains(QStringLiteral("Error"), QStringLiteral("Device not found")));
        QVERIFY(!fx.api->device());
    }

    void writeOrderAndOverlay_data()
    {
        QTest::addColumn<bool>("showLoader");
        QTest::newRow("own overlay") << true;
        QTest::newRow("caller's overlay") << false;
    }
    void writeOrderAndOverlay()
    {
        QFETCH(bool, showLoader);
        UnitFixture fx(QString{});
        auto rec = plugRecorded(fx, loadUnit(QStringLiteral("CA-2216")));
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        // Drops the requests of the preparing read, so that the recording holds the write alone.
        rec->forget();
        fx.product->markChanged();

        QVERIFY(blockingWait(fx.product->writeConfigToDevice(showLoader)));

        QVERIFY(!fx.product->configChanged());
        QCOMPARE(fx.loader->events, showLoader ? showHide : QStringList{});
        QList<int> kinds;
        for (const auto &run : runs(rec->codes()))
            kinds.append(run.first);
        // Exactly three runs means each kind is finished before the next begins: all sections,
        // then all channels, then all DC values. Writing section by section would give more runs
        // on a unit with several sections.
        QCOMPARE(kinds, (QList<int>{17, 16, 18}));
        QVERIFY(fx.notices->seen.isEmpty());
    }

    void writeRefusesIncompatibleProfile()
    {
        UnitFixture fx(QStringLiteral("CA-3432"));
        MainInfo::Values v;
        v.modelName = QStringLiteral("CA-1108"); // known, but not in CA-3432's list
        v.sectionCnt = 1;
        // Replaces the identity in hand with that of another model while a CA-3432 is plugged in.
        fx.mainInfo().mainInfo.setValue(std::make_shared<MainInfo>(v));
        fx.product->markChanged();
        const int before = fx.unit->answeredCount();

        QVERIFY(!blockingWait(fx.product->writeConfigToDevice(true)));

        QVERIFY(fx.notices->contains(QStringLiteral("Error"), QStringLiteral("Profile not compatible with device")));
        // An unchanged count shows that the profile was refused before any exchange with the unit,
        // so nothing on it was altered.
        QCOMPARE(fx.unit->answeredCount(), before);
        QVERIFY(fx.loader->events.isEmpty());
        QVERIFY(fx.product->configChanged());
    }

    // A refused step does not stop the next one, but the unit then lacks part of the
    // configuration: the write reports failure and the changes stay pending.
    void writeGoesOnAfterRefusal_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        // In a fault text the number after @ is the request code and x1 limits it to one request,
        // so here only the first section write is refused.
        QTest::newRow("sections") << "refuse@17x1" << "Failed to write Sections Params";
        QTest::newRow("channels") << "refuse@16x1" << "Failed to write Channels";
        QTest::newRow("dc") << "refuse@18x1" << "Failed to Load write DC Value";
    }
    void writeGoesOnAfterRefusal()
    {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        UnitFixture fx(QString{});
        auto rec = plugRecorded(fx, loadUnit(QStringLiteral("CA-2216")));
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        rec->forget();
        fx.product->markChanged();
        rec->unit->addFault(Fault::parse(fault));

        QVERIFY(!blockingWait(fx.product->writeConfigToDevice(true)));

        // The recording holds refused requests too. Finding all three codes therefore shows that
        // each step was tried, not that each succeeded.
        const QList<int> codes = rec->codes();
        QVERIFY(codes.contains(17));
        QVERIFY(codes.contains(16));
        QVERIFY(codes.contains(18));
        QVERIFY(fx.notices->contains(QStringLiteral("Error"), text));
        QVERIFY(fx.product->configChanged());
        QCOMPARE(fx.loader->events, showHide);
    }

    void writeWithoutUnit()
    {
        UnitFixture fx(QStringLiteral("CA-2216"));
        QVERIFY(fx.api->device());
        // Pulled after it was selected, so the link still holds the unit when the write begins; it
        // is the write that notices the loss and clears the selection.
        fx.unplug();
        fx.product->markChanged();

        QVERIFY(!blockingWait(fx.product->writeConfigToDevice(true)));

        QVERIFY(fx.notices->contains(QStringLiteral("Error"), QStringLiteral("Device not found")));
        QVERIFY(!fx.api->device());
        QVERIFY(fx.loader->events.isEmpty());
        QVERIFY(fx.product->configChanged());
    }

    // Building the root registers every controller and fills the session before any start
    // step reads a file or looks for a unit: the window builds its screens on that. Starting
    // then loads the catalogue and finds the unit.
    void rootRegistersEverythingBeforeStart()
    {
        StartRig rig;
        auto unit = loadUnit(QStringLiteral("CA-2216"));
        rig.plug(unit, QStringLiteral("p1"));
        SessionSettings settings = testing::quickSession();
        settings.watchForUnits = true;
        // Built here and not through rig.start(), which builds and starts in one go and leaves no
        // moment to look in between. Being declared after the rig, this root is destroyed before
        // the rig clears its sinks.
        CoreRoot root(testing::inProcessCore(rig.backend, settings));

        const CoreSession &s = root.session();
        QVERIFY(s.catalogue == ControllerRegistry::find<SupportedDevicesController>());
        QVERIFY(s.product == ControllerRegistry::find<ProductController>());
        QVERIFY(s.identity == ControllerRegistry::find<MainInfoController>());
        QVERIFY(s.sections == ControllerRegistry::find<SectionsController>());
        QVERIFY(s.inputs == ControllerRegistry::find<InputController>());
        QVERIFY(s.channels == ControllerRegistry::find<ChannelsController>());
        QVERIFY(s.temperature == ControllerRegistry::find<TempController>());
        QVERIFY(ControllerRegistry::find<CLoader>());
        QVERIFY(s.link == &root.link() && s.profiles == &root.profiles() && s.profileStore == &root.profileStore());
        QVERIFY(s.catalogue->suportedDevices.isEmpty());
        QVERIFY(!s.link->device());
        QVERIFY(!s.product->pollRunning());

        blockingWait(root.startSession());
        QVERIFY(!s.catalogue->suportedDevices.isEmpty());
        QVERIFY(s.link->device());
        QVERIFY(s.product->configLoaded.value());
        QVERIFY(s.product->pollRunning());
    }

    void startWithoutUnitThenPoll()
    {
        StartRig rig;
        // Stored before the start, which reads the country: ITA arrives in the identity as IT.
        preferences::setText(QStringLiteral("lastCountry"), QStringLiteral("ITA"));
        rig.start();

        QVERIFY(rig.loader->events.isEmpty());
        QVERIFY(rig.questions->asked.isEmpty());
        QVERIFY(!rig.api->device());
        QCOMPARE(MainInfoController::to().mainInfo.value()->country.value(), QStringLiteral("IT"));
        QVERIFY(rig.product->pollRunning());

        auto unit = loadUnit(QStringLiteral("CA-2216"));
        rig.plug(unit, QStringLiteral("p1"));
        rig.questions->answer = false;
        blockingWait(rig.product->pollStep());
        QCOMPARE(rig.questions->asked, QStringList{QStringLiteral("Device Connection")});
        QVERIFY(rig.api->device()); // declined: selected, not read
        // Being found, offered and declined costs the unit no exchange at all.
        QCOMPARE(unit->answeredCount(), 0);
        QVERIFY(rig.loader->events.isEmpty());

        blockingWait(rig.product->pollStep());
        // The declined unit stays selected, so the next poll has nothing new to offer and does not
        // ask again.
        QCOMPARE(rig.questions->asked.size(), 1);

        // Gone, noticed by a reporting presence check, and back: asked again.
        unit->setConnected(false);
        // Pulling a unit takes two steps: setConnected(false) on the unit and the removal of its
        // port, so that no scan finds it. Plugging it back reverses both, here on another port.
        rig.backend->removePort(QStringLiteral("p1"));
        QVERIFY(!blockingWait(rig.api->checkDeviceStatus(true)));
        QVERIFY(!rig.api->device());
        unit->setConnected(true);
        rig.plug(unit, QStringLiteral("p2"));
        rig.questions->answer = true;
        blockingWait(rig.product->pollStep());
        QCOMPARE(rig.questions->asked.size(), 2);
        QCOMPARE(rig.loader->events, showHide);
        QVERIFY(rig.product->configLoaded.value());
        QCOMPARE(int(SectionsController::to().sections.size()), int(unit->model().sections.size()));
    }

    // A unit pulled while selected (idle, or in the middle of a read) is forgotten by the next
    // poll, which says so and marks the unit lost until one is found again, and it is offered
    // again when it is back.
    void pulledUnitIsOfferedAgain_data()
    {
        QTest::addColumn<bool>("midRead");
        QTest::newRow("pulled while idle") << false;
        QTest::newRow("pulled in the middle of a read") << true;
    }
    void pulledUnitIsOfferedAgain()
    {
        QFETCH(bool, midRead);
        StartRig rig;
        auto unit = loadUnit(QStringLiteral("CA-1108"));
        rig.plug(unit, QStringLiteral("p1"));
        rig.start();
        QVERIFY(rig.product->configLoaded.value());
        // Notices are counted from here, so that whatever the start reported does not matter.
        const int noticesBefore = int(rig.notices->seen.size());
        if (midRead) {
            unit->addFault(Fault::parse(QStringLiteral("unplug:6")));
            QVERIFY(!blockingWait(rig.product->readDeviceInformation()));
            QCOMPARE(int(rig.notices->seen.size()), noticesBefore + 1); // the read's own error
        }
        unit->setConnected(false);
        rig.backend->removePort(QStringLiteral("p1"));
        // Neither the failed read nor the vanished port drops the selection; the poll below does
        // that, and without this check the test could not tell which of them did.
        QVERIFY(rig.api->device());

        QVERIFY(!rig.product->unitLost.value());
        blockingWait(rig.product->pollStep());
        QVERIFY(!rig.api->device());
        QVERIFY(rig.questions->asked.isEmpty());
        // One notice from the poll, plus the read's own error when the unit was pulled mid-read:
        // one more than before when idle, two more otherwise.
        QCOMPARE(int(rig.notices->seen.size()), noticesBefore + (midRead ? 1 : 0) + 1);
        QCOMPARE(rig.notices->seen.last(), (QPair<QString, QString>{QStringLiteral("Error"), QStringLiteral("The unit is no longer connected")}));
        QVERIFY(rig.product->unitLost.value());
        // Said once: the polls that find nothing stay quiet.
        blockingWait(rig.product->pollStep());
        QCOMPARE(int(rig.notices->seen.size()), noticesBefore + (midRead ? 1 : 0) + 1);
        QVERIFY(rig.product->unitLost.value());

        unit->setConnected(true);
        rig.plug(unit, QStringLiteral("p2"));
        rig.questions->answer = true;
        blockingWait(rig.product->pollStep());
        // Asked once in the whole test: the unit present at the start was read without a question,
        // and only its return is offered.
        QCOMPARE(rig.questions->asked, QStringList{QStringLiteral("Device Connection")});
        QVERIFY(!rig.product->unitLost.value());
        QVERIFY(rig.api->device());
        QVERIFY(rig.product->configLoaded.value());
        QCOMPARE(SectionsController::to().sections.size(), 1);
    }

    void pollTimerAsks()
    {
        StartRig rig;
        rig.start(20);
        QVERIFY(rig.questions->asked.isEmpty());
        rig.plug(loadUnit(QStringLiteral("CA-1108")), QStringLiteral("p1"));
        QTRY_COMPARE_WITH_TIMEOUT(rig.questions->asked.size(), 1, 5000);
        QCOMPARE(rig.questions->asked.first(), QStringLiteral("Device Connection"));
        // Still there a few ticks later: no second question.
        QTest::qWait(100);
        QCOMPARE(rig.questions->asked.size(), 1);
    }

    void startWithUnitReadsUnderOverlay()
    {
        StartRig rig;
        auto unit = slotlessUnit(QStringLiteral("CA-3432"));
        QVERIFY(unit);
        rig.plug(unit, QStringLiteral("p1"));
        rig.start();

        QCOMPARE(rig.loader->events, showHide);
        QVERIFY(rig.questions->asked.isEmpty());
        QVERIFY(rig.product->configLoaded.value());
        QVERIFY(!rig.product->readingDevice.value());
        // Sections without slots are still read; only their channel and level reads fall away.
        QCOMPARE(SectionsController::to().sections.size(), 3);
        QCOMPARE(MainInfoController::to().mainInfo.value()->modelName, QStringLiteral("CA-3432"));
        QVERIFY(rig.notices->seen.isEmpty());
    }

    void adjust_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<int>>("waits");
        // The wait of 100 ms before the levels are read is always made; the 3000 ms for the unit
        // to settle come first, and only when something was written.
        QTest::newRow("nothing pending") << false << QList<int>{100};
        QTest::newRow("changes pending") << true << QList<int>{3000, 100};
    }
    void adjust()
    {
        QFETCH(bool, changed);
        QFETCH(QList<int>, waits);
        QList<int> asked;
        SessionSettings session = testing::quickSession();
        session.settleAfterWriteMs = 3000;
        session.settleBeforeBarsMs = 100;
        // Notes each requested wait and returns at once, so the test checks the lengths without
        // spending 3.1 seconds. It writes to `asked` by reference, which is declared before the
        // fixture and so outlives it.
        session.adjustWait = [&asked](int ms) -> QCoro::Task<> {
            asked.append(ms);
            co_return;
        };
        UnitFixture fx(QString{}, session);
        auto rec = plugRecorded(fx, loadUnit(QStringLiteral("CA-2216")));
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        rec->forget();
        // The preparing read has already filled the chart. Emptied here, the bars counted at the
        // end can only come from the adjustment.
        fx.channels().channelBars.clear();
        if (changed)
            fx.product->markChanged();

        QVERIFY(blockingWait(fx.product->adjust()));

        QCOMPARE(asked, waits);
        QCOMPARE(fx.loader->events, showHide);
        QVERIFY(!fx.product->configChanged());
        const QList<int> codes = rec->codes();
        QCOMPARE(hasWrites(codes), changed);
        QVERIFY(codes.contains(3));
        // Takes the codes from the first level read to the end and finds no write among them.
        QVERIFY(!hasWrites(codes.mid(codes.indexOf(3)))); // the levels are read after the write
        for (const QByteArray &r : rec->requests())
            if (quint8(r[0]) == 3)
                QCOMPARE(quint8(r[1]), 0);
        QCOMPARE(fx.channels().channelBars.size(), fx.channels().channels.size());
    }

    void adjustFailure()
    {
        UnitFixture fx(QStringLiteral("CA-2216"));
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        fx.unit->addFault(Fault::parse(QStringLiteral("noanswer@3")));

        // A failed level read is no success, and the chart is not refreshed.
        const auto before = fx.channels().channelBars.value();
        QVERIFY(!blockingWait(fx.product->adjust()));

        QVERIFY(fx.notices->contains(QStringLiteral("Error"), QStringLiteral("Failed to create Freaquency chart")));
        QCOMPARE(fx.channels().channelBars.value(), before);
        QCOMPARE(fx.loader->events, showHide);
    }

    // While a full read waits on the unit, a second read, a write or an adjustment is
    // refused without touching the port.
    void oneLongOperationAtATime()
    {
        UnitFixture fx(QString{});
        auto rec = plugRecorded(fx, loadUnit(QStringLiteral("CA-2216")));
        // Holds up the first request of the read, so that it is still under way while the other
        // operations are tried.
        rec->unit->addFault(Fault::parse(QStringLiteral("slow:50@0x1")));
        fx.product->markChanged();

        // A task runs at once up to its first suspension, so the read already holds the unit when
        // this line returns. The task must be kept and awaited below.
        auto read = fx.product->readDeviceInformation(); // runs up to its first exchange
        QVERIFY(fx.product->readingDevice.value());
        QVERIFY(!blockingWait(fx.product->writeConfigToDevice(false)));
        QVERIFY(!blockingWait(fx.product->adjust()));
        QVERIFY(!blockingWait(fx.product->readDeviceInformation()));
        // The overlay is not even flashed for a refused operation, although adjust() shows it when
        // it runs.
        QVERIFY(fx.loader->events.isEmpty());
        QVERIFY(fx.product->configChanged()); // the refused write sent nothing

        QVERIFY(blockingWait(std::move(read)));
        const QList<int> codes = rec->codes();
        QVERIFY(!hasWrites(codes));
        // A full read begins with one code 0, so a single one proves that the second read never
        // reached the unit.
        QCOMPARE(codes.count(0), 1);
        QVERIFY(!fx.product->configChanged()); // the completed read replaced what was in hand
        fx.product->markChanged();

        // The same call that was refused above now succeeds, so the finished read has released the
        // unit.
        QVERIFY(blockingWait(fx.product->writeConfigToDevice(false)));
        QVERIFY(hasWrites(rec->codes()));
        QVERIFY(!fx.product->configChanged());
    }

    void loaderKeepsOrder_data()
    {
        // Requests are neither counted nor paired: a second show is passed on, and so is a hide
        // with no show before it.
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("show, hide") << QStringList{"show", "hide"};
        QTest::newRow("show, show, hide") << QStringList{"show", "show", "hide"};
        QTest::newRow("hide, show") << QStringList{"hide", "show"};
    }
    void loaderKeepsOrder()
    {
        QFETCH(QStringList, requests);
        UnitFixture fx(QString{});
        for (const QString &r : requests) {
            if (r == QLatin1String("show"))
                CLoader::to().showLoadingIndicator();
            else
                CLoader::to().hideLoadingIndicator();
        }
        // Compared without a turn of the event loop, so each request must reach the sink before
        // the call returns.
        QCOMPARE(fx.loader->events, requests);
    }
};

QTEST_MAIN(TestProduct)
#include "tst_product.moc"
