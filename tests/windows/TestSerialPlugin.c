/* A stand-in for the serial-port plug-in, for testing Kestova.exe under Wine: it hands the
   engine a token service through the registrar, as the real plug-in hands its port back-end. */
#define KESTOVA_SERIAL_PLUGIN_IMPLEMENTATION
#include "kestova_serial_plugin.h"

#include <stdlib.h>

static void releaseToken(void *token)
{
    free(token);
}

void kestova_serial_plugin_register(KestovaPluginRegistrar *registrar)
{
    if (!registrar)
        return;
    kestova_plugin_registrar_provide_service(registrar, KESTOVA_SERIAL_PORT_BACKEND_SERVICE, malloc(1), releaseToken);
}
