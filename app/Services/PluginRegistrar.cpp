// This file defines one function of the engine's C interface (exported, not imported).
#define KESTOVA_ENGINE_IMPLEMENTATION
#include "Services/PluginRegistrar.h"

#include "Services/serial/ProvidedBackends.h"
#include "core/Log.h"

#include <cstring>
#include <memory>

namespace kestova {

PluginRegistrar::PluginRegistrar(QString pluginName) : m_pluginName(std::move(pluginName)) {}

PluginRegistrar::~PluginRegistrar()
{
    for (int id : m_backends)
        serial::provided::withdraw(id);
}

bool PluginRegistrar::provideService(const char *serviceName, void *service, void (*release)(void *service))
{
    if (!service)
        return false;
    const auto releaseNow = [&] {
        if (release)
            release(service);
    };
    if (!serviceName || std::strcmp(serviceName, serialPortBackendService) != 0) {
        logLine(QStringLiteral("Plug-in %1 offers an unknown service %2; not taken")
                    .arg(m_pluginName, QString::fromUtf8(serviceName ? serviceName : "(none)")));
        releaseNow();
        return false;
    }
    // The plug-in made the back-end; its own function releases it.
    std::shared_ptr<serial::PortBackend> backend(static_cast<serial::PortBackend *>(service), [release, service](serial::PortBackend *) {
        if (release)
            release(service);
    });
    m_backends.push_back(serial::provided::add(std::move(backend)));
    return true;
}

} // namespace kestova

// The C entry point, defined in the core so that an executable without the engine library
// (kestova, kestova-cli) offers it to the plug-in too.
extern "C" KESTOVA_ENGINE_EXPORT bool kestova_plugin_registrar_provide_service(KestovaPluginRegistrar *registrar,
                                                                              const char *service_name, void *service,
                                                                              void (*release)(void *service))
{
    if (!registrar) {
        if (service && release)
            release(service);
        return false;
    }
    return registrar->provideService(service_name, service, release);
}
