#pragma once

#include <QHashFunctions>
#include <QString>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>

class QDebug;

namespace kestova {

enum class AutoScrollDirection { forward, backward };

// "AutoScrollDirection.forward"
QString toString(AutoScrollDirection direction);

// Marks the end of one auto-scroll; the glide after a stop runs only for the first consumer.
class StopAutoScrollEvent {
public:
    explicit StopAutoScrollEvent(bool isConsumed = false) : m_isConsumed(isConsumed) {}

    bool isConsumed() const { return m_isConsumed; }
    // False when already consumed; otherwise marks it consumed and answers true.
    bool consume();

    friend bool operator==(const StopAutoScrollEvent &a, const StopAutoScrollEvent &b)
    {
        return a.m_isConsumed == b.m_isConsumed;
    }
    friend bool operator!=(const StopAutoScrollEvent &a, const StopAutoScrollEvent &b) { return !(a == b); }

    // "StopAutoScrollEvent{_isConsumed: false}"
    QString toString() const;

private:
    bool m_isConsumed;
};

size_t qHash(const StopAutoScrollEvent &event, size_t seed = 0) noexcept;

// One auto-scroll request. Careful: isStopped() is TRUE in a record that asks for
// scrolling and FALSE in a stopped one; AutoScroller depends on exactly that.
// Copies share their stop event, so consuming it through one copy consumes it in all.
class AutoScroll {
public:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kScrollingDuration{3000};

    // A record asking to scroll in `direction`.
    static AutoScroll scrolling(AutoScrollDirection direction);
    // A stopped record; its stop event is consumed exactly when there is no direction.
    static AutoScroll stopped(std::optional<AutoScrollDirection> direction = std::nullopt);

    AutoScroll(bool isStopped, std::shared_ptr<StopAutoScrollEvent> stopEvent,
               std::optional<AutoScrollDirection> direction, std::optional<Duration> duration);

    bool isStopped() const { return m_isStopped; }
    StopAutoScrollEvent &stopEvent() const { return *m_stopEvent; }
    const std::optional<AutoScrollDirection> &direction() const { return m_direction; }
    const std::optional<Duration> &duration() const { return m_duration; }

    friend bool operator==(const AutoScroll &a, const AutoScroll &b);
    friend bool operator!=(const AutoScroll &a, const AutoScroll &b) { return !(a == b); }

    // "AutoScroll{isStopped: true, stopEvent: StopAutoScrollEvent{_isConsumed: true},
    //  direction: AutoScrollDirection.forward, duration: 0:00:03.000000}"
    QString toString() const;

private:
    bool m_isStopped;
    std::shared_ptr<StopAutoScrollEvent> m_stopEvent;
    std::optional<AutoScrollDirection> m_direction;
    std::optional<Duration> m_duration;
};

size_t qHash(const AutoScroll &record, size_t seed = 0) noexcept;
QDebug operator<<(QDebug debug, const AutoScroll &record);
QDebug operator<<(QDebug debug, AutoScrollDirection direction);

} // namespace kestova
