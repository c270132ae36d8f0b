#include "gui/WindowLayer.h"

#include "gui/WindowMetrics.h"

namespace kestova {

WindowLayer::WindowLayer(QWidget *host) : QWidget(host ? host->window() : nullptr), m_window(host ? host->window() : nullptr)
{
    if (m_window) {
        connect(WindowMetrics::of(m_window), &WindowMetrics::sizeChanged, this, [this](QSize size) {
            setGeometry(m_window->rect());
            emit windowResized(size);
        });
        setGeometry(m_window->rect());
    }
}

void WindowLayer::showOnTop()
{
    if (m_window)
        setGeometry(m_window->rect());
    show();
    raise();
}

} // namespace kestova
