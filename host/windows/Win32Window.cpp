/*
 * Ties one native window to a C++ object. create() registers the shared window class when needed
 * and hands the object to CreateWindowW; windowProc stores it in the window's user data at
 * WM_NCCREATE and from then on passes messages to the virtual messageHandler. Destruction can
 * start from the object or from the system, and both ways meet in destroy(). A count of live
 * objects decides when the window class is unregistered.
 */
#include "Win32Window.h"

#include "kestova_engine.h"
#include "resources/resource.h"

namespace kestova::host {

namespace {

constexpr const wchar_t *kWindowClassName = L"KestovaHostWindow";
constexpr double kBaseDpi = 96.0;

// Present from Windows 10 1607 on; looked up by name so that older systems still start.
using EnableNonClientDpiScalingFn = BOOL(WINAPI *)(HWND);

// Has to be called while WM_NCCREATE is being handled; it makes the title bar follow the monitor's
// DPI.
void enableNonClientDpiScaling(HWND window)
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32)
        return;
    FARPROC proc = GetProcAddress(user32, "EnableNonClientDpiScaling");
    if (!proc)
        return;
    auto enable = reinterpret_cast<EnableNonClientDpiScalingFn>(reinterpret_cast<void (*)()>(proc));
    enable(window);
}

} // namespace

int Win32Window::s_liveObjects = 0;
bool Win32Window::s_classRegistered = false;

Win32Window::Win32Window()
{
    ++s_liveObjects;
}

Win32Window::~Win32Window()
{
    // Counted down first, so that destroy() sees zero for the last object and can unregister the
    // class. The virtual calls made from here no longer reach a subclass, which must release its
    // own things in its own destructor.
    --s_liveObjects;
    destroy();
}

bool Win32Window::create(const std::wstring &title, Point origin, Size size)
{
    // Lets a second create() replace the first window. It also runs onDestroy before any window
    // exists, so overrides must cope with having nothing to release.
    destroy();
    if (!registerWindowClass())
        return false;

    HMONITOR monitor = MonitorFromPoint(POINT{origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
    uint32_t dpi = kestova_monitor_get_dpi(monitor);
    if (dpi == 0)
        dpi = static_cast<uint32_t>(kBaseDpi);
    // At 144 DPI the scale is 1.5: a width of 1024 becomes 1536 and an origin of 10 becomes 15.
    const double scale = dpi / kBaseDpi;
    auto scaled = [scale](int logical) { return static_cast<int>(logical * scale); };

    HWND window = CreateWindowW(kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                scaled(origin.x), scaled(origin.y), scaled(size.width), scaled(size.height),
                                nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    // When onCreate fails the window still exists; the next destroy() or the destructor removes
    // it.
    return onCreate();
}

void Win32Window::destroy()
{
    onDestroy();
    if (m_window) {
        HWND window = m_window;
        // Cleared first, because DestroyWindow sends WM_DESTROY at once and its handler calls
        // destroy() again. That inner call finds no window to destroy, but it can run onDestroy a
        // second time.
        m_window = nullptr;
        DestroyWindow(window);
    }
    unregisterWindowClassIfUnused();
}

bool Win32Window::onCreate()
{
    return true;
}

void Win32Window::onDestroy() {}

void Win32Window::setChildContent(HWND content)
{
    m_child = content;
    SetParent(content, m_window);
    RECT frame = clientArea();
    MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(content);
}

RECT Win32Window::clientArea() const
{
    RECT frame{};
    GetClientRect(m_window, &frame);
    return frame;
}

LRESULT Win32Window::messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    switch (message) {
    case WM_DESTROY:
        // The system is already destroying the window; without a handle, destroy() does not call
        // DestroyWindow on it again.
        m_window = nullptr;
        destroy();
        if (m_quitOnClose)
            PostQuitMessage(0);
        return 0;

    case WM_DPICHANGED: {
        const RECT *suggested = reinterpret_cast<const RECT *>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }

    case WM_SIZE:
        if (m_child) {
            RECT frame = clientArea();
            MoveWindow(m_child, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
        }
        return 0;

    case WM_ACTIVATE:
        if (m_child)
            SetFocus(m_child);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK Win32Window::windowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (message == WM_NCCREATE) {
        auto *creation = reinterpret_cast<CREATESTRUCTW *>(lparam);
        auto *self = static_cast<Win32Window *>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        self->m_window = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object yet.
    Win32Window *self = objectOf(window);
    if (!self)
        return DefWindowProcW(window, message, wparam, lparam);
    LRESULT result = self->messageHandler(window, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        // The window's last message: nothing may reach the object through it afterwards.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    return result;
}

Win32Window *Win32Window::objectOf(HWND window)
{
    return reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool Win32Window::registerWindowClass()
{
    if (s_classRegistered)
        return true;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_APP_ICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClassName;
    s_classRegistered = RegisterClassW(&windowClass) != 0;
    return s_classRegistered;
}

void Win32Window::unregisterWindowClassIfUnused()
{
    // Unregistering fails while a window of the class exists, as during WM_DESTROY. The flag then
    // stays set, and the outer destroy() tries again after DestroyWindow.
    if (s_liveObjects == 0 && s_classRegistered)
        s_classRegistered = !UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr));
}

} // namespace kestova::host
