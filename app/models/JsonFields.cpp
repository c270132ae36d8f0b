#include "models/JsonFields.h"

#include "core/Json.h"
#include "core/OperationError.h"

#include <limits>

namespace kestova {

JsonFields::JsonFields(const Json &object, QString record)
    : m_object(object), m_record(std::move(record))
{
    if (!m_object.is_object())
        throw OperationError(QStringLiteral("%1 JSON: not an object").arg(m_record));
}

void JsonFields::fail(const char *key, const char *problem) const
{
    throw OperationError(QStringLiteral("%1 JSON: key \"%2\" %3")
                             .arg(m_record, QString::fromLatin1(key), QString::fromLatin1(problem)));
}

const Json &JsonFields::value(const char *key) const
{
    const auto it = m_object.find(key);
    if (it == m_object.end())
        fail(key, "is missing");
    return *it;
}

int JsonFields::integer(const char *key) const
{
    const Json &v = value(key);
    if (v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max()))
            fail(key, "is out of range");
        return int(v.get<std::uint64_t>());
    }
    if (!v.is_number_integer())
        fail(key, "is not an integer");
    const std::int64_t n = v.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        fail(key, "is out of range");
    return int(n);
}

bool JsonFields::boolean(const char *key) const
{
    const Json &v = value(key);
    if (!v.is_boolean())
        fail(key, "is not a boolean");
    return v.get<bool>();
}

QString JsonFields::text(const char *key) const
{
    const Json &v = value(key);
    if (!v.is_string())
        fail(key, "is not a text");
    return QString::fromStdString(v.get_ref<const std::string &>());
}

QString JsonFields::optionalText(const char *key) const
{
    const auto it = m_object.find(key);
    if (it == m_object.end() || it->is_null())
        return {};
    return text(key);
}

} // namespace kestova
