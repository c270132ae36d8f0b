#include "AppWindow.h"

#include "kestova_serial_plugin.h"

#include <utility>

namespace kestova::host {

AppWindow::AppWindow(MessageLoop &loop, ProjectDescription project)
    : m_loop(loop)
    , m_project(std::move(project))
{
}

AppWindow::~AppWindow()
{
    // The base destructor can no longer reach this class's onDestroy.
    destroy();
}

bool AppWindow::onCreate()
{
    if (!Win32Window::onCreate())
        return false;

    const RECT frame = clientArea();
    m_controller = kestova_view_controller_create(frame.right - frame.left, frame.bottom - frame.top,
                                                  &m_project.asEngineProject());
    if (!m_controller)
        return false;
    KestovaEngine *engine = kestova_view_controller_get_engine(m_controller);
    KestovaView *view = kestova_view_controller_get_view(m_controller);
    if (!engine || !view)
        return false;

    kestova_serial_plugin_register(kestova_engine_get_plugin_registrar(engine, KESTOVA_SERIAL_PLUGIN_NAME));
    m_loop.addEngine(engine);
    setChildContent(static_cast<HWND>(kestova_view_get_native_window(view)));
    return true;
}

void AppWindow::onDestroy()
{
    if (!m_controller)
        return;
    if (KestovaEngine *engine = kestova_view_controller_get_engine(m_controller))
        m_loop.removeEngine(engine);
    kestova_view_controller_destroy(m_controller);
    m_controller = nullptr;
}

LRESULT AppWindow::messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept
{
    if (m_controller) {
        const KestovaWindowMessage offered{window, message, static_cast<uintptr_t>(wparam),
                                           static_cast<intptr_t>(lparam)};
        KestovaMessageResult result = 0;
        if (kestova_view_controller_handle_top_level_message(m_controller, &offered, &result))
            return static_cast<LRESULT>(result);
    }
    if (message == WM_FONTCHANGE && m_controller) {
        if (KestovaEngine *engine = kestova_view_controller_get_engine(m_controller))
            kestova_engine_reload_system_fonts(engine);
    }
    return Win32Window::messageHandler(window, message, wparam, lparam);
}

} // namespace kestova::host
