#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>

class QWidget;

namespace kestova {

// The one source of a window's metrics: its size, with a change signal. Each top-level window
// gets one on first use, owned by the window. Screens that follow the window's size (not their
// own) bind to it instead of watching the window themselves.
class WindowMetrics : public QObject {
    Q_OBJECT
public:
    // The size the tool's window opens at, and what a screen lays itself out for while it is
    // in no window yet.
    static constexpr QSize initialSize{1024, 480};

    // The metrics of the window `widget` lies in.
    static WindowMetrics *of(QWidget *widget);
    // The size of the window `widget` lies in; initialSize while it is a window of its own
    // that has not been shown.
    static QSize windowSize(const QWidget *widget);

    QSize size() const;

    // Calls `onChange` with the window's size now, and whenever the size of the window
    // `widget` lies in changes; a widget moved into another window follows that one from its
    // next show. The binding ends with the widget.
    static void follow(QWidget *widget, std::function<void(QSize)> onChange);

signals:
    void sizeChanged(QSize size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowMetrics(QWidget *window);

    QPointer<QWidget> m_window;
};

} // namespace kestova
