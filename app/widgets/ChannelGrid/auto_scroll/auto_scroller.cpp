#include "widgets/ChannelGrid/auto_scroll/auto_scroller.h"

#include <cmath>
#include <utility>

namespace kestova {

AutoScroller::AutoScroller(AutoScroll record, ScrollController &scrollController)
    : m_record(std::move(record))
    , m_controller(scrollController)
{
    if (m_controller.hasClients())
        m_offset = m_controller.offset();
}

bool AutoScroller::mustScroll() const
{
    // isStopped is true in a record that asks for scrolling.
    return !m_record.stopEvent().isConsumed() || m_record.isStopped();
}

bool AutoScroller::hasAnythingLeftToScroll() const
{
    if (!m_offset || !m_record.direction())
        return false;
    if (*m_record.direction() == AutoScrollDirection::forward)
        return *m_offset < m_controller.maxScrollExtent();
    return *m_offset > 0;
}

double AutoScroller::targetPositionOfTheAutoScroll() const
{
    if (m_record.direction() == AutoScrollDirection::forward)
        return m_controller.maxScrollExtent();
    return 0;
}

std::chrono::milliseconds AutoScroller::calculateScrollDurationWithUniformScrollSpeed(double target) const
{
    const double distance = std::abs(target - m_offset.value_or(0.0));
    return std::chrono::milliseconds(qint64(distance * kMillisecondsPerPixel));
}

void AutoScroller::performScroll()
{
    const double target = targetPositionOfTheAutoScroll();
    m_controller.animateTo(target, calculateScrollDurationWithUniformScrollSpeed(target),
                           QEasingCurve(QEasingCurve::Linear));
}

void AutoScroller::performOverscrollOfScrollStop()
{
    const double offset = m_offset.value_or(0.0);
    const double target = m_record.direction() == AutoScrollDirection::forward
        ? offset + kStopOverscrollPixels
        : offset - kStopOverscrollPixels;
    m_controller.animateTo(target, kStopOverscrollDuration, easeOutCurve());
}

void AutoScroller::scroll()
{
    if (!m_offset || !m_record.direction())
        return;
    if (!hasAnythingLeftToScroll())
        return;
    if (m_record.stopEvent().consume())
        performOverscrollOfScrollStop();
    else if (m_record.isStopped())
        performScroll();
}

} // namespace kestova
