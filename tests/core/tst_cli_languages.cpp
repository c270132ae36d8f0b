// kestova-cli's machine-readable output (list, raw, read) against kestova-sim is the same byte
// for byte whatever language and locale the installer's system speaks.
#include "support/SimProcess.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

using kestova::testing::SimProcess;

QByteArray cli(const QStringList &args, const QString &port, const QString &locale)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LC_ALL", "LC_NUMERIC", "LC_TIME", "LANGUAGE", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANGUAGE"), locale.section(QLatin1Char('_'), 0, 0));
    env.insert(QStringLiteral("KESTOVA_LANGUAGE"), locale.section(QLatin1Char('_'), 0, 0));
    env.insert(QStringLiteral("KESTOVA_VIRTUAL_PORTS"), port);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::tempPath() + QStringLiteral("/kestova-cli-languages-config"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KESTOVA_CLI), QStringList{QStringLiteral("--assets"), QStringLiteral(KESTOVA_ASSETS)} + args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return "timed out";
    }
    return QByteArray::number(p.exitCode()) + '\n' + p.readAllStandardOutput();
}

} // namespace

class TestCliLanguages : public QObject {
    Q_OBJECT
private slots:
    void machineOutputIsTheSameInEveryLanguage()
    {
        SimProcess sim({QStringLiteral("--unit"), QStringLiteral(KESTOVA_SIM_UNITS "/CA-3432.json")});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const QList<QStringList> commands{
            {QStringLiteral("list")},
            {QStringLiteral("raw"), QStringLiteral("read"), QStringLiteral("0")},
            {QStringLiteral("raw"), QStringLiteral("read"), QStringLiteral("5")},
            {QStringLiteral("read"), QStringLiteral("--description"), QStringLiteral("Dach 1,5 km")},
        };
        const QStringList locales{QStringLiteral("lt_LT.UTF-8"), QStringLiteral("de_DE.UTF-8"), QStringLiteral("pl_PL.UTF-8"),
                                  QStringLiteral("it_IT.UTF-8"), QStringLiteral("es_ES.UTF-8"), QStringLiteral("fr_FR.UTF-8"),
                                  QStringLiteral("cs_CZ.UTF-8")};
        for (const QStringList &command : commands) {
            const QByteArray english = cli(command, sim.entry(), QStringLiteral("C"));
            QVERIFY2(english.startsWith("0\n") && english.size() > 3, qPrintable(command.join(QLatin1Char(' '))));
            for (const QString &locale : locales)
                QVERIFY2(cli(command, sim.entry(), locale) == english,
                         qPrintable(QStringLiteral("%1 under %2").arg(command.join(QLatin1Char(' ')), locale)));
        }
    }
};

QTEST_GUILESS_MAIN(TestCliLanguages)
#include "tst_cli_languages.moc"
