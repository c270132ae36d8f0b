#include "Services/serial/ProvidedBackends.h"

#include "core/Log.h"

#include <QMutexLocker>

#include <algorithm>
#include <utility>

namespace kestova::serial {
namespace provided {
namespace {

struct Registry {
    QMutex mutex;
    int nextId = 1;
    std::vector<std::pair<int, std::shared_ptr<PortBackend>>> entries;
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

int add(std::shared_ptr<PortBackend> backend)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const int id = r.nextId++;
    r.entries.emplace_back(id, std::move(backend));
    return id;
}

void withdraw(int id)
{
    std::shared_ptr<PortBackend> gone; // released outside the lock: its release is the plug-in's
    {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        const auto it = std::find_if(r.entries.begin(), r.entries.end(), [id](const auto &e) { return e.first == id; });
        if (it == r.entries.end())
            return;
        gone = std::move(it->second);
        r.entries.erase(it);
    }
}

std::vector<std::shared_ptr<PortBackend>> backends()
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    std::vector<std::shared_ptr<PortBackend>> out;
    for (const auto &e : r.entries)
        out.push_back(e.second);
    return out;
}

} // namespace provided

QList<PortInfo> ProvidedPortBackend::listPorts()
{
    QList<PortInfo> out;
    QHash<QString, std::weak_ptr<PortBackend>> listedBy;
    for (const auto &backend : provided::backends()) {
        const QList<PortInfo> ports = backend->listPorts();
        const QString error = backend->listingError();
        if (!error.isEmpty())
            logLine(QStringLiteral("Cannot list serial ports: %1").arg(error));
        for (const PortInfo &info : ports)
            listedBy.insert(info.name, backend);
        out += ports;
    }
    QMutexLocker lock(&m_mutex);
    m_listedBy = std::move(listedBy);
    return out;
}

std::shared_ptr<SerialPort> ProvidedPortBackend::portByName(const PortInfo &info)
{
    std::shared_ptr<PortBackend> lister;
    {
        QMutexLocker lock(&m_mutex);
        lister = m_listedBy.value(info.name).lock();
    }
    if (lister)
        return lister->portByName(info);
    // A name that no listing gave: the first back-end that knows it.
    for (const auto &backend : provided::backends()) {
        if (auto port = backend->portByName(info))
            return port;
    }
    return nullptr;
}

} // namespace kestova::serial
