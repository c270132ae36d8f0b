#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace kestova {

// What a virtual unit is: its identity, its USB identifiers, and the state of its sections.
// Loaded from a unit model file (sim/units/*.json); the virtual unit then changes the
// settings as they are written to it.

struct UnitInput {
    QString title;
    int id = 0;
    int maxChannelCnt = 0;
    int dcTypeMask = 0; // bit 0 Off, bit 1 On, bit 2 Auto
    int channelsType = 0;
    int frequecyRange = 0; // 1 lower band, 2 UHF, 3 both
    int levelStart = 0;
    int levelRange = 0;
    int dcValue = 0; // position in the list of the options the mask offers

    // How many DC options the mask offers.
    int dcOptionCount() const;
    bool operator==(const UnitInput &) const = default;
};

struct UnitSlot {
    int enabled = 0;
    int inputID = 0;
    int infreq = 0; // kHz
    int outfreq = 0;
    int bandwidth = 0;
    int level = 0; // dB offset from the section's output level
    // Answers a read with no values at all, as a slot that another tool left empty does; the
    // first write fills it. Listed as null in a model file.
    bool blank = false;
    bool operator==(const UnitSlot &) const = default;
};

struct UnitSection {
    int levelStart = 0;
    int levelRange = 0;
    bool availableEQ = false;
    int frequecyRange = 0;
    int lteFiltersFreq1 = 0; // MHz
    int lteFiltersFreq2 = 0;
    // Settings: what the unit reports through code 4 and takes through code 17.
    int level = 0;
    int eq = 0;
    bool lte = false;
    std::vector<UnitInput> inputs;
    std::vector<UnitSlot> channelSlots; // every slot, blank ones included
    bool operator==(const UnitSection &) const = default;
};

// Where the unit is installed and how its amplifier answers, for measured levels that follow
// what is written (see sim/README.md). Absent from a model: levels are the fixed formula of
// VirtualUnit.
struct OnAirChannel {
    int inputId = 0;
    int infreq = 0;     // kHz
    double level = 0;   // dBuV at the unit's input
    bool operator==(const OnAirChannel &) const = default;
};

struct UnitSite {
    std::vector<OnAirChannel> onAir;
    double noiseFloor = 45;   // dBuV measured in a slot whose channel is not on air
    double maxOutput = 120;   // dBuV; no channel measures above it
    double agcTracking = 0.1; // dB of output per dB of input away from the middle of the input's window
    double noise = 0;         // measurement noise: uniform within +-noise dB; 0 none
    quint32 seed = 1;

    const OnAirChannel *find(int inputId, int infreq) const;
    // The level a slot measures before noise and rounding: the section's level, the slot's
    // written level, the input's regulation error and the response ripple, clipped at the
    // maximum output; the noise floor when the slot is blank or its channel is not on air.
    double outputLevel(const UnitSection &section, const UnitSlot &slot) const;
    bool operator==(const UnitSite &) const = default;
};

// A response ripple of -1..1 dB, the same for the same frequency.
int responseRipple(int freqKhz);

struct UnitModel {
    QString modelName;
    QString softVersion;
    QString broadcomVersion;
    QString hardVersion;
    QString serialNumber;
    QString country;
    int vid = 0;
    int pid = 0;
    QString usbSerial;
    int currTemp = 0;
    int maxResTemp = 0;
    int alarmTemp = 0; // the temperature record's third value
    std::vector<UnitSection> sections;
    std::optional<UnitSite> site;

    // Parses and checks a unit model document. Throws OperationError with a text that
    // names the offending key, e.g. `sections[0].inputs[1].id: 1 is used twice`.
    static UnitModel fromJson(const QByteArray &text);
    // The same, from a file; the error text starts with the file's path.
    static UnitModel fromJsonFile(const QString &path);
    // The CA-2216 model built into the library.
    static UnitModel defaultModel();
    static QByteArray defaultModelJson();

    // "PATH@VID:PID:SERIAL", the form KESTOVA_VIRTUAL_PORTS takes.
    QString portEntry(const QString &path) const;
    bool operator==(const UnitModel &) const = default;
};

} // namespace kestova
