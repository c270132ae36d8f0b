#pragma once

#include "StreamDevice.h"
#include "Services/usbhost/UsbHostService.h"

#include <map>

namespace kestova {

// A USB-host serial service whose devices are in-process units (any StreamDevice,
// the virtual unit among them), with scriptable misbehaviour of the service itself.
// Scripting and the ports it creates belong to the user-interface thread; the units are
// called from worker threads while a port waits for input.
class VirtualUsbHost : public usbhost::UsbHostService {
public:
    // Attaches a unit; returns the device id it is listed with.
    int attach(int vid, int pid, const QString &serialNumber, std::shared_ptr<StreamDevice> unit);
    void detach(int deviceId);

    // The next `requests` request lines to the device are lost on the way: the unit never
    // sees them, so nothing answers.
    void staySilentFor(int deviceId, int requests);
    // The service has no driver for the device: createPort gives none.
    void setRefusePort(int deviceId, bool refuse);
    // Opening a port to the device reports false (e.g. the user denied access).
    void setRefuseOpen(int deviceId, bool refuse);

    // Request lines written to the device so far, lost ones included.
    int requestCount(int deviceId) const;
    // Ports created for the device and not yet closed.
    int openPorts(int deviceId) const;

    QCoro::Task<QList<usbhost::UsbHostDevice>> listDevices() override;
    std::shared_ptr<usbhost::UsbHostPort> createPort(int deviceId) override;

    struct Attached {
        usbhost::UsbHostDevice info;
        std::shared_ptr<StreamDevice> unit;
        int silentRequests = 0;
        bool refusePort = false;
        bool refuseOpen = false;
        int requests = 0;
        int livePorts = 0;
    };

private:
    std::map<int, std::shared_ptr<Attached>> m_devices;
    int m_nextId = 1;
};

} // namespace kestova
