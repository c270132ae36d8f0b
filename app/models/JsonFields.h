#pragma once

#include "core/JsonFwd.h"

#include <QString>

namespace kestova {

// Typed access to the keys of a record's JSON object. Every accessor fails with
// OperationError on a missing key or a value of the wrong type; integers must be JSON
// integers within the range of int, booleans JSON booleans, texts JSON strings.
// Meant for use inside one fromJson call: it keeps a reference to the object.
class JsonFields {
public:
    // Fails unless `object` is a JSON object. `record` names the record in failure texts.
    JsonFields(const Json &object, QString record);

    int integer(const char *key) const;
    bool boolean(const char *key) const;
    QString text(const char *key) const;
    // Absent or null gives "".
    QString optionalText(const char *key) const;

private:
    const Json &value(const char *key) const;
    [[noreturn]] void fail(const char *key, const char *problem) const;

    const Json &m_object;
    QString m_record;
};

} // namespace kestova
