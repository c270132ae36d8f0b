#include "widgets/ChannelGrid/auto_scroll/scroll_controller.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kestova {

TimerFrameClock::TimerFrameClock()
{
    m_elapsed.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kFrameIntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_onFrame)
            m_onFrame();
    });
}

double TimerFrameClock::nowMs() const
{
    return double(m_elapsed.nsecsElapsed()) / 1e6;
}

void TimerFrameClock::start(std::function<void()> onFrame)
{
    m_onFrame = std::move(onFrame);
    if (!m_timer.isActive())
        m_timer.start();
}

void TimerFrameClock::stop()
{
    m_timer.stop();
}

void SteppedFrameClock::start(std::function<void()> onFrame)
{
    m_onFrame = std::move(onFrame);
    m_running = true;
}

void SteppedFrameClock::stop()
{
    m_running = false;
}

void SteppedFrameClock::advance(double ms)
{
    m_now += ms;
    if (m_running && m_onFrame) {
        auto frame = m_onFrame; // the frame may replace the callback
        frame();
    }
}

void SteppedFrameClock::advanceInFrames(double totalMs, double frameMs)
{
    double left = totalMs;
    while (left > 1e-9) {
        const double step = std::min(frameMs, left);
        advance(step);
        left -= step;
    }
}

ScrollController::ScrollController(FrameClock &clock)
    : m_clock(&clock)
{
}

void ScrollController::setClock(FrameClock &clock)
{
    stopAnimation();
    m_clock = &clock;
}

ScrollController::~ScrollController()
{
    if (m_animating)
        m_clock->stop();
}

void ScrollController::attach(ScrollPosition *position)
{
    stopAnimation();
    m_position = position;
}

double ScrollController::offset() const
{
    return m_position ? m_position->pixels() : 0.0;
}

double ScrollController::maxScrollExtent() const
{
    return m_position ? m_position->maxScrollExtent() : 0.0;
}

void ScrollController::jumpTo(double pixels)
{
    stopAnimation();
    if (m_position)
        m_position->setPixels(pixels);
}

void ScrollController::animateTo(double target, std::chrono::milliseconds duration, const QEasingCurve &curve)
{
    if (!m_position)
        return;
    ++m_generation;
    if (duration.count() <= 0) {
        const bool wasAnimating = m_animating;
        m_animating = false;
        if (wasAnimating)
            m_clock->stop();
        m_position->setPixels(target);
        return;
    }
    m_from = m_position->pixels();
    m_to = target;
    m_startMs = m_clock->nowMs();
    m_durationMs = double(duration.count());
    m_curve = curve;
    m_animating = true;
    m_clock->start([this] { onFrame(); });
}

void ScrollController::stopAnimation()
{
    if (!m_animating)
        return;
    ++m_generation;
    finish();
}

void ScrollController::finish()
{
    m_animating = false;
    m_clock->stop();
}

void ScrollController::onFrame()
{
    if (!m_animating || !m_position)
        return;
    const double t = std::clamp((m_clock->nowMs() - m_startMs) / m_durationMs, 0.0, 1.0);
    const double wanted = m_from + (m_to - m_from) * m_curve.valueForProgress(t);
    const quint64 generation = m_generation;
    const double reached = m_position->setPixels(wanted);
    if (generation != m_generation)
        return; // a listener of the position started another animation or stopped this one
    if (t >= 1.0 || std::abs(reached - wanted) > 1e-6)
        finish();
}

QEasingCurve easeOutCurve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.0, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

} // namespace kestova
