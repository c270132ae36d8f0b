#include "models/Payload.h"

#include "core/OperationError.h"

#include <msgpack.hpp>

#include <limits>

namespace kestova {
namespace {

// Appends packed bytes to a QByteArray (msgpack::packer's stream interface).
struct ByteArrayStream {
    QByteArray &out;
    void write(const char *data, std::size_t size) { out.append(data, qsizetype(size)); }
};

} // namespace

PayloadReader::PayloadReader(Payload payload, QString record)
    : m_data(std::move(payload)), m_record(std::move(record))
{
    m_data.detach(); // own bytes: the caller's buffer may change or go away
}

void PayloadReader::fail(const char *field, const char *problem) const
{
    throw OperationError(QStringLiteral("%1 payload: value %2 (%3) %4")
                             .arg(m_record)
                             .arg(m_count + 1)
                             .arg(QString::fromLatin1(field), QString::fromLatin1(problem)));
}

namespace {

enum class Kind { Integer, Text };

// Unpacks the next value, leaving `offset` behind it. Container sizes are limited to what
// the remaining bytes could hold, so a corrupt header cannot make the unpacker reserve
// gigabytes before it notices that the data ends.
msgpack::object_handle unpackNext(const QByteArray &data, std::size_t &offset, bool &missing, bool &malformed)
{
    missing = malformed = false;
    const std::size_t size = std::size_t(data.size());
    if (offset >= size) {
        missing = true;
        return {};
    }
    const std::size_t left = size - offset;
    const msgpack::unpack_limit limit(left, left, left, left, left, 32);
    try {
        return msgpack::unpack(data.constData(), size, offset, nullptr, nullptr, limit);
    } catch (const msgpack::insufficient_bytes &) {
        missing = true;
    } catch (const std::exception &) {
        malformed = true;
    }
    return {};
}

// The next value; `problem` tells why there is none ("is missing", "is malformed").
msgpack::object_handle nextValue(const QByteArray &data, std::size_t &offset, const char *&problem)
{
    bool missing = false, malformed = false;
    msgpack::object_handle handle = unpackNext(data, offset, missing, malformed);
    problem = missing ? "is missing" : malformed ? "is malformed" : nullptr;
    return handle;
}

} // namespace

int PayloadReader::readInt(const char *field)
{
    const char *problem = nullptr;
    const msgpack::object_handle handle = nextValue(m_data, m_offset, problem);
    if (problem)
        fail(field, problem);
    const msgpack::object &obj = handle.get();
    qint64 value = 0;
    switch (obj.type) {
    case msgpack::type::POSITIVE_INTEGER:
        if (obj.via.u64 > quint64(std::numeric_limits<int>::max()))
            fail(field, "is out of range");
        value = qint64(obj.via.u64);
        break;
    case msgpack::type::NEGATIVE_INTEGER:
        value = obj.via.i64;
        if (value < std::numeric_limits<int>::min())
            fail(field, "is out of range");
        break;
    case msgpack::type::NIL:
        fail(field, "is nil");
    default:
        fail(field, "is not an integer");
    }
    ++m_count;
    return int(value);
}

QString PayloadReader::readText(const char *field)
{
    const char *problem = nullptr;
    const msgpack::object_handle handle = nextValue(m_data, m_offset, problem);
    if (problem)
        fail(field, problem);
    const msgpack::object &obj = handle.get();
    if (obj.type == msgpack::type::NIL)
        fail(field, "is nil");
    if (obj.type != msgpack::type::STR)
        fail(field, "is not a text");
    ++m_count;
    return QString::fromUtf8(obj.via.str.ptr, qsizetype(obj.via.str.size));
}

PayloadWriter &PayloadWriter::writeInt(qint64 value)
{
    ByteArrayStream stream{m_data};
    msgpack::packer<ByteArrayStream> packer(stream);
    packer.pack(std::int64_t(value)); // the packer picks the shortest form for the value
    return *this;
}

PayloadWriter &PayloadWriter::writeText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    ByteArrayStream stream{m_data};
    msgpack::packer<ByteArrayStream> packer(stream);
    packer.pack_str(uint32_t(utf8.size()));
    packer.pack_str_body(utf8.constData(), uint32_t(utf8.size()));
    return *this;
}

} // namespace kestova
