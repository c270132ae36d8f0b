#include "WindowSession.h"

#include "core/ControllerRegistry.h"

namespace kestova {

WindowSession::WindowSession(AppSettings settings)
{
    try {
        m_window = std::make_unique<MyApp>(std::move(settings));
        m_window->setWindowTitle(QStringLiteral("Kestova"));
        m_services = installWidgetServices(m_window.get());
    } catch (...) {
        // A start that failed half-way leaves the process as it found it.
        tearDown();
        throw;
    }
}

WindowSession::~WindowSession() { tearDown(); }

void WindowSession::tearDown()
{
    m_window.reset();
    uninstallWidgetServices();
    ControllerRegistry::reset();
    m_services = {};
}

} // namespace kestova
