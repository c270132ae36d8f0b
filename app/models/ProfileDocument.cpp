/*
 * Joins a profile's members into its JSON text and reads such a text back. A text that cannot be
 * used makes decode log and return nullopt, while member throws, so callers meet two kinds of
 * failure.
 */
#include "models/ProfileDocument.h"

#include "core/Log.h"

namespace kestova::profile {

std::string compact(const Json &value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

QString documentText(const Members &members)
{
    std::string text = "{";
    bool first = true;
    for (const auto &[key, value] : members) {
        if (!first)
            text += ", ";
        first = false;
        text += '"';
        // Key and value go in as they are: a key must need no JSON escaping, and a value must
        // already be JSON text, such as compact returns.
        text += key;
        text += "\": ";
        text += value;
    }
    text += '}';
    return QString::fromStdString(text);
}

std::optional<Json> decode(const QByteArray &utf8, const QString &source)
{
    Json document;
    try {
        document = parseJson(utf8);
    } catch (const JsonSyntaxError &e) {
        logLine(QStringLiteral("Profile %1 is not JSON (%2)").arg(source, e.reason()));
        return std::nullopt;
    }
    if (!document.is_object()) {
        logLine(QStringLiteral("Profile %1 is not a JSON object").arg(source));
        return std::nullopt;
    }
    return document;
}

const Json &member(const Json &document, const char *key)
{
    const auto it = document.find(key);
    if (it == document.end())
        throw OperationError(QStringLiteral("Profile document has no \"%1\"").arg(QLatin1String(key)));
    // The reference points into the document, which must outlive it.
    return *it;
}

} // namespace kestova::profile
