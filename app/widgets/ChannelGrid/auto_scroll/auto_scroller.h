#pragma once

#include "widgets/ChannelGrid/auto_scroll/auto_scroll.h"
#include "widgets/ChannelGrid/auto_scroll/scroll_controller.h"

#include <chrono>
#include <optional>

namespace kestova {

// Carries out one auto-scroll record: a uniform glide to the end or the start while the
// record asks for scrolling, and one short ease-out glide after it stopped.
class AutoScroller {
public:
    static constexpr int kMillisecondsPerPixel = 2; // 500 px/s
    static constexpr double kStopOverscrollPixels = 100;
    static constexpr std::chrono::milliseconds kStopOverscrollDuration{300};

    // Notes the controller's offset now, or nothing when it has no scroll position.
    AutoScroller(AutoScroll record, ScrollController &scrollController);

    const AutoScroll &record() const { return m_record; }
    const std::optional<double> &notedOffset() const { return m_offset; }

    bool mustScroll() const;
    bool hasAnythingLeftToScroll() const;
    double targetPositionOfTheAutoScroll() const;
    std::chrono::milliseconds calculateScrollDurationWithUniformScrollSpeed(double target) const;
    void performScroll();
    void performOverscrollOfScrollStop();
    // Starts what the record asks for; the animation runs on after this returns.
    void scroll();

private:
    AutoScroll m_record;
    ScrollController &m_controller;
    std::optional<double> m_offset;
};

} // namespace kestova
