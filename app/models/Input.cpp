#include "models/Input.h"

#include "core/Json.h"
#include "models/JsonFields.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace kestova {

Input::Input(const Values &v)
    : title(v.title),
      id(v.id),
      sectionId(v.sectionId),
      index(v.index),
      maxChannelCnt(v.maxChannelCnt),
      dcTypeMask(v.dcTypeMask),
      channelsType(v.channelsType),
      frequecyRange(v.frequecyRange),
      levelStart(v.levelStart),
      levelRange(v.levelRange)
{
}

std::shared_ptr<Input> Input::fromBinary(const Payload &payload, int inputIndex, int sectionIndex)
{
    PayloadReader r(payload, QStringLiteral("Input"));
    Values v;
    v.title = r.readText("title");
    v.id = r.readInt("id");
    v.maxChannelCnt = r.readInt("maxChannelCnt");
    v.dcTypeMask = r.readInt("dcTypeMask");
    v.channelsType = r.readInt("channelsType");
    v.frequecyRange = r.readInt("frequecyRange");
    v.levelStart = r.readInt("levelStart");
    v.levelRange = r.readInt("levelRange");
    v.index = inputIndex;
    v.sectionId = sectionIndex;
    return std::make_shared<Input>(v);
}

std::shared_ptr<Input> Input::fromJson(const Json &json)
{
    const JsonFields f(json, QStringLiteral("Input"));
    Values v;
    v.title = f.text("title");
    v.id = f.integer("id");
    v.sectionId = f.integer("sectionId");
    v.index = f.integer("index");
    v.maxChannelCnt = f.integer("maxChannelCnt");
    v.dcTypeMask = f.integer("dcTypeMask");
    v.channelsType = f.integer("channelsType");
    v.frequecyRange = f.integer("frequecyRange");
    v.levelStart = f.integer("levelStart");
    v.levelRange = f.integer("levelRange");
    const int dc = f.integer("dcValue");
    auto input = std::make_shared<Input>(v);
    input->dcValue.setValue(dc);
    return input;
}

Json Input::toJson() const
{
    Json j = Json::object();
    j["title"] = toStd(title);
    j["id"] = id;
    j["sectionId"] = sectionId;
    j["index"] = index;
    j["maxChannelCnt"] = maxChannelCnt;
    j["dcTypeMask"] = dcTypeMask;
    j["channelsType"] = channelsType;
    j["frequecyRange"] = frequecyRange;
    j["levelStart"] = levelStart;
    j["levelRange"] = levelRange;
    j["dcValue"] = dcValue.value();
    return j;
}

QStringList Input::getDCOptions() const
{
    static const char *const names[] = {"Off", "On", "Auto"};
    QStringList options;
    for (int bit = 0; bit < 3; ++bit) {
        if (dcTypeMask & (1 << bit))
            options.append(QString::fromLatin1(names[bit]));
    }
    return options;
}

QList<int> Input::getChIndexes(const ChannelList &channels, const ChannelList &extra, const ChannelList &plan, int id,
                               bool all)
{
    // The first plan position of each input frequency.
    QHash<int, int> positionOfFreq;
    for (int i = int(plan.size()) - 1; i >= 0; --i)
        positionOfFreq.insert(plan.at(i)->infreq, i);

    QList<int> result;
    QSet<int> seen;
    const auto add = [&](const Channel &channel) {
        const auto it = positionOfFreq.constFind(channel.infreq);
        if (it == positionOfFreq.constEnd())
            return;
        if (!seen.contains(*it)) {
            seen.insert(*it);
            result.append(*it);
        }
    };

    for (const auto &channel : channels) {
        if (!all && channel->inputID == id)
            continue;
        add(*channel);
    }
    if (!all) {
        for (const auto &channel : extra)
            add(*channel);
    }
    return result;
}

Input::ChannelList Input::updateChannels(ObservableList<Channel> &channels, QList<int> positions,
                                         const ChannelList &plan, int id)
{
    const ChannelList planEntries = plan; // `plan` may be a view of a list that changes below

    // The first plan entry of each index.
    QHash<int, std::shared_ptr<Channel>> entryOfIndex;
    for (auto it = planEntries.crbegin(); it != planEntries.crend(); ++it)
        entryOfIndex.insert((*it)->index, *it);

    ChannelList updated = channels.value();
    updated.removeIf([id](const std::shared_ptr<Channel> &c) { return c->inputID == id; });

    // A plan entry already in the list (another input's) is moved to this input, never held twice.
    QSet<const Channel *> present;
    for (const auto &c : updated)
        present.insert(c.get());

    for (int position : positions) {
        const auto it = entryOfIndex.constFind(position);
        if (it == entryOfIndex.constEnd())
            continue;
        const std::shared_ptr<Channel> &entry = *it;
        entry->inputID = id;
        if (!present.contains(entry.get())) {
            present.insert(entry.get());
            updated.append(entry);
        }
    }

    std::stable_sort(updated.begin(), updated.end(),
                     [](const std::shared_ptr<Channel> &a, const std::shared_ptr<Channel> &b) {
                         return a->infreq < b->infreq;
                     });
    channels.replace(updated);
    return channels.value();
}

} // namespace kestova
