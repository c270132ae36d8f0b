/*
 * Moves the selected channels between the unit and the `channels` list and builds the level chart
 * from them. loadChannelPlan comes before readChannels, because a channel read is kept only when
 * its frequency is in the plan. readChannels and writeSection record in m_layouts which channel
 * each slot holds; layoutProblem compares that record with the list, and chart measurement and
 * in-place writes depend on it. A record is dropped before slots are read or rewritten and stored
 * again only after the whole section succeeded, so an interrupted run leaves the layout unknown
 * rather than wrong.
 */
#include "Controllers/ChannelsController.h"

#include "Controllers/InputController.h"
#include "Controllers/ReplyPayload.h"
#include "Controllers/SectionsController.h"
#include "Services/CommandFrame.h"
#include "Services/USB_API.h"
#include "core/Failures.h"
#include "core/Figures.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/PreciseWait.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/Payload.h"
#include "models/Section.h"

#include <QCoreApplication>
#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <chrono>

namespace kestova {
namespace {

// Exclusive bounds, kHz.
constexpr int lowerBandFrom = 47000;
constexpr int lowerBandTo = 230000;
constexpr int uhfFrom = 378000;
constexpr int uhfTo = 790000;

constexpr int chartFloor = 50; // levels at or below it are drawn as this

// Levels and offsets from a document may sit at the ends of the int range: their sum is held
// there rather than wrapped.
int clampedSum(qint64 a, qint64 b)
{
    // The addition is done in 64 bits, so 2147483647 + 10 gives 2147483647 and not a negative
    // number.
    return int(std::clamp<qint64>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Declared ahead because chartWithSections calls it above its body.
QList<std::shared_ptr<Channel>> channelsForSection(int sectionId, const QList<std::shared_ptr<Channel>> &all);

// Looks a section up by list position, not by its id. The result shares ownership, so a coroutine
// holding it across a co_await keeps a valid section even if the list changes.
std::shared_ptr<Section> sectionAt(int sectionIndex)
{
    const auto &sections = SectionsController::to().sections;
    if (sectionIndex < 0 || sectionIndex >= sections.size())
        throw OperationError(QStringLiteral("No section %1").arg(sectionIndex));
    return sections.at(sectionIndex);
}

} // namespace

// Appends the channels found to `channels` without clearing it, so a caller that wants a fresh
// list empties it beforehand. A failed read throws, leaving the channels appended so far in the
// list and the layout unknown.
QCoro::Task<bool> ChannelsController::readChannels(USBAPI *link, int sectionIndex)
{
    auto read = [this, link, sectionIndex]() -> QCoro::Task<> {
        const int slotCount = sectionAt(sectionIndex)->maxChannelCnt;
        m_layouts.remove(sectionIndex);
        SlotLayout layout;
        bool emptyMet = false;
        for (int channelIndex = 0; channelIndex < slotCount; ++channelIndex) {
            auto channel = co_await readChannelInfo(link, sectionIndex, channelIndex);
            // Empty slots are recorded as null too, so that an index in held stays the slot
            // number.
            layout.held.append(channel);
            if (!channel) {
                emptyMet = true;
                continue;
            }
            // A channel after an empty slot makes the section gapped: slots A, empty, B set
            // emptyMet at slot 1 and gapped at slot 2. Empty slots behind the last channel, as in
            // A, B, empty, do not.
            layout.gapped = layout.gapped || emptyMet;
            channels.append(std::move(channel));
        }
        layout.known = true;
        m_layouts.insert(sectionIndex, layout);
    };
    auto reading = rethrowingAs(QStringLiteral("Failed to read Channels"), QString(), std::move(read));
    co_await reading;
    co_return true;
}

// Yields null for a slot that counts as empty: a payload of size 3 or less, or a channel whose
// infreq is not in the current plan. With no plan loaded, every slot therefore reads as empty.
QCoro::Task<std::shared_ptr<Channel>> ChannelsController::readChannelInfo(USBAPI *link, int sectionIndex,
                                                                          int channelIndex)
{
    const QList<int> address{sectionIndex, channelIndex};
    const Payload payload = co_await link->readData(frame::ReadChannel, address);
    if (payload.size() <= 3)
        co_return std::shared_ptr<Channel>();
    auto channel = Channel::fromBinary(payload, channelIndex);
    const auto &plan = channelsPlan.value();
    const auto match = std::find_if(plan.begin(), plan.end(),
                                    [&](const std::shared_ptr<Channel> &p) { return p->infreq == channel->infreq; });
    if (match == plan.end())
        co_return std::shared_ptr<Channel>();
    channel->label = (*match)->label;
    co_return channel;
}

// channelIndex is a position among the section's channels and is not checked here; measureBars
// asks layoutProblem before it calls this. A reply without a value gives 0, so 0 may mean that
// there was no reading.
QCoro::Task<int> ChannelsController::readChLevel(USBAPI *link, int sectionIndex, int channelIndex)
{
    const QList<int> address{sectionIndex, channelIndex};
    const Payload payload = co_await link->readData(frame::ReadLevel, address);
    if (carriesNoValue(payload))
        co_return 0;
    PayloadReader reader(payload, QStringLiteral("Channel level"));
    co_return reader.readInt("level");
}

void ChannelsController::equalize(int sectionIndex, bool recompute)
{
    const auto &sections = SectionsController::to().sections;
    if (sectionIndex < 0 || sectionIndex >= sections.size())
        throw OperationError(QStringLiteral("No section %1 to equalize").arg(sectionIndex));
    // Only the section's own channels: another section's equalizer value or band edges must
    // not move their offsets, or a unit read and written unchanged would change its levels.
    Utils::equalize(*sections.at(sectionIndex), channelsOfSection(sectionIndex), recompute);
}

// Takes a copy of the whole plan and removes what the range covers, so what remains is
// unavailable. Range 3 covers everything, and a value other than 1, 2 or 3 removes nothing. The
// bounds are exclusive: a channel at exactly 230000 stays unavailable for range 1.
QList<std::shared_ptr<Channel>> ChannelsController::getUnavailableChannels(int range) const
{
    if (range == 3)
        return {};
    QList<std::shared_ptr<Channel>> result = channelsPlan.value();
    const auto inBand = [](int f, int from, int to) { return f > from && f < to; };
    if (range == 2)
        result.removeIf([&](const std::shared_ptr<Channel> &c) { return inBand(c->infreq, uhfFrom, uhfTo); });
    else if (range == 1)
        result.removeIf([&](const std::shared_ptr<Channel> &c) { return inBand(c->infreq, lowerBandFrom, lowerBandTo); });
    return result;
}

QCoro::Task<bool> ChannelsController::loadChannelPlan(QString country)
{
    auto load = [country]() -> QCoro::Task<QList<std::shared_ptr<Channel>>> {
        auto plan = co_await Utils::getChannelPlan(country);
        co_return plan;
    };
    auto loading = rethrowingAs(QStringLiteral("Failed to Load channel plan"), QString(), std::move(load));
    auto plan = co_await loading;
    // Replaced only once the new plan has arrived: a failed load throws above and leaves the
    // previous plan in use.
    channelsPlan.replace(std::move(plan));
    co_return true;
}

// Gives one bar per channel in the section's slots and leaves channelBars alone; the callers merge
// the result, so a failure here does not disturb the chart. The list is empty when the layout does
// not allow measuring.
QCoro::Task<QList<std::shared_ptr<BarGroup>>> ChannelsController::measureBars(USBAPI *link, int sectionIndex)
{
    auto measure = [this, link, sectionIndex]() -> QCoro::Task<QList<std::shared_ptr<BarGroup>>> {
        QList<std::shared_ptr<BarGroup>> bars;
        // A level read at a position would belong to another slot's channel: better no bar.
        if (const QString problem = layoutProblem(sectionIndex); !problem.isEmpty()) {
            logLine(QStringLiteral("Chart: section %1 not measured: %2").arg(sectionIndex).arg(problem));
            co_return bars;
        }
        equalize(sectionIndex, false);
        co_await waitAtLeast(std::chrono::milliseconds(m_chartSettleMs));
        // The section's own channels in the slots writeChannels gives them; the list may
        // change while a level is read, so the channels are taken as they are now.
        const auto section = sectionAt(sectionIndex);
        const auto measured = channelsOfSection(sectionIndex);
        for (int slot = 0; slot < measured.size(); ++slot) {
            const std::shared_ptr<Channel> &channel = measured.at(slot);
            const int level = co_await readChLevel(link, sectionIndex, slot);
            // The target is the selected level plus both offsets, for example 80 + 3 - 5 = 78. The
            // offsets are added in 64 bits before clampedSum holds the total within int.
            const int target = clampedSum(section->selectedLevelValue.value(),
                                          qint64(channel->adjustlvl.value()) + channel->eqlvl.value());
            // A level of 0, which readChLevel also gives for a reply without a value, is drawn as
            // 50, while 72 stays 72. The target is not raised to the floor.
            auto bar = std::make_shared<BarGroup>(
                Utils::makeGroupData(channel->outfreq, std::max(level, chartFloor), target));
            // chartWithSections matches bars to channels through this pointer; a bar without it
            // would never reach the chart.
            bar->channel = channel;
            bars.append(std::move(bar));
        }
        co_return bars;
    };
    auto measuring = rethrowingAs(QStringLiteral("Failed to create Freaquency chart"), QString(), std::move(measure));
    auto bars = co_await measuring;
    co_return bars;
}

// Without a unit the whole chart is cleared, not just this section's part. True means the chart
// was rebuilt, even if the section gave no bars.
QCoro::Task<bool> ChannelsController::generateChannelBars(USBAPI *link, int sectionIndex)
{
    const bool present = co_await link->checkDeviceStatus(true);
    if (!present) {
        channelBars.clear();
        co_return false;
    }
    auto bars = co_await measureBars(link, sectionIndex);
    channelBars.replace(chartWithSections({sectionIndex}, bars));
    co_return true;
}

// Builds the next chart from the old one. With channels A, B, C, where A and C belong to section
// 0, measuring section 0 drops the old groups of A and C, keeps B's, and returns new A, B, new C.
// Groups of channels no longer selected fall out, since the last loop visits only the current
// list, which also sets the order.
QList<std::shared_ptr<BarGroup>> ChannelsController::chartWithSections(const QList<int> &sectionIndexes,
                                                                      const QList<std::shared_ptr<BarGroup>> &fresh) const
{
    // A section speaks for all of its channels, also those past its last slot: their old
    // groups go, since nothing of theirs is measured there any more.
    const auto all = channels.value();
    QSet<const Channel *> own;
    for (int sectionIndex : sectionIndexes)
        for (const auto &c : channelsForSection(sectionAt(sectionIndex)->id, all))
            own.insert(c.get());
    QHash<const Channel *, std::shared_ptr<BarGroup>> byChannel;
    for (const auto &g : channelBars.value())
        if (g->channel && !own.contains(g->channel.get()))
            byChannel.insert(g->channel.get(), g);
    // insert replaces an existing key: a channel of unknown input can be measured in several
    // sections, and the group measured last stays.
    for (const auto &g : fresh)
        byChannel.insert(g->channel.get(), g);
    QList<std::shared_ptr<BarGroup>> chart;
    chart.reserve(all.size());
    for (const auto &c : all)
        if (const auto g = byChannel.value(c.get()))
            chart.append(g);
    return chart;
}

QCoro::Task<bool> ChannelsController::generateAllChannelBars(USBAPI *link)
{
    const auto sections = SectionsController::to().sections.value();
    QList<int> withSlots;
    for (int i = 0; i < sections.size(); ++i)
        if (sections.at(i)->maxChannelCnt > 0)
            withSlots.append(i);
    // Without slots anywhere, section 0 answers as before: the presence check, an empty chart.
    if (withSlots.isEmpty()) {
        const bool charted = co_await generateChannelBars(link, 0);
        co_return charted;
    }
    const bool present = co_await link->checkDeviceStatus(true);
    if (!present) {
        channelBars.clear();
        co_return false;
    }
    // Every section measured before the chart changes: a failure midway keeps the old chart
    // whole instead of mixing new bars of some sections with old ones of others.
    QList<std::shared_ptr<BarGroup>> fresh;
    // Each measurable section waits for the settle time again, so three of them at the default
    // 1000 ms spend at least 3 seconds waiting.
    for (int i : withSlots) {
        auto bars = co_await measureBars(link, i);
        fresh.append(bars);
    }
    channelBars.replace(chartWithSections(withSlots, fresh));
    co_return true;
}

namespace {

// The selected channels that belong in the slots of section `sectionId`: those assigned to
// one of its inputs. A channel whose input is unknown (no inputs read, or an id no input
// carries) goes to every section, so nothing selected is ever left out.
QList<std::shared_ptr<Channel>> channelsForSection(int sectionId, const QList<std::shared_ptr<Channel>> &all)
{
    QMultiHash<int, int> sectionsOfInput;
    if (auto *inputs = ControllerRegistry::find<InputController>())
        for (const auto &input : inputs->inputs)
            sectionsOfInput.insert(input->id, input->sectionId);
    QList<std::shared_ptr<Channel>> out;
    for (const auto &c : all) {
        // With input 1 in section 0 and input 2 in section 1, a channel with inputID 2 passes only
        // for section 1, and one with inputID 7 has no owners and passes for both.
        const QList<int> owners = sectionsOfInput.values(c->inputID);
        if (owners.isEmpty() || owners.contains(sectionId))
            out.append(c);
    }
    return out;
}

} // namespace

QList<std::shared_ptr<Channel>> ChannelsController::channelsOfSection(int sectionIndex) const
{
    const auto section = sectionAt(sectionIndex);
    // Five channels for four slots leave the first four, the same ones writeSection sends; a zero
    // or negative slot count leaves none.
    auto own = channelsForSection(section->id, channels.value());
    // Channels past the last slot are never sent, so there is nothing of theirs to measure.
    if (own.size() > section->maxChannelCnt)
        own.resize(std::max(0, section->maxChannelCnt));
    return own;
}

// Fills the slots from 0 upward with the section's channels and blanks the rest. A refused channel
// stops the channels but not the blanks; a refused blank ends the method at once. After either, or
// an exception, no layout is stored, so the section is neither measured nor written in place until
// its layout is recorded again.
QCoro::Task<bool> ChannelsController::writeSection(USBAPI *link, int sectionIndex)
{
    const auto section = sectionAt(sectionIndex);
    const int slotCount = section->maxChannelCnt;
    const int id = section->id;
    equalize(id, false);
    // Until every slot is acknowledged, where the unit holds what is unknown.
    m_layouts.remove(sectionIndex);
    SlotLayout layout;

    int slot = 0;
    bool refused = false;
    // Not cut to the slot count, so that the log can tell how many were left out: 6 selected for 4
    // slots reports 2.
    const auto selected = channelsForSection(id, channels.value());
    for (const auto &channel : selected) {
        // Slot numbers past the section's last slot address nothing on the unit.
        if (slot >= slotCount) {
            logLine(QStringLiteral("Section %1 has %2 channel slots: %3 selected channels not sent")
                        .arg(id)
                        .arg(slotCount)
                        .arg(selected.size() - slot));
            break;
        }
        // Derived again from both offsets before toBinary serializes the channel.
        // writeChannelInPlace does not do this and sends the channel as it stands.
        channel->level = clampedSum(channel->eqlvl.value(), channel->adjustlvl.value());
        const QList<int> address{id, slot};
        const bool accepted = co_await link->writeData(frame::WriteChannel, channel->toBinary(), address);
        // Advanced before the answer is looked at, so the blanks start behind a refused slot: with
        // 4 slots and slot 1 refused, slots 2 and 3 are blanked and slot 1 is not written again.
        ++slot;
        if (!accepted) {
            // The blanks still follow; where the unit holds what stays unknown.
            refused = true;
            break;
        }
        layout.held.append(channel);
    }
    while (slot < slotCount) {
        Channel::Values blank;
        blank.index = slot;
        const QList<int> address{id, slot};
        const bool accepted = co_await link->writeData(frame::WriteChannel, Channel(blank).toBinary(), address);
        if (!accepted)
            co_return false;
        layout.held.append(nullptr);
        ++slot;
    }
    if (refused)
        co_return false;
    layout.known = true;
    m_layouts.insert(sectionIndex, layout);
    co_return true;
}

QCoro::Task<bool> ChannelsController::writeChannels(USBAPI *link)
{
    auto write = [this, link]() -> QCoro::Task<bool> {
        // A refusal anywhere is reported, though later slots and sections are still written:
        // the acknowledgement of a blank slot must not hide a channel the unit did not take.
        bool refused = false;
        // A copy, so the loop's bounds hold while writes are awaited, whatever happens to the live
        // list.
        const auto sections = SectionsController::to().sections.value();
        for (int i = 0; i < sections.size(); ++i) {
            if (sections.at(i)->maxChannelCnt <= 0)
                continue;
            const bool written = co_await writeSection(link, i);
            refused = refused || !written;
        }
        co_return !refused;
    };
    auto writing = rethrowingAs(QStringLiteral("Failed to write Channels"), QString(), std::move(write));
    const bool accepted = co_await writing;
    co_return accepted;
}

// Compares object addresses, not frequencies: a Channel rebuilt with equal values is not found.
// Blank slots hold null and so never match.
std::optional<int> ChannelsController::slotOf(int sectionIndex, const Channel &channel) const
{
    const auto layout = m_layouts.constFind(sectionIndex);
    if (layout == m_layouts.cend() || !layout->known)
        return std::nullopt;
    for (int slot = 0; slot < layout->held.size(); ++slot)
        if (layout->held.at(slot).get() == &channel)
            return slot;
    return std::nullopt;
}

// The layout record needs no change, since the slot keeps the same channel object. A refusal
// returns false, while an unknown slot throws.
QCoro::Task<bool> ChannelsController::writeChannelInPlace(USBAPI *link, int sectionIndex, std::shared_ptr<Channel> channel)
{
    const auto section = sectionAt(sectionIndex);
    const std::optional<int> slot = slotOf(sectionIndex, *channel);
    if (!slot)
        throw OperationError(QCoreApplication::translate("ChannelLayout",
                                                         "Section %1: the unit does not hold channel %2 in a slot "
                                                         "known to Kestova; send the configuration first.")
                                 .arg(sectionIndex + 1)
                                 .arg(channel->label.isEmpty() ? figures::frequency(channel->outfreq) : channel->label));
    const QList<int> address{section->id, *slot};
    const bool accepted = co_await link->writeData(frame::WriteChannel, channel->toBinary(), address);
    co_return accepted;
}

// Passes when the section's channels equal the start of the slot record, object by object. Held A,
// B, C against a list of A, B passes, because only the listed positions are measured.
QString ChannelsController::layoutProblem(int sectionIndex) const
{
    const auto own = channelsOfSection(sectionIndex);
    const auto layout = m_layouts.constFind(sectionIndex);
    if (layout == m_layouts.cend() || !layout->known)
        return QCoreApplication::translate("ChannelLayout",
                                           "Section %1: where the unit holds its channels is not known (a write did "
                                           "not finish, or no unit was read). Send the configuration first.")
            .arg(sectionIndex + 1);
    // The size test comes first, so that at(p) below stays within held.
    bool inOrder = own.size() <= layout->held.size();
    for (int p = 0; inOrder && p < own.size(); ++p)
        inOrder = layout->held.at(p) == own.at(p);
    if (inOrder)
        return {};
    QSet<const Channel *> held;
    for (const auto &c : layout->held)
        if (c)
            held.insert(c.get());
    QSet<const Channel *> shown;
    for (const auto &c : own)
        shown.insert(c.get());
    // The sets ignore order and blanks. Held A, empty, B against A, B fails the order check but
    // has equal sets and a gap, so this text applies; held B, A has no gap and gets the general
    // one.
    if (layout->gapped && held == shown)
        return QCoreApplication::translate("ChannelLayout",
                                           "Section %1: the unit holds its channels with empty slots between them, so "
                                           "their levels cannot be told apart. Send the configuration first: it "
                                           "writes them in order.")
            .arg(sectionIndex + 1);
    return QCoreApplication::translate("ChannelLayout",
                                       "Section %1: the channels shown are not those the unit holds. Send the "
                                       "configuration first.")
        .arg(sectionIndex + 1);
}

QList<std::shared_ptr<Channel>> ChannelsController::measurableChannels(int sectionIndex) const
{
    if (const QString problem = layoutProblem(sectionIndex); !problem.isEmpty())
        throw OperationError(problem);
    return channelsOfSection(sectionIndex);
}

// Gives list positions, not ids, and leaves out sections without slots, which have nothing to
// measure.
QList<int> ChannelsController::sectionsNotMeasurable() const
{
    QList<int> out;
    const auto sections = SectionsController::to().sections.value();
    for (int i = 0; i < sections.size(); ++i)
        if (sections.at(i)->maxChannelCnt > 0 && !layoutProblem(i).isEmpty())
            out.append(i);
    return out;
}

QString ChannelsController::gapNote() const
{
    QStringList gapped;
    // QHash returns its keys in no fixed order; once sorted, gapped sections at positions 2 and 0
    // read as "1, 3".
    QList<int> keys = m_layouts.keys();
    std::sort(keys.begin(), keys.end());
    for (int i : keys)
        if (m_layouts.value(i).known && m_layouts.value(i).gapped)
            gapped << QString::number(i + 1); // counted from 1, as a person reads them
    if (gapped.isEmpty())
        return {};
    //: %1 lists the sections' numbers.
    return QCoreApplication::translate("ChannelLayout",
                                       "This unit's channels are not in consecutive slots (section %1); the next Send "
                                       "writes them in order. Until then their levels are not measured.")
        .arg(gapped.join(QStringLiteral(", ")));
}

// Only fills the record and sends nothing, so the caller vouches that the unit holds the list this
// way. Slots beyond the channels become null and gapped stays false, as after writeSection.
void ChannelsController::layoutFromList(int sectionIndex)
{
    SlotLayout layout;
    layout.known = true;
    const auto own = channelsOfSection(sectionIndex);
    for (int slot = 0; slot < sectionAt(sectionIndex)->maxChannelCnt; ++slot)
        layout.held.append(slot < own.size() ? own.at(slot) : nullptr);
    m_layouts.insert(sectionIndex, layout);
}

void ChannelsController::forgetLayout(int sectionIndex)
{
    // A section without an entry counts as unknown: slotOf finds nothing and layoutProblem asks
    // for a send.
    m_layouts.remove(sectionIndex);
}

} // namespace kestova
