#pragma once

#include "MessageLoop.h"
#include "ProjectDescription.h"
#include "Win32Window.h"
#include "kestova_engine.h"

namespace kestova::host {

// The tool's window: the engine's view fills its client area.
class AppWindow : public Win32Window {
public:
    AppWindow(MessageLoop &loop, ProjectDescription project);
    ~AppWindow() override;

protected:
    bool onCreate() override;
    void onDestroy() override;
    LRESULT messageHandler(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;

private:
    MessageLoop &m_loop;
    ProjectDescription m_project;
    KestovaViewController *m_controller = nullptr;
};

} // namespace kestova::host
