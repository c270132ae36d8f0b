#pragma once

// A unit whose answers the test writes down in advance: each request line (ended by CR)
// gets the next scripted answer, chunk by chunk, each chunk after its own delay. A request
// with no answer left meets silence. A chunk can also be an unplug.

#include "Services/serial/SerialPort.h"
#include "StreamDevice.h"
#include "support/WireBytes.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QStringList>
#include <QWaitCondition>

#include <algorithm>
#include <chrono>
#include <deque>

namespace kestova::testing {

struct Chunk {
    QByteArray bytes;
    int delayMs = 0;     // after the previous chunk (or the request)
    bool unplug = false; // the unit vanishes here instead of sending bytes
};

class ScriptedDevice : public StreamDevice {
public:
    // The answer to the next request that has none yet.
    void answer(QList<Chunk> chunks)
    {
        QMutexLocker lock(&m_mutex);
        m_script.push_back(std::move(chunks));
    }
    void answer(const QByteArray &line) { answer(QList<Chunk>{Chunk{line}}); }

    void setConnected(bool on)
    {
        QMutexLocker lock(&m_mutex);
        m_connected = on;
        m_wake.wakeAll();
    }

    QList<QByteArray> requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

    void receiveFromHost(const QByteArray &bytes) override
    {
        QMutexLocker lock(&m_mutex);
        m_input += bytes;
        for (qsizetype cr = m_input.indexOf('\r'); cr >= 0; cr = m_input.indexOf('\r')) {
            m_requests.append(m_input.left(cr + 1));
            m_input.remove(0, cr + 1);
            if (m_script.empty())
                continue;
            auto at = Clock::now();
            for (const Chunk &c : m_script.front()) {
                at += std::chrono::milliseconds(c.delayMs);
                m_pending.push_back({c, at});
            }
            m_script.pop_front();
        }
        m_wake.wakeAll();
    }

    QByteArray takeForHost(int timeoutMs) override
    {
        QMutexLocker lock(&m_mutex);
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (!m_connected)
                return {};
            const auto now = Clock::now();
            if (!m_pending.empty() && m_pending.front().at <= now) {
                const Chunk c = m_pending.front().chunk;
                m_pending.pop_front();
                if (c.unplug) {
                    m_connected = false;
                    return {};
                }
                return c.bytes;
            }
            if (now >= deadline)
                return {};
            auto wakeAt = deadline;
            if (!m_pending.empty() && m_pending.front().at < wakeAt)
                wakeAt = m_pending.front().at;
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wakeAt - now).count();
            m_wake.wait(&m_mutex, QDeadlineTimer(std::max<qint64>(1, ms)));
        }
    }

    bool isConnected() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_connected;
    }

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Chunk chunk;
        Clock::time_point at;
    };

    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_connected = true;
    QByteArray m_input;
    QList<QByteArray> m_requests;
    std::deque<QList<Chunk>> m_script;
    std::deque<Pending> m_pending;
};

// Wraps a back-end and records what is done to the ports it hands out, so tests can see
// which port an exchange used, that a scan opens none and that a write leaves DTR/RTS alone.
class RecordingBackend : public serial::PortBackend {
public:
    explicit RecordingBackend(std::shared_ptr<serial::PortBackend> inner) : m_inner(std::move(inner)) {}

    QList<serial::PortInfo> listPorts() override { return m_inner->listPorts(); }
    std::shared_ptr<serial::SerialPort> portByName(const serial::PortInfo &info) override
    {
        auto port = m_inner->portByName(info);
        return port ? std::make_shared<Port>(std::move(port), m_calls) : nullptr;
    }

    // "name:call" for every call, in order.
    QStringList calls() const
    {
        QMutexLocker lock(&m_calls->mutex);
        return m_calls->list;
    }

private:
    struct Calls {
        mutable QMutex mutex;
        QStringList list;
    };

    class Port : public serial::SerialPort {
    public:
        Port(std::shared_ptr<serial::SerialPort> inner, std::shared_ptr<Calls> calls) : m_inner(std::move(inner)), m_calls(std::move(calls)) {}
        QString name() const override { return m_inner->name(); }
        bool open() override { note("open"); return m_inner->open(); }
        bool setBaudrate(int baud) override { note("baud"); return m_inner->setBaudrate(baud); }
        bool setDtr(bool on) override { note("dtr"); return m_inner->setDtr(on); }
        bool setRts(bool on) override { note("rts"); return m_inner->setRts(on); }
        bool write(const QByteArray &bytes, int timeoutMs) override { note("write"); return m_inner->write(bytes, timeoutMs); }
        int waitReadable(int timeoutMs) override { return m_inner->waitReadable(timeoutMs); }
        QByteArray readWaiting() override { return m_inner->readWaiting(); }
        void close() override { note("close"); m_inner->close(); }
        QString lastError() const override { return m_inner->lastError(); }

    private:
        void note(const char *call)
        {
            QMutexLocker lock(&m_calls->mutex);
            m_calls->list << name() + u':' + QLatin1String(call);
        }
        std::shared_ptr<serial::SerialPort> m_inner;
        std::shared_ptr<Calls> m_calls;
    };

    std::shared_ptr<serial::PortBackend> m_inner;
    std::shared_ptr<Calls> m_calls = std::make_shared<Calls>();
};

} // namespace kestova::testing
