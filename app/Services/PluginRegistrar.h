#pragma once

#include "kestova_engine.h"

#include <QString>
#include <vector>

// What the C interface's opaque KestovaPluginRegistrar is. kestova_plugin_registrar_provide_service
// only forwards to the object it is handed, so every copy of it (the engine library's, or that
// of an executable that registers its plug-ins without an engine) behaves alike.
struct KestovaPluginRegistrar {
    virtual ~KestovaPluginRegistrar() = default;
    // Takes the service (true) or releases it at once (false).
    virtual bool provideService(const char *serviceName, void *service, void (*release)(void *service)) = 0;
};

namespace kestova {

// The registrar of one plug-in. It knows one service: KESTOVA_SERIAL_PORT_BACKEND_SERVICE, a
// serial::PortBackend that every desktop device link then lists (USBAPI::desktopBackends).
// What it took stays until the registrar goes, which withdraws and releases it.
//
// The window and kestova-cli register the serial-port plug-in with one at start; the engine
// library hands one out per plug-in name.
class PluginRegistrar final : public KestovaPluginRegistrar {
public:
    static constexpr const char *serialPortBackendService = "kestova.serial.PortBackend";

    explicit PluginRegistrar(QString pluginName);
    ~PluginRegistrar() override;
    PluginRegistrar(const PluginRegistrar &) = delete;
    PluginRegistrar &operator=(const PluginRegistrar &) = delete;

    const QString &pluginName() const { return m_pluginName; }
    KestovaPluginRegistrar *handle() { return this; }
    // The services taken so far.
    int serviceCount() const { return int(m_backends.size()); }

    bool provideService(const char *serviceName, void *service, void (*release)(void *service)) override;

private:
    QString m_pluginName;
    std::vector<int> m_backends; // ids among the provided port back-ends
};

} // namespace kestova
