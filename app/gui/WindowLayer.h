#pragma once

#include <QPointer>
#include <QWidget>

namespace kestova {

// A widget that lies over the whole of a window, above its content, and follows the window's
// size: the base of the loading overlay and of the modal layer under dialogs. It is a child
// of the window, so a grab of the window shows it and it goes with the window.
class WindowLayer : public QWidget {
    Q_OBJECT
public:
    // host: any widget of the window (its top-level window is covered).
    explicit WindowLayer(QWidget *host);

    QWidget *coveredWindow() const { return m_window; }

    // Shows the layer above everything the window holds now.
    void showOnTop();

signals:
    void windowResized(QSize size);

private:
    QPointer<QWidget> m_window;
};

} // namespace kestova
