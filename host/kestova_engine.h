/*
 * The engine library's C interface: what a host program needs to run Kestova inside a
 * native window of its own. Plain C, so that any compiler (and any host) can use it.
 *
 * The host creates a view controller, embeds the view's native window as a child of its
 * top-level window, offers the engine its top-level window messages, and calls
 * kestova_engine_process_messages whenever the engine asked to be serviced.
 * Every function is called on the thread that created the controller.
 *
 * Platform pieces are plain C types here. On Windows a native window is an HWND, a monitor
 * an HMONITOR, and a message carries the UINT/WPARAM/LPARAM of a window message with an
 * LRESULT as its result; other platforms define their own meaning for the same types.
 */
#ifndef KESTOVA_ENGINE_H
#define KESTOVA_ENGINE_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#  if defined(KESTOVA_ENGINE_IMPLEMENTATION)
#    define KESTOVA_ENGINE_EXPORT __declspec(dllexport)
#  else
#    define KESTOVA_ENGINE_EXPORT __declspec(dllimport)
#  endif
#elif defined(__GNUC__)
#  define KESTOVA_ENGINE_EXPORT __attribute__((visibility("default")))
#else
#  define KESTOVA_ENGINE_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Opaque objects of the engine library. */
typedef struct KestovaViewController KestovaViewController;
typedef struct KestovaEngine KestovaEngine;
typedef struct KestovaView KestovaView;
typedef struct KestovaPluginRegistrar KestovaPluginRegistrar;

/* A native window (HWND on Windows). */
typedef void *KestovaNativeWindow;
/* A native monitor (HMONITOR on Windows; null names the primary screen). */
typedef void *KestovaNativeMonitor;
/* What a window procedure answers (LRESULT on Windows). */
typedef intptr_t KestovaMessageResult;

/* One message to a top-level window (HWND, UINT, WPARAM, LPARAM on Windows). */
typedef struct KestovaWindowMessage {
    KestovaNativeWindow window;
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
} KestovaWindowMessage;

/* Answer of kestova_engine_process_messages when the engine needs no servicing until
   the next window message. */
#define KESTOVA_ENGINE_NEVER UINT64_MAX

/* What the engine runs. Texts are UTF-8. Relative paths are resolved against the folder
   of the executable, never the working directory. An engine that carries the application
   module or its ICU data built in ignores the corresponding path. */
typedef struct KestovaProject {
    const char *assets_path;     /* folder of the application's read-only assets */
    const char *icu_data_path;   /* ICU data file of the engine */
    const char *app_module_path; /* the application module */
    size_t argument_count;
    const char *const *arguments; /* entry arguments for the application (the program path excluded) */
} KestovaProject;

/* Starts the project in a view of width x height physical pixels; without engine or view on failure (reason on stderr). */
KESTOVA_ENGINE_EXPORT KestovaViewController *kestova_view_controller_create(
    int width, int height, const KestovaProject *project);

/* Releases the controller with its view and engine; null is ignored. */
KESTOVA_ENGINE_EXPORT void kestova_view_controller_destroy(KestovaViewController *controller);

/* The controller's running engine, or null when it failed to start. */
KESTOVA_ENGINE_EXPORT KestovaEngine *kestova_view_controller_get_engine(KestovaViewController *controller);

/* The controller's view, or null when it could not be created. */
KESTOVA_ENGINE_EXPORT KestovaView *kestova_view_controller_get_view(KestovaViewController *controller);

/* The native child window of the view, for the host to embed. */
KESTOVA_ENGINE_EXPORT KestovaNativeWindow kestova_view_get_native_window(KestovaView *view);

/* Offers a top-level window message; true when consumed, *result then holds the window procedure's answer. */
KESTOVA_ENGINE_EXPORT bool kestova_view_controller_handle_top_level_message(
    KestovaViewController *controller, const KestovaWindowMessage *message,
    KestovaMessageResult *result);

/* Runs pending work; answers nanoseconds until the next servicing, or KESTOVA_ENGINE_NEVER. */
KESTOVA_ENGINE_EXPORT uint64_t kestova_engine_process_messages(KestovaEngine *engine);

/* Re-reads the system's fonts (after the system's font set changed). */
KESTOVA_ENGINE_EXPORT void kestova_engine_reload_system_fonts(KestovaEngine *engine);

/* The engine-owned registrar through which the named plug-in registers. */
KESTOVA_ENGINE_EXPORT KestovaPluginRegistrar *kestova_engine_get_plugin_registrar(
    KestovaEngine *engine, const char *plugin_name);

/* Hands the engine a plug-in's named service, released by release(service) when done (at once if refused); true if taken. */
KESTOVA_ENGINE_EXPORT bool kestova_plugin_registrar_provide_service(
    KestovaPluginRegistrar *registrar, const char *service_name, void *service,
    void (*release)(void *service));

/* The DPI of the monitor (96 at 100 % scaling). */
KESTOVA_ENGINE_EXPORT uint32_t kestova_monitor_get_dpi(KestovaNativeMonitor monitor);

/* Makes the engine's standard output and error follow a console the host has just attached. */
KESTOVA_ENGINE_EXPORT void kestova_engine_resync_output_streams(void);

#ifdef __cplusplus
}
#endif

#endif /* KESTOVA_ENGINE_H */
