// Level reads per section: on a unit whose two sections both have channel slots, each
// section's chart asks that section for the slots its own channels were given, and draws each
// channel with the level measured in its own section.

#include "support/RecordingUnit.h"
#include "support/UnitFixture.h"

#include "models/Channel.h"
#include "models/Input.h"
#include "models/Section.h"

#include <QtTest>

using namespace kestova;
using kestova::testing::RecordingUnit;
using kestova::testing::UnitFixture;

namespace {

const QString twoSections = QStringLiteral(KESTOVA_TEST_DATA "/two-sections.json");

// The request line of a read, as the unit receives it (without the carriage return).
QByteArray line(int code, const QList<int> &dataByte = {})
{
    return USBAPI::createCmd(code, dataByte).trimmed();
}

QList<QByteArray> lines(const QList<QByteArray> &requests)
{
    QList<QByteArray> out;
    for (const QByteArray &r : requests)
        out.append(r.toHex());
    return out;
}

// Level reads of `section` for slots 0 .. count-1.
QList<QByteArray> levelReads(int section, int count)
{
    QList<QByteArray> out;
    for (int slot = 0; slot < count; ++slot)
        out.append(line(3, {section, slot}));
    return out;
}

std::shared_ptr<RecordingUnit> plugRecorded(UnitFixture &fx, const QString &modelFile)
{
    auto rec = std::make_shared<RecordingUnit>(VirtualUnit::fromJsonFile(modelFile));
    const UnitModel m = rec->unit->model();
    fx.backend->addPort({QStringLiteral("rec"), m.vid, m.pid, m.usbSerial}, rec);
    blockingWait(fx.api->findAvailableDevices());
    return rec;
}

struct Bars {
    QList<int> x;
    QList<double> measured;
    QList<double> target;
    QList<std::shared_ptr<Channel>> channels;
};

Bars bars(const ChannelsController &ch)
{
    Bars b;
    for (const auto &g : ch.channelBars) {
        b.x << g->x;
        b.measured << g->measured;
        b.target << g->target;
        b.channels << g->channel;
    }
    return b;
}

std::shared_ptr<Channel> channelOn(int inputId, int freq)
{
    Channel::Values v;
    v.enabled = 1;
    v.inputID = inputId;
    v.infreq = v.outfreq = freq;
    v.bandwidth = 8000;
    return std::make_shared<Channel>(v);
}

} // namespace

class TestSectionLevels : public QObject {
    Q_OBJECT
private slots:
    // Section 0: inputs 1 (UHF, DC) and 2 (VHF), 8 slots, 5 channels, level 112.
    // Section 1: input 3 (UHF, DC), 4 slots, 3 channels, level 96.
    // The unit measures section level + slot level + a ripple of -1..1 dB by frequency.
    void fullReadAndSectionZeroChart()
    {
        UnitFixture fx(QString{});
        auto rec = plugRecorded(fx, twoSections);
        auto &ch = fx.channels();

        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        QVERIFY(fx.notices->seen.isEmpty());

        QList<QByteArray> expected{line(0), line(5)};
        expected << line(1, {0}) << line(4, {0}) << line(6, {0, 0}) << line(7, {0, 0}) << line(6, {0, 1});
        for (int slot = 0; slot < 8; ++slot)
            expected << line(2, {0, slot});
        expected << levelReads(0, 5);
        expected << line(1, {1}) << line(4, {1}) << line(6, {1, 0}) << line(7, {1, 0});
        for (int slot = 0; slot < 4; ++slot)
            expected << line(2, {1, slot});
        expected << levelReads(1, 3);
        QCOMPARE(lines(rec->requests()), expected);

        QCOMPARE(ch.channels.size(), 8);
        const auto all = ch.channels.value();

        // The chart left by the read holds every channel, each at its own section's levels.
        const QList<int> xs{177500, 191500, 482000, 506000, 538000, 562000, 594000, 618000};
        const QList<double> measured{111, 114, 113, 114, 111, 96, 97, 94};
        const QList<double> targets{112, 113, 112, 113, 111, 96, 98, 95}; // section level + stored level
        Bars b = bars(ch);
        QCOMPARE(b.x, xs);
        QCOMPARE(b.measured, measured);
        QCOMPARE(b.target, targets);
        QCOMPARE(b.channels, all);
        for (const auto &c : b.channels)
            QVERIFY(!c->label.isEmpty());

        // Charting one section again reads its own slots only and keeps the other's groups.
        const auto before = ch.channelBars.value();
        rec->forget();
        QVERIFY(blockingWait(ch.generateChannelBars(fx.api, 0)));
        QCOMPARE(lines(rec->requests()), levelReads(0, 5));
        b = bars(ch);
        QCOMPARE(b.x, xs);
        QCOMPARE(b.measured, measured);
        QCOMPARE(b.channels, all);
        QCOMPARE(ch.channelBars.value().mid(5), before.mid(5));
        QVERIFY(ch.channelBars.at(0) != before.at(0));

        const auto afterZero = ch.channelBars.value();
        rec->forget();
        QVERIFY(blockingWait(ch.generateChannelBars(fx.api, 1)));
        QCOMPARE(lines(rec->requests()), levelReads(1, 3));
        QCOMPARE(bars(ch).channels, all);
        QCOMPARE(ch.channelBars.value().mid(0, 5), afterZero.mid(0, 5));
        QVERIFY(ch.channelBars.at(5) != afterZero.at(5));
    }

    // The adjustment step measures every section with slots, in list order, each in its own
    // slots; on a unit with one slotted section it reads exactly what it always read.
    void adjustmentStepRequestLines_data()
    {
        QTest::addColumn<QString>("modelFile");
        QTest::addColumn<QList<QByteArray>>("expected");
        QTest::addColumn<int>("groups");
        QTest::newRow("two slotted sections") << twoSections << (levelReads(0, 5) + levelReads(1, 3)) << 8;
        QTest::newRow("CA-3432") << testing::unitModelPath(QStringLiteral("CA-3432"))
                                 << (levelReads(0, 13) + levelReads(2, 6)) << 19;
        QTest::newRow("CA-1108, one section") << testing::unitModelPath(QStringLiteral("CA-1108")) << levelReads(0, 5)
                                              << 5;
        QTest::newRow("CA-2216, one slotted section")
            << testing::unitModelPath(QStringLiteral("CA-2216")) << levelReads(0, 8) << 8;
    }
    void adjustmentStepRequestLines()
    {
        QFETCH(QString, modelFile);
        QFETCH(QList<QByteArray>, expected);
        QFETCH(int, groups);
        UnitFixture fx(QString{});
        auto rec = plugRecorded(fx, modelFile);
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        fx.channels().channelBars.clear();
        rec->forget();
        QVERIFY(blockingWait(fx.product->adjust()));
        QCOMPARE(lines(rec->requests()), expected);
        QCOMPARE(fx.channels().channelBars.size(), groups);
        QCOMPARE(bars(fx.channels()).channels, fx.channels().channels.value());
    }

    // Each section equalizes its own channels only, so a unit read and written back unchanged
    // keeps every slot, level included, whatever the other sections' equalizer values.
    void readAndWriteBackChangesNothing_data()
    {
        QTest::addColumn<QString>("modelFile");
        QTest::newRow("two sections with slots") << twoSections;
        QTest::newRow("CA-3432") << testing::unitModelPath(QStringLiteral("CA-3432"));
    }
    void readAndWriteBackChangesNothing()
    {
        QFETCH(QString, modelFile);
        UnitFixture fx(QString{});
        auto rec = plugRecorded(fx, modelFile);
        const UnitModel before = rec->unit->model();
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        QVERIFY(blockingWait(fx.product->writeConfigToDevice(false)));
        const UnitModel after = rec->unit->model();
        for (size_t s = 0; s < before.sections.size(); ++s) {
            const auto &was = before.sections[s].channelSlots;
            const auto &now = after.sections[s].channelSlots;
            QCOMPARE(now.size(), was.size());
            for (size_t k = 0; k < was.size(); ++k) {
                QCOMPARE(now[k].infreq, was[k].infreq);
                QCOMPARE(now[k].level, was[k].level);
            }
        }
        QVERIFY(after == before);
    }

    // Which channels a section's slots hold: its own inputs' channels in list order, those
    // whose input is unknown in every section, none past the last slot.
    void channelsOfSection()
    {
        UnitFixture fx(QString{});
        auto section = [](int id, int slotCount) {
            Section::Values v;
            v.id = id;
            v.maxChannelCnt = slotCount;
            return std::make_shared<Section>(v);
        };
        auto input = [](int id, int sectionId) {
            Input::Values v;
            v.id = id;
            v.sectionId = sectionId;
            return std::make_shared<Input>(v);
        };
        fx.sections().sections.replace({section(0, 8), section(1, 2), section(2, 0)});
        fx.inputs().inputs.replace({input(1, 0), input(2, 0), input(3, 1)});
        auto a = channelOn(1, 474000);
        auto b = channelOn(3, 482000);
        auto unknown = channelOn(9, 490000);
        auto c = channelOn(2, 498000);
        auto d = channelOn(3, 506000);
        auto e = channelOn(3, 514000);
        fx.channels().channels.replace({a, b, unknown, c, d, e});

        using List = QList<std::shared_ptr<Channel>>;
        QCOMPARE(fx.channels().channelsOfSection(0), (List{a, unknown, c}));
        QCOMPARE(fx.channels().channelsOfSection(1), (List{b, unknown})); // 2 slots
        QCOMPARE(fx.channels().channelsOfSection(2), List{});
        QVERIFY_THROWS_EXCEPTION(OperationError, fx.channels().channelsOfSection(3));
    }
};

QTEST_GUILESS_MAIN(TestSectionLevels)
#include "tst_section_levels.moc"
