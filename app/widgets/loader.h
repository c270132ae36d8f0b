#pragma once

#include "core/UiServices.h"
#include "gui/WindowLayer.h"

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

class QLabel;

namespace kestova {

// An indeterminate circular progress indicator: an arc that grows, shrinks and turns.
class CircularProgress : public QWidget {
    Q_OBJECT
public:
    explicit CircularProgress(QWidget *parent = nullptr, qreal strokeWidth = 2);
    QSize sizeHint() const override { return {36, 36}; }
    bool isSpinning() const { return m_animation.state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    qreal m_stroke;
    qreal m_phase = 0; // 0..1 over one cycle
    QVariantAnimation m_animation;
};

// The "Please wait ..." layer: black at 30 % over the whole window, taking all pointer input
// (and the keyboard focus while it shows), with a white box in its centre.
class LoadingOverlay : public WindowLayer {
    Q_OBJECT
public:
    static constexpr qreal minTextScale = 1.15;
    static constexpr qreal maxTextScale = 1.4;
    static inline const QString text = QStringLiteral("Please wait ...");

    explicit LoadingOverlay(QWidget *host);

    QWidget *box() const { return m_box; }
    QLabel *label() const { return m_label; }
    CircularProgress *progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QWidget *m_box = nullptr;
    QLabel *m_label = nullptr;
    CircularProgress *m_progress = nullptr;
};

// The loading overlay behind CLoader. Requests take effect after the current frame, in the
// order they were made: a show and a hide within one frame leave no overlay, two shows give
// one overlay that one hide removes (there is no nesting count), and after any run of
// requests the overlay is shown exactly when the last request was a show.
class LoadingOverlayController : public QObject, public LoaderSink {
    Q_OBJECT
public:
    explicit LoadingOverlayController(QWidget *host = nullptr);
    ~LoadingOverlayController() override;

    void setHost(QWidget *host);

    void showOverlay() override;
    void hideOverlay() override;

    // The overlay is in the window now.
    bool isShown() const { return m_overlay != nullptr; }
    // Shown, or about to be shown after this frame.
    bool isRequested() const { return m_wanted; }
    LoadingOverlay *overlay() const { return m_overlay; }
    // How often the overlay has been put into the window.
    int timesShown() const { return m_timesShown; }

    // Carries out pending requests now (as the frame's end would).
    void flush();

signals:
    void shownChanged(bool shown);

private:
    void scheduleFlush();

    QPointer<QWidget> m_host;
    QPointer<LoadingOverlay> m_overlay;
    QPointer<QWidget> m_previousFocus;
    bool m_wanted = false;
    bool m_flushPending = false;
    int m_timesShown = 0;
};

} // namespace kestova
