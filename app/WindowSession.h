#pragma once

#include "MyApp.h"
#include "WidgetServices.h"

#include <memory>

namespace kestova {

// One run of the window: the application root with the widget implementations of the UI
// services installed over it. Start-up and teardown of the window program and of the engine.
class WindowSession {
public:
    explicit WindowSession(AppSettings settings = {});
    // The pages watch the controllers, so the window goes first; then the services and the
    // controllers, whose timers and link end while the application still exists.
    ~WindowSession();

    WindowSession(const WindowSession &) = delete;
    WindowSession &operator=(const WindowSession &) = delete;

    MyApp *window() const { return m_window.get(); }
    const WidgetServices &services() const { return m_services; }

private:
    void tearDown();

    std::unique_ptr<MyApp> m_window;
    WidgetServices m_services;
};

} // namespace kestova
