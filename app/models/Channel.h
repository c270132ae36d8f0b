#pragma once

#include "core/JsonFwd.h"
#include "models/Payload.h"

#include <QProperty>
#include <QString>
#include <memory>

namespace kestova {

// One TV channel: a plan entry or a channel in one of the unit's slots. A channel assigned
// to an input is the plan's own record, shared by the plan and the unit's channel list.
class Channel {
public:
    struct Values {
        int enabled = 0; // 1: the slot carries a channel
        int index = 0;   // plan position, or the slot it was read from
        int inputID = 0;
        int infreq = 0;  // kHz
        int outfreq = 0; // kHz
        int bandwidth = 0;
        int level = 0;
        QString label{};
    };

    Channel() = default;
    explicit Channel(const Values &v);

    int enabled = 0;
    int index = 0;
    int inputID = 0;
    int infreq = 0;
    int outfreq = 0;
    int bandwidth = 0;
    int level = 0;
    QString label;
    QProperty<int> adjustlvl{0}; // the user's correction
    QProperty<int> eqlvl{0};     // the equalizer offset

    // Six integers: enabled, inputID, infreq, outfreq, bandwidth, level. Fails with OperationError.
    static std::shared_ptr<Channel> fromBinary(const Payload &payload, int slot);
    // The same six integers in their shortest forms.
    QByteArray toBinary() const;
    static std::shared_ptr<Channel> fromJson(const Json &json);
    Json toJson() const;

    // One user step up or down, within -3..3; returns the new adjustlvl.
    int adjust(bool up);

    static constexpr int maxAdjust = 3;
    static constexpr int maxPlausibleLevel = 150;
};

} // namespace kestova
