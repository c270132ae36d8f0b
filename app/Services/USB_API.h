#pragma once

#include "Services/CommandFrame.h"
#include "Services/serial/SerialPort.h"
#include "models/Payload.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kestova {

class DeviceCatalogue;

namespace usbhost {
class UsbHostService;
class UsbHostDevice;
class UsbHostEnvironment;
} // namespace usbhost

// One discovered, supported unit.
struct DeviceUSB {
    std::shared_ptr<serial::SerialPort> port;          // connectionType 0
    std::shared_ptr<usbhost::UsbHostDevice> usbDevice; // connectionType 1
    int connectionType = 0;
    QString serialNumber;
    int pid = 0;
    int vid = 0;
    QString portName; // for listings and logs
};

// Exchange timing. The defaults are the protocol's; tests shorten them.
struct LinkTiming {
    int writeTimeoutMs = 1500;
    int receiveWaitMs = 1500; // one wait for received data; a silence this long fails
    int lineLimitMs = 5000;   // a whole reply line must be in by then
    int pauseMs = 30;         // after closing the port

    // About how long `exchanges` exchanges and `waitsMs` of waits take, in whole seconds
    // rounded up to 5, as an installer is told before a long job: the bytes of one exchange
    // take a few milliseconds at 115200 baud besides the pause after it.
    int aboutSeconds(qint64 exchanges, qint64 waitsMs) const
    {
        const qint64 ms = exchanges * (pauseMs + 5) + waitsMs;
        const qint64 seconds = (ms + 999) / 1000;
        return int(seconds <= 5 ? 5 : (seconds + 4) / 5 * 5);
    }
};

// The device link: finds supported units and carries one exchange at a time with the selected one.
class USBAPI {
public:
    // Recognises units by `catalogue`, which must outlive the link. No port source until
    // setBackends/addBackend.
    explicit USBAPI(const DeviceCatalogue &catalogue);
    ~USBAPI();

    // Port sources, listed in this order by every scan.
    void setBackends(std::vector<std::shared_ptr<serial::PortBackend>> backends);
    void addBackend(std::shared_ptr<serial::PortBackend> backend);
    // The desktop's: the USB serial ports that the serial-port plug-in provided (see
    // PluginRegistrar), then the virtual units named in KESTOVA_VIRTUAL_PORTS and in
    // `extraEntries` (same "PATH@VID:PID:SERIAL" form).
    static std::vector<std::shared_ptr<serial::PortBackend>> desktopBackends(const QStringList &extraEntries = {});

    // A tablet build's USB-host serial service; with one set, the scan lists through it instead.
    void setUsbHostService(std::shared_ptr<usbhost::UsbHostService> service);
    // Clock, waits and random source of the USB-host retry rule (tests make them exact).
    void setUsbHostEnvironment(std::shared_ptr<usbhost::UsbHostEnvironment> env);

    void setTiming(const LinkTiming &timing) { m_timing = timing; }
    const LinkTiming &timing() const { return m_timing; }

    // Writes every exchange to the diagnostic log on one line: command code, data bytes,
    // request line, reply line or failure, and the time the port was held. Off by default.
    void setExchangeLog(bool on) { m_exchangeLog = on; }
    bool exchangeLog() const { return m_exchangeLog; }

    // The selected unit, or none: set by a scan that finds units, cleared by a reporting
    // presence check that finds none.
    const std::shared_ptr<DeviceUSB> &device() const { return m_device; }
    // Clears the selection without a notice (a unit found gone while nothing talked to it).
    void forgetDevice() { m_device.reset(); }

    QCoro::Task<QList<std::shared_ptr<DeviceUSB>>> findAvailableDevices();
    QCoro::Task<bool> checkDeviceStatus(bool report);

    QCoro::Task<Payload> readData(int cmd, QList<int> dataByte = {});
    QCoro::Task<bool> writeData(int cmd, QByteArray data, QList<int> dataByte);

    QCoro::Task<Payload> readDataWindows(int cmd, QList<int> dataByte);
    QCoro::Task<bool> writeDataWindows(int cmd, QByteArray data, QList<int> dataByte);

    // USB-host path: one exchange each, and the retry rule around them (used by the dispatch).
    QCoro::Task<Payload> readDataAndroid(int cmd, QList<int> dataByte);
    QCoro::Task<bool> writeDataAndroid(int cmd, QByteArray data, QList<int> dataByte);
    QCoro::Task<Payload> readDataAndroidRetrying(int cmd, QList<int> dataByte);
    QCoro::Task<bool> writeDataAndroidRetrying(int cmd, QByteArray data, QList<int> dataByte);
    // The scan's USB-host branch: the supported units the service lists.
    QCoro::Task<QList<std::shared_ptr<DeviceUSB>>> scanUsbHost();

    // The command frame, as the link names it (Services/CommandFrame).
    static QByteArray createCmd(int cmd, const QList<int> &dataByte = {}, const QByteArray &writeData = {})
    {
        return frame::createCmd(cmd, dataByte, writeData);
    }
    static QString intToHexStr(int value) { return frame::intToHexStr(value); }
    static int getCmdByte(const QByteArray &line) { return frame::getCmdByte(line); }
    static bool checkCrc16(const QByteArray &bytes) { return frame::checkCrc16(bytes); }

private:
    bool supported(std::optional<int> vid, std::optional<int> pid) const;
    // The supported units among the ports of every back-end, in back-end and port order.
    QList<std::shared_ptr<DeviceUSB>> scanSerialPorts() const;
    // "the CA-2216": the selected unit as a message names it.
    QString unitLabel() const;
    // One line for the exchange log; `outcome` is empty for a completed read, "accepted",
    // "refused" or "failed: TEXT".
    void traceExchange(bool write, int cmd, const QList<int> &dataByte, const QByteArray &request,
                       const QByteArray &received, const QString &outcome, std::chrono::nanoseconds elapsed) const;

    const DeviceCatalogue &m_catalogue;
    std::vector<std::shared_ptr<serial::PortBackend>> m_backends;
    std::shared_ptr<usbhost::UsbHostService> m_usbHost;
    std::shared_ptr<usbhost::UsbHostEnvironment> m_usbHostEnv;
    LinkTiming m_timing;
    std::shared_ptr<DeviceUSB> m_device;
    bool m_exchangeLog = false;
};

} // namespace kestova
