#pragma once

#include <QByteArray>
#include <QString>

namespace kestova {

// A read reply's payload as the device link hands it on: the reply bytes after the code
// and the echoed data bytes, still ending with the two checksum bytes.
using Payload = QByteArray;

// Reads MessagePack values one after another from the front of a payload and stops where
// the caller stops, so the checksum bytes that follow are never looked at.
// Works on its own copy of the payload.
class PayloadReader {
public:
    // `record` names the record in failure texts ("Section payload: value 3 (levelStart) is nil").
    PayloadReader(Payload payload, QString record);

    // An integer in any MessagePack form; fails with OperationError when the value is
    // missing, nil, of another kind, malformed or outside the range of int.
    int readInt(const char *field);
    // A MessagePack string (UTF-8); fails the same way.
    QString readText(const char *field);

    bool atEnd() const { return m_offset >= std::size_t(m_data.size()); }

private:
    [[noreturn]] void fail(const char *field, const char *problem) const;

    QByteArray m_data;
    std::size_t m_offset = 0;
    int m_count = 0; // values read so far, for the failure texts
    QString m_record;
};

// Writes MessagePack values one after another, each in its shortest form.
class PayloadWriter {
public:
    PayloadWriter &writeInt(qint64 value);
    PayloadWriter &writeText(const QString &text);

    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
};

} // namespace kestova
