#pragma once

#include "Services/serial/SerialPort.h"

#include <QStringList>

namespace kestova::serial {

// Virtual units served on POSIX pseudo-terminals, which libserialport cannot open (on Windows:
// units behind serial ports that cannot identify them, see listPorts).
// Each is named by an entry "PATH@VID:PID:SERIAL" (VID and PID in hex).
class VirtualPortBackend : public PortBackend {
public:
    // Malformed entries are logged and left out.
    explicit VirtualPortBackend(const QStringList &entries);

    // The comma-separated entries of KESTOVA_VIRTUAL_PORTS.
    static QStringList entriesFromEnvironment();
    // One entry; nullopt when it is not of the form above.
    static std::optional<PortInfo> parseEntry(const QString &entry);

    // The entries whose path exists now: a unit whose terminal is gone is unplugged.
    QList<PortInfo> listPorts() override;
    std::shared_ptr<SerialPort> portByName(const PortInfo &info) override;

private:
    QList<PortInfo> m_ports;
};

} // namespace kestova::serial
