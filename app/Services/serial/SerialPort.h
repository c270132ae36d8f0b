#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace kestova::serial {

// One port as a listing sees it. Identifiers a port cannot give are absent.
struct PortInfo {
    QString name;
    std::optional<int> vid;
    std::optional<int> pid;
    std::optional<QString> serialNumber;
};

// A handle on one serial port. Every call blocks; the device link calls them off the
// user-interface thread, one exchange at a time.
class SerialPort {
public:
    virtual ~SerialPort() = default;
    virtual QString name() const = 0;
    virtual bool open() = 0; // read and write
    virtual bool setBaudrate(int baud) = 0;
    virtual bool setDtr(bool on) = 0;
    virtual bool setRts(bool on) = 0;
    // Writes all bytes or fails; false on error or when the timeout ran out first.
    virtual bool write(const QByteArray &bytes, int timeoutMs) = 0;
    // Waits until bytes can be read: the count waiting (> 0), 0 when none came in time,
    // -1 on error (a vanished device included).
    virtual int waitReadable(int timeoutMs) = 0;
    // Everything waiting now, without blocking.
    virtual QByteArray readWaiting() = 0;
    virtual void close() = 0;
    virtual QString lastError() const = 0;
    // True when the last failed open() was refused for lack of permission.
    virtual bool accessDenied() const { return false; }
};

// A source of ports: the USB serial ports of the machine (the serial-port plug-in), virtual
// units on pseudo-terminals, or in-process units of the tests. The interface is shared with
// the plug-in library: it holds only inline code and Qt's types.
class PortBackend {
public:
    virtual ~PortBackend() = default;
    virtual QList<PortInfo> listPorts() = 0;
    // A closed handle on a listed port; null when the port is gone.
    virtual std::shared_ptr<SerialPort> portByName(const PortInfo &info) = 0;
    // Why the last listPorts() found nothing because it failed; empty when it did not fail.
    // A back-end from a plug-in library reports here instead of writing to a log of its own.
    virtual QString listingError() const { return {}; }
};

} // namespace kestova::serial
