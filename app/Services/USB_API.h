#pragma once

#include "Services/serial/SerialPort.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kestova {

class SupportedDevicesController;
struct SupportedDevice;

namespace usbhost {
class UsbHostService;
class UsbHostDevice;
class UsbHostEnvironment;
} // namespace usbhost

// A payload as handed to callers: the reply bytes after the code and the echoed data bytes,
// still ending with the two checksum bytes.
using Payload = QByteArray;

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
};

// The device link: finds supported units and carries one exchange at a time with the selected one.
class USBAPI {
public:
    // Finds catalogue entries through `catalogue`, or through the registered
    // SupportedDevicesController when null. No port source until setBackends/addBackend.
    explicit USBAPI(const SupportedDevicesController *catalogue = nullptr);
    ~USBAPI();

    // Port sources, listed in this order by every scan.
    void setBackends(std::vector<std::shared_ptr<serial::PortBackend>> backends);
    void addBackend(std::shared_ptr<serial::PortBackend> backend);
    // The desktop's: libserialport, then the virtual units named in KESTOVA_VIRTUAL_PORTS
    // and in `extraEntries` (same "PATH@VID:PID:SERIAL" form).
    static std::vector<std::shared_ptr<serial::PortBackend>> desktopBackends(const QStringList &extraEntries = {});

    // A tablet build's USB-host serial service; with one set, the scan lists through it instead.
    void setUsbHostService(std::shared_ptr<usbhost::UsbHostService> service);
    // Clock, waits and random source of the USB-host retry rule (tests make them exact).
    void setUsbHostEnvironment(std::shared_ptr<usbhost::UsbHostEnvironment> env);

    void setTiming(const LinkTiming &timing) { m_timing = timing; }
    const LinkTiming &timing() const { return m_timing; }

    std::shared_ptr<DeviceUSB> device;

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

    // Command frame: no input or output.
    static QByteArray createCmd(int cmd, const QList<int> &dataByte = {}, const QByteArray &writeData = {});
    static QString intToHexStr(int value);
    static int getCmdByte(const QByteArray &line);
    static bool checkCrc16(const QByteArray &bytes);
    // The bytes a reply text stands for, two hex digits each (either case); none unless
    // the text is whole hex pairs.
    static std::optional<QByteArray> hexToBytes(const QByteArray &text);
    static quint16 crc16(const QByteArray &bytes);

private:
    std::shared_ptr<SupportedDevice> lookup(std::optional<int> vid, std::optional<int> pid) const;
    // The supported units among the ports of every back-end, in back-end and port order.
    QList<std::shared_ptr<DeviceUSB>> scanSerialPorts() const;
    // "the CA-2216": the selected unit as a message names it.
    QString unitLabel() const;

    const SupportedDevicesController *m_catalogue;
    std::vector<std::shared_ptr<serial::PortBackend>> m_backends;
    std::shared_ptr<usbhost::UsbHostService> m_usbHost;
    std::shared_ptr<usbhost::UsbHostEnvironment> m_usbHostEnv;
    LinkTiming m_timing;
};

} // namespace kestova
