#include "widgets/ChannelGrid/auto_scroll/auto_scroller_mixin.h"

#include <utility>

namespace kestova {

AutoScrollerMixin::AutoScrollerMixin(std::function<void()> rebuild)
    : m_rebuild(std::move(rebuild))
{
}

void AutoScrollerMixin::setGridSize(const QSizeF &size)
{
    m_gridWidth = size.width();
    m_gridHeight = size.height();
}

bool AutoScrollerMixin::isInsideWidget(const QPointF &p) const
{
    return p.y() >= 0 && p.y() <= m_gridHeight && p.x() >= 0 && p.x() <= m_gridWidth;
}

bool AutoScrollerMixin::isInsideUpperAutoScrollHotspot(const QPointF &p) const
{
    return isInsideWidget(p) && p.y() <= m_hotspotHeight;
}

bool AutoScrollerMixin::isInsideLowerAutoScrollHotspot(const QPointF &p) const
{
    return isInsideWidget(p) && p.y() > m_gridHeight - m_hotspotHeight;
}

void AutoScrollerMixin::startAutoScrollingBackward()
{
    updateAutoScrollIfDifferent(AutoScroll::scrolling(AutoScrollDirection::backward));
}

void AutoScrollerMixin::startAutoScrollingForward()
{
    updateAutoScrollIfDifferent(AutoScroll::scrolling(AutoScrollDirection::forward));
}

void AutoScrollerMixin::stopScrolling()
{
    // isStopped is true while scrolling.
    if (m_autoScroll.isStopped())
        updateAutoScrollIfDifferent(AutoScroll::stopped(m_autoScroll.direction()));
}

void AutoScrollerMixin::updateAutoScrollIfDifferent(const AutoScroll &record)
{
    if (record == m_autoScroll)
        return;
    m_autoScroll = record;
    if (m_rebuild)
        m_rebuild();
}

} // namespace kestova
