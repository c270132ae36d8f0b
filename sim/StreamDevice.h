#pragma once

#include <QByteArray>

namespace kestova {

// A unit at the far end of a byte stream: it takes the bytes the host writes and answers
// with bytes of its own. kestova-sim serves one on a pseudo-terminal; tests and benchmarks
// put one behind an in-process port or a virtual USB host. Implementations are thread-safe:
// the host side calls from the exchange's worker thread.
class StreamDevice {
public:
    virtual ~StreamDevice() = default;
    // Bytes written by the host.
    virtual void receiveFromHost(const QByteArray &bytes) = 0;
    // Bytes for the host: what is ready now, else waits up to timeoutMs for some;
    // empty when nothing came in time.
    virtual QByteArray takeForHost(int timeoutMs) = 0;
    // False once the device is "unplugged": opens, writes and waits then fail.
    virtual bool isConnected() const = 0;
};

} // namespace kestova
