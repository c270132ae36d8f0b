#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>

namespace rlottie {
class Animation;
}
class QSvgRenderer;

namespace kestova {

// The time the splash has been on screen. The window uses a steady clock; tests step their own.
class SplashClock {
public:
    virtual ~SplashClock() = default;
    virtual void start() = 0;
    virtual std::chrono::milliseconds elapsed() const = 0;
};

class SteadySplashClock : public SplashClock {
public:
    void start() override { m_timer.start(); }
    std::chrono::milliseconds elapsed() const override
    {
        return std::chrono::milliseconds(m_timer.isValid() ? m_timer.elapsed() : 0);
    }

private:
    QElapsedTimer m_timer;
};

// The first screen: the animation "Intro" of the splash asset, centred and scaled to fit,
// on the theme's background. It reports finished() once, when it has been shown for the
// minimum wait and the animation has played through. When the asset cannot be loaded it
// shows the logo, still, for the same wait.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds minimumWait{3000};
    static inline const QString animationName = QStringLiteral("Intro");
    static inline const QString defaultAsset = QStringLiteral("assets/Splash.json");
    static inline const QString logoAsset = QStringLiteral("assets/orvelLogo.svg");

    // clock: null for a steady clock. asset: an asset path ("assets/Splash.json").
    explicit SplashScreen(std::shared_ptr<SplashClock> clock = nullptr, QWidget *parent = nullptr,
                          const QString &asset = defaultAsset);
    ~SplashScreen() override;

    // Whether the animation could be loaded (else the still logo is shown).
    bool hasAnimation() const { return m_animation != nullptr; }
    // Frames of "Intro" within the document, and the one shown now.
    int firstFrame() const { return m_first; }
    int lastFrame() const { return m_last; }
    int currentFrame() const { return m_frame; }
    // Whether the clock has started (at the first show).
    bool hasStarted() const { return m_started; }
    bool isFinished() const { return m_finished; }
    std::chrono::milliseconds animationDuration() const;

signals:
    void finished();
    // Once, in the turn of the event loop after the first frame was painted and flushed.
    void firstFrameShown();

protected:
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void load(const QString &asset);
    void tick();
    int frameAt(std::chrono::milliseconds elapsed) const;
    void renderFrame();
    void paintFrame();

    std::shared_ptr<SplashClock> m_clock;
    std::unique_ptr<rlottie::Animation> m_animation;
    std::unique_ptr<QSvgRenderer> m_logo;
    double m_frameRate = 30;
    int m_first = 0;
    int m_last = 0;
    int m_frame = -1;
    int m_renderedFrame = -1;
    QImage m_image;
    QTimer m_ticker;
    bool m_started = false;
    bool m_finished = false;
    bool m_painted = false;
};

} // namespace kestova
