#pragma once

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>

namespace kestova {

// The source of animation time and frames. The grid uses a timer-driven clock; tests and
// benchmarks use SteppedFrameClock to move time by hand.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double nowMs() const = 0;
    // Calls `onFrame` on every frame until stop(). One client at a time.
    virtual void start(std::function<void()> onFrame) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

// Frames from a 16 ms precise timer on the thread's event loop.
class TimerFrameClock final : public FrameClock {
public:
    static constexpr int kFrameIntervalMs = 16;

    TimerFrameClock();
    double nowMs() const override;
    void start(std::function<void()> onFrame) override;
    void stop() override;
    bool isRunning() const override { return m_timer.isActive(); }

private:
    QElapsedTimer m_elapsed;
    QTimer m_timer;
    std::function<void()> m_onFrame;
};

// Time moves only when advance() is called; each call delivers one frame.
class SteppedFrameClock final : public FrameClock {
public:
    double nowMs() const override { return m_now; }
    void start(std::function<void()> onFrame) override;
    void stop() override;
    bool isRunning() const override { return m_running; }

    // Moves time on by `ms` and delivers a frame if one is wanted.
    void advance(double ms);
    // Moves time on by `totalMs` in frames of `frameMs`.
    void advanceInFrames(double totalMs, double frameMs = 16);

private:
    double m_now = 0;
    bool m_running = false;
    std::function<void()> m_onFrame;
};

// The scrollable that a ScrollController moves.
class ScrollPosition {
public:
    virtual ~ScrollPosition() = default;
    virtual double pixels() const = 0;
    virtual double maxScrollExtent() const = 0;
    virtual double minScrollExtent() const { return 0; }
    // Moves as close to `pixels` as the extents allow and answers where it ended.
    virtual double setPixels(double pixels) = 0;
};

// Moves one scroll position, at once or animated. A new animation replaces a running one;
// an animation that runs into either end of the scroll range stops there.
class ScrollController {
public:
    explicit ScrollController(FrameClock &clock);
    // Moves to another clock; a running animation stops.
    void setClock(FrameClock &clock);
    ~ScrollController();
    ScrollController(const ScrollController &) = delete;
    ScrollController &operator=(const ScrollController &) = delete;

    // nullptr detaches; any animation stops.
    void attach(ScrollPosition *position);
    bool hasClients() const { return m_position != nullptr; }
    ScrollPosition *position() const { return m_position; }
    FrameClock &clock() const { return *m_clock; }

    double offset() const;
    double maxScrollExtent() const;

    void jumpTo(double pixels);
    void animateTo(double target, std::chrono::milliseconds duration, const QEasingCurve &curve);
    void stopAnimation();
    bool isAnimating() const { return m_animating; }
    double animationTarget() const { return m_to; }

private:
    void onFrame();
    void finish();

    FrameClock *m_clock;
    ScrollPosition *m_position = nullptr;
    bool m_animating = false;
    quint64 m_generation = 0; // tells a frame that its animation was replaced meanwhile
    double m_from = 0;
    double m_to = 0;
    double m_startMs = 0;
    double m_durationMs = 0;
    QEasingCurve m_curve;
};

// The ease-out curve of the toolkit's usual animations: cubic-bezier(0, 0, 0.58, 1).
QEasingCurve easeOutCurve();

} // namespace kestova
