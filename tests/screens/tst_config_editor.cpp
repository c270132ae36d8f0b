// The configuration editor without widgets, over a virtual unit in-process: each edit marks
// the configuration changed and, once written, reaches the unit; the channel dialog's set-up
// for an input; replacing an input's channels.
#include "screens/configuration/ConfigEditor.h"

#include "models/Channel.h"
#include "models/Input.h"
#include "models/Section.h"
#include "support/UnitFixture.h"

#include <QTest>
#include <functional>

using namespace kestova;
using namespace kestova::testing;

namespace QTest {
template <>
char *toString(const std::set<int> &s)
{
    QStringList parts;
    for (int i : s)
        parts << QString::number(i);
    return qstrdup(qPrintable(QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}')));
}
} // namespace QTest

namespace {

using Positions = std::set<int>;

// Plan positions of the channels of `inputIds` (all inputs when empty), by input frequency.
Positions positionsOf(const ChannelsController &c, const QList<int> &inputIds)
{
    Positions out;
    const auto plan = c.channelsPlan.value();
    for (const auto &channel : c.channels) {
        if (!inputIds.isEmpty() && !inputIds.contains(channel->inputID))
            continue;
        for (int i = 0; i < plan.size(); ++i)
            if (plan[i]->infreq == channel->infreq) {
                out.insert(i);
                break;
            }
    }
    return out;
}

// Plan positions outside a band (bounds exclusive, kHz).
Positions outside(const ChannelsController &c, int low, int high)
{
    Positions out;
    const auto plan = c.channelsPlan.value();
    for (int i = 0; i < plan.size(); ++i)
        if (!(plan[i]->infreq > low && plan[i]->infreq < high))
            out.insert(i);
    return out;
}

Positions unite(Positions a, const Positions &b)
{
    a.insert(b.begin(), b.end());
    return a;
}

std::shared_ptr<Input> inputOf(UnitFixture &fx, int id)
{
    for (const auto &input : fx.inputs().inputs)
        if (input->id == id)
            return input;
    return nullptr;
}

using Edit = std::function<void(ConfigEditor &, UnitFixture &)>;
using OnUnit = std::function<int(const UnitModel &)>;

} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(OnUnit)

class TestConfigEditor : public QObject {
    Q_OBJECT

private slots:
    void editReachesTheUnit_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<OnUnit>("onUnit");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // CA-2216: one section (level 110 of 100 to 120, equalizer 2), UHF with DC "Auto".
        QTest::newRow("level") << Edit([](ConfigEditor &e, UnitFixture &fx) {
            e.setLevel(fx.sections().sections.at(0)->id, 117);
        }) << OnUnit([](const UnitModel &m) { return m.sections.at(0).level; }) << 110 << 117;
        QTest::newRow("equalizer") << Edit([](ConfigEditor &e, UnitFixture &fx) {
            e.setEqualizer(fx.sections().sections.at(0)->id, 1);
        }) << OnUnit([](const UnitModel &m) { return m.sections.at(0).eq; }) << 2 << 1;
        QTest::newRow("dc") << Edit([](ConfigEditor &e, UnitFixture &fx) {
            e.setDc(*inputOf(fx, 1), 0);
        }) << OnUnit([](const UnitModel &m) { return m.sections.at(0).inputs.at(0).dcValue; }) << 2 << 0;
    }

    void editReachesTheUnit()
    {
        QFETCH(Edit, edit);
        QFETCH(OnUnit, onUnit);
        QFETCH(int, before);
        QFETCH(int, after);
        UnitFixture fx;
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        QVERIFY(!fx.product->configChanged());
        const int answered = fx.unit->answeredCount();

        ConfigEditor editor(fx.core());
        edit(editor, fx);
        // Only marked: nothing goes to the unit until the configuration is sent.
        QVERIFY(fx.product->configChanged());
        QCOMPARE(fx.unit->answeredCount(), answered);
        QCOMPARE(onUnit(fx.unit->model()), before);

        QVERIFY(blockingWait(fx.product->writeConfigToDevice(false)));
        QCOMPARE(onUnit(fx.unit->model()), after);
        QVERIFY(!fx.product->configChanged());
    }

    void dcOptionFollowsTheRecord()
    {
        UnitFixture fx;
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        ConfigEditor editor(fx.core());
        const auto uhf = inputOf(fx, 1);
        QCOMPARE(editor.dcOption(*uhf), QStringLiteral("Auto"));
        editor.setDc(*uhf, 1);
        QCOMPARE(editor.dcOption(*uhf), QStringLiteral("On"));
        // A position the mask does not offer shows no option.
        editor.setDc(*uhf, 7);
        QCOMPARE(editor.dcOption(*uhf), QString());
    }

    void channelSetupOfAnInput()
    {
        UnitFixture fx(QStringLiteral("CA-2216"));
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        ChannelsController &c = fx.channels();
        ConfigEditor editor(fx.core());
        const auto uhf = inputOf(fx, 1);
        const auto vhf = inputOf(fx, 2);

        // UHF: every channel selected; VHF's and the lower band's cannot change.
        const ChannelSelectionSetup u = editor.channelSelectionFor(*uhf);
        QCOMPARE(u.maxSelectedAmount, 12);
        QCOMPARE(u.selectedIndexes, positionsOf(c, {}));
        QCOMPARE(u.selectedIndexes.size(), size_t(8));
        QCOMPARE(u.unselectableIndexes, unite(positionsOf(c, {2}), outside(c, 378000, 790000)));

        // VHF: the UHF channels and everything outside the lower band.
        const ChannelSelectionSetup v = editor.channelSelectionFor(*vhf);
        QCOMPARE(v.maxSelectedAmount, 4);
        QCOMPARE(v.selectedIndexes, positionsOf(c, {}));
        QCOMPARE(v.unselectableIndexes, unite(positionsOf(c, {1}), outside(c, 47000, 230000)));
        for (int own : positionsOf(c, {2}))
            QVERIFY(!v.unselectableIndexes.count(own));

        // A channel whose infreq is not in the plan is left out; an input of both bands can take all.
        Channel::Values stray;
        stray.inputID = 1;
        stray.infreq = 999000;
        c.channels.append(std::make_shared<Channel>(stray));
        uhf->frequecyRange = 3;
        const ChannelSelectionSetup both = editor.channelSelectionFor(*uhf);
        QCOMPARE(both.selectedIndexes.size(), size_t(8));
        QCOMPARE(both.unselectableIndexes, positionsOf(c, {2}));
    }

    void channelSetupLeavesOtherSectionsUncounted()
    {
        // CA-3432: section 0 has inputs 1 to 4, section 2 inputs 6 and 7.
        UnitFixture fx(QStringLiteral("CA-3432"));
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        ChannelsController &c = fx.channels();
        ConfigEditor editor(fx.core());
        const auto uhf1 = inputOf(fx, 1);
        const ChannelSelectionSetup u = editor.channelSelectionFor(*uhf1);
        // This section's channels count against the maximum; the other section's are only taken.
        QCOMPARE(u.selectedIndexes, positionsOf(c, {1, 2, 3, 4}));
        for (int other : positionsOf(c, {6, 7})) {
            QVERIFY(!u.selectedIndexes.count(other));
            QVERIFY(u.unselectableIndexes.count(other));
        }
        QCOMPARE(u.maxSelectedAmount, 12);

        // A channel of an input nobody knows counts for every section.
        Channel::Values unknown;
        unknown.inputID = 42;
        unknown.infreq = c.channelsPlan.at(40)->infreq;
        c.channels.append(std::make_shared<Channel>(unknown));
        QVERIFY(editor.channelSelectionFor(*uhf1).selectedIndexes.count(40));
        QVERIFY(editor.channelSelectionFor(*uhf1).unselectableIndexes.count(40));
    }

    void replacedChannelsReachTheUnit()
    {
        UnitFixture fx(QStringLiteral("CA-2216"));
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        ChannelsController &c = fx.channels();
        ConfigEditor editor(fx.core());
        const auto uhf = inputOf(fx, 1);
        QList<std::shared_ptr<Channel>> vhfBefore;
        for (const auto &ch : c.channels)
            if (ch->inputID == 2)
                vhfBefore << ch;
        const ChannelSelectionSetup setup = editor.channelSelectionFor(*uhf);
        // Two free UHF positions and one of its own, as the dialog would accept them.
        Positions chosen{*positionsOf(c, {1}).begin()};
        for (int i = 0; i < c.channelsPlan.size() && chosen.size() < 3; ++i)
            if (!setup.selectedIndexes.count(i) && !setup.unselectableIndexes.count(i))
                chosen.insert(i);
        QCOMPARE(chosen.size(), size_t(3));
        const int answered = fx.unit->answeredCount();

        editor.replaceChannels(*uhf, chosen);
        QCOMPARE(positionsOf(c, {1}), chosen);
        QList<std::shared_ptr<Channel>> vhfNow;
        for (const auto &ch : c.channels)
            if (ch->inputID == 2)
                vhfNow << ch;
        QCOMPARE(vhfNow, vhfBefore);
        for (qsizetype i = 1; i < c.channels.size(); ++i)
            QVERIFY(c.channels.at(i - 1)->infreq <= c.channels.at(i)->infreq);
        QVERIFY(fx.product->configChanged());
        QCOMPARE(fx.unit->answeredCount(), answered);

        // Sent, the unit's enabled UHF slots carry exactly the chosen frequencies.
        QVERIFY(blockingWait(fx.product->writeConfigToDevice(false)));
        QSet<int> expected;
        for (int position : chosen)
            expected.insert(c.channelsPlan.at(position)->infreq);
        QSet<int> onUnit;
        // model() returns a copy: walked through at(), it would die before the loop.
        const UnitModel unitNow = fx.unit->model();
        for (const UnitSlot &slot : unitNow.sections.at(0).channelSlots)
            if (slot.enabled && slot.inputID == 1)
                onUnit.insert(slot.infreq);
        QCOMPARE(onUnit, expected);
    }
};

QTEST_GUILESS_MAIN(TestConfigEditor)
#include "tst_config_editor.moc"
