#pragma once

#include "core/JsonFwd.h"
#include "core/ObservableList.h"
#include "models/Channel.h"
#include "models/Payload.h"

#include <QList>
#include <QProperty>
#include <QStringList>
#include <memory>

namespace kestova {

// One input of a section, with the DC supply options it offers and the one chosen.
class Input {
public:
    struct Values {
        QString title{};
        int id = 0;
        int sectionId = 0; // not in the payload: the request's first data byte
        int index = 0;     // not in the payload: the request's second data byte
        int maxChannelCnt = 0;
        int dcTypeMask = 0; // bit 0 "Off", bit 1 "On", bit 2 "Auto"
        int channelsType = 0;
        int frequecyRange = 0;
        int levelStart = 0;
        int levelRange = 0;
    };

    Input() = default;
    explicit Input(const Values &v);

    QString title;
    int id = 0;
    int sectionId = 0;
    int index = 0;
    int maxChannelCnt = 0;
    int dcTypeMask = 0;
    int channelsType = 0;
    int frequecyRange = 0;
    int levelStart = 0;
    int levelRange = 0;
    QProperty<int> dcValue{0}; // position in getDCOptions()

    // The title, then seven integers. Fails with OperationError.
    static std::shared_ptr<Input> fromBinary(const Payload &payload, int inputIndex, int sectionIndex);
    static std::shared_ptr<Input> fromJson(const Json &json);
    Json toJson() const;

    // Those of "Off", "On", "Auto" whose bit is set in dcTypeMask, in that order.
    QStringList getDCOptions() const;

    using ChannelList = QList<std::shared_ptr<Channel>>;

    // Plan positions, each once in order of first appearance. With `all`, those of every
    // channel in `channels`; without, those of the channels of other inputs plus those of
    // `extra`. Channels whose infreq is not in the plan are left out.
    static QList<int> getChIndexes(const ChannelList &channels, const ChannelList &extra, const ChannelList &plan,
                                   int id, bool all);

    // Replaces the channels of input `id` in `channels` by the plan's own entries at
    // `positions` (their inputID set to `id`), sorts by infreq and notifies once.
    // Positions that match no plan entry are skipped. Returns the new content.
    static ChannelList updateChannels(ObservableList<Channel> &channels, QList<int> positions, const ChannelList &plan,
                                      int id);
};

} // namespace kestova
