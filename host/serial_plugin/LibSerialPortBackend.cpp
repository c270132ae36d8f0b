#include "LibSerialPortBackend.h"

#include <libserialport.h>

#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>

namespace kestova::serial {
namespace {

// The text of a failed call. libserialport has a message only for SP_ERR_FAIL (the OS's);
// its own codes carry none, so they get ours.
QString errorText(sp_return code)
{
    switch (code) {
    case SP_ERR_FAIL: {
        char *msg = sp_last_error_message();
        QString text = msg ? QString::fromLocal8Bit(msg).trimmed() : QStringLiteral("Serial port failure");
        sp_free_error_message(msg);
        return text;
    }
    case SP_ERR_ARG:
        return QStringLiteral("Invalid argument or port not open");
    case SP_ERR_MEM:
        return QStringLiteral("Out of memory");
    case SP_ERR_SUPP:
        return QStringLiteral("Operation not supported by the port");
    default:
        return QStringLiteral("Serial port error %1").arg(int(code));
    }
}

class LibSerialPort : public SerialPort {
public:
    explicit LibSerialPort(sp_port *port) : m_port(port) {}
    ~LibSerialPort() override
    {
        close();
        sp_free_port(m_port);
    }

    QString name() const override { return QString::fromLocal8Bit(sp_get_port_name(m_port)); }

    bool open() override
    {
        if (m_open)
            return true;
        m_accessDenied = false;
        const sp_return rc = sp_open(m_port, SP_MODE_READ_WRITE);
        if (rc == SP_ERR_FAIL) {
            // Taken before anything else can touch errno.
            const int code = sp_last_error_code();
            m_accessDenied = code == EACCES || code == EPERM;
        }
        if (!check(rc))
            return false;
        m_open = true;
        if (!check(sp_new_event_set(&m_events)) || !check(sp_add_port_events(m_events, m_port, SP_EVENT_RX_READY))) {
            const QString error = m_error;
            close();
            m_error = error;
            return false;
        }
        return true;
    }

    bool setBaudrate(int baud) override
    {
        return configure([baud](sp_port_config *c) { return sp_set_config_baudrate(c, baud); });
    }
    bool setDtr(bool on) override
    {
        return configure([on](sp_port_config *c) { return sp_set_config_dtr(c, on ? SP_DTR_ON : SP_DTR_OFF); });
    }
    bool setRts(bool on) override
    {
        return configure([on](sp_port_config *c) { return sp_set_config_rts(c, on ? SP_RTS_ON : SP_RTS_OFF); });
    }

    bool write(const QByteArray &bytes, int timeoutMs) override
    {
        // A zero timeout would mean "wait forever" to libserialport.
        const sp_return n = sp_blocking_write(m_port, bytes.constData(), size_t(bytes.size()), unsigned(std::max(1, timeoutMs)));
        if (!check(n))
            return false;
        if (int(n) < bytes.size()) {
            m_error = QStringLiteral("Write timed out after %1 ms").arg(timeoutMs);
            return false;
        }
        return true;
    }

    int waitReadable(int timeoutMs) override
    {
        if (!m_open) {
            m_error = QStringLiteral("Port not open");
            return -1;
        }
        sp_return n = sp_input_waiting(m_port);
        // sp_wait can come back before the time with nothing to read (on Windows the port's
        // event can be signalled by what was already read), so it is asked again until bytes
        // come or the time is over: 0 means none came in time, never "woken early".
        const QDeadlineTimer deadline(timeoutMs > 0 ? timeoutMs : 0);
        while (n == 0 && !deadline.hasExpired()) {
            const qint64 left = deadline.remainingTime();
            if (left <= 0) // zero would mean "wait forever" to sp_wait
                break;
            if (!check(sp_wait(m_events, unsigned(left))))
                return -1;
            n = sp_input_waiting(m_port);
        }
        return check(n) ? int(n) : -1;
    }

    QByteArray readWaiting() override
    {
        const sp_return waiting = sp_input_waiting(m_port);
        if (!check(waiting) || waiting == 0)
            return {};
        QByteArray buf(int(waiting), Qt::Uninitialized);
        const sp_return n = sp_nonblocking_read(m_port, buf.data(), size_t(buf.size()));
        if (!check(n))
            return {};
        buf.truncate(int(n));
        return buf;
    }

    void close() override
    {
        if (m_events) {
            sp_free_event_set(m_events);
            m_events = nullptr;
        }
        if (m_open) {
            check(sp_close(m_port));
            m_open = false;
        }
    }

    QString lastError() const override { return m_error; }
    bool accessDenied() const override { return m_accessDenied; }

private:
    bool check(sp_return code)
    {
        if (code >= 0)
            return true;
        m_error = errorText(code);
        return false;
    }

    // Reads the port's configuration, changes one setting and applies it, so the line
    // settings that are not ours stay as the port has them.
    template <typename Change>
    bool configure(Change change)
    {
        sp_port_config *config = nullptr;
        if (!check(sp_new_config(&config)))
            return false;
        const bool ok = check(sp_get_config(m_port, config)) && check(change(config)) && check(sp_set_config(m_port, config));
        sp_free_config(config);
        return ok;
    }

    sp_port *m_port;
    sp_event_set *m_events = nullptr;
    bool m_open = false;
    bool m_accessDenied = false;
    QString m_error;
};

} // namespace

QList<PortInfo> LibSerialPortBackend::listPorts()
{
    sp_port **ports = nullptr;
    const sp_return rc = sp_list_ports(&ports);
    if (rc != SP_OK) {
        m_listingError = errorText(rc);
        return {};
    }
    m_listingError.clear();
    QList<PortInfo> out;
    for (sp_port **p = ports; *p; ++p) {
        PortInfo info;
        info.name = QString::fromLocal8Bit(sp_get_port_name(*p));
        int vid = 0;
        int pid = 0;
        if (sp_get_port_transport(*p) == SP_TRANSPORT_USB && sp_get_port_usb_vid_pid(*p, &vid, &pid) == SP_OK) {
            info.vid = vid;
            info.pid = pid;
            // Owned by the port structure: copied before the list is freed.
            if (const char *serial = sp_get_port_usb_serial(*p))
                info.serialNumber = QString::fromLocal8Bit(serial);
        }
        out.append(info);
    }
    sp_free_port_list(ports);
    return out;
}

QString LibSerialPortBackend::listingError() const { return m_listingError; }

std::shared_ptr<SerialPort> LibSerialPortBackend::portByName(const PortInfo &info)
{
    sp_port *port = nullptr;
    if (sp_get_port_by_name(info.name.toLocal8Bit().constData(), &port) != SP_OK)
        return nullptr;
    return std::make_shared<LibSerialPort>(port);
}

} // namespace kestova::serial
