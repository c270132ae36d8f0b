#pragma once

// The profile document's text form: six members written as {"key": value, ...}, the
// top level spaced and every value compact JSON, the records in their own JSON form.

#include "core/Json.h"
#include "core/OperationError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestova::profile {

// Key and value text of each member, in document order.
using Members = std::vector<std::pair<std::string, std::string>>;

// Compact JSON; text that is not UTF-8 is replaced rather than taking the document down.
std::string compact(const Json &value);

template <typename Record>
std::string arrayText(const QList<std::shared_ptr<Record>> &records)
{
    Json array = Json::array();
    for (const auto &record : records)
        array.push_back(record->toJson());
    return compact(array);
}

// The members joined into the document text.
QString documentText(const Members &members);

// The decoded object of a profile text; none (logged, naming `source`) when it is not JSON
// or not an object.
std::optional<Json> decode(const QByteArray &utf8, const QString &source);

// A member of a document; throws OperationError naming it when it is missing.
const Json &member(const Json &document, const char *key);

// The records of an array member, each built by the record's JSON reader; throws
// OperationError when the member is missing or no array, or a reader fails.
template <typename Record>
QList<std::shared_ptr<Record>> readArray(const Json &document, const char *key)
{
    const Json &array = member(document, key);
    if (!array.is_array())
        throw OperationError(QStringLiteral("Profile member \"%1\" is not an array").arg(QLatin1String(key)));
    QList<std::shared_ptr<Record>> records;
    records.reserve(qsizetype(array.size()));
    for (const Json &element : array)
        records.append(Record::fromJson(element));
    return records;
}

} // namespace kestova::profile
