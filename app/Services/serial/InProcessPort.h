#pragma once

#include "Services/serial/SerialPort.h"

#include <QMutex>
#include <vector>

namespace kestova::serial {

// The far end of an in-process port: something that takes the bytes the host writes and
// answers with bytes of its own. Implementations must be thread-safe: the host side calls
// from the exchange's worker thread.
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

// Ports whose far end lives in this process (tests, benchmarks).
class InProcessBackend : public PortBackend {
public:
    void addPort(const PortInfo &info, std::shared_ptr<StreamDevice> device);
    void removePort(const QString &name);
    QList<PortInfo> listPorts() override;
    std::shared_ptr<SerialPort> portByName(const PortInfo &info) override;

private:
    struct Entry {
        PortInfo info;
        std::shared_ptr<StreamDevice> device;
    };
    QMutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace kestova::serial
