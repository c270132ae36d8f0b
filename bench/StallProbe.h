#pragma once

// How long the event loop goes unserved: a 1 ms ticker notes the gaps between its ticks.
// The longest gap while something runs is the longest stall a user would see. Beside the
// wall-clock gaps it notes the UI thread's own CPU time in each gap: on a busy machine the
// wall clock also counts the time other processes took the core, the CPU time does not.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <vector>

class StallProbe {
public:
    StallProbe()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            m_gaps.push_back(now - m_last);
            m_cpuGaps.push_back(cpu - m_lastCpu);
            m_last = now;
            m_lastCpu = cpu;
        });
    }
    void start()
    {
        m_gaps.clear();
        m_cpuGaps.clear();
        m_clock.start();
        m_last = 0;
        m_lastCpu = threadCpuNs();
        m_ticker.start();
    }
    void stop() { m_ticker.stop(); }
    double worstMs() const { return m_gaps.empty() ? 0 : *std::max_element(m_gaps.begin(), m_gaps.end()) / 1e6; }
    // The UI thread's own CPU time in the longest gap.
    double busyInWorstMs() const
    {
        if (m_gaps.empty())
            return 0;
        return m_cpuGaps[size_t(std::max_element(m_gaps.begin(), m_gaps.end()) - m_gaps.begin())] / 1e6;
    }
    // The most CPU time the UI thread spent between two ticks.
    double worstCpuMs() const
    {
        return m_cpuGaps.empty() ? 0 : *std::max_element(m_cpuGaps.begin(), m_cpuGaps.end()) / 1e6;
    }
    static qint64 threadCpuNs()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    double percentileMs(double p) const
    {
        if (m_gaps.empty())
            return 0;
        std::vector<qint64> sorted = m_gaps;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size())))] / 1e6;
    }

    // The same loop left idle for `ms`: what the machine itself does to it.
    static double idleWorstMs(int ms)
    {
        StallProbe probe;
        probe.start();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        probe.stop();
        return probe.worstMs();
    }

private:
    QTimer m_ticker;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_lastCpu = 0;
    std::vector<qint64> m_gaps;
    std::vector<qint64> m_cpuGaps;
};
