#include "gui/WindowMetrics.h"

#include <QEvent>
#include <QWidget>

namespace kestova {

namespace {

// Keeps a widget bound to the metrics of the window it is shown in.
class Follower : public QObject {
public:
    Follower(QWidget *widget, std::function<void(QSize)> onChange)
        : QObject(widget), m_widget(widget), m_onChange(std::move(onChange))
    {
        widget->installEventFilter(this);
        bind();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange))
            bind();
        return QObject::eventFilter(watched, event);
    }

private:
    void bind()
    {
        WindowMetrics *metrics = WindowMetrics::of(m_widget);
        if (metrics != m_metrics) {
            if (m_metrics)
                disconnect(m_metrics, nullptr, this, nullptr);
            m_metrics = metrics;
            connect(metrics, &WindowMetrics::sizeChanged, this, [this](QSize size) { m_onChange(size); });
        }
        m_onChange(WindowMetrics::windowSize(m_widget));
    }

    QWidget *m_widget;
    QPointer<WindowMetrics> m_metrics;
    std::function<void(QSize)> m_onChange;
};

} // namespace

WindowMetrics::WindowMetrics(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("windowMetrics"));
    window->installEventFilter(this);
}

WindowMetrics *WindowMetrics::of(QWidget *widget)
{
    QWidget *window = widget->window();
    if (auto *existing = window->findChild<WindowMetrics *>(QStringLiteral("windowMetrics"), Qt::FindDirectChildrenOnly))
        return existing;
    return new WindowMetrics(window);
}

QSize WindowMetrics::windowSize(const QWidget *widget)
{
    const QWidget *window = widget->window();
    if (window == widget && !widget->testAttribute(Qt::WA_WState_Created) && !widget->isVisible())
        return initialSize;
    return window->size();
}

QSize WindowMetrics::size() const { return m_window ? m_window->size() : initialSize; }

void WindowMetrics::follow(QWidget *widget, std::function<void(QSize)> onChange)
{
    new Follower(widget, std::move(onChange));
}

bool WindowMetrics::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        emit sizeChanged(m_window->size());
    return QObject::eventFilter(watched, event);
}

} // namespace kestova
