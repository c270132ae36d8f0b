// The serial-port plug-in's one entry: it hands the engine's device link the machine's USB
// serial ports (libserialport) through the registrar it is given.
#define KESTOVA_SERIAL_PLUGIN_IMPLEMENTATION
#include "kestova_serial_plugin.h"

#include "LibSerialPortBackend.h"

namespace {

void releaseBackend(void *backend)
{
    delete static_cast<kestova::serial::PortBackend *>(backend);
}

} // namespace

extern "C" void kestova_serial_plugin_register(KestovaPluginRegistrar *registrar)
{
    if (!registrar)
        return;
    kestova::serial::PortBackend *backend = new kestova::serial::LibSerialPortBackend;
    // Refused, the registrar has released it already.
    kestova_plugin_registrar_provide_service(registrar, KESTOVA_SERIAL_PORT_BACKEND_SERVICE, backend, releaseBackend);
}
