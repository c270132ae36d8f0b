// A stand-in for the engine library, for testing Kestova.exe under Wine: its view is a plain
// child window, and it writes what the host asked of it to "engine-record.txt" beside the
// executable, one "key value" line per event. Its entry arguments steer it:
//   --fail=engine   start without an engine (the view is made)
//   --fail=view     start without a view (the engine is made)
//   --hold          leave the window open at the end (to look at it)
// Otherwise it plays one scenario on its service calls (see kestova_engine_process_messages)
// and closes the window at the end.
#define KESTOVA_ENGINE_IMPLEMENTATION
#include "kestova_engine.h"
#include "kestova_serial_plugin.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

struct KestovaEngine {
    int serviceCalls = 0;
};
struct KestovaView {
    HWND window = nullptr;
};
struct KestovaPluginRegistrar {
    std::string pluginName;
};
struct KestovaViewController {
    std::unique_ptr<KestovaEngine> engine;
    std::unique_ptr<KestovaView> view;
    std::vector<std::unique_ptr<KestovaPluginRegistrar>> registrars;
    std::vector<std::pair<void *, void (*)(void *)>> services;
};

namespace {

constexpr UINT kConsumedMessage = WM_APP + 7;
constexpr KestovaMessageResult kConsumedResult = 4242;
constexpr wchar_t kViewClass[] = L"KestovaTestEngineView";

// One controller per process: the scenario's state lives here, so that a call after the
// controller was destroyed is still seen.
KestovaViewController *g_controller = nullptr;
bool g_destroyed = false;
FILE *g_record = nullptr;
LARGE_INTEGER g_frequency{};
LARGE_INTEGER g_start{};
int g_step = 0;
double g_askedMs = 0;
double g_deadlineMs = -1; // when the step that asked for a delay resumes; -1: none asked
int g_callsBeforeDeadline = 0;
HWND g_topLevel = nullptr;
volatile LONG g_wakePosted = 0;
bool g_waitingForWake = false;
int g_callsWhileNever = 0;
int g_fontReloads = 0;
int g_offeredSizeMessages = 0;
bool g_hold = false;

std::wstring folderOfExecutable()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

void record(const char *format, ...)
{
    static bool opened = false;
    if (!opened) {
        opened = true;
        QueryPerformanceFrequency(&g_frequency);
        QueryPerformanceCounter(&g_start);
        g_record = _wfopen((folderOfExecutable() + L"engine-record.txt").c_str(), L"w");
    }
    if (!g_record)
        return;
    va_list arguments;
    va_start(arguments, format);
    vfprintf(g_record, format, arguments);
    va_end(arguments);
    fputc('\n', g_record);
    fflush(g_record);
}

double elapsedMs()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart - g_start.QuadPart) / static_cast<double>(g_frequency.QuadPart);
}

std::string hex(const char *text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c; ++c) {
        out += digits[*c >> 4];
        out += digits[*c & 15];
    }
    return out.empty() ? "-" : out;
}

bool isFolder(const std::wstring &path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring wide(const char *utf8)
{
    int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring out(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), length);
    out.resize(out.size() - 1);
    return out;
}

LRESULT CALLBACK viewProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT area;
        GetClientRect(window, &area);
        HBRUSH teal = CreateSolidBrush(RGB(0x14, 0x96, 0x96));
        FillRect(dc, &area, teal);
        DeleteObject(teal);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

HWND topLevel()
{
    return GetAncestor(g_controller->view->window, GA_ROOT);
}

void recordRect(const char *key, const RECT &r)
{
    record("%s %ld %ld %ld %ld", key, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The view's rectangle in its parent's client coordinates, and the parent's client area.
void recordViewPlacement(const char *key)
{
    HWND view = g_controller->view->window;
    RECT client{};
    GetClientRect(GetParent(view), &client);
    RECT placed{};
    GetWindowRect(view, &placed);
    MapWindowPoints(HWND_DESKTOP, GetParent(view), reinterpret_cast<POINT *>(&placed), 2);
    record("%s client %ld %ld view %ld %ld %ld %ld", key, client.right, client.bottom, placed.left, placed.top,
           placed.right - placed.left, placed.bottom - placed.top);
}

DWORD WINAPI postWakeLater(LPVOID window)
{
    Sleep(300);
    InterlockedExchange(&g_wakePosted, 1);
    PostMessageW(static_cast<HWND>(window), WM_NULL, 0, 0);
    return 0;
}

// Should the host miss a time it was asked for, a message now and then still ends the
// scenario, so that the record shows how late it was instead of the run hanging.
DWORD WINAPI watchdog(LPVOID)
{
    for (;;) {
        Sleep(5000);
        PostMessageW(g_topLevel, WM_NULL, 0, 0);
    }
}

uint64_t milliseconds(double ms)
{
    return static_cast<uint64_t>(ms * 1000000.0);
}

} // namespace

extern "C" {

KestovaViewController *kestova_view_controller_create(int width, int height, const KestovaProject *project)
{
    const std::wstring folder = folderOfExecutable();
    auto *controller = new KestovaViewController;
    g_controller = controller;
    record("create %d %d", width, height);
    record("paths %s|%s|%s", project->assets_path, project->icu_data_path, project->app_module_path);
    // Relative paths name files beside the executable, whatever the working directory.
    record("assets_found %d", isFolder(folder + wide(project->assets_path)) ? 1 : 0);
    record("argument_count %u", static_cast<unsigned>(project->argument_count));
    std::string failure;
    for (size_t i = 0; i < project->argument_count; ++i) {
        record("argument %u %s", static_cast<unsigned>(i), hex(project->arguments[i]).c_str());
        if (std::strncmp(project->arguments[i], "--fail=", 7) == 0)
            failure = project->arguments[i] + 7;
        if (std::strcmp(project->arguments[i], "--hold") == 0)
            g_hold = true;
    }

    if (failure != "engine")
        controller->engine = std::make_unique<KestovaEngine>();
    if (failure != "view") {
        WNDCLASSW viewClass{};
        viewClass.lpfnWndProc = viewProc;
        viewClass.hInstance = GetModuleHandleW(nullptr);
        viewClass.lpszClassName = kViewClass;
        viewClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        RegisterClassW(&viewClass);
        HWND window = CreateWindowExW(0, kViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                      HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (window) {
            controller->view = std::make_unique<KestovaView>();
            controller->view->window = window;
        }
    }
    if (!failure.empty())
        fprintf(stderr, "test engine: refusing to start (%s)\n", failure.c_str());
    return controller;
}

void kestova_view_controller_destroy(KestovaViewController *controller)
{
    if (!controller)
        return;
    record("destroy");
    for (auto &service : controller->services) {
        service.second(service.first);
        record("service_released");
    }
    if (controller->view)
        DestroyWindow(controller->view->window);
    delete controller;
    g_controller = nullptr;
    g_destroyed = true;
    if (g_record) {
        fclose(g_record);
        g_record = nullptr;
    }
}

KestovaEngine *kestova_view_controller_get_engine(KestovaViewController *controller)
{
    return controller->engine.get();
}

KestovaView *kestova_view_controller_get_view(KestovaViewController *controller)
{
    return controller->view.get();
}

KestovaNativeWindow kestova_view_get_native_window(KestovaView *view)
{
    return view->window;
}

bool kestova_view_controller_handle_top_level_message(KestovaViewController *, const KestovaWindowMessage *message,
                                                       KestovaMessageResult *result)
{
    if (message->message == WM_SIZE)
        ++g_offeredSizeMessages;
    if (message->message == kConsumedMessage) {
        *result = kConsumedResult;
        return true;
    }
    return false;
}

// The scenario, one step per service call. A step that asked for a delay is resumed once the
// delay has passed; calls before that (for window messages) only count.
uint64_t kestova_engine_process_messages(KestovaEngine *engine)
{
    if (g_destroyed) {
        // Not recordable in the file any more; the exit code tells.
        fprintf(stderr, "test engine: serviced after destroy\n");
        ExitProcess(3);
    }
    ++engine->serviceCalls;
    const double now = elapsedMs();
    HWND window = topLevel();

    if (g_waitingForWake) {
        if (!g_wakePosted) {
            ++g_callsWhileNever;
            return KESTOVA_ENGINE_NEVER;
        }
        g_waitingForWake = false;
        record("woken_after_never wake_posted %d calls_before_wake %d", g_wakePosted ? 1 : 0, g_callsWhileNever);
    }
    if (g_deadlineMs >= 0) {
        if (now < g_deadlineMs) {
            ++g_callsBeforeDeadline;
            return static_cast<uint64_t>((g_deadlineMs - now) * 1000000.0) + 1;
        }
        record("timed asked %.0f early_calls %d late %.1f", g_askedMs, g_callsBeforeDeadline, now - g_deadlineMs);
        g_deadlineMs = -1;
    }
    auto askFor = [now](double ms) {
        g_askedMs = ms;
        g_deadlineMs = now + ms;
        g_callsBeforeDeadline = 0;
        return milliseconds(ms);
    };

    switch (g_step++) {
    case 0: {
        g_topLevel = window;
        CloseHandle(CreateThread(nullptr, 0, watchdog, nullptr, 0, nullptr));
        RECT frame{};
        GetWindowRect(window, &frame);
        recordRect("window", frame);
        recordViewPlacement("placement");
        record("focus_on_view %d", GetFocus() == g_controller->view->window ? 1 : 0);
        wchar_t title[64] = {};
        GetWindowTextW(window, title, 64);
        record("title_is_kestova %d", std::wcscmp(title, L"Kestova") == 0 ? 1 : 0);
        return askFor(50);
    }
    case 1:
        g_waitingForWake = true;
        CloseHandle(CreateThread(nullptr, 0, postWakeLater, window, 0, nullptr));
        return KESTOVA_ENGINE_NEVER;
    case 2:
        SetWindowPos(window, nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        recordViewPlacement("after_resize");
        return 0;
    case 3: {
        RECT suggested{100, 120, 100 + 1500, 120 + 700};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
        RECT frame{};
        GetWindowRect(window, &frame);
        recordRect("after_dpi_change", frame);
        recordViewPlacement("after_dpi_change_placement");
        return 0;
    }
    case 4: {
        const LRESULT answer = SendMessageW(window, kConsumedMessage, 1, 2);
        record("consumed_answer %ld", static_cast<long>(answer));
        SendMessageW(window, WM_FONTCHANGE, 0, 0);
        record("font_reloads %d", g_fontReloads);
        record("offered_size_messages %d", g_offeredSizeMessages);
        return askFor(200);
    }
    case 5:
        if (g_hold)
            return KESTOVA_ENGINE_NEVER;
        record("closing");
        PostMessageW(window, WM_CLOSE, 0, 0);
        return KESTOVA_ENGINE_NEVER;
    default:
        return KESTOVA_ENGINE_NEVER;
    }
}

void kestova_engine_reload_system_fonts(KestovaEngine *)
{
    ++g_fontReloads;
}

KestovaPluginRegistrar *kestova_engine_get_plugin_registrar(KestovaEngine *, const char *pluginName)
{
    record("registrar %s", pluginName);
    g_controller->registrars.push_back(std::make_unique<KestovaPluginRegistrar>());
    g_controller->registrars.back()->pluginName = pluginName;
    return g_controller->registrars.back().get();
}

bool kestova_plugin_registrar_provide_service(KestovaPluginRegistrar *registrar, const char *serviceName,
                                              void *service, void (*release)(void *))
{
    record("service %s %s", registrar->pluginName.c_str(), serviceName);
    g_controller->services.emplace_back(service, release);
    return true;
}

uint32_t kestova_monitor_get_dpi(KestovaNativeMonitor monitor)
{
    // Per-monitor DPI where the system has it (Windows 8.1 on), else the system's.
    using GetDpiForMonitorFn = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
        auto getDpi = reinterpret_cast<GetDpiForMonitorFn>(
            reinterpret_cast<void (*)()>(GetProcAddress(shcore, "GetDpiForMonitor")));
        if (!getDpi || getDpi(static_cast<HMONITOR>(monitor), 0 /* MDT_EFFECTIVE_DPI */, &dpiX, &dpiY) != S_OK)
            dpiX = 0;
        FreeLibrary(shcore);
    }
    if (dpiX == 0) {
        HDC screen = GetDC(nullptr);
        dpiX = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
        ReleaseDC(nullptr, screen);
    }
    record("monitor_dpi %u", dpiX);
    return dpiX;
}

void kestova_engine_resync_output_streams(void)
{
    record("resync_output_streams");
}

} // extern "C"
