#include "support/InProcessPort.h"

#include <QMutexLocker>
#include <algorithm>
#include <utility>

namespace kestova::testing {

using serial::PortInfo;
using serial::SerialPort;

namespace {

class InProcessPort : public SerialPort {
public:
    InProcessPort(QString name, std::shared_ptr<StreamDevice> device) : m_name(std::move(name)), m_device(std::move(device)) {}

    QString name() const override { return m_name; }

    bool open() override
    {
        if (!m_device->isConnected())
            return fail("Device not connected");
        m_open = true;
        m_buffer.clear();
        return true;
    }

    bool setBaudrate(int) override { return usable(); }
    bool setDtr(bool) override { return usable(); }
    bool setRts(bool) override { return usable(); }

    bool write(const QByteArray &bytes, int) override
    {
        if (!usable())
            return false;
        m_device->receiveFromHost(bytes);
        return true;
    }

    int waitReadable(int timeoutMs) override
    {
        if (!m_open) {
            fail("Port not open");
            return -1;
        }
        // What arrived before an unplug is still handed over.
        if (m_buffer.isEmpty() && m_device->isConnected())
            m_buffer = m_device->takeForHost(std::max(0, timeoutMs));
        if (m_buffer.isEmpty() && !m_device->isConnected()) {
            fail("Device disconnected");
            return -1;
        }
        return int(m_buffer.size());
    }

    QByteArray readWaiting() override { return std::exchange(m_buffer, {}); }

    void close() override
    {
        m_open = false;
        m_buffer.clear();
    }

    QString lastError() const override { return m_error; }

private:
    bool fail(const char *text)
    {
        m_error = QString::fromLatin1(text);
        return false;
    }

    bool usable()
    {
        if (!m_open)
            return fail("Port not open");
        return m_device->isConnected() || fail("Device disconnected");
    }

    QString m_name;
    std::shared_ptr<StreamDevice> m_device;
    bool m_open = false;
    QByteArray m_buffer;
    QString m_error;
};

} // namespace

void InProcessBackend::addPort(const PortInfo &info, std::shared_ptr<StreamDevice> device)
{
    QMutexLocker lock(&m_mutex);
    m_entries.push_back({info, std::move(device)});
}

void InProcessBackend::removePort(const QString &name)
{
    QMutexLocker lock(&m_mutex);
    std::erase_if(m_entries, [&](const Entry &e) { return e.info.name == name; });
}

QList<PortInfo> InProcessBackend::listPorts()
{
    QMutexLocker lock(&m_mutex);
    QList<PortInfo> out;
    for (const Entry &e : m_entries)
        out.append(e.info);
    return out;
}

std::shared_ptr<SerialPort> InProcessBackend::portByName(const PortInfo &info)
{
    QMutexLocker lock(&m_mutex);
    for (const Entry &e : m_entries) {
        if (e.info.name == info.name)
            return std::make_shared<InProcessPort>(e.info.name, e.device);
    }
    return nullptr;
}

} // namespace kestova::testing
