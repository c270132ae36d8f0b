#include "Services/ProfileDiff.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace kestova::profile {

namespace diff_detail {

qint64 number(const Json &object, const char *key)
{
    if (!object.is_object())
        return 0;
    const auto it = object.find(key);
    if (it == object.end())
        return 0;
    if (it->is_number_integer())
        return it->is_number_unsigned() ? qint64(std::min<quint64>(it->get<quint64>(), quint64(INT64_MAX)))
                                        : it->get<qint64>();
    if (it->is_boolean())
        return it->get<bool>() ? 1 : 0;
    return 0;
}

QString text(const Json &object, const char *key)
{
    if (!object.is_object())
        return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? toQString(it->get<std::string>()) : QString();
}

const Json &array(const Json &document, const char *key)
{
    static const Json empty = Json::array();
    if (!document.is_object())
        return empty;
    const auto it = document.find(key);
    return it != document.end() && it->is_array() ? *it : empty;
}

const Json &object(const Json &document, const char *key)
{
    static const Json empty = Json::object();
    if (!document.is_object())
        return empty;
    const auto it = document.find(key);
    return it != document.end() && it->is_object() ? *it : empty;
}

QString change(const QString &what, const QString &from, const QString &to)
{
    return QStringLiteral("%1 %2 -> %3").arg(what, from.isEmpty() ? QStringLiteral("\"\"") : from,
                                            to.isEmpty() ? QStringLiteral("\"\"") : to);
}

// Names of a DC value: its position among the options the input offers.
QString dcName(qint64 mask, qint64 value)
{
    static const char *const names[] = {"Off", "On", "Auto"};
    qint64 position = 0;
    for (int bit = 0; bit < 3; ++bit) {
        if (!(mask & (1 << bit)))
            continue;
        if (position == value)
            return QString::fromLatin1(names[bit]);
        ++position;
    }
    return QString::number(value);
}

// A channel's level as a write sends it: equalizer offset plus the user's correction
// (a document that lacks them carries the level itself).
qint64 sentLevel(const Json &channel)
{
    if (channel.is_object() && channel.contains("eqlvl") && channel.contains("adjustlvl"))
        return number(channel, "eqlvl") + number(channel, "adjustlvl");
    return number(channel, "level");
}

QString channelName(const Json &channel)
{
    const QString label = text(channel, "label");
    const QString mhz = QStringLiteral("%1 MHz").arg(megahertz(number(channel, "infreq")));
    return label.isEmpty() ? QStringLiteral("channel at %1").arg(mhz) : QStringLiteral("channel %1 (%2)").arg(label, mhz);
}

struct Sides {
    const Json *from = nullptr;
    const Json *to = nullptr;
};

// Elements of an array keyed and kept in key order, each side's.
template <typename Key, typename KeyOf>
std::map<Key, Sides> pairUp(const Json &fromArray, const Json &toArray, KeyOf keyOf)
{
    std::map<Key, Sides> paired;
    for (const Json &e : fromArray)
        if (e.is_object())
            paired[keyOf(e)].from = &e;
    for (const Json &e : toArray)
        if (e.is_object())
            paired[keyOf(e)].to = &e;
    return paired;
}

void compareNumbers(QList<Difference> &out, const QString &place, const Json &a, const Json &b,
                    std::initializer_list<std::pair<const char *, const char *>> fields)
{
    for (const auto &[key, name] : fields) {
        const qint64 x = number(a, key);
        const qint64 y = number(b, key);
        if (x != y)
            out.append({place, change(QLatin1String(name), QString::number(x), QString::number(y))});
    }
}

} // namespace diff_detail

using namespace diff_detail;

QString megahertz(qint64 kHz)
{
    QString digits = QString::number(kHz / 1000);
    qint64 rest = kHz % 1000;
    if (rest == 0)
        return digits;
    if (rest < 0) {
        rest = -rest;
        if (kHz > -1000)
            digits = QStringLiteral("-0");
    }
    QString fraction = QStringLiteral("%1").arg(rest, 3, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return digits + QLatin1Char('.') + fraction;
}

QList<Difference> differences(const Json &from, const Json &to)
{
    QList<Difference> out;
    const QString unit = QStringLiteral("unit");
    const Json &infoA = object(from, "mainInfo");
    const Json &infoB = object(to, "mainInfo");
    if (text(infoA, "modelName") != text(infoB, "modelName"))
        out.append({unit, change(QStringLiteral("model"), text(infoA, "modelName"), text(infoB, "modelName"))});
    if (text(infoA, "country") != text(infoB, "country"))
        out.append({unit, change(QStringLiteral("country"), text(infoA, "country"), text(infoB, "country"))});
    compareNumbers(out, unit, infoA, infoB, {{"sectionCnt", "sections"}});

    const auto sections = pairUp<qint64>(array(from, "sections"), array(to, "sections"),
                                       [](const Json &s) { return number(s, "id"); });
    // Inputs by their section, then position; channels by input id, then frequency.
    const auto inputs = pairUp<std::tuple<qint64, qint64, qint64>>(
        array(from, "inputs"), array(to, "inputs"),
        [](const Json &i) { return std::tuple{number(i, "sectionId"), number(i, "index"), number(i, "id")}; });
    const auto channels = pairUp<std::tuple<qint64, qint64, qint64>>(
        array(from, "channels"), array(to, "channels"),
        [](const Json &c) { return std::tuple{number(c, "inputID"), number(c, "infreq"), number(c, "outfreq")}; });

    std::set<qint64> sectionIds;
    for (const auto &[id, sides] : sections)
        sectionIds.insert(id);
    for (const auto &[key, sides] : inputs)
        sectionIds.insert(std::get<0>(key));
    std::set<qint64> inputIds;
    for (const auto &[key, sides] : inputs)
        inputIds.insert(std::get<2>(key));

    const auto channelsOf = [&](const QString &place, std::optional<qint64> inputId) {
        for (const auto &[key, sides] : channels) {
            const qint64 owner = std::get<0>(key);
            if (inputId ? owner != *inputId : inputIds.count(owner) > 0)
                continue;
            const Json &any = sides.from ? *sides.from : *sides.to;
            const QString name = channelName(any);
            if (!sides.from) {
                out.append({place, QStringLiteral("%1 added, level %2").arg(name).arg(sentLevel(*sides.to))});
            } else if (!sides.to) {
                out.append({place, QStringLiteral("%1 removed").arg(name)});
            } else {
                const qint64 a = sentLevel(*sides.from);
                const qint64 b = sentLevel(*sides.to);
                if (a != b)
                    out.append({place, QStringLiteral("%1 level %2 -> %3").arg(name).arg(a).arg(b)});
                if (number(*sides.from, "enabled") != number(*sides.to, "enabled"))
                    out.append({place, QStringLiteral("%1 %2").arg(name, number(*sides.to, "enabled")
                                                                             ? QStringLiteral("enabled")
                                                                             : QStringLiteral("disabled"))});
                if (number(*sides.from, "bandwidth") != number(*sides.to, "bandwidth"))
                    out.append({place, change(name + QStringLiteral(" bandwidth"),
                                              QString::number(number(*sides.from, "bandwidth")),
                                              QString::number(number(*sides.to, "bandwidth")))});
            }
        }
    };

    for (const qint64 id : sectionIds) {
        const QString place = QStringLiteral("section %1").arg(id);
        const auto found = sections.find(id);
        if (found != sections.end()) {
            const Sides &s = found->second;
            if (!s.from)
                out.append({place, QStringLiteral("only in the second")});
            else if (!s.to)
                out.append({place, QStringLiteral("only in the first")});
            else
                compareNumbers(out, place, *s.from, *s.to,
                               {{"selectedLevelValue", "level"}, {"eqValue", "equalizer"},
                                {"maxChannelCnt", "channel slots"}, {"inputCnt", "inputs"},
                                {"levelStart", "lowest level"}, {"levelRange", "level range"}});
        }
        for (const auto &[key, sides] : inputs) {
            if (std::get<0>(key) != id)
                continue;
            const Json &any = sides.from ? *sides.from : *sides.to;
            const QString title = text(any, "title");
            const QString inputPlace = QStringLiteral("%1 input %2%3")
                                           .arg(place)
                                           .arg(std::get<2>(key))
                                           .arg(title.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(title));
            if (!sides.from) {
                out.append({inputPlace, QStringLiteral("only in the second")});
            } else if (!sides.to) {
                out.append({inputPlace, QStringLiteral("only in the first")});
            } else {
                const qint64 dcA = number(*sides.from, "dcValue");
                const qint64 dcB = number(*sides.to, "dcValue");
                if (dcA != dcB)
                    out.append({inputPlace, change(QStringLiteral("DC supply"), dcName(number(*sides.from, "dcTypeMask"), dcA),
                                                   dcName(number(*sides.to, "dcTypeMask"), dcB))});
                compareNumbers(out, inputPlace, *sides.from, *sides.to,
                               {{"maxChannelCnt", "channel limit"}, {"dcTypeMask", "DC options"}});
            }
            channelsOf(inputPlace, std::get<2>(key));
        }
    }
    // Channels of an input that neither document describes.
    channelsOf(QStringLiteral("channels of unknown inputs"), std::nullopt);
    return out;
}

} // namespace kestova::profile
