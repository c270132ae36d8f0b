#pragma once

// A kestova-sim process for end-to-end tests and benchmarks: started with the given
// arguments, its port entry taken from its first line, stopped (and reaped) when the object
// goes away.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kestova::testing {

class SimProcess {
public:
    explicit SimProcess(const QStringList &args = {}, int startTimeoutMs = 10000)
    {
        m_proc.setProgram(QStringLiteral(KESTOVA_SIM));
        m_proc.setArguments(args);
        m_proc.start();
        if (!m_proc.waitForStarted(startTimeoutMs)) {
            m_error = QStringLiteral("kestova-sim did not start: %1").arg(m_proc.errorString());
            return;
        }
        // The entry line may arrive in pieces.
        const QDeadlineTimer deadline(startTimeoutMs);
        QByteArray line;
        while (!line.contains('\n') && !deadline.hasExpired() && m_proc.state() == QProcess::Running) {
            m_proc.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
            line += m_proc.readAllStandardOutput();
        }
        m_entry = QString::fromUtf8(line.left(line.indexOf('\n'))).trimmed();
        if (!line.contains('\n') || m_entry.isEmpty())
            m_error = QStringLiteral("kestova-sim gave no port entry: %1")
                          .arg(QString::fromUtf8(m_proc.readAllStandardError()));
    }

    ~SimProcess()
    {
        if (m_proc.state() == QProcess::NotRunning)
            return;
        m_proc.terminate();
        if (!m_proc.waitForFinished(5000)) {
            m_proc.kill();
            m_proc.waitForFinished(5000);
        }
    }

    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // "PATH@VID:PID:SERIAL", for --port or KESTOVA_VIRTUAL_PORTS.
    QString entry() const { return m_entry; }

private:
    QProcess m_proc;
    QString m_entry;
    QString m_error;
};

} // namespace kestova::testing
