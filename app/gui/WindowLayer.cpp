#include "gui/WindowLayer.h"

#include <QEvent>

namespace kestova {

WindowLayer::WindowLayer(QWidget *host) : QWidget(host ? host->window() : nullptr), m_window(host ? host->window() : nullptr)
{
    if (m_window) {
        m_window->installEventFilter(this);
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

bool WindowLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize) {
        setGeometry(m_window->rect());
        emit windowResized(m_window->size());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kestova
