#pragma once

// A virtual unit behind a port that notes the command code of every request line, so a test
// can see what reached the unit and in which order.

#include "StreamDevice.h"
#include "VirtualUnit.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <memory>

namespace kestova::test {

class RecordingUnit : public StreamDevice {
public:
    explicit RecordingUnit(std::shared_ptr<VirtualUnit> unit) : m_unit(std::move(unit)) {}

    void receiveFromHost(const QByteArray &bytes) override
    {
        {
            QMutexLocker lock(&m_mutex);
            m_pending += bytes;
            // Request lines end with CR.
            qsizetype end;
            while ((end = lineEnd(m_pending)) >= 0) {
                const QByteArray line = m_pending.left(end).trimmed();
                m_pending.remove(0, end + 1);
                const QByteArray raw = QByteArray::fromHex(line);
                if (!raw.isEmpty())
                    m_codes.append(quint8(raw.at(0)));
            }
        }
        m_unit->receiveFromHost(bytes);
    }
    QByteArray takeForHost(int timeoutMs) override { return m_unit->takeForHost(timeoutMs); }
    bool isConnected() const override { return m_unit->isConnected(); }

    VirtualUnit &unit() { return *m_unit; }
    QList<int> codes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_codes;
    }
    void clearCodes()
    {
        QMutexLocker lock(&m_mutex);
        m_codes.clear();
    }

private:
    static qsizetype lineEnd(const QByteArray &bytes)
    {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes.at(i) == '\r' || bytes.at(i) == '\n')
                return i;
        return -1;
    }

    std::shared_ptr<VirtualUnit> m_unit;
    mutable QMutex m_mutex;
    QByteArray m_pending;
    QList<int> m_codes;
};

} // namespace kestova::test
