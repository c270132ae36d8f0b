#pragma once

// What the installation records take from the configuration controllers: the configuration
// as the unit should hold it after a write (and as a read found it), the verified write that
// compares the two, the measured level of every selected channel, and the visit record of
// the configuration in hand.

#include "Controllers/ConfigurationDocument.h"
#include "Services/VisitHistory.h"
#include "core/Json.h"
#include "core/Wording.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>

namespace kestova {

class Channel;
class ProductController;
class Section;
class USBAPI;

// A selected channel where a full write puts it: its section (and that section's position in
// the list), its slot, and the level the chart aims it at.
struct PlacedChannel {
    std::shared_ptr<Channel> channel;
    std::shared_ptr<Section> section;
    int position = 0;
    int slot = 0;
    int target = 0;
};
// Every selected channel of every section with channelSlots, slot 0 first.
QList<PlacedChannel> placedChannels();

// The configuration at the level of the unit's own storage: what each exchange of a full
// write puts where.
struct UnitConfiguration {
    struct SectionParams {
        int section = 0;
        int level = 0;
        int eq = 0;
    };
    struct Slot {
        int section = 0;
        int slot = 0;
        bool blank = true;
        int enabled = 0, inputID = 0, infreq = 0, outfreq = 0, bandwidth = 0, level = 0;
        QString label;
    };
    struct Dc {
        int section = 0;
        int index = 0; // its address in the section
        int id = 0;    // as channels and listings name it
        QString title;
        int value = 0;
    };
    QString country;
    QList<SectionParams> sections; // those with output levels
    QList<Slot> channelSlots;      // every slot of every section with slots
    QList<Dc> dc;                  // inputs with DC options

    // As the last full write sent it: each section's channels fill its channelSlots from slot 0,
    // the rest blank.
    static UnitConfiguration written();
    // As the last full read found it: each channel in the slot it was read from. A slot
    // whose channel is not in the current plan reads as blank, as a read shows it.
    static UnitConfiguration read();
};

// The first place where `actual` differs from `expected`, in the order a write sends them
// (sections, channelSlots, DC supplies), as "section 0 slot 3: written 21 (474 MHz) level 3, the
// unit has an empty slot"; empty when they agree. Sections and slots keep the unit's addresses
// in either wording.
QString firstDifference(const UnitConfiguration &expected, const UnitConfiguration &actual,
                        Wording wording = Wording::English);

struct VerifiedWrite {
    bool written = false;  // the full write completed
    bool readBack = false; // the read that followed completed
    bool verified = false; // the read-back agreed with it
    QString difference;    // what did not (or why the read-back failed), in English
    UnitConfiguration expected, actual;
    // The difference (or why the read-back failed) worded; empty when it held.
    QString differenceIn(Wording wording) const;
};

// A full write, then the same exchanges as a full read, compared with what was written. The
// controllers hold what the read found afterwards.
QCoro::Task<VerifiedWrite> writeAndVerify(ProductController &product);

// One level reading per selected channel of every section with channelSlots, slot 0 first, with
// the target the chart shows for it.
QCoro::Task<QList<MeasuredLevel>> measureLevels(USBAPI *link);

// The visit record of the configuration in hand: the identity read from the unit (or the
// profile's), the USB identifiers of the selected unit, the profile document.
// Keyed by the USB serial number, which a plain write knows without asking the unit; the
// identity's serial number when the USB one is empty.
VisitRecord currentVisit(const ProductController &product, const QString &event);

} // namespace kestova
