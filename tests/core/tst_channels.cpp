// ChannelsController against a virtual unit (and a scripted one where the reply must be exact).

#include "support/RecordingUnit.h"
#include "support/ScriptedDevice.h"
#include "support/UnitFixture.h"
#include "support/WireBytes.h"

#include "core/Assets.h"
#include "core/Log.h"
#include "models/Channel.h"
#include "models/Section.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestova;
using kestova::testing::UnitFixture;
using kestova::testing::RecordingUnit;
using kestova::testing::ScriptedDevice;
using kestova::testing::replyLine;

namespace {

// Follows channels through ChannelsController: slots read from a unit become Channel records named
// by the plan entry of the same frequency, the list is written back slot by slot, and level reads
// turn it into chart bars. Tests that read or write slots first put a Section in place, by
// readSection or by hand. In these tests failed reads surface as OperationError with a fixed text,
// whereas a refused write makes writeChannels return false. Requests are compared byte by byte
// through a recorder, and exact replies are queued on a scripted device.
std::shared_ptr<Channel> makeChannel(int freq, const QString &label = {}, int level = 0)
{
    Channel::Values v;
    v.enabled = 1;
    v.inputID = 1;
    v.infreq = v.outfreq = freq;
    v.bandwidth = 8000;
    v.level = level;
    v.label = label;
    return std::make_shared<Channel>(v);
}

// A CA-2216 whose first section has `slotCount` channel slots.
std::shared_ptr<VirtualUnit> unitWithSlots(int slotCount)
{
    QFile f(testing::unitModelPath(QStringLiteral("CA-2216")));
    // A null result means the model file could not be opened; the caller checks for it before
    // plugging the unit.
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    Json doc = Json::parse(f.readAll().toStdString());
    Json &section = doc["sections"][0];
    section["maxChannelCnt"] = slotCount;
    Json &listed = section["slots"];
    // Only shortens the list: if the file holds fewer slots than slotCount, no slots are added.
    while (int(listed.size()) > slotCount)
        listed.erase(listed.size() - 1);
    // An input may not claim more channels than its section has. With slotCount 10, an input limit
    // of 16 becomes 10 and one of 4 stays 4.
    for (Json &input : section["inputs"])
        input["maxChannelCnt"] = std::min(input["maxChannelCnt"].get<int>(), slotCount);
    return VirtualUnit::fromJson(QByteArray::fromStdString(doc.dump()));
}

// Adds the device under fixed USB ids, with the name also in the place of the serial number, and
// waits for the search, so the port is known to the api when this returns.
void plugPort(UnitFixture &fx, const QString &name, std::shared_ptr<StreamDevice> device)
{
    fx.backend->addPort({name, 0x0483, 0x5701, name}, std::move(device));
    blockingWait(fx.api->findAvailableDevices());
}

// Builds a section without reading a unit, so that level and equalizer value are known numbers
// from which a test can work out the bar targets.
std::shared_ptr<Section> handSection(int level, int eq)
{
    Section::Values v;
    v.maxChannelCnt = 8;
    auto s = std::make_shared<Section>(v);
    s->selectedLevelValue.setValue(level);
    s->eqValue.setValue(eq);
    return s;
}

// Builds a reply as the unit sends it: the code and both data bytes are echoed ahead of the
// payload, and replyLine completes the line. An empty payload leaves just the echo, which stands
// for a slot or level without a value.
QByteArray readReply(int code, int section, int slot, const QByteArray &payload)
{
    QByteArray bytes;
    bytes.append(char(code)).append(char(section)).append(char(slot)).append(payload);
    return replyLine(bytes);
}

} // namespace

class TestChannels : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row. The sink set in
    // writeChannels() refers to a local list there, so it must not stay installed for the next
    // test.
    void cleanup() { setLogSink({}); }

    void readChannelsKeepsSlotsOfThePlan()
    {
        UnitFixture fx;
        QVERIFY(blockingWait(fx.sections().readSection(fx.api, 0)));
        auto &ch = fx.channels();
        // Two plan entries share 474000: the first one names the channel.
        ch.channelsPlan.replace({makeChannel(177500, "D"), makeChannel(474000, "21"), makeChannel(474000, "21b"),
                                 makeChannel(578000, "34")});
        // A record already in the list, with a frequency the plan lacks, shows that reading
        // neither clears the list nor filters what was there.
        auto before = makeChannel(858000, "69");
        ch.channels.append(before);

        QVERIFY(blockingWait(ch.readChannels(fx.api, 0)));

        QList<int> slotNumbers, levels;
        QStringList labels;
        for (const auto &c : ch.channels) {
            slotNumbers << c->index;
            labels << c->label;
            levels << c->level;
        }
        QCOMPARE(ch.channels.at(0), before); // appended, not replaced
        // The first 0 belongs to the hand-made record; 0, 2 and 5 are slots of the unit. Slots
        // without a match in the plan are skipped but not closed up, so index stays the slot's
        // number on the unit and differs from the position in the list.
        QCOMPARE(slotNumbers, (QList<int>{0, 0, 2, 5}));
        QCOMPARE(labels, (QStringList{"69", "D", "21", "34"}));
        QCOMPARE(levels, (QList<int>{0, 1, -2, -1}));
        QCOMPARE(ch.channels.at(3)->inputID, 1);
    }

    void readChannelInfoReplies_data()
    {
        QTest::addColumn<QByteArray>("payload"); // after the echoed data bytes, before the checksum
        QTest::addColumn<bool>("channel");
        QTest::addColumn<bool>("fails");

        // enabled, inputID, infreq, outfreq, bandwidth, level
        QTest::newRow("empty") << QByteArray() << false << false;
        QTest::newRow("three bytes with the checksum") << QByteArray("\x01", 1) << false << false;
        QTest::newRow("frequency in the plan") << testing::mpInts({1, 1, 474000, 474000, 8000, -2}) << true << false;
        QTest::newRow("frequency not in the plan") << testing::mpInts({1, 1, 475000, 475000, 8000, -2}) << false << false;
        QTest::newRow("blank slot") << testing::mpInts({0, 0, 0, 0, 0, 0}) << false << false;
        // Long enough not to pass for an empty reply, so the failed decoding must surface as an
        // error and not as a slot without a channel.
        QTest::newRow("undecodable") << QByteArray("\xc0\xc0\xc0", 3) << false << true;
    }

    void readChannelInfoReplies()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, channel);
        QFETCH(bool, fails);

        UnitFixture fx(QString{});
        auto scripted = std::make_shared<ScriptedDevice>();
        plugPort(fx, "scripted", scripted);
        fx.channels().channelsPlan.replace({makeChannel(474000, "21")});
        // The reply has to be queued before the read that consumes it.
        scripted->answer(readReply(2, 0, 5, payload));

        std::shared_ptr<Channel> got;
        try {
            got = blockingWait(fx.channels().readChannelInfo(fx.api, 0, 5));
            // Reached only if the read did not throw, so a row that should fail is caught here
            // instead of passing unnoticed.
            QVERIFY(!fails);
        } catch (const OperationError &) {
            QVERIFY(fails);
            return;
        }
        QCOMPARE(bool(got), channel);
        if (got) {
            QCOMPARE(got->index, 5);
            QCOMPARE(got->label, QStringLiteral("21"));
            QCOMPARE(got->level, -2);
            // The plan entry is shared by whoever reads the plan. Setting index and level on it,
            // instead of on a copy, would change the plan with each slot read.
            QVERIFY(got != fx.channels().channelsPlan.at(0)); // a record of its own
        }
    }

    void readChannelsFailureKeepsWhatWasRead()
    {
        UnitFixture fx;
        QVERIFY(blockingWait(fx.sections().readSection(fx.api, 0)));
        QVERIFY(blockingWait(fx.channels().loadChannelPlan("IT")));
        // Added after the section is read and the plan is loaded, so that it strikes among the
        // slot reads. The two channels already read stay in the list although the call throws.
        fx.unit->addFault(Fault::parse(QStringLiteral("unplug:2")));

        try {
            blockingWait(fx.channels().readChannels(fx.api, 0));
            QFAIL("the read went through");
        } catch (const OperationError &e) {
            QCOMPARE(e.text(), QStringLiteral("Failed to read Channels"));
        }
        QCOMPARE(fx.channels().channels.size(), 2);
    }

    void readChLevel()
    {
        UnitFixture fx;
        const int level = blockingWait(fx.channels().readChLevel(fx.api, 0, 0));
        QVERIFY2(level >= 110 && level <= 112, qPrintable(QString::number(level))); // 110 + 1, ripple of 1
        // The unit answers a section it does not have with no value.
        QCOMPARE(blockingWait(fx.channels().readChLevel(fx.api, 7, 0)), 0);
    }

    void getUnavailableChannels_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<QList<int>>("expected");

        // Range 3 is more than the two bands put together: 300000 lies in neither of them and is
        // still available here.
        QTest::newRow("both bands") << 3 << QList<int>{};
        // Only 378001 and 789999 are missing from this list, so the band lies strictly between
        // 378000 and 790000 and both limits count as unavailable.
        QTest::newRow("UHF input") << 2 << QList<int>{47000, 47001, 229999, 230000, 300000, 378000, 790000};
        // Here 47001 and 229999 are the available ones, so 47000 and 230000 are again outside the
        // band.
        QTest::newRow("lower-band input") << 1 << QList<int>{47000, 230000, 300000, 378000, 378001, 789999, 790000};
        QTest::newRow("no range") << 0 << QList<int>{47000, 47001, 229999, 230000, 300000, 378000, 378001, 789999, 790000};
        // A value that is not known is treated like no range: the whole plan is unavailable.
        QTest::newRow("unknown range") << 4 << QList<int>{47000, 47001, 229999, 230000, 300000, 378000, 378001, 789999, 790000};
    }

    void getUnavailableChannels()
    {
        QFETCH(int, range);
        QFETCH(QList<int>, expected);

        ChannelsController ch;
        for (int f : {47000, 47001, 229999, 230000, 300000, 378000, 378001, 789999, 790000})
            ch.channelsPlan.append(makeChannel(f));
        QList<int> got;
        for (const auto &c : ch.getUnavailableChannels(range))
            got << c->infreq;
        QCOMPARE(got, expected);
        // The query returns a list of its own and must not take entries out of the plan.
        QCOMPARE(ch.channelsPlan.size(), 9);
    }

    void loadChannelPlan()
    {
        UnitFixture fx;
        auto &ch = fx.channels();
        QVERIFY(blockingWait(ch.loadChannelPlan("LT")));
        const auto plan = ch.channelsPlan.value();
        QCOMPARE(plan.size(), 51);

        QTemporaryDir empty;
        // With an empty directory as the asset root there is no plan file to load, which forces
        // the error path.
        assets::setRoot(empty.path());
        try {
            blockingWait(ch.loadChannelPlan("IT"));
            QFAIL("the plan loaded");
        } catch (const OperationError &e) {
            QCOMPARE(e.text(), QStringLiteral("Failed to Load channel plan"));
        }
        // The lists hold shared pointers, so equality means the very same records: a failed load
        // must not replace the plan, not even by equal entries.
        QCOMPARE(ch.channelsPlan.value(), plan);
    }

    void generateChannelBarsFromTheUnit()
    {
        UnitFixture fx;
        QVERIFY(blockingWait(fx.sections().readSection(fx.api, 0)));
        auto &ch = fx.channels();
        QVERIFY(blockingWait(ch.loadChannelPlan("IT")));
        QVERIFY(blockingWait(ch.readChannels(fx.api, 0)));
        QCOMPARE(ch.channels.size(), 8);
        ch.equalize(0, true);

        QVERIFY(blockingWait(ch.generateChannelBars(fx.api, 0)));
        QCOMPARE(ch.channelBars.size(), 8);
        for (qsizetype i = 0; i < 8; ++i) {
            const auto &c = ch.channels.at(i);
            const auto &bar = ch.channelBars.at(i);
            QCOMPARE(bar->x, c->outfreq);
            // The unit's ripple allows a difference of 1. For a stored level of -2 the target is
            // 108 and a measured value from 107 to 109 passes.
            QVERIFY(qAbs(bar->measured - (110 + c->level)) <= 1);
            // Offset plus the adjustment read back is the stored level.
            QCOMPARE(bar->target, double(110 + c->level));
        }

        // A failing level read leaves the chart as it was.
        const auto bars = ch.channelBars.value();
        // Spoils a reply to code 3, the level read, and only after a first chart was built, so
        // there are bars that the failure could damage.
        fx.unit->addFault(Fault::parse(QStringLiteral("badcrc@3x1")));
        try {
            blockingWait(ch.generateChannelBars(fx.api, 0));
            QFAIL("the chart was built");
        } catch (const OperationError &e) {
            QCOMPARE(e.text(), QStringLiteral("Failed to create Freaquency chart"));
        }
        QCOMPARE(ch.channelBars.value(), bars);
    }

    void generateChannelBarsFloorsLowLevels()
    {
        UnitFixture fx(QString{});
        auto scripted = std::make_shared<ScriptedDevice>();
        plugPort(fx, "scripted", scripted);
        fx.sections().sections.append(handSection(100, 0));
        auto &ch = fx.channels();
        const QList<int> adjust{0, 1, -1, 2};
        for (int i = 0; i < 4; ++i) {
            auto c = makeChannel(474000 + 8000 * i);
            c->adjustlvl.setValue(adjust[i]);
            ch.channels.append(c);
        }
        ch.layoutFromList(0); // as a full write leaves them
        // The replies are queued in slot order, one for each channel, because the scripted device
        // knows nothing of the request it answers.
        scripted->answer(readReply(3, 0, 0, {}));                  // no value
        scripted->answer(readReply(3, 0, 1, QByteArray("\x00", 1))); // 0
        scripted->answer(readReply(3, 0, 2, QByteArray("\x32", 1))); // 50
        scripted->answer(readReply(3, 0, 3, QByteArray("\x48", 1))); // 72

        QVERIFY(blockingWait(ch.generateChannelBars(fx.api, 0)));
        QList<double> measured, target;
        QList<int> x;
        for (const auto &bar : ch.channelBars) {
            measured << bar->measured;
            target << bar->target;
            x << bar->x;
        }
        // A missing value and 0 are both raised to the floor of 50, 50 itself stays, and 72 passes
        // unchanged. The targets below are not measured: section level 100 plus the adjustments 0,
        // 1, -1 and 2.
        QCOMPARE(measured, (QList<double>{50, 50, 50, 72}));
        QCOMPARE(target, (QList<double>{100, 101, 99, 102})); // E = 0: flat UHF offsets
        QCOMPARE(x, (QList<int>{474000, 482000, 490000, 498000}));
    }

    void generateChannelBarsWithoutUnit()
    {
        UnitFixture fx;
        fx.sections().sections.append(handSection(100, 0));
        fx.channels().channels.append(makeChannel(474000));
        fx.channels().channelBars.append(std::make_shared<BarGroup>(Utils::makeGroupData(474000, 90, 100)));
        fx.unplug();

        // A missing unit gives false and a notice, not an exception. Unlike after a failed level
        // read, the old bars are removed; the bar added above makes that visible.
        QVERIFY(!blockingWait(fx.channels().generateChannelBars(fx.api, 0)));
        QVERIFY(fx.channels().channelBars.isEmpty());
        QVERIFY(fx.notices->contains("Error", "Device not found"));
    }

    void writeChannels_data()
    {
        QTest::addColumn<int>("channelCount");
        QTest::addColumn<int>("refuseAt"); // position among the channel writes; -1: none
        QTest::addColumn<int>("channelsSent");
        QTest::addColumn<int>("writtenSlots");
        QTest::addColumn<bool>("result");

        QTest::newRow("4 channels into 10 slots") << 4 << -1 << 4 << 10 << true;
        QTest::newRow("no channels: every slot blanked") << 0 << -1 << 0 << 10 << true;
        // Twelve channels meet ten slots: ten are sent, no slot is left to blank, and the
        // remaining two only appear in the log.
        QTest::newRow("surplus channels are not sent") << 12 << -1 << 10 << 10 << true;
        // The second channel write is refused, so channels three and four are not sent. The other
        // eight slots are blanked, which makes ten writes, and the result stays false although the
        // blanks succeed.
        QTest::newRow("refused channel: blanks follow, refusal kept") << 4 << 1 << 2 << 10 << false;
        // Position 6 is the third blank after four channels. Writing stops there, so slots 7 to 9
        // get no request and the count is seven.
        QTest::newRow("refused blank ends the section") << 4 << 6 << 4 << 7 << false;
    }

    // Each section's slots take back the channels of its own inputs, so a unit read and
    // written unchanged keeps every section as it was.
    void writeChannelsKeepsSectionsApart()
    {
        UnitFixture fx(QStringLiteral("CA-3432"));
        // Reads the unit's own model, not the controller's lists. A section without enabled slots
        // adds an empty list, so positions match the section numbers.
        auto enabledFrequencies = [&] {
            QList<QList<int>> perSection;
            for (const auto &section : fx.unit->model().sections) {
                QList<int> f;
                for (const auto &slot : section.channelSlots)
                    if (slot.enabled)
                        f << slot.infreq;
                perSection << f;
            }
            return perSection;
        };
        const auto before = enabledFrequencies();
        // If either section had no channels, mixing them up could go unnoticed.
        QVERIFY(!before[0].isEmpty() && !before[2].isEmpty());
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        QVERIFY(blockingWait(fx.channels().writeChannels(fx.api)));
        QCOMPARE(enabledFrequencies(), before);
    }

    void writeChannels()
    {
        QFETCH(int, channelCount);
        QFETCH(int, refuseAt);
        QFETCH(int, channelsSent);
        QFETCH(int, writtenSlots);
        QFETCH(bool, result);

        QStringList log;
        setLogSink([&](const QString &line) { log << line; });

        UnitFixture fx(QString{});
        auto unit = unitWithSlots(10);
        QVERIFY(unit);
        auto recorder = std::make_shared<RecordingUnit>(unit);
        // The position in the table counts from zero and armAt counts from one, so refuseAt 1 arms
        // the second channel write.
        if (refuseAt >= 0)
            recorder->armAt(16, refuseAt + 1, QStringLiteral("refuse@16x1"));
        plugPort(fx, "recorded", recorder);
        QVERIFY(blockingWait(fx.sections().readSection(fx.api, 0)));
        QVERIFY(blockingWait(fx.sections().readSection(fx.api, 1))); // no channel slots
        auto &ch = fx.channels();
        for (int i = 0; i < channelCount; ++i) {
            auto c = makeChannel(474000 + 8000 * i);
            c->adjustlvl.setValue(i % 3 - 1);
            ch.channels.append(c);
        }
        // Remembers how many requests the section reads took, so that the checks below see only
        // those of the write.
        const int readRequests = int(recorder->requests().size());

        QCOMPARE(blockingWait(ch.writeChannels(fx.api)), result);

        const auto requests = recorder->requests().mid(readRequests);
        QCOMPARE(requests.size(), qsizetype(writtenSlots));
        // One zero byte for each of the six channel fields, as MessagePack stores 0 in a single
        // byte.
        const QByteArray blank(6, '\0');
        for (int k = 0; k < writtenSlots; ++k) {
            const QByteArray &r = requests[k];
            QCOMPARE(quint8(r[0]), quint8(16));
            QCOMPARE(int(r[1]), 0);
            QCOMPARE(int(r[2]), k);
            // Cuts off code, section and slot in front and the two checksum bytes behind. A blank
            // slot's request has 11 bytes, which leaves its 6.
            const QByteArray payload = r.mid(3, r.size() - 5);
            if (k < channelsSent) {
                const auto &c = ch.channels.at(k);
                // Writing sets the level anew from offset and adjustment; the level the record had
                // before does not count.
                QCOMPARE(c->level, c->eqlvl.value() + c->adjustlvl.value());
                QCOMPARE(payload, c->toBinary());
            } else {
                QCOMPARE(payload, blank);
            }
        }

        if (refuseAt < 0) {
            const auto unitSlots = unit->model().sections[0].channelSlots;
            QCOMPARE(int(unitSlots.size()), 10);
            for (int k = 0; k < 10; ++k) {
                const UnitSlot &s = unitSlots[size_t(k)];
                if (k < channelsSent) {
                    const auto &c = ch.channels.at(k);
                    QCOMPARE(s.enabled, 1);
                    QCOMPARE(s.infreq, c->infreq);
                    QCOMPARE(s.level, c->level);
                } else {
                    QCOMPARE(s.enabled + s.inputID + s.infreq + s.outfreq + s.bandwidth + s.level, 0);
                }
            }
        }
        // One line has to report the surplus with its number, 2 for twelve channels.
        if (channelCount > 10)
            QVERIFY2(log.filter("not sent").filter(QString::number(channelCount - 10)).size() == 1,
                     qPrintable(log.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestChannels)
#include "tst_channels.moc"
