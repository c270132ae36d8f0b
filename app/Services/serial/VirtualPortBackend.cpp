#include "Services/serial/VirtualPortBackend.h"

#include "Services/serial/ProvidedBackends.h"
#include "core/Log.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace kestova::serial {
namespace {

#ifndef _WIN32

QString errnoText(const char *what, int err)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(err)));
}

class PtyPort : public SerialPort {
public:
    explicit PtyPort(QString path) : m_path(std::move(path)) {}
    ~PtyPort() override { close(); }

    QString name() const override { return m_path; }

    bool open() override
    {
        if (m_fd >= 0)
            return true;
        m_accessDenied = false;
        m_fd = ::open(m_path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0) {
            m_accessDenied = errno == EACCES || errno == EPERM;
            return fail("open");
        }
        termios tio {};
        if (::tcgetattr(m_fd, &tio) != 0) { // also refuses a path that is no terminal
            fail("tcgetattr");
            closeFd();
            return false;
        }
        ::cfmakeraw(&tio);
        ::cfsetspeed(&tio, B115200);
        if (::tcsetattr(m_fd, TCSANOW, &tio) != 0) {
            fail("tcsetattr");
            closeFd();
            return false;
        }
        return true;
    }

    bool setBaudrate(int baud) override
    {
        if (!requireOpen())
            return false;
        const speed_t speed = speedFor(baud);
        if (speed == B0) {
            m_error = QStringLiteral("Unsupported baud rate %1").arg(baud);
            return false;
        }
        termios tio {};
        if (::tcgetattr(m_fd, &tio) != 0)
            return fail("tcgetattr");
        ::cfsetspeed(&tio, speed);
        return ::tcsetattr(m_fd, TCSANOW, &tio) == 0 || fail("tcsetattr");
    }

    bool setDtr(bool on) override { return setModemLine(TIOCM_DTR, on); }
    bool setRts(bool on) override { return setModemLine(TIOCM_RTS, on); }

    bool write(const QByteArray &bytes, int timeoutMs) override
    {
        if (!requireOpen())
            return false;
        const QDeadlineTimer deadline(timeoutMs);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const int ready = pollFor(POLLOUT, int(deadline.remainingTime()));
            if (ready < 0)
                return false;
            if (ready == 0) {
                m_error = QStringLiteral("Write timed out after %1 ms").arg(timeoutMs);
                return false;
            }
            const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR)
                    continue;
                return fail("write");
            }
            done += n;
        }
        return true;
    }

    int waitReadable(int timeoutMs) override
    {
        if (!requireOpen())
            return -1;
        const int ready = pollFor(POLLIN, timeoutMs);
        if (ready <= 0)
            return ready;
        const int waiting = bytesWaiting();
        if (waiting == 0) { // readable with nothing to read: the other end has gone
            m_error = QStringLiteral("Terminal closed by the other end");
            return -1;
        }
        return waiting;
    }

    QByteArray readWaiting() override
    {
        QByteArray out;
        if (m_fd < 0)
            return out;
        for (int waiting = bytesWaiting(); waiting > 0; waiting = bytesWaiting()) {
            QByteArray buf(waiting, Qt::Uninitialized);
            const ssize_t n = ::read(m_fd, buf.data(), size_t(waiting));
            if (n < 0) {
                if (errno != EAGAIN && errno != EINTR)
                    fail("read");
                break;
            }
            out.append(buf.constData(), n);
            if (n == 0)
                break;
        }
        return out;
    }

    void close() override { closeFd(); }
    QString lastError() const override { return m_error; }
    bool accessDenied() const override { return m_accessDenied; }

private:
    bool fail(const char *what)
    {
        m_error = errnoText(what, errno);
        return false;
    }

    bool requireOpen()
    {
        if (m_fd >= 0)
            return true;
        m_error = QStringLiteral("Port not open");
        return false;
    }

    void closeFd()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }

    int bytesWaiting()
    {
        int n = 0;
        if (::ioctl(m_fd, FIONREAD, &n) != 0) {
            fail("FIONREAD");
            return -1;
        }
        return n;
    }

    // 1 when ready, 0 on timeout, -1 on error (a hang-up included, unless data is still waiting).
    int pollFor(short events, int timeoutMs)
    {
        const QDeadlineTimer deadline(std::max(0, timeoutMs));
        for (;;) {
            pollfd pfd {m_fd, events, 0};
            const int rc = ::poll(&pfd, 1, int(deadline.remainingTime()));
            if (rc < 0) {
                if (errno == EINTR)
                    continue;
                fail("poll");
                return -1;
            }
            if (rc == 0)
                return 0;
            if (pfd.revents & POLLNVAL) {
                m_error = QStringLiteral("Terminal handle invalid");
                return -1;
            }
            if ((pfd.revents & (POLLHUP | POLLERR)) && !(events == POLLIN && bytesWaiting() > 0)) {
                m_error = QStringLiteral("Terminal hung up");
                return -1;
            }
            return 1;
        }
    }

    bool setModemLine(int line, bool on)
    {
        if (!requireOpen())
            return false;
        if (::ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &line) == 0)
            return true;
        // Pseudo-terminals have no modem lines; that is no fault of the unit.
        if (errno == ENOTTY || errno == EINVAL)
            return true;
        return fail("modem lines");
    }

    static speed_t speedFor(int baud)
    {
        switch (baud) {
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        case 230400: return B230400;
        default: return B0;
        }
    }

    QString m_path;
    int m_fd = -1;
    bool m_accessDenied = false;
    QString m_error;
};

#endif // not _WIN32

} // namespace

VirtualPortBackend::VirtualPortBackend(const QStringList &entries)
{
    for (const QString &raw : entries) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty())
            continue;
        if (auto info = parseEntry(entry))
            m_ports.append(*info);
        else
            logLine(QStringLiteral("Ignoring virtual port \"%1\": expected PATH@VID:PID:SERIAL with VID and PID in hex").arg(entry));
    }
}

QStringList VirtualPortBackend::entriesFromEnvironment()
{
    return qEnvironmentVariable("KESTOVA_VIRTUAL_PORTS").split(u',', Qt::SkipEmptyParts);
}

namespace {

// One to four hex digits of `text` from `from`, ended by ':'; the value, and `from` moved past the ':'.
std::optional<int> hexField(const QString &text, qsizetype &from)
{
    int value = 0;
    qsizetype i = from;
    for (; i < text.size() && i - from < 5; ++i) {
        const QChar c = text.at(i);
        if (c == u':')
            break;
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
            : (c >= u'a' && c <= u'f') ? c.unicode() - 'a' + 10
            : (c >= u'A' && c <= u'F') ? c.unicode() - 'A' + 10
                                       : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + digit;
    }
    if (i == from || i - from > 4 || i >= text.size() || text.at(i) != u':')
        return std::nullopt;
    from = i + 1;
    return value;
}

} // namespace

std::optional<PortInfo> VirtualPortBackend::parseEntry(const QString &entry)
{
    // Scanned by hand rather than by a backtracking pattern, so that a long entry costs
    // linear time. The path may itself hold '@': the last '@' that is followed by
    // VID:PID: ends it.
    if (entry.contains(u'\n'))
        return std::nullopt;
    for (qsizetype at = entry.lastIndexOf(u'@'); at > 0; at = entry.lastIndexOf(u'@', at - 1)) {
        qsizetype pos = at + 1;
        const auto vid = hexField(entry, pos);
        if (!vid)
            continue;
        const auto pid = hexField(entry, pos);
        if (!pid)
            continue;
        PortInfo info;
        info.name = entry.left(at);
        info.vid = *vid;
        info.pid = *pid;
        info.serialNumber = entry.mid(pos);
        return info;
    }
    return std::nullopt;
}

QList<PortInfo> VirtualPortBackend::listPorts()
{
#ifdef _WIN32
    // Windows has no pseudo-terminals. There an entry names a serial port (COMn) with a unit
    // behind it that the port cannot identify: a simulated unit at the far end of a null-modem
    // pair, or a pseudo-terminal that Wine maps to a COM port. The port is the machine's, listed
    // and opened by the serial-port plug-in; the entry lends it the unit's identity.
    QList<PortInfo> present;
    if (m_ports.isEmpty())
        return present;
    ProvidedPortBackend machine;
    const QList<PortInfo> listed = machine.listPorts();
    for (const PortInfo &p : m_ports) {
        for (const PortInfo &l : listed) {
            if (l.name.compare(p.name, Qt::CaseInsensitive) == 0) {
                PortInfo named = p;
                named.name = l.name;
                present.append(named);
                break;
            }
        }
    }
    return present;
#else
    QList<PortInfo> present;
    for (const PortInfo &p : m_ports) {
        if (QFileInfo::exists(p.name))
            present.append(p);
    }
    return present;
#endif
}

std::shared_ptr<SerialPort> VirtualPortBackend::portByName(const PortInfo &info)
{
#ifdef _WIN32
    return ProvidedPortBackend().portByName(info);
#else
    return std::make_shared<PtyPort>(info.name);
#endif
}

} // namespace kestova::serial
