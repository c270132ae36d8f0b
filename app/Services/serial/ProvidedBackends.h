#pragma once

#include "Services/serial/SerialPort.h"

#include <QHash>
#include <QMutex>
#include <memory>
#include <vector>

namespace kestova::serial {

// The port back-ends that plug-in libraries provided (the machine's USB serial ports come from
// the serial-port plug-in). Process-wide: a plug-in registers once, at start, and every device
// link made afterwards, or already made, lists its ports.
namespace provided {

// Adds a back-end; the answer withdraws it again.
int add(std::shared_ptr<PortBackend> backend);
void withdraw(int id);
std::vector<std::shared_ptr<PortBackend>> backends();

} // namespace provided

// A back-end over whatever the plug-ins provided at the time of each listing, in the order
// they came.
class ProvidedPortBackend : public PortBackend {
public:
    // A back-end's failed listing is logged ("Cannot list serial ports: ...").
    QList<PortInfo> listPorts() override;
    std::shared_ptr<SerialPort> portByName(const PortInfo &info) override;

private:
    QMutex m_mutex;
    QHash<QString, std::weak_ptr<PortBackend>> m_listedBy; // port name -> back-end that listed it
};

} // namespace kestova::serial
