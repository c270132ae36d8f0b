#pragma once

// Helpers of the record-controller suites: scripted replies and payloads, edited units and
// hand-made records.

#include "support/ScriptedDevice.h"
#include "support/UnitFixture.h"
#include "support/WireBytes.h"

#include "core/Json.h"
#include "models/Channel.h"
#include "models/Section.h"

#include <QFile>
#include <functional>

namespace kestova::testing {

inline QString failureOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no failure>");
}

// A reply line to a read: the code, the echoed data bytes, then the payload.
inline QByteArray reply(int code, const QList<int> &data, const QByteArray &payload)
{
    QByteArray bytes(1, char(code));
    for (int d : data)
        bytes.append(char(d));
    return testing::replyLine(bytes + payload);
}

// Payloads are packed by the MessagePack library itself, not by the product's writer.
inline QByteArray ints(const QList<int> &values) { return mpInts(values); }

// Section payload: inputCnt, maxChannelCnt, levelStart, levelRange, availableEQ,
// frequecyRange, lteFiltersFreq1, lteFiltersFreq2.
inline QByteArray sectionPayload(int levelStart, int levelRange, bool eq)
{
    return ints({1, 8, levelStart, levelRange, eq ? 1 : 0, 3, 790, 694});
}

// Input payload: title, id, maxChannelCnt, dcTypeMask, channelsType, frequecyRange, levelStart, levelRange.
inline QByteArray inputPayload(int mask)
{
    return mp("UHF", 1, 8, mask, 1, 2, 45, 40);
}

// Puts a scripted device on the fixture's ports and selects it.
inline std::shared_ptr<ScriptedDevice> plugScripted(UnitFixture &f)
{
    auto device = std::make_shared<ScriptedDevice>();
    f.backend->addPort({QStringLiteral("scripted"), 0x0483, 0x5701, QStringLiteral("SCRIPTED1")}, device);
    blockingWait(f.link().findAvailableDevices());
    return device;
}

// A unit of the CA-2216 model with its document changed by `edit`, plugged in and selected.
inline std::shared_ptr<VirtualUnit> plugEdited(UnitFixture &f, const std::function<void(Json &)> &edit)
{
    QFile file(testing::unitModelPath(QStringLiteral("CA-2216")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("unit model missing");
    Json doc = Json::parse(file.readAll().toStdString());
    edit(doc);
    auto unit = VirtualUnit::fromJson(QByteArray::fromStdString(doc.dump()));
    const UnitModel m = unit->model();
    f.backend->addPort({QStringLiteral("edited"), m.vid, m.pid, m.usbSerial}, unit);
    blockingWait(f.link().findAvailableDevices());
    return unit;
}

inline std::shared_ptr<Section> makeSection(int id, int levelStart, int levelRange, int freq1, int level)
{
    Section::Values v;
    v.id = id;
    v.levelStart = levelStart;
    v.levelRange = levelRange;
    v.availableEQ = true;
    v.lteFiltersFreq1 = freq1;
    auto s = std::make_shared<Section>(v);
    s->selectedLevelValue = level;
    return s;
}

inline std::shared_ptr<Channel> makeChannel(int outfreq)
{
    Channel::Values v;
    v.enabled = 1;
    v.infreq = outfreq;
    v.outfreq = outfreq;
    v.bandwidth = 8000;
    return std::make_shared<Channel>(v);
}

inline QList<int> infreqs(const QList<std::shared_ptr<Channel>> &list)
{
    QList<int> out;
    for (const auto &c : list)
        out.append(c->infreq);
    return out;
}

} // namespace kestova::testing
