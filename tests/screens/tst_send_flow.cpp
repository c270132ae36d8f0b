// The home page's flow without widgets, over a recorded virtual unit in-process: what the page
// shows, the send from either tab (the level bars first on the adjustment tab, a failed
// regeneration skipping the write), the read, and leaving a configuration without a unit.
#include "screens/home/SendFlow.h"

#include "jobs/InstallationRecord.h"
#include "core/Json.h"

#include "Controllers/ChannelsController.h"
#include "Services/CommandFrame.h"
#include "Services/StorageFolders.h"
#include "Services/VisitHistory.h"
#include "models/Channel.h"
#include "models/Section.h"
#include "support/RecordingUnit.h"
#include "support/UnitFixture.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace kestova;
using namespace kestova::testing;

namespace {

// Serves as the predicate for `std::find_if` and `std::any_of` over the recorded codes. Only these
// three count as writing; a code such as `ReadLevel` does not, so measuring the bars never passes
// for a write.
bool isWrite(int code)
{
    return code == frame::WriteSectionParams || code == frame::WriteChannel || code == frame::WriteDcValue;
}

// A unit whose requests are noted, plugged in, selected and read.
std::shared_ptr<RecordingUnit> readRecording(UnitFixture &fx, const QString &model)
{
    // The order matters: the port must exist before the search can find it, and the search must
    // finish before the unit can be read. A failed read returns null, which is why the tests check
    // the result before they use it.
    auto rec = std::make_shared<RecordingUnit>(VirtualUnit::fromJsonFile(unitModelPath(model)));
    const UnitModel m = rec->unit->model();
    fx.backend->addPort({QStringLiteral("recorded"), m.vid, m.pid, m.usbSerial}, rec);
    blockingWait(fx.api->findAvailableDevices());
    if (!blockingWait(fx.product->readDeviceInformation()))
        return nullptr;
    // Drops what the reading itself left behind, so that the codes, events and notices a test
    // looks at afterwards come from its own steps. Checks such as `rec->codes().isEmpty()` rely on
    // this.
    rec->forget();
    fx.loader->events.clear();
    fx.notices->seen.clear();
    return rec;
}

} // namespace

// Each test builds its own fixture with an empty model name and plugs the recording unit in
// itself. Most calls go through a fresh `SendFlow()`: the records, the changed flag and the
// preferences live outside it, so a new flow sees what an earlier one left.
class TestSendFlow : public QObject {
    Q_OBJECT

private slots:
    void whatThePageShows()
    {
        UnitFixture fx{QString()};
        // Made before any unit is there and kept to the end: the same object has to answer
        // differently as the fixture's state changes, so it may not hold on to what it saw when
        // constructed.
        SendFlow flow;
        QVERIFY(!flow.unitSelected());
        QVERIFY(!flow.showsTabs());
        // A loaded flag without sections is no configuration to show.
        fx.product->configLoaded = true;
        QVERIFY(!flow.showsTabs());

        auto rec = readRecording(fx, QStringLiteral("CA-2216"));
        QVERIFY(rec);
        QVERIFY(flow.unitSelected());
        QVERIFY(flow.showsTabs());
        QVERIFY(!flow.readingDevice().value());
        // The other half of the rule above: now a unit is selected and read, but without sections
        // the tabs go away again.
        fx.sections().sections.clear();
        QVERIFY(!flow.showsTabs());
    }

    void readPutsTheRecordsRight()
    {
        UnitFixture fx{QString()};
        auto rec = readRecording(fx, QStringLiteral("CA-2216"));
        QVERIFY(rec);
        QCOMPARE(fx.sections().sections.at(0)->selectedLevelValue.value(), 110);
        // A record that no longer says what the unit holds: "Read Parameters" puts it right.
        fx.sections().sections.at(0)->selectedLevelValue = 104;
        // The temporary flow lives to the end of the full expression, and `blockingWait` finishes
        // within it, so the flow outlasts its own read.
        QVERIFY(blockingWait(SendFlow().read()));
        QCOMPARE(fx.sections().sections.at(0)->selectedLevelValue.value(), 110);
        // Shows that 110 came from the unit over the wire and was not restored from something kept
        // in memory.
        QVERIFY(rec->codes().contains(frame::ReadSectionParams));
        QVERIFY(fx.questions->asked.isEmpty()); // nothing unsent to lose
    }

    // Edits not yet sent are not read over without a word.
    void readAsksBeforeDiscarding_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("kept: nothing read") << false;
        QTest::newRow("discarded: read") << true;
    }
    void readAsksBeforeDiscarding()
    {
        QFETCH(bool, answer);
        UnitFixture fx{QString()};
        auto rec = readRecording(fx, QStringLiteral("CA-2216"));
        QVERIFY(rec);
        fx.sections().sections.at(0)->selectedLevelValue = 104;
        // This mark is what makes the read ask. The test above changes the same level without it
        // and gets no question.
        fx.product->markChanged();
        fx.questions->answer = answer;

        // The read's result follows the answer. With true, the unit is read, the level returns
        // from 104 to 110 and the mark is cleared; with false, no section is read, 104 stays and
        // the mark stays with it.
        QCOMPARE(blockingWait(SendFlow().read()), answer);
        QCOMPARE(fx.questions->asked, QStringList{QStringLiteral("Discard the changes not sent?")});
        QCOMPARE(fx.sections().sections.at(0)->selectedLevelValue.value(), answer ? 110 : 104);
        QCOMPARE(rec->codes().contains(frame::ReadSectionParams), answer);
        QCOMPARE(fx.product->configChanged(), !answer);
    }

    // What will change is counted from what the unit holds after each write, in the screen's
    // terms: a channel's trim, not its slot's level.
    void changesCountedFromTheLastWrite()
    {
        UnitFixture fx{QString()};
        auto rec = readRecording(fx, QStringLiteral("CA-3432"));
        QVERIFY(rec);
        SendFlow::setShowsChangesBeforeSend(false);
        const auto channel = fx.channels().channelsOfSection(0).first();
        const int trim = channel->adjustlvl.value();
        channel->adjustlvl = trim + 2;
        fx.product->markChanged();
        const QStringList changes = SendFlow().changesToSend();
        // One edit must give one line: a second line for the level of the slot behind the channel
        // would make this fail.
        QCOMPARE(changes.size(), 1);
        QVERIFY2(changes.first().endsWith(QStringLiteral(" trim %1 -> %2").arg(trim).arg(trim + 2)), qPrintable(changes.first()));

        blockingWait(SendFlow().send(SendFlow::configurationTab));
        QVERIFY(!fx.product->configChanged());
        // Nothing is read again by the test in between, so the write itself must have moved the
        // basis of the comparison to the new trim.
        QCOMPARE(SendFlow().changesToSend(), QStringList());
        QVERIFY(fx.notices->contains(QStringLiteral("Success"), QStringLiteral("Sent to CA-3432")));
    }

    void send_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("barsFirst");
        QTest::addColumn<bool>("written");
        QTest::newRow("configuration tab: written without bars")
            << SendFlow::configurationTab << QString() << false << true;
        QTest::newRow("adjustment tab: the bars, then the write")
            << SendFlow::adjustmentTab << QString() << true << true;
        // `barsFirst` is true here as well: the levels are asked for, and it is the failure of
        // that step that keeps the write from starting.
        QTest::newRow("adjustment tab, bars fail: nothing written")
            << SendFlow::adjustmentTab << QStringLiteral("noanswer@3") << true << false;
    }

    void send()
    {
        QFETCH(int, tab);
        QFETCH(QString, fault);
        QFETCH(bool, barsFirst);
        QFETCH(bool, written);
        UnitFixture fx{QString()};
        auto rec = readRecording(fx, QStringLiteral("CA-2216"));
        QVERIFY(rec);
        // Emptied so that bars found after the send can only come from the regeneration, not from
        // the first reading.
        fx.channels().channelBars.clear();
        fx.product->markChanged();
        // Added only after `readRecording`, so the fault meets the send and not the reading that
        // prepares it.
        if (!fault.isEmpty())
            rec->unit->addFault(Fault::parse(fault));

        blockingWait(SendFlow().send(tab));

        const QList<int> codes = rec->codes();
        // Index of the first write, or `codes.size()` when there is none. For the codes ReadLevel,
        // ReadLevel, WriteChannel it is 2, below the size of 3; without the last one it is 2 with
        // a size of 2, which means nothing was written.
        const qsizetype firstWrite = std::find_if(codes.begin(), codes.end(), isWrite) - codes.begin();
        QCOMPARE(firstWrite < codes.size(), written);
        if (written) {
            for (int code : {frame::WriteSectionParams, frame::WriteChannel, frame::WriteDcValue})
                QVERIFY(codes.contains(code));
        }
        QCOMPARE(codes.contains(frame::ReadLevel), barsFirst);
        if (barsFirst && written) {
            // The last level reading is compared with the first write, so a single reading in
            // between or after would fail. It is checked only when something was written, since
            // without a write `firstWrite` is the size and the comparison would hold for any list.
            QVERIFY2(codes.lastIndexOf(frame::ReadLevel) < firstWrite, "the bars did not come first");
            QVERIFY(fx.channels().channelBars.size() > 0);
        }
        QCOMPARE(fx.product->configChanged(), !written);
        // A completed write says so; a failed regeneration is only logged: no notice of the
        // flow's own.
        if (written)
            QCOMPARE(fx.notices->seen, (QList<QPair<QString, QString>>{{QStringLiteral("Success"), QStringLiteral("Sent to CA-2216")}}));
        else
            QVERIFY(fx.notices->seen.isEmpty());
    }

    // The question of what will change, and the visit a completed write leaves.
    void changesConfirmedBeforeSend_data()
    {
        QTest::addColumn<QString>("preference"); // "", "on", "off"
        QTest::addColumn<bool>("changeLevel");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        QTest::newRow("on, confirmed: written") << QStringLiteral("on") << true << true << true << true;
        QTest::newRow("on, cancelled: nothing written") << QStringLiteral("on") << true << false << true << false;
        // The answer is false in this row and the two below, yet a write is expected: if a
        // question did come up, it would be refused and the write would be missing.
        QTest::newRow("on, equal documents: no question") << QStringLiteral("on") << false << false << false << true;
        QTest::newRow("off: no question") << QStringLiteral("off") << true << false << false << true;
        QTest::newRow("unset, no profile applied: no question") << QString() << true << false << false << true;
    }

    void changesConfirmedBeforeSend()
    {
        QFETCH(QString, preference);
        QFETCH(bool, changeLevel);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        QTemporaryDir visits;
        UnitFixture fx{QString()};
        // Set after the fixture is built, because the fixture points visits at a folder of its
        // own. The temporary folder is declared before the fixture and so is removed after it.
        storage::setDefaultVisitsFolder(visits.path());
        auto rec = readRecording(fx, QStringLiteral("CA-2216"));
        QVERIFY(rec);
        if (!preference.isEmpty())
            SendFlow::setShowsChangesBeforeSend(preference == QLatin1String("on"));
        const int level = fx.sections().sections.at(0)->selectedLevelValue.value();
        if (changeLevel)
            fx.sections().sections.at(0)->selectedLevelValue = level - 2;
        // No `markChanged` was called: the differences come from comparing the settings, not from
        // the flag. A level of 110 lowered to 108 is enough to be listed.
        QCOMPARE(SendFlow().changesToSend().isEmpty(), !changeLevel);
        if (changeLevel)
            QVERIFY2(SendFlow().changesToSend().join(QLatin1Char('\n')).contains(QStringLiteral("section 1")),
                     qPrintable(SendFlow().changesToSend().join(QLatin1Char('\n'))));
        fx.questions->answer = answer;

        // As the page does: the question, then the send when it is confirmed.
        if (blockingWait(SendFlow().confirm()))
            blockingWait(SendFlow().send(SendFlow::configurationTab));

        QCOMPARE(!fx.questions->asked.isEmpty(), asked);
        const QList<int> codes = rec->codes();
        QCOMPARE(std::any_of(codes.begin(), codes.end(), isWrite), written);
        const VisitHistory history(visits.path());
        // A cancelled send must leave no visit, so not even the unit's serial appears in the
        // history.
        QCOMPARE(history.serials().size(), written ? 1 : 0);
        if (written) {
            const auto visit = history.latest(history.serials().first());
            QVERIFY(visit);
            QCOMPARE(visit->event, QStringLiteral("write"));
            // An empty result stands for a write with nothing to report; the verified send further
            // down fills it with the slot that went wrong.
            QVERIFY(visit->result.isEmpty());
        }
        storage::setDefaultVisitsFolder(QString());
    }

    void changesShownByDefaultAfterAProfile()
    {
        UnitFixture fx{QString()};
        QVERIFY(readRecording(fx, QStringLiteral("CA-2216")));
        QVERIFY(!SendFlow().showsChangesBeforeSend());
        // Applies the unit's own current settings, so no value differs. That a profile was applied
        // is enough to turn the question on while no preference is set.
        QVERIFY(blockingWait(fx.profiles->apply(currentDocument(*fx.product))));
        QVERIFY(SendFlow().showsChangesBeforeSend());
        // The installer's choice holds either way.
        SendFlow::setShowsChangesBeforeSend(false);
        QVERIFY(!SendFlow().showsChangesBeforeSend());
        SendFlow::setShowsChangesBeforeSend(true);
        QVERIFY(blockingWait(SendFlow().read()));
        QVERIFY(SendFlow().showsChangesBeforeSend());
    }

    void verifiedSendNamesTheDroppedSlot()
    {
        QTemporaryDir visits;
        UnitFixture fx{QString()};
        storage::setDefaultVisitsFolder(visits.path());
        auto rec = readRecording(fx, QStringLiteral("CA-3432"));
        QVERIFY(rec);
        SendFlow::setShowsChangesBeforeSend(false);
        SendFlow::setVerifiesWrites(true);
        // Every channel of the section gets a new trim, so a slot whose write is lost still holds
        // a value different from the one sent, and reading back can tell.
        for (const auto &c : fx.channels().channelsOfSection(0))
            c->adjustlvl = c->adjustlvl.value() + 1;
        rec->unit->addFault(Fault::parse(QStringLiteral("drop:3@16x1")));

        blockingWait(SendFlow().send(SendFlow::configurationTab));

        // Searched by title rather than by position, so other notices around the error do not
        // matter. The iterator is checked against the end before it is used.
        const auto error = std::find_if(fx.notices->seen.begin(), fx.notices->seen.end(),
                                        [](const auto &n) { return n.first == QLatin1String("Error"); });
        QVERIFY(error != fx.notices->seen.end());
        QVERIFY2(error->second.contains(QStringLiteral("section 0 slot 3")), qPrintable(error->second));
        const VisitHistory history(visits.path());
        // A write that ended in an error still leaves a visit. It is told apart by its event name
        // and names the same slot as the notice did.
        QCOMPARE(history.serials().size(), 1);
        const auto visit = history.latest(history.serials().first());
        QVERIFY(visit);
        QCOMPARE(visit->event, QStringLiteral("verified write"));
        QVERIFY(visit->result.contains(QStringLiteral("section 0 slot 3")));
        storage::setDefaultVisitsFolder(QString());
    }

    void adjustmentStepOnlyBeforeTheAdjustmentTab()
    {
        UnitFixture fx{QString()};
        auto rec = readRecording(fx, QStringLiteral("CA-2216"));
        QVERIFY(rec);
        blockingWait(SendFlow().adjustBeforeTab(SendFlow::configurationTab));
        // Going to the configuration tab sends no request at all, not even a reading.
        QVERIFY(rec->codes().isEmpty());
        blockingWait(SendFlow().adjustBeforeTab(SendFlow::adjustmentTab));
        QVERIFY(rec->codes().contains(frame::ReadLevel));
        QVERIFY(fx.notices->seen.isEmpty()); // nothing to send: nothing written
        // Changes not yet sent go first, asked before (what and how long) and said after.
        fx.sections().sections.at(0)->selectedLevelValue = 104;
        fx.product->markChanged();
        // Drops the level readings of the adjustment just made; otherwise the check for an empty
        // list after "No" would fail on them.
        rec->forget();
        fx.questions->answer = false;
        blockingWait(SendFlow().adjustBeforeTab(SendFlow::adjustmentTab));
        QCOMPARE(fx.questions->asked, QStringList{QStringLiteral("Adjust")});
        // Only the start is compared, because the duration that follows is an estimate. `value(0)`
        // gives an empty string if no text was noted, which fails the check instead of reading
        // past the end.
        QVERIFY2(fx.questions->contents.value(0).startsWith(QStringLiteral("The changes not yet sent are written to CA-2216 now, for about ")),
                 qPrintable(fx.questions->contents.value(0)));
        QVERIFY(rec->codes().isEmpty()); // "No": nothing written, nothing measured
        // The refusal keeps the changes marked, so the next call finds them still unsent and can
        // ask again.
        QVERIFY(fx.product->configChanged());
        fx.questions->answer = true;
        blockingWait(SendFlow().adjustBeforeTab(SendFlow::adjustmentTab));
        QVERIFY(rec->codes().contains(frame::WriteChannel));
        // The whole list is compared: one notice in all, so the refused attempt before must have
        // said nothing. The extra parentheses keep the commas of the type and its braces from
        // splitting the macro's arguments.
        QCOMPARE(fx.notices->seen, (QList<QPair<QString, QString>>{{QStringLiteral("Success"), QStringLiteral("Sent to CA-2216")}}));
    }

    void leavingAConfigurationWithoutAUnit()
    {
        UnitFixture fx{QString()};
        auto rec = readRecording(fx, QStringLiteral("CA-2216"));
        QVERIFY(rec);
        SendFlow flow;
        QVERIFY(flow.showsTabs());
        // Called while the unit is still plugged in: the loaded flag goes back to false, and the
        // tabs, which need it, go with it.
        flow.leaveConfiguration();
        QVERIFY(!flow.configLoaded().value());
        QVERIFY(!flow.showsTabs());
    }
};

// Runs the tests with a `QCoreApplication`, so there is an event loop but no display is needed.
// The moc file is included below because the `Q_OBJECT` class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestSendFlow)
#include "tst_send_flow.moc"
