#pragma once

#include "Services/serial/SerialPort.h"

namespace kestova::serial {

// The machine's serial ports as libserialport sees them (real USB units). It lives in the
// serial-port plug-in library, which hands it to the engine's device link through the
// plug-in registrar; nothing links it directly.
class LibSerialPortBackend : public PortBackend {
public:
    QList<PortInfo> listPorts() override;
    std::shared_ptr<SerialPort> portByName(const PortInfo &info) override;
    QString listingError() const override;

private:
    QString m_listingError;
};

} // namespace kestova::serial
