#include "VirtualUsbHost.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QtConcurrent/QtConcurrent>
#include <stdexcept>

namespace kestova {
namespace {

class VirtualUsbHostPort : public usbhost::UsbHostPort {
public:
    explicit VirtualUsbHostPort(std::shared_ptr<VirtualUsbHost::Attached> device) : m_device(std::move(device))
    {
        ++m_device->livePorts;
    }
    ~VirtualUsbHostPort() override { close(); }

    QCoro::Task<bool> open() override
    {
        m_open = !m_closed && !m_device->refuseOpen && m_device->unit->isConnected();
        co_return m_open;
    }

    QCoro::Task<> setDTR(bool) override
    {
        requireUsable();
        co_return;
    }
    QCoro::Task<> setRTS(bool) override
    {
        requireUsable();
        co_return;
    }
    QCoro::Task<> setPortParameters(int baudRate, int dataBits, int stopBits, int parity) override
    {
        requireUsable();
        if (baudRate <= 0 || dataBits < 5 || dataBits > 8 || stopBits < 1 || stopBits > 2 || parity < 0 || parity > 4)
            throw std::invalid_argument("Unsupported port parameters");
        co_return;
    }

    QCoro::Task<> write(QByteArray bytes) override
    {
        requireUsable();
        // A channel that never opened carries nothing.
        if (!m_open)
            co_return;
        ++m_device->requests;
        if (m_device->silentRequests > 0) {
            --m_device->silentRequests;
            co_return;
        }
        m_device->unit->receiveFromHost(bytes);
    }

    QCoro::Task<QByteArray> receive(int timeoutMs) override
    {
        requireUsable();
        if (!m_open) {
            if (timeoutMs > 0)
                co_await QCoro::sleepFor(std::chrono::milliseconds(timeoutMs));
            co_return QByteArray();
        }
        auto unit = m_device->unit;
        if (timeoutMs <= 0)
            co_return unit->takeForHost(0);
        // Built apart from the co_await: GCC 12 mishandles temporaries inside a co_await expression.
        QFuture<QByteArray> pending = QtConcurrent::run([unit, timeoutMs] { return unit->takeForHost(timeoutMs); });
        auto result = co_await pending;
        co_return result;
    }

    void close() override
    {
        if (m_closed)
            return;
        m_closed = true;
        m_open = false;
        --m_device->livePorts;
    }

private:
    void requireUsable() const
    {
        if (m_closed)
            throw std::runtime_error("Port is closed");
        if (m_open && !m_device->unit->isConnected())
            throw std::runtime_error("Device detached");
    }

    std::shared_ptr<VirtualUsbHost::Attached> m_device;
    bool m_open = false;
    bool m_closed = false;
};

} // namespace

int VirtualUsbHost::attach(int vid, int pid, const QString &serialNumber, std::shared_ptr<StreamDevice> unit)
{
    auto d = std::make_shared<Attached>();
    d->info.vid = vid;
    d->info.pid = pid;
    d->info.serialNumber = serialNumber;
    d->info.deviceId = m_nextId++;
    d->unit = std::move(unit);
    m_devices.emplace(d->info.deviceId, d);
    return d->info.deviceId;
}

void VirtualUsbHost::detach(int deviceId) { m_devices.erase(deviceId); }

void VirtualUsbHost::staySilentFor(int deviceId, int requests)
{
    if (auto it = m_devices.find(deviceId); it != m_devices.end())
        it->second->silentRequests = requests;
}

void VirtualUsbHost::setRefusePort(int deviceId, bool refuse)
{
    if (auto it = m_devices.find(deviceId); it != m_devices.end())
        it->second->refusePort = refuse;
}

void VirtualUsbHost::setRefuseOpen(int deviceId, bool refuse)
{
    if (auto it = m_devices.find(deviceId); it != m_devices.end())
        it->second->refuseOpen = refuse;
}

int VirtualUsbHost::requestCount(int deviceId) const
{
    const auto it = m_devices.find(deviceId);
    return it == m_devices.end() ? 0 : it->second->requests;
}

int VirtualUsbHost::openPorts(int deviceId) const
{
    const auto it = m_devices.find(deviceId);
    return it == m_devices.end() ? 0 : it->second->livePorts;
}

QCoro::Task<QList<usbhost::UsbHostDevice>> VirtualUsbHost::listDevices()
{
    QList<usbhost::UsbHostDevice> out;
    for (const auto &[id, d] : m_devices) {
        if (d->unit->isConnected())
            out.append(d->info);
    }
    co_return out;
}

std::shared_ptr<usbhost::UsbHostPort> VirtualUsbHost::createPort(int deviceId)
{
    const auto it = m_devices.find(deviceId);
    if (it == m_devices.end() || it->second->refusePort || !it->second->unit->isConnected())
        return nullptr;
    return std::make_shared<VirtualUsbHostPort>(it->second);
}

} // namespace kestova
