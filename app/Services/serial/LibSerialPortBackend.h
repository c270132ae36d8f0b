#pragma once

#include "Services/serial/SerialPort.h"

namespace kestova::serial {

// The machine's serial ports as libserialport sees them (real USB units).
class LibSerialPortBackend : public PortBackend {
public:
    QList<PortInfo> listPorts() override;
    std::shared_ptr<SerialPort> portByName(const PortInfo &info) override;
};

} // namespace kestova::serial
