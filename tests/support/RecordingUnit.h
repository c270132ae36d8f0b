#pragma once

// A virtual unit behind a recorder: request lines are passed on to the unit and kept, and a
// fault can be armed on the unit for the n-th request of a command code.

#include "StreamDevice.h"
#include "VirtualUnit.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <memory>

namespace kestova::testing {

class RecordingUnit : public StreamDevice {
public:
    explicit RecordingUnit(std::shared_ptr<VirtualUnit> unit) : unit(std::move(unit)) {}

    // Adds `fault` to the unit when the nth (from 1) request of `code` comes in, before the
    // unit handles that request.
    void armAt(int code, int nth, const QString &fault)
    {
        QMutexLocker lock(&m_mutex);
        m_armCode = code;
        m_armNth = nth;
        m_seenOfArmed = 0;
        m_armFault = fault;
    }

    void receiveFromHost(const QByteArray &bytes) override
    {
        QMutexLocker lock(&m_mutex);
        m_pending += bytes;
        for (qsizetype cr = m_pending.indexOf('\r'); cr >= 0; cr = m_pending.indexOf('\r')) {
            const QByteArray line = m_pending.left(cr + 1);
            m_pending.remove(0, cr + 1);
            const QByteArray request = QByteArray::fromHex(line.trimmed());
            m_requests.append(request);
            if (!request.isEmpty() && quint8(request[0]) == m_armCode && ++m_seenOfArmed == m_armNth)
                unit->addFault(Fault::parse(m_armFault));
            unit->receiveFromHost(line);
        }
    }
    QByteArray takeForHost(int timeoutMs) override { return unit->takeForHost(timeoutMs); }
    bool isConnected() const override { return unit->isConnected(); }

    // Every request so far as bytes: code, data bytes, payload, checksum.
    QList<QByteArray> requests() const
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }
    // The command code of every request so far (-1 for an empty line).
    QList<int> codes() const
    {
        QList<int> out;
        for (const QByteArray &r : requests())
            out.append(r.isEmpty() ? -1 : quint8(r[0]));
        return out;
    }
    void forget()
    {
        QMutexLocker lock(&m_mutex);
        m_requests.clear();
    }

    const std::shared_ptr<VirtualUnit> unit;

private:
    mutable QMutex m_mutex;
    QByteArray m_pending;
    QList<QByteArray> m_requests;
    int m_armCode = -1;
    int m_armNth = 0;
    int m_seenOfArmed = 0;
    QString m_armFault;
};

} // namespace kestova::testing
