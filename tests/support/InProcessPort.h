#pragma once

#include "Services/serial/SerialPort.h"
#include "StreamDevice.h"

#include <QMutex>
#include <vector>

namespace kestova::testing {

// Serial ports whose far end lives in this process: each port is a StreamDevice (a virtual
// unit or a scripted one), so the device link runs its real exchanges against it.
class InProcessBackend : public serial::PortBackend {
public:
    void addPort(const serial::PortInfo &info, std::shared_ptr<StreamDevice> device);
    void removePort(const QString &name);
    QList<serial::PortInfo> listPorts() override;
    std::shared_ptr<serial::SerialPort> portByName(const serial::PortInfo &info) override;

private:
    struct Entry {
        serial::PortInfo info;
        std::shared_ptr<StreamDevice> device;
    };
    QMutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace kestova::testing
