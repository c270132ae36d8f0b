#pragma once

// kestova-cli run by the tests as a separate process: its exit status and both outputs.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kestova::testing {

struct CliRun {
    int exitCode = -1; // -1 as well when the program crashed or did not finish
    QByteArray out;
    QString err;

    QString text() const { return QString::fromUtf8(out); }
};

// The outcome of a started process; one that does not finish in time is killed and says so.
inline CliRun finishProcess(QProcess &p, int timeoutMs = 120000)
{
    CliRun r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        r.err = QStringLiteral("did not finish: %1 %2").arg(p.program(), p.arguments().join(QLatin1Char(' ')));
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The tests match the English texts: a developer's own locale must not translate them.
inline void inEnglish(QProcessEnvironment &env) { env.insert(QStringLiteral("KESTOVA_LANGUAGE"), QStringLiteral("en")); }

// The system's environment for a kestova-cli that finds no virtual ports of the caller's,
// speaks English and keeps its preferences under `configHome`.
inline QProcessEnvironment cliEnvironment(const QString &configHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    inEnglish(env);
    env.remove(QStringLiteral("KESTOVA_VIRTUAL_PORTS"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    return env;
}

// kestova-cli with the source tree's assets, on `port` when one is given.
inline CliRun runCli(const QStringList &args, const QProcessEnvironment &env, const QString &port = {},
                     int timeoutMs = 120000)
{
    QStringList all{QStringLiteral("--assets"), QStringLiteral(KESTOVA_ASSETS)};
    if (!port.isEmpty())
        all << QStringLiteral("--port") << port;
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KESTOVA_CLI), all + args);
    return finishProcess(p, timeoutMs);
}

} // namespace kestova::testing
