#include "widgets/ChannelGrid/auto_scroll/auto_scroll.h"

#include <QDebug>
#include <utility>

namespace kestova {

namespace {

QString durationText(const std::optional<AutoScroll::Duration> &duration)
{
    if (!duration)
        return QStringLiteral("null");
    // hours:minutes:seconds.microseconds
    const qint64 us = std::chrono::duration_cast<std::chrono::microseconds>(*duration).count();
    const qint64 abs = us < 0 ? -us : us;
    const qint64 hours = abs / 3'600'000'000;
    const qint64 minutes = abs / 60'000'000 % 60;
    const qint64 seconds = abs / 1'000'000 % 60;
    const qint64 micros = abs % 1'000'000;
    return QStringLiteral("%1%2:%3:%4.%5")
        .arg(us < 0 ? QStringLiteral("-") : QString())
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(micros, 6, 10, QLatin1Char('0'));
}

QString directionText(const std::optional<AutoScrollDirection> &direction)
{
    return direction ? toString(*direction) : QStringLiteral("null");
}

} // namespace

QString toString(AutoScrollDirection direction)
{
    return direction == AutoScrollDirection::forward ? QStringLiteral("AutoScrollDirection.forward")
                                                     : QStringLiteral("AutoScrollDirection.backward");
}

bool StopAutoScrollEvent::consume()
{
    if (m_isConsumed)
        return false;
    m_isConsumed = true;
    return true;
}

QString StopAutoScrollEvent::toString() const
{
    return QStringLiteral("StopAutoScrollEvent{_isConsumed: %1}")
        .arg(m_isConsumed ? QStringLiteral("true") : QStringLiteral("false"));
}

size_t qHash(const StopAutoScrollEvent &event, size_t seed) noexcept
{
    return ::qHash(event.isConsumed(), seed);
}

AutoScroll AutoScroll::scrolling(AutoScrollDirection direction)
{
    return AutoScroll(true, std::make_shared<StopAutoScrollEvent>(true), direction, kScrollingDuration);
}

AutoScroll AutoScroll::stopped(std::optional<AutoScrollDirection> direction)
{
    return AutoScroll(false, std::make_shared<StopAutoScrollEvent>(!direction.has_value()), direction,
                      std::nullopt);
}

AutoScroll::AutoScroll(bool isStopped, std::shared_ptr<StopAutoScrollEvent> stopEvent,
                       std::optional<AutoScrollDirection> direction, std::optional<Duration> duration)
    : m_isStopped(isStopped)
    , m_stopEvent(stopEvent ? std::move(stopEvent) : std::make_shared<StopAutoScrollEvent>())
    , m_direction(direction)
    , m_duration(duration)
{
}

bool operator==(const AutoScroll &a, const AutoScroll &b)
{
    return a.m_isStopped == b.m_isStopped && *a.m_stopEvent == *b.m_stopEvent
        && a.m_direction == b.m_direction && a.m_duration == b.m_duration;
}

QString AutoScroll::toString() const
{
    return QStringLiteral("AutoScroll{isStopped: %1, stopEvent: %2, direction: %3, duration: %4}")
        .arg(m_isStopped ? QStringLiteral("true") : QStringLiteral("false"), m_stopEvent->toString(),
             directionText(m_direction), durationText(m_duration));
}

size_t qHash(const AutoScroll &record, size_t seed) noexcept
{
    const size_t direction = record.direction() ? ::qHash(int(*record.direction()), seed) : 0;
    const size_t duration = record.duration() ? ::qHash(qint64(record.duration()->count()), seed) : 0;
    return ::qHash(record.isStopped(), seed) ^ qHash(record.stopEvent(), seed) ^ direction ^ duration;
}

QDebug operator<<(QDebug debug, const AutoScroll &record)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << record.toString();
    return debug;
}

QDebug operator<<(QDebug debug, AutoScrollDirection direction)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << toString(direction);
    return debug;
}

} // namespace kestova
