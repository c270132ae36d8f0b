#pragma once

// A scripted far end for USB-host tests: answers each request line with the next scripted
// reply (or stays silent when none is left), can hold stale bytes from an earlier exchange and
// hand its output over in small chunks.

#include "StreamDevice.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QQueue>
#include <QWaitCondition>

namespace kestova::testing {

class UsbHostScriptedUnit : public StreamDevice {
public:
    // Text to send in answer to the next request that reaches the unit.
    void queueReply(const QByteArray &text)
    {
        QMutexLocker lock(&m_mutex);
        m_replies.enqueue(text);
    }
    // Bytes already waiting for the host, as if left over from an earlier exchange.
    void preload(const QByteArray &bytes)
    {
        QMutexLocker lock(&m_mutex);
        m_out += bytes;
        m_ready.wakeAll();
    }
    // Hand output over in pieces of at most this many bytes (0: all at once).
    void setChunkSize(int bytes)
    {
        QMutexLocker lock(&m_mutex);
        m_chunk = bytes;
    }
    QList<QByteArray> requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

    void receiveFromHost(const QByteArray &bytes) override
    {
        QMutexLocker lock(&m_mutex);
        m_requests.append(bytes);
        if (!m_replies.isEmpty()) {
            m_out += m_replies.dequeue();
            m_ready.wakeAll();
        }
    }
    QByteArray takeForHost(int timeoutMs) override
    {
        QMutexLocker lock(&m_mutex);
        QDeadlineTimer deadline(timeoutMs);
        while (m_out.isEmpty()) {
            if (timeoutMs <= 0 || !m_ready.wait(&m_mutex, deadline))
                break;
        }
        const qsizetype n = m_chunk > 0 ? qMin<qsizetype>(m_chunk, m_out.size()) : m_out.size();
        const QByteArray piece = m_out.left(n);
        m_out.remove(0, n);
        return piece;
    }
    bool isConnected() const override { return true; }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_ready;
    QQueue<QByteArray> m_replies;
    QList<QByteArray> m_requests;
    QByteArray m_out;
    int m_chunk = 0;
};

} // namespace kestova::testing
