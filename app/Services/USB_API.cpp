#include "Services/USB_API.h"

#include "Services/functions.h"
#include "Services/serial/ProvidedBackends.h"
#include "Services/serial/VirtualPortBackend.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/PreciseWait.h"
#include "models/SupportedDevice.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QDeadlineTimer>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <chrono>

namespace kestova {

namespace {

constexpr int kBaud = 115200;
// A unit that keeps talking must not keep an exchange in the discard step.
constexpr int kMaxStaleChunks = 64;

enum class Exchange { Read, Write };

using Clock = std::chrono::steady_clock;

// What the port work of one exchange hands back to the UI thread.
struct ExchangeResult {
    QByteArray received;
    QString error; // the failure's own text; empty when a reply came to its end
    QStringList log;
    bool accessDenied = false; // the port refused this user: no exchange was tried
    Clock::time_point opened; // when the exchange took the port
    Clock::time_point closed; // when it let it go; the pause counts from here
};

[[noreturn]] void failExchange(const QString &logText)
{
    logLine(logText);
    throw OperationError("Error USB communication");
}

// Lacking permission is no broken line: the user can fix it, so it is told as it is.
[[noreturn]] void failAccess(const QString &unit, const QString &portName)
{
    //: %1 is the unit (CA-3432), %2 the port (/dev/ttyACM0); the command and the group name stay as they are.
    throw PortAccessError(QCoreApplication::translate("Notices",
                                                      "No permission to open %1 on %2. Install the kestova package (its "
                                                      "device rule gives the logged-in user access to the unit) and plug "
                                                      "the unit in again, or join the dialout group (sudo usermod -aG "
                                                      "dialout $USER) and log in again.")
                              .arg(unit, portName));
}

// The first reply byte of a text; -1 when its first two characters are no hex number.
int firstByte(const QByteArray &text)
{
    const auto bytes = frame::hexToBytes(text.left(2));
    return bytes && !bytes->isEmpty() ? quint8(bytes->at(0)) : -1;
}

QByteArray withoutLineEnd(QByteArray text)
{
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);
    return text;
}

// A write is refused by its first reply byte; no need to wait for the rest of the line.
bool refusedSoFar(const QByteArray &received)
{
    const QByteArray text = withoutLineEnd(received);
    return text.size() >= 2 && firstByte(text) != 0;
}

QString portError(const serial::SerialPort &port, const char *what)
{
    const QString detail = port.lastError();
    return detail.isEmpty() ? QString::fromLatin1(what) : QStringLiteral("%1: %2").arg(QLatin1String(what), detail);
}

// Configures the open port, sends the request and receives until the reply is complete.
// Every wait is bounded, so a silent or vanished unit ends the exchange instead of holding it.
QString transfer(serial::SerialPort &port, const QByteArray &request, Exchange kind, const LinkTiming &timing, QByteArray &received)
{
    // A write leaves DTR and RTS as the port has them.
    const bool configured = port.setBaudrate(kBaud) && (kind == Exchange::Write || (port.setDtr(true) && port.setRts(true)));
    if (!configured)
        return portError(port, "Configuring the port failed");
    // A late answer to an earlier request (one that ran out of time) must not pass for the
    // answer to this one: what is waiting before the request goes out is dropped.
    for (int i = 0; i < kMaxStaleChunks && port.waitReadable(0) > 0; ++i)
        port.readWaiting();
    if (!port.write(request, std::max(1, timing.writeTimeoutMs)))
        return portError(port, "Sending the request failed");

    const QDeadlineTimer lineDeadline(std::max(0, timing.lineLimitMs));
    for (;;) {
        if (lineDeadline.hasExpired())
            return QStringLiteral("Reply line incomplete after %1 ms").arg(timing.lineLimitMs);
        const int waitMs = int(std::min<qint64>(timing.receiveWaitMs, lineDeadline.remainingTime()));
        const int waiting = port.waitReadable(waitMs);
        if (waiting < 0)
            return portError(port, "Receiving failed");
        if (waiting == 0) {
            if (waitMs < timing.receiveWaitMs)
                continue; // cut short by the line limit, reported above
            return received.isEmpty() ? QStringLiteral("No reply within %1 ms").arg(timing.receiveWaitMs)
                                      : QStringLiteral("Reply stopped: nothing more within %1 ms").arg(timing.receiveWaitMs);
        }
        const QByteArray chunk = port.readWaiting();
        if (chunk.isEmpty())
            return portError(port, "Receiving failed");
        received += chunk;
        if (chunk.endsWith('\n') || (kind == Exchange::Write && refusedSoFar(received)))
            return {};
    }
}

// The blocking part of an exchange, run off the UI thread. The port handle is held here until
// it is closed, whatever a scan does to the selection meanwhile.
ExchangeResult runExchange(std::shared_ptr<serial::SerialPort> port, QByteArray request, Exchange kind, LinkTiming timing)
{
    ExchangeResult r;
    r.opened = Clock::now();
    const bool opened = port->open();
    // A refused open is only logged; configuring or sending then fails the exchange.
    if (!opened)
        r.log << (kind == Exchange::Read ? QStringLiteral(" QuickUsb.openDevice") : port->lastError());
    // Lacking permission is no broken line: the user can fix it, so it is told as it is.
    if (!opened && port->accessDenied()) {
        if (kind == Exchange::Read)
            r.log << port->lastError();
        r.accessDenied = true;
        r.closed = Clock::now();
        return r;
    }
    r.error = transfer(*port, request, kind, timing, r.received);
    if (opened)
        port->close();
    r.closed = Clock::now();
    return r;
}

// One exchange and the pause that separates it from the next, counted from the moment the
// port was closed. Failures come back in the result.
QCoro::Task<ExchangeResult> exchange(std::shared_ptr<serial::SerialPort> port, QByteArray request, Exchange kind,
                                     LinkTiming timing)
{
    const ExchangeResult r = co_await QtConcurrent::run(&runExchange, port, request, kind, timing);
    for (const QString &line : r.log)
        logLine(line);
    co_await waitUntil(r.closed + std::chrono::milliseconds(std::max(0, timing.pauseMs)));
    co_return r;
}

std::shared_ptr<serial::SerialPort> serialPortOf(const std::shared_ptr<DeviceUSB> &unit)
{
    if (!unit)
        throw OperationError("Device not found");
    if (!unit->port)
        failExchange(QStringLiteral("The selected unit has no serial port"));
    return unit->port;
}

// The text with anything unprintable as \xNN, cut after `limit` characters.
QString printable(const QByteArray &text, qsizetype limit = 80)
{
    QString out;
    for (char c : text.left(limit))
        out += (c >= 0x20 && c < 0x7f) ? QString(QChar(c)) : QStringLiteral("\\x%1").arg(quint8(c), 2, 16, QChar(u'0'));
    return text.size() > limit ? out + QStringLiteral("...") : out;
}

} // namespace

USBAPI::USBAPI(const DeviceCatalogue &catalogue) : m_catalogue(catalogue) {}

USBAPI::~USBAPI() = default;

void USBAPI::setBackends(std::vector<std::shared_ptr<serial::PortBackend>> backends) { m_backends = std::move(backends); }

void USBAPI::addBackend(std::shared_ptr<serial::PortBackend> backend) { m_backends.push_back(std::move(backend)); }

std::vector<std::shared_ptr<serial::PortBackend>> USBAPI::desktopBackends(const QStringList &extraEntries)
{
    return {std::make_shared<serial::ProvidedPortBackend>(),
            std::make_shared<serial::VirtualPortBackend>(serial::VirtualPortBackend::entriesFromEnvironment() + extraEntries)};
}

bool USBAPI::supported(std::optional<int> vid, std::optional<int> pid) const
{
    return m_catalogue.findDevice(vid, pid) != nullptr;
}

QString USBAPI::unitLabel() const
{
    const auto entry = m_device ? m_catalogue.findDevice(m_device->vid, m_device->pid) : nullptr;
    return entry ? QStringLiteral("the %1").arg(entry->modelName) : QStringLiteral("the unit");
}

QList<std::shared_ptr<DeviceUSB>> USBAPI::scanSerialPorts() const
{
    QList<std::shared_ptr<DeviceUSB>> units;
    for (const auto &backend : m_backends) {
        for (const serial::PortInfo &info : backend->listPorts()) {
            if (!info.vid || !info.pid || !supported(info.vid, info.pid))
                continue;
            auto port = backend->portByName(info);
            if (!port)
                continue; // gone since the listing
            auto unit = std::make_shared<DeviceUSB>();
            unit->port = std::move(port);
            unit->connectionType = 0;
            // A unit whose serial number cannot be read is still usable.
            unit->serialNumber = info.serialNumber.value_or(QString());
            unit->vid = *info.vid;
            unit->pid = *info.pid;
            unit->portName = info.name;
            units.append(unit);
        }
    }
    return units;
}

QCoro::Task<QList<std::shared_ptr<DeviceUSB>>> USBAPI::findAvailableDevices()
{
    QList<std::shared_ptr<DeviceUSB>> units;
    if (m_usbHost)
        units = co_await scanUsbHost();
    else
        units = scanSerialPorts();
    if (!units.isEmpty())
        m_device = units.first();
    co_return units;
}

QCoro::Task<bool> USBAPI::checkDeviceStatus(bool report)
{
    const auto units = co_await findAvailableDevices();
    const auto same = [this](const std::shared_ptr<DeviceUSB> &u) { return u->serialNumber == m_device->serialNumber; };
    if (m_device && std::any_of(units.begin(), units.end(), same))
        co_return true;
    if (report) {
        m_device.reset();
        Utils::showSnackbar(QStringLiteral("Error"), QStringLiteral("Device not found"));
    }
    co_return false;
}

QCoro::Task<Payload> USBAPI::readData(int cmd, QList<int> dataByte)
{
    if (!m_device)
        throw OperationError("Device not found");
    // Named results: GCC 12 mishandles "co_return co_await" in some frames.
    Payload payload;
    if (m_device->connectionType == 0)
        payload = co_await readDataWindows(cmd, std::move(dataByte));
    else
        payload = co_await readDataAndroidRetrying(cmd, std::move(dataByte));
    co_return payload;
}

QCoro::Task<bool> USBAPI::writeData(int cmd, QByteArray data, QList<int> dataByte)
{
    if (!m_device)
        throw OperationError("Device not found");
    bool accepted = false;
    if (m_device->connectionType == 0)
        accepted = co_await writeDataWindows(cmd, std::move(data), std::move(dataByte));
    else
        accepted = co_await writeDataAndroidRetrying(cmd, std::move(data), std::move(dataByte));
    co_return accepted;
}

QCoro::Task<Payload> USBAPI::readDataWindows(int cmd, QList<int> dataByte)
{
    const QByteArray request = createCmd(cmd, dataByte);
    const auto port = serialPortOf(m_device);
    auto exchanging = exchange(port, request, Exchange::Read, m_timing);
    const ExchangeResult r = co_await exchanging;
    if (r.accessDenied) {
        traceExchange(false, cmd, dataByte, request, {}, QStringLiteral("failed: no permission to open the port"),
                      r.closed - r.opened);
        failAccess(unitLabel(), port->name());
    }
    QString failure = r.error;
    Payload payload;
    if (failure.isEmpty()) {
        const QByteArray text = withoutLineEnd(r.received);
        const std::optional<QByteArray> reply = frame::hexToBytes(text);
        if (!reply)
            failure = QStringLiteral("Reply is not hexadecimal: \"%1\"").arg(printable(text));
        else if (reply->size() < 3)
            failure = QStringLiteral("Reply too short: %1 bytes").arg(reply->size());
        else if (!checkCrc16(*reply))
            failure = QStringLiteral("BAD CRC");
        else if (quint8(reply->at(0)) != getCmdByte(request))
            failure = QStringLiteral("Incorrect response");
        else
            payload = reply->mid(1 + dataByte.size());
    }
    traceExchange(false, cmd, dataByte, request, r.received,
                  failure.isEmpty() ? QString() : QStringLiteral("failed: ") + failure, r.closed - r.opened);
    if (!failure.isEmpty())
        failExchange(failure);
    co_return payload;
}

QCoro::Task<bool> USBAPI::writeDataWindows(int cmd, QByteArray data, QList<int> dataByte)
{
    const QByteArray request = createCmd(cmd, dataByte, data);
    const auto port = serialPortOf(m_device);
    auto exchanging = exchange(port, request, Exchange::Write, m_timing);
    const ExchangeResult r = co_await exchanging;
    if (r.accessDenied) {
        traceExchange(true, cmd, dataByte, request, {}, QStringLiteral("failed: no permission to open the port"),
                      r.closed - r.opened);
        failAccess(unitLabel(), port->name());
    }
    QString failure = r.error;
    int first = -1;
    if (failure.isEmpty()) {
        const QByteArray text = withoutLineEnd(r.received);
        first = text.size() < 2 ? -1 : firstByte(text);
        if (text.size() < 2)
            failure = QStringLiteral("Acknowledgement without a reply byte");
        else if (first < 0)
            failure = QStringLiteral("Acknowledgement is not hexadecimal: \"%1\"").arg(printable(text));
    }
    const QString outcome = !failure.isEmpty() ? QStringLiteral("failed: ") + failure
        : first == 0                          ? QStringLiteral("accepted")
                                              : QStringLiteral("refused");
    traceExchange(true, cmd, dataByte, request, r.received, outcome, r.closed - r.opened);
    if (!failure.isEmpty())
        failExchange(failure);
    if (first != 0) {
        logLine(QStringLiteral("Incorrect response"));
        co_return false;
    }
    co_return true;
}

void USBAPI::traceExchange(bool write, int cmd, const QList<int> &dataByte, const QByteArray &request,
                           const QByteArray &received, const QString &outcome, std::chrono::nanoseconds elapsed) const
{
    if (!m_exchangeLog)
        return;
    QStringList data;
    for (int b : dataByte)
        data << QString::number(b);
    QByteArray sent = request;
    if (sent.endsWith('\r'))
        sent.chop(1);
    const QByteArray reply = withoutLineEnd(received);
    QStringList parts{
        QStringLiteral("exchange %1 code %2 data [%3]: sent \"%4\"")
            .arg(write ? QLatin1String("write") : QLatin1String("read"))
            .arg(cmd)
            .arg(data.join(QLatin1Char(' ')), QString::fromLatin1(sent)),
        received.isEmpty() ? QStringLiteral("received nothing") : QStringLiteral("received \"%1\"").arg(printable(reply, 1024)),
    };
    if (!outcome.isEmpty())
        parts << outcome;
    parts << QStringLiteral("%1 ms").arg(double(elapsed.count()) / 1e6, 0, 'f', 1);
    logLine(parts.join(QStringLiteral(", ")));
}

} // namespace kestova
