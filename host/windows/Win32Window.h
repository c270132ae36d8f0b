#pragma once

#include <windows.h>

#include <string>

namespace kestova::host {

// One top-level window of the process. Subclasses hook creation, destruction and messages;
// the window procedure finds the object through the window's user data.
class Win32Window {
public:
    struct Point {
        int x;
        int y;
    };
    struct Size {
        int width;
        int height;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window &) = delete;
    Win32Window &operator=(const Win32Window &) = delete;

    // Creates and shows the window. Origin and size are logical pixels (96 DPI); they are
    // scaled by the DPI of the monitor nearest to the origin.
    bool create(const std::wstring &title, Point origin, Size size);

    // Destroys the window (if any) and runs onDestroy.
    void destroy();

    // Posts the quit message once the window is destroyed.
    void setQuitOnClose(bool quitOnClose) { m_quitOnClose = quitOnClose; }

    HWND handle() const { return m_window; }

protected:
    virtual LRESULT messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool onCreate();
    virtual void onDestroy();

    // Makes `content` a child of this window covering its whole client area.
    void setChildContent(HWND content);
    RECT clientArea() const;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    static Win32Window *objectOf(HWND window);
    static bool registerWindowClass();
    static void unregisterWindowClassIfUnused();

    HWND m_window = nullptr;
    HWND m_child = nullptr;
    bool m_quitOnClose = false;

    static int s_liveObjects;
    static bool s_classRegistered;
};

} // namespace kestova::host
