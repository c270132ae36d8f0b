#pragma once

#include "widgets/ChannelGrid/auto_scroll/auto_scroll.h"

#include <QPointF>
#include <QSizeF>
#include <functional>

namespace kestova {

// The grid's auto-scroll hotspots and its current auto-scroll record. Every change of the
// record rebuilds the grid through `rebuild`; an equal record rebuilds nothing, so moves
// inside one hotspot cost nothing.
class AutoScrollerMixin {
public:
    static constexpr double kDefaultHotspotHeight = 64;

    explicit AutoScrollerMixin(std::function<void()> rebuild);

    const AutoScroll &autoScroll() const { return m_autoScroll; }

    double gridWidth() const { return m_gridWidth; }
    double gridHeight() const { return m_gridHeight; }
    void setGridSize(const QSizeF &size);
    double autoScrollHotspotHeight() const { return m_hotspotHeight; }
    void setAutoScrollHotspotHeight(double height) { m_hotspotHeight = height; }

    bool isInsideWidget(const QPointF &p) const;
    bool isInsideUpperAutoScrollHotspot(const QPointF &p) const;
    bool isInsideLowerAutoScrollHotspot(const QPointF &p) const;

    void startAutoScrollingBackward();
    void startAutoScrollingForward();
    void stopScrolling();

private:
    void updateAutoScrollIfDifferent(const AutoScroll &record);

    std::function<void()> m_rebuild;
    AutoScroll m_autoScroll = AutoScroll::stopped();
    double m_gridWidth = 0;
    double m_gridHeight = 0;
    double m_hotspotHeight = kDefaultHotspotHeight;
};

} // namespace kestova
