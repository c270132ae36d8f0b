#pragma once

// The USB-host serial service of phones and tablets, seen from the device link.
//
// A tablet build provides the platform's service (the USB-host serial driver of Android or
// iOS) at build time and hands it to USBAPI::setUsbHostService at start-up. The desktop build
// has no such service: nothing in its start-up sets one, so its scan never takes the USB-host
// branch. The simulator and the tests plug in VirtualUsbHost or fakes of their own.

#include "core/OperationError.h"

#include <QByteArray>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>

namespace kestova::usbhost {

// One USB device attached to the host, as the service lists it.
class UsbHostDevice {
public:
    int vid = 0;
    int pid = 0;
    QString serialNumber;
    int deviceId = 0; // the service's handle for creating a port
};

// A serial channel to one attached device. Every operation runs on the user-interface thread;
// a failing operation throws (any std::exception), its what() saying what went wrong.
class UsbHostPort {
public:
    virtual ~UsbHostPort() = default;

    virtual QCoro::Task<bool> open() = 0;
    virtual QCoro::Task<> setDTR(bool on) = 0;
    virtual QCoro::Task<> setRTS(bool on) = 0;
    // parity: 0 none, 1 odd, 2 even, 3 mark, 4 space.
    virtual QCoro::Task<> setPortParameters(int baudRate, int dataBits, int stopBits, int parity) = 0;
    virtual QCoro::Task<> write(QByteArray bytes) = 0;
    // The stream of received bytes: whatever arrived since the last call, else waits up to
    // timeoutMs for some (0: no wait). Empty when nothing came in time.
    virtual QCoro::Task<QByteArray> receive(int timeoutMs) = 0;
    // Idempotent; the port cannot be opened again.
    virtual void close() = 0;
};

class UsbHostService {
public:
    virtual ~UsbHostService() = default;

    // The attached USB devices, in the service's order.
    virtual QCoro::Task<QList<UsbHostDevice>> listDevices() = 0;
    // A closed serial port for a listed device; null when the service has no driver for it
    // or the device is gone.
    virtual std::shared_ptr<UsbHostPort> createPort(int deviceId) = 0;
};

// Time and chance as the USB-host exchanges see them. The defaults are real: waits through
// the event loop that are never shorter than asked, a monotonic clock, a uniform random
// number in [0, 1). Tests override them.
class UsbHostEnvironment {
public:
    virtual ~UsbHostEnvironment() = default;

    virtual QCoro::Task<> sleepFor(std::chrono::milliseconds duration);
    // Milliseconds on a monotonic clock.
    virtual qint64 elapsedMs();
    // Uniform in [0, 1).
    virtual double random();
    // How long a reply line may take to arrive after its request.
    virtual int replyTimeoutMs() const { return m_replyTimeoutMs; }
    void setReplyTimeoutMs(int ms) { m_replyTimeoutMs = ms; }

private:
    int m_replyTimeoutMs = 1000;
    QElapsedTimer m_clock;
    std::mutex m_randomMutex;
    std::mt19937 m_random{std::random_device{}()};
};

// An exchange that got no reply line in time. The retry rule repeats only these.
class UsbTimeoutError : public OperationError {
public:
    UsbTimeoutError() : OperationError("Error USB timeout") {}
};

// Retry rule of the USB-host exchanges.
inline constexpr int kMaxAttempts = 3;
// The wait before attempt attemptsMade + 1: 200 ms doubled per attempt made, spread ±25 %
// by r in [0, 1), rounded to whole milliseconds and capped at 30 s.
std::chrono::milliseconds retryDelay(int attemptsMade, double r);

} // namespace kestova::usbhost
