/*
 * Builds UnitConfiguration snapshots from the configuration controllers and uses them to check
 * that a full write arrived. UnitConfiguration::written numbers a section's channels by list
 * position, UnitConfiguration::read by the index each channel carries, and firstDifference
 * compares the two. writeAndVerify depends on its order of write, snapshot, read-back and second
 * snapshot, because both snapshots come from the same controllers and the read changes what those
 * hold. placedChannels supplies measureLevels with channels, positions and targets, and
 * currentVisit gathers identity, serial number and profile into a visit record.
 */
#include "jobs/InstallationRecord.h"

#include "Controllers/ConfigurationDocument.h"

#include "Controllers/ProfileFiles.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/InputController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Services/ProfileDiff.h"
#include "Services/USB_API.h"
#include "core/Figures.h"
#include "core/Json.h"
#include "core/Log.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/Section.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <limits>

namespace kestova {

namespace record_detail {

// Fills what a written and a read configuration take from the same fields: country, section
// parameters and DC values. channelSlots stays empty, since written and read place channels by
// different rules. Sections with a levelRange below 1 and inputs with a dcTypeMask below 1 are
// left out, so a comparison does not cover them. Without main info the country stays empty.
UnitConfiguration common()
{
    UnitConfiguration c;
    if (const auto info = MainInfoController::to().mainInfo.value())
        c.country = info->country.value();
    for (const auto &section : SectionsController::to().sections)
        if (section->levelRange >= 1)
            c.sections.append({section->id, section->selectedLevelValue.value(), section->eqValue.value()});
    for (const auto &input : InputController::to().inputs)
        if (input->dcTypeMask >= 1)
            c.dc.append({input->sectionId, input->index, input->id, input->title, input->dcValue.value()});
    return c;
}

// The slot comes from the caller and not from channel.index, because written numbers slots by list
// position, which can differ from the index a channel was read with.
UnitConfiguration::Slot slotOf(int section, int slot, const Channel &channel)
{
    UnitConfiguration::Slot s;
    s.section = section;
    s.slot = slot;
    s.blank = false;
    s.enabled = channel.enabled;
    s.inputID = channel.inputID;
    s.infreq = channel.infreq;
    s.outfreq = channel.outfreq;
    s.bandwidth = channel.bandwidth;
    s.level = channel.level;
    s.label = channel.label;
    return s;
}

// The verification's sentences: English for records and machine output, translated for a person.
constexpr const char *kVerifyContext = "kestova::jobs::Verification";

QString slotText(const UnitConfiguration::Slot &s, Wording w)
{
    // A blank slot's other fields hold just their defaults, so they are kept out of the text.
    if (s.blank)
        return w(kVerifyContext, QT_TRANSLATE_NOOP("kestova::jobs::Verification", "an empty slot"));
    const QString mhz = figures::megahertz(s.infreq, w);
    const QString name = s.label.isEmpty()
        ? w(kVerifyContext, QT_TRANSLATE_NOOP("kestova::jobs::Verification", "%1 MHz")).arg(mhz)
        : w(kVerifyContext, QT_TRANSLATE_NOOP("kestova::jobs::Verification", "%1 (%2 MHz)")).arg(s.label, mhz);
    //: A channel slot as written or as the unit holds it: "24 (498 MHz) level 3".
    return w(kVerifyContext, QT_TRANSLATE_NOOP("kestova::jobs::Verification", "%1 level %2")).arg(name).arg(s.level);
}

// firstDifference has already matched section and slot, so they are not compared here. The label
// is left out too: two slots with equal settings agree even if one is labelled "24" and the other
// has no label. As soon as one side is blank, blankness alone decides.
bool sameSlot(const UnitConfiguration::Slot &a, const UnitConfiguration::Slot &b)
{
    if (a.blank || b.blank)
        return a.blank == b.blank;
    return a.enabled == b.enabled && a.inputID == b.inputID && a.infreq == b.infreq && a.outfreq == b.outfreq
        && a.bandwidth == b.bandwidth && a.level == b.level;
}

} // namespace record_detail

using namespace record_detail;

namespace record_detail {

// Each section with channelSlots and every one of its slots, blank, in the order a write sends them.
template<typename Fill>
void eachSlot(UnitConfiguration &c, Fill fill)
{
    const auto sections = SectionsController::to().sections.value();
    for (int position = 0; position < sections.size(); ++position) {
        const auto &section = sections.at(position);
        for (int slot = 0; slot < section->maxChannelCnt; ++slot) {
            UnitConfiguration::Slot s;
            // The snapshot carries the section's id, while fill gets the section's position in the
            // list, which is what the channel lookups take.
            s.section = section->id;
            s.slot = slot;
            // fill may replace s as a whole, so it runs before the append, which stores a copy. A
            // slot that fill leaves alone goes in blank.
            fill(position, slot, s);
            c.channelSlots.append(s);
        }
    }
}

} // namespace record_detail

// Numbers slots by place in channelsOfSection, as UnitConfiguration::written does, so the two
// agree on where a channel goes.
QList<PlacedChannel> placedChannels()
{
    QList<PlacedChannel> placed;
    auto &channels = ChannelsController::to();
    const auto sections = SectionsController::to().sections.value();
    for (int position = 0; position < sections.size(); ++position) {
        const auto &section = sections.at(position);
        if (section->maxChannelCnt <= 0)
            continue;
        const auto own = channels.channelsOfSection(position);
        for (int slot = 0; slot < own.size(); ++slot) {
            const auto &channel = own.at(slot);
            // Added in 64 bits and clamped below, so extreme values stop at the int limits instead
            // of overflowing. A selected level of 80 with an adjustlvl of -2 and an eqlvl of 3
            // gives a target of 81.
            const qint64 target = qint64(section->selectedLevelValue.value()) + channel->adjustlvl.value()
                + channel->eqlvl.value();
            placed.append({channel, section, position, slot,
                           int(std::clamp<qint64>(target, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))});
        }
    }
    return placed;
}

// Describes what the controllers hold at the moment of the call, so after a write it must be
// called before anything changes them.
UnitConfiguration UnitConfiguration::written()
{
    UnitConfiguration c = common();
    auto &channels = ChannelsController::to();
    QList<std::shared_ptr<Channel>> own;
    int ownPosition = -1;
    eachSlot(c, [&](int position, int slot, Slot &s) {
        // eachSlot goes through a section's slots in one run, so the channel list is fetched once
        // per section. Starting ownPosition at -1 forces the fetch for the first one.
        if (position != ownPosition) {
            own = channels.channelsOfSection(position);
            ownPosition = position;
        }
        // With 3 channels in a section of 8 slots, slots 0 to 2 are filled and 3 to 7 stay blank.
        if (slot < own.size())
            s = slotOf(s.section, slot, *own.at(slot));
    });
    return c;
}

// Unlike written, this keeps gaps: channels with index 0 and 2 fill slots 0 and 2 and leave slot 1
// blank. Comparing the two snapshots therefore shows a channel that came back in another slot.
UnitConfiguration UnitConfiguration::read()
{
    UnitConfiguration c = common();
    auto &channels = ChannelsController::to();
    QMap<int, std::shared_ptr<Channel>> bySlot;
    int ownPosition = -1;
    eachSlot(c, [&](int position, int slot, Slot &s) {
        if (position != ownPosition) {
            // The map must be emptied for each section, or a slot number left from the section
            // before would place a foreign channel here. If two channels carry the same index, the
            // later one replaces the earlier.
            bySlot.clear();
            for (const auto &channel : channels.channelsOfSection(position))
                bySlot.insert(channel->index, channel);
            ownPosition = position;
        }
        // value() gives a null pointer for a slot number without a channel, and s then stays
        // blank.
        if (const auto channel = bySlot.value(slot))
            s = slotOf(s.section, slot, *channel);
    });
    return c;
}

// Goes through the entries of `expected` and looks up each partner in `actual` by its address, so
// the order of the lists in `actual` does not matter. An entry that exists just in `actual` is not
// reported. It returns at the first mismatch, so a wrong country hides later differences until it
// is put right.
QString firstDifference(const UnitConfiguration &expected, const UnitConfiguration &actual, Wording w)
{
    // Sections and slots by the addresses the unit stores them at, in either wording.
    const auto say = [&](const char *source) { return w(kVerifyContext, source); };
    if (expected.country != actual.country)
        return say(QT_TRANSLATE_NOOP("kestova::jobs::Verification", "country: written %1, the unit has %2"))
            .arg(expected.country, actual.country);
    for (const auto &e : expected.sections) {
        const auto a = std::find_if(actual.sections.begin(), actual.sections.end(),
                                    [&](const UnitConfiguration::SectionParams &s) { return s.section == e.section; });
        if (a == actual.sections.end())
            return say(QT_TRANSLATE_NOOP("kestova::jobs::Verification", "section %1: written, but the unit reports no such section"))
                .arg(e.section);
        if (a->level != e.level)
            return say(QT_TRANSLATE_NOOP("kestova::jobs::Verification", "section %1: written level %2, the unit has %3"))
                .arg(e.section)
                .arg(e.level)
                .arg(a->level);
        if (a->eq != e.eq)
            return say(QT_TRANSLATE_NOOP("kestova::jobs::Verification", "section %1: written equalizer %2, the unit has %3"))
                .arg(e.section)
                .arg(e.eq)
                .arg(a->eq);
    }
    for (const auto &e : expected.channelSlots) {
        const auto a = std::find_if(actual.channelSlots.begin(), actual.channelSlots.end(), [&](const UnitConfiguration::Slot &s) {
            return s.section == e.section && s.slot == e.slot;
        });
        if (a == actual.channelSlots.end())
            return say(QT_TRANSLATE_NOOP("kestova::jobs::Verification", "section %1 slot %2: written, but the unit reports no such slot"))
                .arg(e.section)
                .arg(e.slot);
        if (!sameSlot(e, *a))
            return say(QT_TRANSLATE_NOOP("kestova::jobs::Verification", "section %1 slot %2: written %3, the unit has %4"))
                .arg(e.section)
                .arg(e.slot)
                .arg(slotText(e, w), slotText(*a, w));
    }
    for (const auto &e : expected.dc) {
        const auto a = std::find_if(actual.dc.begin(), actual.dc.end(), [&](const UnitConfiguration::Dc &d) {
            // Matched by index, the input's address in its section; the id and title serve just to
            // name the input in the message.
            return d.section == e.section && d.index == e.index;
        });
        //: Where a DC supply was written: section, input number and the input's title.
        const QString place = say(QT_TRANSLATE_NOOP("kestova::jobs::Verification", "section %1 input %2 \"%3\""))
                                  .arg(e.section)
                                  .arg(e.id)
                                  .arg(e.title);
        if (a == actual.dc.end())
            return say(QT_TRANSLATE_NOOP("kestova::jobs::Verification", "%1: written, but the unit reports no such input")).arg(place);
        if (a->value != e.value)
            return say(QT_TRANSLATE_NOOP("kestova::jobs::Verification", "%1: written DC value %2, the unit has %3"))
                .arg(place)
                .arg(e.value)
                .arg(a->value);
    }
    // An empty text is the sign of agreement, and writeAndVerify sets `verified` from it.
    return {};
}

// Words the difference again from the stored snapshots, so a result can be shown in another
// language without asking the unit. A write that did not complete gives an empty text too, so the
// caller has to look at `written` first.
QString VerifiedWrite::differenceIn(Wording w) const
{
    if (!written || verified)
        return {};
    // Must come before the comparison: without a read-back `actual` is still default-constructed,
    // and comparing it would name differences that nobody read from the unit.
    if (!readBack)
        return w(kVerifyContext, QT_TRANSLATE_NOOP("kestova::jobs::Verification", "the configuration could not be read back"));
    return firstDifference(expected, actual, w);
}

// The three flags build on each other: readBack can be true only after `written`, and `verified`
// only after readBack. A failed write returns at once, with both snapshots empty and no read-back.
QCoro::Task<VerifiedWrite> writeAndVerify(ProductController &product)
{
    VerifiedWrite result;
    result.written = co_await product.writeConfigToDevice(false);
    if (!result.written)
        co_return result;
    // Taken before the read-back, which replaces the controllers' contents; taken later, it would
    // compare the unit's answer with itself.
    result.expected = UnitConfiguration::written();
    // The read-back is the full read itself, so it asks the unit exactly what a read asks.
    result.readBack = co_await product.readDeviceInformation();
    if (result.readBack)
        result.actual = UnitConfiguration::read();
    result.verified = result.readBack && firstDifference(result.expected, result.actual).isEmpty();
    // `verified` has to be set by now, because differenceIn returns an empty text for a verified
    // write and the reason for an unverified one.
    result.difference = result.differenceIn(Wording::English);
    if (!result.verified)
        logLine(QStringLiteral("Verification: %1").arg(result.difference));
    co_return result;
}

// Checks each placed channel's section before the first reading, so a section that
// measurableChannels rejects with an exception ends the call before any level is read. An
// exception from a later reading drops the levels collected so far, since the list is returned
// only at the end.
QCoro::Task<QList<MeasuredLevel>> measureLevels(USBAPI *link)
{
    QList<MeasuredLevel> levels;
    auto &channels = ChannelsController::to();
    const QList<PlacedChannel> placed = placedChannels();
    // A level belongs to a channel only where the section's levels can be told apart.
    for (const PlacedChannel &p : placed)
        channels.measurableChannels(p.position);
    for (const PlacedChannel &p : placed) {
        MeasuredLevel m;
        m.section = p.section->id;
        m.slot = p.slot;
        m.label = p.channel->label;
        m.infreq = p.channel->infreq;
        m.outfreq = p.channel->outfreq;
        // The slot serves as the channel's position in its section, because placedChannels counted
        // it through channelsOfSection.
        m.measured = co_await channels.readChLevel(link, p.position, p.slot);
        m.target = p.target;
        levels.append(m);
    }
    co_return levels;
}

// Collects the record without an exchange of its own: identity, USB data and profile come from
// what the program already holds. The date is in UTC, so records made in different time zones sort
// correctly.
VisitRecord currentVisit(const ProductController &product, const QString &event)
{
    VisitRecord r;
    r.date = QDateTime::currentDateTimeUtc();
    r.event = event;
    const auto info = MainInfoController::to().mainInfo.value();
    const auto device = product.usbApi->device();
    Json identity = Json::object();
    // Main info and the selected device are independent of each other, so either may be absent and
    // its keys are then left out of the identity.
    if (info) {
        identity["modelName"] = toStd(info->modelName);
        identity["softVersion"] = toStd(info->softVersion);
        identity["broadcomVersion"] = toStd(info->broadcomVersion);
        identity["hardVersion"] = toStd(info->hardVersion);
        identity["serialNumber"] = toStd(info->serialNumber);
        identity["country"] = toStd(info->country.value());
    }
    if (device) {
        identity["usbSerial"] = toStd(device->serialNumber);
        identity["vid"] = device->vid;
        identity["pid"] = device->pid;
    }
    r.identity = std::move(identity);
    // The key falls back in steps: the USB serial number if there is a device and the number is
    // not empty, then the one in the main info unless it is the "--" placeholder, else an empty
    // string. Letting "--" through would file different units under one key.
    r.serial = device && !device->serialNumber.isEmpty() ? device->serialNumber
        : info && info->serialNumber != QLatin1String("--") ? info->serialNumber
                                                              : QString();
    r.profile = currentDocument(product);
    return r;
}

} // namespace kestova
