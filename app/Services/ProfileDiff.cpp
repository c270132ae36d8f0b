/*
 * Compares two configuration documents and lists what differs as pairs of a place and a text.
 * Sections, inputs and channels are each matched by key into sorted maps, so the order of elements
 * in the documents does not matter and the result has a steady order. The unit's own data comes
 * first, then each section followed by its inputs and their channels, and last the channels whose
 * input is unknown. One wording is handed down through all the helpers, so that a list is phrased
 * in one language; it also decides whether channels are compared by trim or by level.
 */
#include "Services/ProfileDiff.h"

#include "core/Figures.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace kestova::profile {

namespace diff_detail {

// The texts a difference is made of, in English or in the installer's language.
struct Words {
    Wording wording = Wording::English;
    // The context names the group of translations to search; dcName passes another one to share
    // the words of the screens.
    QString operator()(const char *english, const char *context = "ProfileDiff") const { return wording(context, english); }
};

// A missing or unusable member reads as 0, so a field absent on one side and 0 on the other is no
// difference. Booleans count as 0 and 1, which lets true on one side equal 1 on the other.
// Fractions also give 0, and unsigned values too large for the signed type are capped.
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

// Missing, wrongly typed and empty texts all come out empty, and so compare as equal.
QString text(const Json &object, const char *key)
{
    if (!object.is_object())
        return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? toQString(it->get<std::string>()) : QString();
}

// The reference points into the document or at a static empty list, so a caller can loop over it
// without a test. It must not be used after the document is gone.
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

// Shows an empty side as a pair of quotes, so that a value that was added or removed does not
// leave a gap beside the arrow.
QString change(const QString &what, const QString &from, const QString &to)
{
    return QStringLiteral("%1 %2 -> %3").arg(what, from.isEmpty() ? QStringLiteral("\"\"") : from,
                                            to.isEmpty() ? QStringLiteral("\"\"") : to);
}

// Names of a DC value: its position among the options the input offers.
QString dcName(const Words &say, qint64 mask, qint64 value)
{
    // The configuration tab's words for the options.
    static const char *const names[] = {QT_TRANSLATE_NOOP("Screens", "Off"), QT_TRANSLATE_NOOP("Screens", "On"),
                                        QT_TRANSLATE_NOOP("Screens", "Auto")};
    // Counts only the options whose bit is set. Mask 5 offers Off and Auto, so value 1 means Auto;
    // with mask 3 the same value means On.
    qint64 position = 0;
    for (int bit = 0; bit < 3; ++bit) {
        if (!(mask & (1 << bit)))
            continue;
        if (position == value)
            return say(names[bit], "Screens");
        ++position;
    }
    // A value beyond the offered options is shown as its number.
    return QString::number(value);
}

// A channel's level as a write sends it: equalizer offset plus the user's correction
// (a document that lacks them carries the level itself).
qint64 sentLevel(const Json &channel)
{
    // Both parts must be present, since one alone is not the level: an offset of 10 with a
    // correction of -2 gives 8. With either missing, the plain level is used.
    if (channel.is_object() && channel.contains("eqlvl") && channel.contains("adjustlvl"))
        return number(channel, "eqlvl") + number(channel, "adjustlvl");
    return number(channel, "level");
}

// The screens speak of a channel's trim (the user's correction), not of the level its slot
// gets; a document that lacks the trim carries only that level.
bool speaksOfTrim(const Words &say, const Json &channel)
{
    // English texts always speak of the level; only a translated wording switches to the trim.
    return say.wording.translated() && channel.is_object() && channel.contains("adjustlvl");
}

QString channelName(const Words &say, const Json &channel)
{
    return channelText(text(channel, "label"), number(channel, "infreq"), say.wording);
}

// The pointers borrow from the two documents, which must stay alive and unchanged while the pairs
// are in use. After pairUp at least one of them is set; a null one means that side lacks the
// element.
struct Sides {
    const Json *from = nullptr;
    const Json *to = nullptr;
};

// Elements of an array keyed and kept in key order, each side's.
template <typename Key, typename KeyOf>
std::map<Key, Sides> pairUp(const Json &fromArray, const Json &toArray, KeyOf keyOf)
{
    // Indexing creates the pair on first sight, whichever side comes first. If one side has a key
    // twice, its last element replaces the earlier one. Elements that are not objects are passed
    // over.
    std::map<Key, Sides> paired;
    for (const Json &e : fromArray)
        if (e.is_object())
            paired[keyOf(e)].from = &e;
    for (const Json &e : toArray)
        if (e.is_object())
            paired[keyOf(e)].to = &e;
    return paired;
}

// Adds one line per field whose numbers differ, in the order the fields are listed. The second
// text of each pair is the English name, which is translated only here.
void compareNumbers(const Words &say, QList<Difference> &out, const QString &place, const Json &a, const Json &b,
                    std::initializer_list<std::pair<const char *, const char *>> fields)
{
    for (const auto &[key, name] : fields) {
        const qint64 x = number(a, key);
        const qint64 y = number(b, key);
        if (x != y)
            out.append({place, change(say(name), figures::integer(x, say.wording), figures::integer(y, say.wording))});
    }
}

} // namespace diff_detail

using namespace diff_detail;

// Without a label the frequency alone identifies the channel. The frequency is given in kHz and
// formatted by the wording in use.
QString channelText(const QString &label, qint64 kHz, Wording wording)
{
    const Words say{wording};
    const QString mhz = figures::frequency(kHz, wording);
    //: %1 is the channel's name in the plan ("21"), %2 its frequency.
    return label.isEmpty() ? say(QT_TRANSLATE_NOOP("ProfileDiff", "channel at %1")).arg(mhz)
                           : say(QT_TRANSLATE_NOOP("ProfileDiff", "channel %1 (%2)")).arg(label, mhz);
}

// The number goes through the wording, so the section number shown may depend on the language
// while the id used for matching stays the same.
QString sectionText(qint64 section, Wording wording)
{
    return Words{wording}(QT_TRANSLATE_NOOP("ProfileDiff", "section %1")).arg(wording.sectionNumber(section));
}

// Each chained arg call fills the lowest marker left, so section, number and title must be given
// in this order. An empty title adds nothing, not even the space before the quotes.
QString inputText(const QString &section, qint64 input, const QString &title, Wording wording)
{
    //: %1 is the section ("section 0"), %2 the input's number, %3 its title in quotes or nothing.
    return Words{wording}(QT_TRANSLATE_NOOP("ProfileDiff", "%1 input %2%3"))
        .arg(section)
        .arg(input)
        .arg(title.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(title));
}

// Neither document needs to be complete: a missing part reads as an empty object or list, and its
// counterpart on the other side shows up as a difference.
QList<Difference> differences(const Json &from, const Json &to, Wording wording)
{
    const Words say{wording};
    QList<Difference> out;
    //: Where a difference lies: the unit as a whole.
    const QString unit = say(QT_TRANSLATE_NOOP("ProfileDiff", "unit"));
    const Json &infoA = object(from, "mainInfo");
    const Json &infoB = object(to, "mainInfo");
    if (text(infoA, "modelName") != text(infoB, "modelName"))
        out.append({unit, change(say(QT_TRANSLATE_NOOP("ProfileDiff", "model")), text(infoA, "modelName"), text(infoB, "modelName"))});
    if (text(infoA, "country") != text(infoB, "country"))
        out.append({unit, change(say(QT_TRANSLATE_NOOP("ProfileDiff", "country")), text(infoA, "country"), text(infoB, "country"))});
    compareNumbers(say, out, unit, infoA, infoB, {{"sectionCnt", QT_TRANSLATE_NOOP("ProfileDiff", "sections")}});

    // Sections are matched by id alone, so any other change to a section is reported field by
    // field.
    const auto sections = pairUp<qint64>(array(from, "sections"), array(to, "sections"),
                                       [](const Json &s) { return number(s, "id"); });
    // Inputs by their section, then position; channels by input id, then frequency.
    const auto inputs = pairUp<std::tuple<qint64, qint64, qint64>>(
        array(from, "inputs"), array(to, "inputs"),
        [](const Json &i) { return std::tuple{number(i, "sectionId"), number(i, "index"), number(i, "id")}; });
    // Both frequencies belong to the key, so a retuned channel does not pair up with its former
    // self. Moving one from 482000 to 490000 is reported as one channel removed and another added.
    // In the same way, an input with a new section or index counts as two inputs, each on one side
    // only.
    const auto channels = pairUp<std::tuple<qint64, qint64, qint64>>(
        array(from, "channels"), array(to, "channels"),
        [](const Json &c) { return std::tuple{number(c, "inputID"), number(c, "infreq"), number(c, "outfreq")}; });

    //: Something that one of the two configurations has and the other lacks.
    static const char *const onlyInTheSecond = QT_TRANSLATE_NOOP("ProfileDiff", "only in the second");
    static const char *const onlyInTheFirst = QT_TRANSLATE_NOOP("ProfileDiff", "only in the first");
    // Also takes the sections that only inputs refer to; without them, an input whose section
    // neither document describes would never be visited below.
    std::set<qint64> sectionIds;
    for (const auto &[id, sides] : sections)
        sectionIds.insert(id);
    for (const auto &[key, sides] : inputs)
        sectionIds.insert(std::get<0>(key));
    // Holds the input ids of both sides, so a channel counts as orphaned only when neither
    // document describes its input.
    std::set<qint64> inputIds;
    for (const auto &[key, sides] : inputs)
        inputIds.insert(std::get<2>(key));

    // Works in two ways: with an id it reports the channels of that input, and with none it
    // reports those whose input is not in inputIds. The final call uses the second way to pick up
    // what the loop over the inputs cannot reach.
    const auto channelsOf = [&](const QString &place, std::optional<qint64> inputId) {
        for (const auto &[key, sides] : channels) {
            const qint64 owner = std::get<0>(key);
            if (inputId ? owner != *inputId : inputIds.count(owner) > 0)
                continue;
            // The name comes from the first document when it has the channel, so a changed label
            // does not show up as a difference of its own.
            const Json &any = sides.from ? *sides.from : *sides.to;
            const QString name = channelName(say, any);
            if (!sides.from) {
                if (speaksOfTrim(say, *sides.to))
                    out.append({place, say(QT_TRANSLATE_NOOP("ProfileDiff", "%1 added, trim %2")).arg(name, figures::integer(number(*sides.to, "adjustlvl"), say.wording))});
                else
                    out.append({place, say(QT_TRANSLATE_NOOP("ProfileDiff", "%1 added, level %2")).arg(name, figures::integer(sentLevel(*sides.to), say.wording))});
            } else if (!sides.to) {
                out.append({place, say(QT_TRANSLATE_NOOP("ProfileDiff", "%1 removed")).arg(name)});
            } else {
                // Trims are compared only when both sides carry one; otherwise both fall back to
                // the level, so that a trim is never set against a level. In the trim case a
                // change of the equalizer offset alone gives no line, while in the level case an
                // offset going from 10 to 12 does.
                if (speaksOfTrim(say, *sides.from) && speaksOfTrim(say, *sides.to)) {
                    const qint64 a = number(*sides.from, "adjustlvl");
                    const qint64 b = number(*sides.to, "adjustlvl");
                    if (a != b)
                        out.append({place, say(QT_TRANSLATE_NOOP("ProfileDiff", "%1 trim %2 -> %3"))
                                               .arg(name, figures::integer(a, say.wording), figures::integer(b, say.wording))});
                } else {
                    const qint64 a = sentLevel(*sides.from);
                    const qint64 b = sentLevel(*sides.to);
                    if (a != b)
                        out.append({place, say(QT_TRANSLATE_NOOP("ProfileDiff", "%1 level %2 -> %3"))
                                               .arg(name, figures::integer(a, say.wording), figures::integer(b, say.wording))});
                }
                // A missing "enabled" reads as 0, so a channel that lacks it counts as disabled.
                if (number(*sides.from, "enabled") != number(*sides.to, "enabled"))
                    out.append({place, number(*sides.to, "enabled")
                                           ? say(QT_TRANSLATE_NOOP("ProfileDiff", "%1 enabled")).arg(name)
                                           : say(QT_TRANSLATE_NOOP("ProfileDiff", "%1 disabled")).arg(name)});
                if (number(*sides.from, "bandwidth") != number(*sides.to, "bandwidth"))
                    out.append({place, change(say(QT_TRANSLATE_NOOP("ProfileDiff", "%1 bandwidth")).arg(name),
                                              figures::integer(number(*sides.from, "bandwidth"), say.wording),
                                              figures::integer(number(*sides.to, "bandwidth"), say.wording))});
            }
        }
    };

    // Ids come in ascending order. Each pass writes the section's own lines first, then those of
    // its inputs, so related differences stay together.
    for (const qint64 id : sectionIds) {
        const QString place = sectionText(id, wording);
        const auto found = sections.find(id);
        // An id known only from an input has no section to compare, but its inputs are still
        // handled below.
        if (found != sections.end()) {
            const Sides &s = found->second;
            if (!s.from)
                out.append({place, say(onlyInTheSecond)});
            else if (!s.to)
                out.append({place, say(onlyInTheFirst)});
            else
                compareNumbers(say, out, place, *s.from, *s.to,
                               {{"selectedLevelValue", QT_TRANSLATE_NOOP("ProfileDiff", "level")},
                                {"eqValue", QT_TRANSLATE_NOOP("ProfileDiff", "equalizer")},
                                {"maxChannelCnt", QT_TRANSLATE_NOOP("ProfileDiff", "channel slots")},
                                {"inputCnt", QT_TRANSLATE_NOOP("ProfileDiff", "inputs")},
                                {"levelStart", QT_TRANSLATE_NOOP("ProfileDiff", "lowest level")},
                                {"levelRange", QT_TRANSLATE_NOOP("ProfileDiff", "level range")}});
        }
        // Goes through all the inputs for each section and keeps the matching ones. As the map is
        // sorted by section, index and id, they come out in order of position.
        for (const auto &[key, sides] : inputs) {
            if (std::get<0>(key) != id)
                continue;
            const Json &any = sides.from ? *sides.from : *sides.to;
            const QString inputPlace = inputText(place, std::get<2>(key), text(any, "title"), wording);
            if (!sides.from) {
                out.append({inputPlace, say(onlyInTheSecond)});
            } else if (!sides.to) {
                out.append({inputPlace, say(onlyInTheFirst)});
            } else {
                // The raw values decide whether there is a line, and each is then named by its own
                // side's mask. If only the masks differ, the same value may stand for another
                // option, but the change appears under the DC options alone.
                const qint64 dcA = number(*sides.from, "dcValue");
                const qint64 dcB = number(*sides.to, "dcValue");
                if (dcA != dcB)
                    out.append({inputPlace, change(say(QT_TRANSLATE_NOOP("ProfileDiff", "DC supply")),
                                                   dcName(say, number(*sides.from, "dcTypeMask"), dcA),
                                                   dcName(say, number(*sides.to, "dcTypeMask"), dcB))});
                compareNumbers(say, out, inputPlace, *sides.from, *sides.to,
                               {{"maxChannelCnt", QT_TRANSLATE_NOOP("ProfileDiff", "channel limit")},
                                {"dcTypeMask", QT_TRANSLATE_NOOP("ProfileDiff", "DC options")}});
            }
            // Runs for an input present on one side only as well, so the channels that came or
            // went with it are listed after its own line.
            channelsOf(inputPlace, std::get<2>(key));
        }
    }
    // Channels of an input that neither document describes.
    channelsOf(say(QT_TRANSLATE_NOOP("ProfileDiff", "channels of unknown inputs")), std::nullopt);
    return out;
}

} // namespace kestova::profile
