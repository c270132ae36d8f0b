/*
 * The serial-port plug-in library: gives the engine's device link its USB serial ports
 * (libserialport). A host registers it once the engine runs:
 *
 *     kestova_serial_plugin_register(
 *         kestova_engine_get_plugin_registrar(engine, KESTOVA_SERIAL_PLUGIN_NAME));
 */
#ifndef KESTOVA_SERIAL_PLUGIN_H
#define KESTOVA_SERIAL_PLUGIN_H

#include "kestova_engine.h"

#if defined(_WIN32)
#  if defined(KESTOVA_SERIAL_PLUGIN_IMPLEMENTATION)
#    define KESTOVA_SERIAL_PLUGIN_EXPORT __declspec(dllexport)
#  else
#    define KESTOVA_SERIAL_PLUGIN_EXPORT __declspec(dllimport)
#  endif
#elif defined(__GNUC__)
#  define KESTOVA_SERIAL_PLUGIN_EXPORT __attribute__((visibility("default")))
#else
#  define KESTOVA_SERIAL_PLUGIN_EXPORT
#endif

/* The name under which the host asks the engine for this plug-in's registrar. */
#define KESTOVA_SERIAL_PLUGIN_NAME "kestova_serial_plugin"

/* The service that the plug-in provides through its registrar: a heap-allocated
   kestova::serial::PortBackend (C++), released by the function handed with it. */
#define KESTOVA_SERIAL_PORT_BACKEND_SERVICE "kestova.serial.PortBackend"

#ifdef __cplusplus
extern "C" {
#endif

/* Registers the plug-in with the engine that handed out the registrar (null is ignored). */
KESTOVA_SERIAL_PLUGIN_EXPORT void kestova_serial_plugin_register(KestovaPluginRegistrar *registrar);

#ifdef __cplusplus
}
#endif

#endif /* KESTOVA_SERIAL_PLUGIN_H */
