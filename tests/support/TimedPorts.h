/*
 * Lets a test measure the gaps between exchanges without changing how the ports behave. Ports
 * handed out forward their calls to the wrapped port and book open and close times in one list
 * held by the back-end, under its mutex. They keep a plain pointer to the back-end, so it must
 * outlive them. A close is booked on the newest use, so the times fit only when one port is open
 * at a time.
 */
#pragma once

// A port source that notes, on a monotonic clock, when each port of another source is opened
// and closed: the time between one exchange's close and the next one's open is the pause
// that the unit sees.

#include "Services/serial/SerialPort.h"

#include <QMutex>
#include <QMutexLocker>
#include <chrono>
#include <memory>
#include <vector>

namespace kestova::testing {

class TimedPorts : public serial::PortBackend {
public:
    using Clock = std::chrono::steady_clock;
    struct Use {
        Clock::time_point opened;
        Clock::time_point closed;
    };

    explicit TimedPorts(std::shared_ptr<serial::PortBackend> inner) : m_inner(std::move(inner)) {}

    QList<serial::PortInfo> listPorts() override { return m_inner->listPorts(); }
    std::shared_ptr<serial::SerialPort> portByName(const serial::PortInfo &info) override
    {
        auto port = m_inner->portByName(info);
        return port ? std::make_shared<Port>(std::move(port), this) : nullptr;
    }

    // Every open and close so far, in order.
    std::vector<Use> uses() const
    {
        QMutexLocker lock(&m_mutex);
        return m_uses;
    }
    void forget()
    {
        QMutexLocker lock(&m_mutex);
        m_uses.clear();
    }
    // The pauses between consecutive uses, in milliseconds.
    std::vector<double> pausesMs() const
    {
        // Works on a copy, so the lock is not held here. A close at 10 ms and the next open at 25
        // ms give 15; fewer than two uses give an empty list.
        const auto all = uses();
        std::vector<double> out;
        for (size_t i = 1; i < all.size(); ++i)
            out.push_back(std::chrono::duration<double, std::milli>(all[i].opened - all[i - 1].closed).count());
        return out;
    }

private:
    class Port : public serial::SerialPort {
    public:
        Port(std::shared_ptr<serial::SerialPort> inner, TimedPorts *owner) : m_inner(std::move(inner)), m_owner(owner) {}
        QString name() const override { return m_inner->name(); }
        bool open() override
        {
            // Taken before the inner open, as close() takes its time after the inner close, so a
            // pause leaves out both calls. A failed open is listed too.
            const auto at = Clock::now();
            QMutexLocker lock(&m_owner->m_mutex);
            // Until close() runs, the use counts as zero long.
            m_owner->m_uses.push_back({at, at});
            // A slow open must not hold up uses() or forget().
            lock.unlock();
            return m_inner->open();
        }
        bool setBaudrate(int baud) override { return m_inner->setBaudrate(baud); }
        bool setDtr(bool on) override { return m_inner->setDtr(on); }
        bool setRts(bool on) override { return m_inner->setRts(on); }
        bool write(const QByteArray &bytes, int timeoutMs) override { return m_inner->write(bytes, timeoutMs); }
        int waitReadable(int timeoutMs) override { return m_inner->waitReadable(timeoutMs); }
        QByteArray readWaiting() override { return m_inner->readWaiting(); }
        void close() override
        {
            m_inner->close();
            const auto at = Clock::now();
            QMutexLocker lock(&m_owner->m_mutex);
            // forget() may have emptied the list while this port was open.
            if (!m_owner->m_uses.empty())
                m_owner->m_uses.back().closed = at;
        }
        QString lastError() const override { return m_inner->lastError(); }

    private:
        std::shared_ptr<serial::SerialPort> m_inner;
        TimedPorts *m_owner;
    };

    std::shared_ptr<serial::PortBackend> m_inner;
    mutable QMutex m_mutex;
    std::vector<Use> m_uses;
};

} // namespace kestova::testing
