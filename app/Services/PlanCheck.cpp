/*
 * Finds the channels of a saved profile whose input frequency a plan lacks, proposes a free plan
 * channel for each, and carries the proposals out on a copy of the document. The moves point back
 * into the document by array position, so they must be applied to the same document they were
 * worked out from. Descriptions are built from the moves alone, and the updated document is
 * written under a new file name. Members of the wrong type in the JSON are read as zero, empty
 * text or an empty list.
 */
#include "Services/PlanCheck.h"

#include "Services/ProfileDiff.h"
#include "core/Figures.h"
#include "core/Files.h"
#include "core/OperationError.h"
#include "models/Channel.h"
#include "models/MainInfo.h"
#include "models/ProfileDocument.h"

#include <QDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>

namespace kestova::plancheck {

namespace plan_detail {

// Exclusive bounds, kHz: the two bands an input takes its channels from.
constexpr int lowerFrom = 47000;
constexpr int lowerTo = 230000;
constexpr int uhfFrom = 378000;
constexpr int uhfTo = 790000;

// Gives 0 for a missing or non-integer member and limits the rest to the range of int: 3000000000
// becomes 2147483647. Unsigned values are capped first, because a large one would turn negative in
// the signed conversion.
int intOf(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return 0;
    const qint64 v = it->is_number_unsigned() ? qint64(std::min<quint64>(it->get<quint64>(), INT64_MAX)) : it->get<qint64>();
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString textOf(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? toQString(it->get<std::string>()) : QString();
}

// Returns a reference into the document, which must therefore outlive it. The fallback is static
// so that its reference stays valid after the return.
const Json &arrayOf(const Json &document, const char *key)
{
    static const Json empty = Json::array();
    const auto it = document.find(key);
    return it != document.end() && it->is_array() ? *it : empty;
}

bool within(int f, int from, int to) { return f > from && f < to; }

// The band an input offers: 1 the lower band, 2 UHF; otherwise the band the channel was in.
std::pair<int, int> bandOf(int frequecyRange, int infreq)
{
    if (frequecyRange == 1)
        return {lowerFrom, lowerTo};
    if (frequecyRange == 2)
        return {uhfFrom, uhfTo};
    if (within(infreq, lowerFrom, lowerTo))
        return {lowerFrom, lowerTo};
    if (within(infreq, uhfFrom, uhfTo))
        return {uhfFrom, uhfTo};
    // With neither a known range nor a known band, nearly the whole int range is open, so the
    // nearest free plan channel of either band may be proposed.
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

// Where a move's channel is: its section's input, or only the input when the document
// does not describe it.
QString placeOf(const Move &move, Wording wording)
{
    // A negative section is the mark that no input with this id was found; an input that was found
    // but lacks its section id reads as section 0.
    if (move.sectionId < 0)
        return wording("PlanCheck", QT_TRANSLATE_NOOP("PlanCheck", "input %1")).arg(move.inputId);
    return profile::inputText(profile::sectionText(move.sectionId, wording), move.inputId, move.inputTitle, wording);
}

} // namespace plan_detail

using namespace plan_detail;

// Goes through the channels in document order and gives each the nearest plan channel still free,
// so an earlier channel has first choice and a later one may be left without a proposal. A move is
// returned in that case too. The plan's pointers must not be null.
QList<Move> check(const Json &document, const QList<std::shared_ptr<Channel>> &plan)
{
    QList<Move> moves;
    if (!document.is_object())
        return moves;
    std::set<int> planFreqs;
    for (const auto &p : plan)
        planFreqs.insert(p->infreq);

    const Json &channels = arrayOf(document, "channels");
    const Json &inputs = arrayOf(document, "inputs");
    // Starts with the input frequencies of all the document's channels, including those about to
    // move, so no proposal lands on a frequency the document already uses.
    std::set<int> used;
    for (const Json &c : channels)
        if (c.is_object())
            used.insert(intOf(c, "infreq"));

    for (int position = 0; position < int(channels.size()); ++position) {
        const Json &c = channels[size_t(position)];
        if (!c.is_object())
            continue;
        const int infreq = intOf(c, "infreq");
        // Only the input frequency decides; a channel whose label or bandwidth differs from the
        // plan is left alone.
        if (planFreqs.count(infreq))
            continue;
        Move move;
        move.position = position;
        move.label = textOf(c, "label");
        move.infreq = infreq;

        const int inputId = intOf(c, "inputID");
        int range = 0;
        move.inputId = inputId;
        // Gives the move a place even if no input matches below. It is worked out again once the
        // section and title are known, since placeOf reads both from the move.
        move.place = placeOf(move, Wording::English);
        for (const Json &input : inputs) {
            if (input.is_object() && intOf(input, "id") == inputId) {
                range = intOf(input, "frequecyRange");
                move.sectionId = intOf(input, "sectionId");
                move.inputTitle = textOf(input, "title");
                move.place = placeOf(move, Wording::English);
                break;
            }
        }
        const auto [from, to] = bandOf(range, infreq);
        qint64 best = std::numeric_limits<qint64>::max();
        for (const auto &p : plan) {
            if (!within(p->infreq, from, to) || used.count(p->infreq))
                continue;
            // Uses 64 bits because the difference of two ints can overflow. For a channel at
            // 482000, plan channels at 474000 and 490000 are both 8000 away, and 474000 wins
            // whichever comes first in the plan.
            const qint64 distance = std::abs(qint64(p->infreq) - qint64(infreq));
            // The lower of two equally near channels.
            if (distance < best || (distance == best && move.proposal && p->infreq < move.proposal->infreq)) {
                best = distance;
                move.proposal = p;
            }
        }
        if (move.proposal)
            used.insert(move.proposal->infreq); // two moved channels never land on one
        moves.append(std::move(move));
    }
    return moves;
}

// Changes a copy, and sets the country and plan even when the list of moves is empty.
Json apply(const Json &document, const QList<Move> &moves, const QList<std::shared_ptr<Channel>> &plan,
           const QString &country)
{
    Json result = document;
    if (!result.is_object())
        return result;
    const auto channels = result.find("channels");
    for (const Move &move : moves) {
        // Skips moves without a proposal and those whose position is past the end or does not hold
        // an object.
        if (!move.proposal || channels == result.end() || !channels->is_array()
            || move.position >= int(channels->size()) || !(*channels)[size_t(move.position)].is_object())
            continue;
        Json &c = (*channels)[size_t(move.position)];
        // Must be taken before "infreq" is overwritten. A channel converted from 482000 to 490000
        // has a shift of 8000, so moving it to 506000 puts its output at 514000.
        const qint64 shift = qint64(intOf(c, "outfreq")) - qint64(intOf(c, "infreq"));
        const qint64 outfreq = qint64(move.proposal->infreq) + shift;
        c["index"] = move.proposal->index;
        c["infreq"] = move.proposal->infreq;
        // A shifted output that is negative or too large for an int is replaced by the plan
        // entry's own output frequency.
        c["outfreq"] = outfreq >= 0 && outfreq <= std::numeric_limits<int>::max() ? int(outfreq) : move.proposal->outfreq;
        c["bandwidth"] = move.proposal->bandwidth;
        c["label"] = toStd(move.proposal->label);
    }
    // Only an existing "mainInfo" object is changed; none is created to hold the country.
    if (const auto info = result.find("mainInfo"); !country.isEmpty() && info != result.end() && info->is_object())
        (*info)["country"] = toStd(country);
    // A document that carries no plan member does not gain one.
    if (result.contains("channelsPlan")) {
        Json planArray = Json::array();
        for (const auto &p : plan)
            planArray.push_back(p->toJson());
        result["channelsPlan"] = std::move(planArray);
    }
    return result;
}

QString describe(const QString &profile, const Move &move, const QString &country)
{
    return QStringLiteral("%1: %2").arg(profile, describe(move, country));
}

// Both values go into each text in one arg call, so a percent sign and digit within a label are
// not taken for another marker.
QString describe(const Move &move, const QString &country, Wording wording)
{
    const auto say = [wording](const char *english) { return wording("PlanCheck", english); };
    const QString proposal = move.proposal
        //: The plan's channel to move to: its name, then its frequency.
        ? say(QT_TRANSLATE_NOOP("PlanCheck", "nearest free: %1 (%2)"))
              .arg(move.proposal->label, figures::frequency(move.proposal->infreq, wording))
        : say(QT_TRANSLATE_NOOP("PlanCheck", "no free channel left in its band"));
    //: %1 is where the channel is (section and input), %2 the channel, %3 the country's code, %4 the proposal.
    return say(QT_TRANSLATE_NOOP("PlanCheck", "%1: %2 is not in the plan of %3; %4"))
        .arg(placeOf(move, wording), profile::channelText(move.label, move.infreq, wording), country, proposal);
}

QString countryOf(const Json &document)
{
    if (!document.is_object())
        return {};
    const auto info = document.find("mainInfo");
    if (info == document.end() || !info->is_object())
        return {};
    const auto country = info->find("country");
    return country != info->end() && country->is_string() ? MainInfo::cutCountry(toQString(country->get<std::string>()))
                                                          : QString();
}

// The text is built once, then offered under one name after another: for stem "home" and country
// "DE" that is home_planDE.json, home_planDE_2.json and so on up to _999. The name returned does
// not include the folder.
QString writeCopy(const QString &folder, const QString &stem, const Json &updated, const QString &country)
{
    profile::Members members;
    for (const auto &[key, value] : updated.items())
        members.emplace_back(key, profile::compact(value));
    const QByteArray text = profile::documentText(members).toUtf8();
    const QDir dir(folder);
    for (int n = 1; n < 1000; ++n) {
        const QString copy = QStringLiteral("%1_plan%2%3.json").arg(stem, country, n == 1 ? QString() : QStringLiteral("_%1").arg(n));
        // Creating the file is itself the test for a free name, so there is no separate check
        // beforehand.
        if (files::writeNewFile(files::fromText(dir.filePath(copy)), text))
            return copy;
    }
    throw OperationError(QStringLiteral("%1.json: no free name for its updated copy").arg(stem));
}

} // namespace kestova::plancheck
