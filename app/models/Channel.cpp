#include "models/Channel.h"

#include "core/Json.h"
#include "core/Log.h"
#include "models/JsonFields.h"

namespace kestova {

Channel::Channel(const Values &v)
    : enabled(v.enabled),
      index(v.index),
      inputID(v.inputID),
      infreq(v.infreq),
      outfreq(v.outfreq),
      bandwidth(v.bandwidth),
      level(v.level),
      label(v.label)
{
}

std::shared_ptr<Channel> Channel::fromBinary(const Payload &payload, int slot)
{
    PayloadReader r(payload, QStringLiteral("Channel"));
    Values v;
    v.index = slot;
    v.enabled = r.readInt("enabled");
    v.inputID = r.readInt("inputID");
    v.infreq = r.readInt("infreq");
    v.outfreq = r.readInt("outfreq");
    v.bandwidth = r.readInt("bandwidth");
    v.level = r.readInt("level");
    // A level this high means the unit reported garbage; keep the channel, but say so.
    if (v.level > maxPlausibleLevel)
        logLine(QStringLiteral("klaida didele didele didele didele"));
    return std::make_shared<Channel>(v);
}

QByteArray Channel::toBinary() const
{
    PayloadWriter w;
    w.writeInt(enabled).writeInt(inputID).writeInt(infreq).writeInt(outfreq).writeInt(bandwidth).writeInt(level);
    return w.data();
}

std::shared_ptr<Channel> Channel::fromJson(const Json &json)
{
    const JsonFields f(json, QStringLiteral("Channel"));
    Values v;
    v.index = f.integer("index");
    v.inputID = f.integer("inputID");
    v.enabled = f.integer("enabled");
    v.infreq = f.integer("infreq");
    v.outfreq = f.integer("outfreq");
    v.bandwidth = f.integer("bandwidth");
    v.level = f.integer("level");
    v.label = f.text("label");
    const int adjust = f.integer("adjustlvl");
    const int eq = f.integer("eqlvl");
    auto channel = std::make_shared<Channel>(v);
    channel->adjustlvl.setValue(adjust);
    channel->eqlvl.setValue(eq);
    return channel;
}

Json Channel::toJson() const
{
    Json j = Json::object();
    j["index"] = index;
    j["inputID"] = inputID;
    j["enabled"] = enabled;
    j["infreq"] = infreq;
    j["outfreq"] = outfreq;
    j["bandwidth"] = bandwidth;
    j["level"] = level;
    j["label"] = toStd(label);
    j["adjustlvl"] = adjustlvl.value();
    j["eqlvl"] = eqlvl.value();
    return j;
}

int Channel::adjust(bool up)
{
    const int current = adjustlvl.value();
    if (up && current < maxAdjust)
        adjustlvl.setValue(current + 1);
    else if (!up && current > -maxAdjust)
        adjustlvl.setValue(current - 1);
    return adjustlvl.value();
}

} // namespace kestova
