#pragma once

// Bytes as a unit puts them on the wire, built without the product's frame and payload
// code, so a test that checks the product against them does not check it against itself.

#include <QByteArray>
#include <QList>
#include <msgpack.hpp>

namespace kestova::testing {

// CRC-16/MODBUS, bit by bit.
inline quint16 modbusCrc(const QByteArray &bytes)
{
    quint16 crc = 0xFFFF;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

// A reply line: the bytes in hex, their checksum high byte first (unless appendCrc is
// false), then CR LF.
inline QByteArray replyLine(QByteArray bytes, bool appendCrc = true)
{
    if (appendCrc) {
        const quint16 crc = modbusCrc(bytes);
        bytes.append(char(crc >> 8)).append(char(crc & 0xFF));
    }
    return bytes.toHex() + "\r\n";
}

// MessagePack values one after another, packed by the library itself.
struct Nil {};

inline void packOne(msgpack::packer<msgpack::sbuffer> &p, int v) { p.pack(v); }
inline void packOne(msgpack::packer<msgpack::sbuffer> &p, const char *s) { p.pack(s); }
inline void packOne(msgpack::packer<msgpack::sbuffer> &p, Nil) { p.pack_nil(); }
inline void packOne(msgpack::packer<msgpack::sbuffer> &p, double d) { p.pack(d); }
inline void packOne(msgpack::packer<msgpack::sbuffer> &p, bool b) { p.pack(b); }

template <typename... Args>
QByteArray mp(Args... args)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    (packOne(packer, args), ...);
    return QByteArray(buffer.data(), qsizetype(buffer.size()));
}

// Integers one after another.
inline QByteArray mpInts(const QList<int> &values)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    for (const int v : values)
        packer.pack(v);
    return QByteArray(buffer.data(), qsizetype(buffer.size()));
}

} // namespace kestova::testing
