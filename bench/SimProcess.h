/*
 * Ties a child process to an object's lifetime: the constructor blocks until the first output
 * arrives and keeps that line, the destructor ends the process.
 */
#pragma once

// Starts kestova-sim for a benchmark and hands back its port entry.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

class SimProcess {
public:
    explicit SimProcess(const QStringList &args = {})
    {
        m_proc.setProgram(QStringLiteral(KESTOVA_SIM));
        m_proc.setArguments(args);
        m_proc.start();
        if (!m_proc.waitForStarted(5000) || !m_proc.waitForReadyRead(5000)) {
            std::fprintf(stderr, "kestova-sim did not start\n");
            std::exit(1);
        }
        m_entry = QString::fromUtf8(m_proc.readLine()).trimmed();
    }
    ~SimProcess()
    {
        // Asks it to quit first; a process still running after 3 s is killed by QProcess's own
        // destructor.
        m_proc.terminate();
        m_proc.waitForFinished(3000);
    }
    QString entry() const { return m_entry; }

private:
    QProcess m_proc;
    QString m_entry;
};
