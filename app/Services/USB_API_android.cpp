// The USB-host transport: units reached through a tablet's USB-host serial service.
#include "Services/USB_API.h"

#include "Services/usbhost/UsbHostService.h"
#include "core/Log.h"
#include "core/OperationError.h"

#include <QElapsedTimer>
#include <optional>
#include <stdexcept>

namespace kestova {
namespace {

using usbhost::UsbHostDevice;
using usbhost::UsbHostEnvironment;
using usbhost::UsbHostPort;
using usbhost::UsbHostService;
using usbhost::UsbTimeoutError;

constexpr int kBaudRate = 115200;
constexpr int kDataBits = 8;
constexpr int kStopBits = 1;
constexpr int kParityNone = 0;
// A unit that keeps talking must not keep the exchange in the discard step forever.
constexpr int kMaxDiscardedChunks = 64;

// A broken exchange; what() is the diagnostic text.
class ExchangeFailure : public std::runtime_error {
public:
    explicit ExchangeFailure(const QString &text) : std::runtime_error(text.toStdString()) {}
};

std::chrono::nanoseconds elapsedOf(const QElapsedTimer &clock) { return std::chrono::nanoseconds(clock.nsecsElapsed()); }

QString excerpt(const QByteArray &text)
{
    constexpr int kMax = 64;
    const QString shown = QString::fromLatin1(text.left(kMax));
    return text.size() > kMax ? shown + QStringLiteral("...") : shown;
}


QByteArray replyBytes(const QByteArray &line)
{
    if (line.size() % 2 != 0)
        throw ExchangeFailure(QStringLiteral("Reply has an odd number of digits: \"%1\"").arg(excerpt(line)));
    const auto bytes = frame::hexToBytes(line);
    if (!bytes)
        throw ExchangeFailure(QStringLiteral("Reply is not hexadecimal: \"%1\"").arg(excerpt(line)));
    return *bytes;
}

std::shared_ptr<UsbHostEnvironment> environmentOr(std::shared_ptr<UsbHostEnvironment> env)
{
    if (env)
        return env;
    static const auto real = std::make_shared<UsbHostEnvironment>();
    return real;
}

// Closes the port however the exchange ends.
class PortCloser {
public:
    explicit PortCloser(std::shared_ptr<UsbHostPort> port) : m_port(std::move(port)) {}
    PortCloser(const PortCloser &) = delete;
    PortCloser &operator=(const PortCloser &) = delete;
    ~PortCloser()
    {
        try {
            m_port->close();
        } catch (const std::exception &e) {
            logLine(QStringLiteral("Failed to close _port: %1").arg(errorText(e)));
        } catch (...) {
            logLine(QStringLiteral("Failed to close _port"));
        }
    }

private:
    std::shared_ptr<UsbHostPort> m_port;
};

// One request line out and the reply line back (the text before CR LF); none when no line
// came in time. Opens the port and closes it again before completing.
QCoro::Task<std::optional<QByteArray>> transact(std::shared_ptr<UsbHostService> service,
                                                std::shared_ptr<UsbHostDevice> usbDevice,
                                                std::shared_ptr<UsbHostEnvironment> env, QByteArray request,
                                                bool openRequired)
{
    std::shared_ptr<UsbHostPort> port;
    if (service && usbDevice)
        port = service->createPort(usbDevice->deviceId);
    if (!port)
        throw ExchangeFailure(QStringLiteral("Failed to create _port"));
    PortCloser closer(port);

    const bool opened = co_await port->open();
    if (!opened) {
        if (openRequired)
            throw ExchangeFailure(QStringLiteral("Failed to open _port"));
        // A write goes on regardless; it then fails or times out.
        logLine(QStringLiteral("Failed to open _port"));
    }
    co_await port->setDTR(true);
    co_await port->setRTS(true);
    co_await port->setPortParameters(kBaudRate, kDataBits, kStopBits, kParityNone);

    // A late reply to an earlier request must not pass for the answer to this one.
    for (int i = 0; i < kMaxDiscardedChunks; ++i) {
        const QByteArray stale = co_await port->receive(0);
        if (stale.isEmpty())
            break;
    }

    auto sending = port->write(request);
    co_await sending;
    const qint64 deadline = env->elapsedMs() + env->replyTimeoutMs();
    QByteArray received;
    for (;;) {
        const qsizetype end = received.indexOf("\r\n");
        if (end >= 0) {
            received.truncate(end);
            co_return received;
        }
        const qint64 left = deadline - env->elapsedMs();
        if (left <= 0)
            co_return std::nullopt;
        const QByteArray chunk = co_await port->receive(int(left));
        if (chunk.isEmpty())
            co_return std::nullopt;
        received += chunk;
    }
}

// Runs an exchange up to kMaxAttempts times while it ends by timing out.
template <typename T, typename Attempt>
QCoro::Task<T> retryOnTimeout(std::shared_ptr<UsbHostEnvironment> env, Attempt attempt)
{
    for (int made = 1;; ++made) {
        try {
            auto result = co_await attempt();
            co_return result;
        } catch (const UsbTimeoutError &) {
            if (made >= usbhost::kMaxAttempts)
                throw;
        }
        const auto wait = usbhost::retryDelay(made, env->random());
        logLine(QStringLiteral("USB retry %1 of %2 in %3 ms")
                    .arg(made + 1)
                    .arg(usbhost::kMaxAttempts)
                    .arg(qint64(wait.count())));
        auto pause = env->sleepFor(wait);
        co_await pause;
    }
}

} // namespace

void USBAPI::setUsbHostService(std::shared_ptr<usbhost::UsbHostService> service) { m_usbHost = std::move(service); }

void USBAPI::setUsbHostEnvironment(std::shared_ptr<usbhost::UsbHostEnvironment> env) { m_usbHostEnv = std::move(env); }

QCoro::Task<QList<std::shared_ptr<DeviceUSB>>> USBAPI::scanUsbHost()
{
    QList<std::shared_ptr<DeviceUSB>> found;
    const auto service = m_usbHost;
    if (!service)
        co_return found;
    QList<UsbHostDevice> attached;
    try {
        attached = co_await service->listDevices();
    } catch (const std::exception &e) {
        // Like a port listing that finds nothing: the selection stays, the poll tries again.
        logLine(QStringLiteral("USB host device listing failed: %1").arg(errorText(e)));
        co_return found;
    }
    for (const UsbHostDevice &d : attached) {
        if (!supported(d.vid, d.pid))
            continue;
        auto unit = std::make_shared<DeviceUSB>();
        unit->usbDevice = std::make_shared<UsbHostDevice>(d);
        unit->connectionType = 1;
        unit->pid = d.pid;
        unit->vid = d.vid;
        unit->serialNumber = d.serialNumber;
        unit->portName = QStringLiteral("usb-host:%1").arg(d.deviceId);
        found.append(unit);
    }
    co_return found;
}

namespace {

// The reply line of one exchange with `unit` (taken when the exchange starts, so a scan that
// replaces the selection meanwhile does not change it); no line in time is a timeout.
QCoro::Task<QByteArray> replyLine(std::shared_ptr<UsbHostService> service, std::shared_ptr<DeviceUSB> unit,
                                  std::shared_ptr<UsbHostEnvironment> env, QByteArray request, bool read)
{
    // Arguments built first: GCC 12 mishandles temporaries inside a co_await expression.
    auto usbDevice = unit ? unit->usbDevice : nullptr;
    auto exchange = transact(std::move(service), std::move(usbDevice), std::move(env), request, read);
    const auto line = co_await exchange;
    if (!line)
        throw UsbTimeoutError();
    const QByteArray text = *line;
    co_return text;
}

} // namespace

QCoro::Task<Payload> USBAPI::readDataAndroid(int cmd, QList<int> dataByte)
{
    const QByteArray request = createCmd(cmd, dataByte);
    QElapsedTimer clock;
    clock.start();
    QByteArray line;
    try {
        auto exchange = replyLine(m_usbHost, m_device, environmentOr(m_usbHostEnv), request, true);
        line = co_await exchange;
        const QByteArray reply = replyBytes(line);
        Payload payload;
        // Callers take an empty payload as "no value".
        if (!reply.isEmpty()) {
            if (reply.size() < 3)
                throw ExchangeFailure(QStringLiteral("Reply too short: \"%1\"").arg(excerpt(line)));
            if (!checkCrc16(reply))
                throw ExchangeFailure(QStringLiteral("BAD CRC"));
            if (quint8(reply.at(0)) != getCmdByte(request))
                throw ExchangeFailure(QStringLiteral("Incorrect response"));
            payload = reply.mid(1 + dataByte.size());
        }
        traceExchange(false, cmd, dataByte, request, line, QString(), elapsedOf(clock));
        co_return payload;
    } catch (const UsbTimeoutError &e) {
        traceExchange(false, cmd, dataByte, request, line, QStringLiteral("failed: ") + e.text(), elapsedOf(clock));
        logLine(e.text());
        throw;
    } catch (const std::exception &e) {
        traceExchange(false, cmd, dataByte, request, line, QStringLiteral("failed: ") + errorText(e), elapsedOf(clock));
        logLine(errorText(e));
        throw OperationError("Error USB communication");
    }
}

QCoro::Task<bool> USBAPI::writeDataAndroid(int cmd, QByteArray data, QList<int> dataByte)
{
    const QByteArray request = createCmd(cmd, dataByte, data);
    QElapsedTimer clock;
    clock.start();
    QByteArray line;
    try {
        auto exchange = replyLine(m_usbHost, m_device, environmentOr(m_usbHostEnv), request, false);
        line = co_await exchange;
        const QByteArray reply = replyBytes(line);
        if (reply.isEmpty())
            throw ExchangeFailure(QStringLiteral("Empty reply to a write"));
        const bool accepted = reply.at(0) == 0;
        traceExchange(true, cmd, dataByte, request, line,
                      accepted ? QStringLiteral("accepted") : QStringLiteral("refused"), elapsedOf(clock));
        if (accepted)
            co_return true;
        logLine(QStringLiteral("Incorrect response"));
        co_return false;
    } catch (const UsbTimeoutError &e) {
        traceExchange(true, cmd, dataByte, request, line, QStringLiteral("failed: ") + e.text(), elapsedOf(clock));
        logLine(e.text());
        throw;
    } catch (const std::exception &e) {
        traceExchange(true, cmd, dataByte, request, line, QStringLiteral("failed: ") + errorText(e), elapsedOf(clock));
        logLine(errorText(e));
        throw OperationError("Error USB communication");
    }
}

QCoro::Task<Payload> USBAPI::readDataAndroidRetrying(int cmd, QList<int> dataByte)
{
    auto retrying = retryOnTimeout<Payload>(environmentOr(m_usbHostEnv), [this, cmd, dataByte] {
        return readDataAndroid(cmd, dataByte);
    });
    auto result = co_await retrying;
    co_return result;
}

QCoro::Task<bool> USBAPI::writeDataAndroidRetrying(int cmd, QByteArray data, QList<int> dataByte)
{
    auto retrying = retryOnTimeout<bool>(environmentOr(m_usbHostEnv), [this, cmd, data, dataByte] {
        return writeDataAndroid(cmd, data, dataByte);
    });
    auto result = co_await retrying;
    co_return result;
}

} // namespace kestova
