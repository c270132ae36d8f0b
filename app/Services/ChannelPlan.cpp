#include "Services/ChannelPlan.h"

#include "core/Assets.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "models/Channel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kestova {
namespace {

constexpr int maxPlanFreq = 790000; // kHz; channels above it are not offered
constexpr int bandGap = 64000;      // kHz; a larger distance starts a new band

// Plan names become file names under tvPlans/, so only plain names are taken.
bool isPlainName(const std::string &name)
{
    if (name.empty() || name.size() > 64)
        return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

Json parseObject(const QByteArray &bytes, const QString &what)
{
    Json doc;
    try {
        doc = parseJson(bytes);
    } catch (const JsonSyntaxError &e) {
        throw OperationError(QStringLiteral("%1 is not JSON (%2)").arg(what, e.reason()));
    }
    if (!doc.is_object())
        throw OperationError(QStringLiteral("%1 is not a JSON object").arg(what));
    return doc;
}

// MHz written as a decimal number ("474.5", "-1", "7.9e2") to whole kHz, cut toward zero.
// Done on the digits, so 790.001 gives 790001 and never 790000.999...
// The work is bounded by the length of the text, whatever the exponent says; a value whose
// kHz would not fit in an int is none of a plan's and comes back as outOfRange.
constexpr qint64 outOfRange = std::numeric_limits<qint64>::max();

std::optional<qint64> decimalMHzToKHz(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);

    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    std::string digits; // significant digits, leading zeros dropped
    long intDigits = 0; // how many of them stand left of the point
    bool seenPoint = false;
    bool seenDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (digits.empty() && c == '0') {
                if (seenPoint)
                    --intDigits; // 0.05: the 5 stands one place further right
                continue;
            }
            digits.push_back(c);
            if (!seenPoint)
                ++intDigits;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return std::nullopt;

    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const char *first = text.data() + i;
        const char *last = text.data() + text.size();
        if (first != last && *first == '+')
            ++first;
        const auto [end, ec] = std::from_chars(first, last, exponent);
        if (ec == std::errc::result_out_of_range)
            exponent = (first != last && *first == '-') ? -100000 : 100000;
        else if (ec != std::errc() || end == first)
            return std::nullopt;
        i = std::size_t(end - text.data());
    }
    if (i != text.size())
        return std::nullopt;
    if (digits.empty())
        return 0;

    // Digits left of the kHz point: the MHz integer digits, shifted by the exponent and by 10^3.
    // Clamped before adding, so no exponent can overflow the sum.
    exponent = std::clamp(exponent, -100000L, 100000L);
    intDigits = std::clamp(intDigits, -100000L, 100000L);
    const long wholeDigits = intDigits + exponent + 3;
    constexpr long maxWholeDigits = 12; // 10^12 kHz is far beyond an int
    if (wholeDigits > maxWholeDigits)
        return outOfRange;
    qint64 value = 0;
    for (long d = 0; d < wholeDigits; ++d)
        value = value * 10 + (d < long(digits.size()) ? digits[std::size_t(d)] - '0' : 0);
    return negative ? -value : value;
}

qint64 frequencyKHz(const std::string &label, const Json &value)
{
    std::string text;
    if (value.is_string()) {
        text = value.get<std::string>();
    } else if (value.is_number_integer()) {
        text = value.dump();
    } else if (value.is_number_float()) {
        // The shortest text that reads back as the same double is the number as written.
        char buf[64];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value.get<double>());
        if (ec == std::errc())
            text.assign(buf, end);
    }
    const auto khz = decimalMHzToKHz(text);
    if (!khz)
        throw OperationError(QStringLiteral("Channel plan: the frequency of \"%1\" is not a decimal number: %2")
                                 .arg(toQString(label), toQString(value.dump())));
    if (*khz == outOfRange || *khz < std::numeric_limits<int>::min() || *khz > std::numeric_limits<int>::max())
        throw OperationError(QStringLiteral("Channel plan: the frequency of \"%1\" is out of range: %2")
                                 .arg(toQString(label), toQString(value.dump())));
    return *khz;
}

} // namespace

QString planNameFromCountries(const QByteArray &countriesText, const QString &country)
{
    const Json countries = parseObject(countriesText, QStringLiteral("Country list"));
    std::string plan = "general";
    const auto it = countries.find(toStd(country));
    if (it != countries.end() && it->is_object()) {
        const auto tv = it->find("tvPlan");
        if (tv != it->end() && tv->is_string())
            plan = tv->get<std::string>();
    }
    if (!isPlainName(plan))
        throw OperationError(QStringLiteral("Country list: the channel plan \"%1\" of \"%2\" is not a plain name")
                                 .arg(toQString(plan), country));
    return toQString(plan);
}

QList<std::shared_ptr<Channel>> channelsFromPlan(const QByteArray &planText, const QString &planName)
{
    const Json plan = parseObject(planText, QStringLiteral("Channel plan \"%1\"").arg(planName));

    QList<std::shared_ptr<Channel>> result;
    qint64 previous = 0;
    int bandwidth = 0;
    bool pending = true; // the channel before waits for the distance of the one after it
    for (const auto &[label, value] : plan.items()) {
        const qint64 f = frequencyKHz(label, value);
        if (f > maxPlanFreq)
            continue;
        if (f != previous) {
            if (previous != 0)
                bandwidth = int(f - previous);
            if (bandwidth > bandGap) {
                bandwidth = 0;
                pending = true;
            }
            previous = f;
        }
        if (pending && bandwidth != 0) {
            if (!result.isEmpty())
                result.last()->bandwidth = bandwidth;
            pending = false;
        }
        Channel::Values v;
        v.index = int(result.size());
        v.label = toQString(label);
        v.infreq = int(f);
        v.outfreq = int(f);
        v.bandwidth = bandwidth;
        v.enabled = 1;
        result.append(std::make_shared<Channel>(v));
    }
    return result;
}

QList<std::shared_ptr<Channel>> readChannelPlan(const QString &country)
{
    const QString planName = planNameFromCountries(assets::read(QStringLiteral("assets/countries.json")), country);
    return channelsFromPlan(assets::read(QStringLiteral("assets/tvPlans/%1.json").arg(planName)), planName);
}

} // namespace kestova
