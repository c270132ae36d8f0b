#pragma once

#include <QByteArray>

namespace kestova {

// Whether a read reply carries no value at all. The serial path hands on the two checksum
// bytes even then; the USB-host path hands on an empty reply as it is. Decoding the checksum
// bytes as a value would invent one.
inline bool carriesNoValue(const QByteArray &payload) { return payload.size() <= 2; }

} // namespace kestova
