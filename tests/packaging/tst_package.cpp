// The Debian package, as an installer gets it: built by CPack from this build, unpacked with
// dpkg -x into a scratch root, moved elsewhere, and its kestova-cli run against kestova-sim
// with nothing but what the package installed. The unpacked catalogue is marked, so the
// output itself shows which assets were read: the source tree's catalogue has no such mark.
#include "../support/SimProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &args, const QString &workDir = {},
        const std::optional<QProcessEnvironment> &env = std::nullopt, int timeoutMs = 300000)
{
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    if (env)
        p.setProcessEnvironment(*env);
    p.start(program, args);
    Run r;
    if (!p.waitForStarted(10000)) {
        r.err = QStringLiteral("%1 did not start: %2").arg(program, p.errorString());
        return r;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("%1 timed out").arg(program);
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString describe(const Run &r) { return QStringLiteral("exit %1\n%2\n%3").arg(r.exitCode).arg(r.out, r.err); }

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool copyTree(const QString &from, const QString &to)
{
    return run(QStringLiteral("cp"), {QStringLiteral("-a"), from + QStringLiteral("/."), to}).exitCode == 0;
}

} // namespace

class TestPackage : public QObject {
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_deb;
    QSet<QString> m_files; // paths in the package, "usr/bin/kestova-cli"

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // A package of its own, beside the build's, so a scripts/package run meanwhile is no race.
        const Run cpack = run(QStringLiteral(KESTOVA_CPACK),
                              {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                               QStringLiteral(KESTOVA_CPACK_CONFIG), QStringLiteral("-B"), m_work.filePath(QStringLiteral("out"))});
        QVERIFY2(cpack.exitCode == 0, qPrintable(describe(cpack)));
        const QStringList debs = QDir(m_work.filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_deb = m_work.filePath(QStringLiteral("out/") + debs.first());
        qInfo("%s: %lld bytes", qPrintable(debs.first()), QFileInfo(m_deb).size());

        const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb});
        QVERIFY2(contents.exitCode == 0, qPrintable(describe(contents)));
        static const QRegularExpression path(QStringLiteral(R"(\s\./(\S+?)/?$)"));
        for (const QString &line : contents.out.split(u'\n', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = path.match(line);
            if (m.hasMatch())
                m_files.insert(m.captured(1));
        }
    }

    void controlFields()
    {
        const Run fields = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb});
        QVERIFY2(fields.exitCode == 0, qPrintable(describe(fields)));
        QVERIFY2(fields.out.contains(QStringLiteral("Package: kestova\n")), qPrintable(fields.out));
        QVERIFY2(fields.out.contains(QStringLiteral("Version: " KESTOVA_VERSION "\n")), qPrintable(fields.out));
        // The dependencies come from the libraries actually linked, not from a hand-kept list.
        static const QRegularExpression depends(QStringLiteral("^Depends: (.*)$"), QRegularExpression::MultilineOption);
        const QString deps = depends.match(fields.out).captured(1);
        for (const QString &lib : {QStringLiteral("libc6"), QStringLiteral("libqt6core6"), QStringLiteral("libserialport0")})
            QVERIFY2(deps.contains(lib), qPrintable(QStringLiteral("Depends lacks %1: %2").arg(lib, deps)));
        const Run arch = run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
        QVERIFY2(fields.out.contains(QStringLiteral("Architecture: ") + arch.out.trimmed() + u'\n'), qPrintable(fields.out));
    }

    void contents()
    {
        QStringList expected {QStringLiteral("usr/bin/kestova-cli"), QStringLiteral("usr/share/man/man1/kestova-cli.1.gz"),
                              QStringLiteral("usr/lib/udev/rules.d/70-kestova.rules"),
                              QStringLiteral("usr/share/doc/kestova/copyright"), QStringLiteral("usr/share/doc/kestova/changelog.gz")};
        // Every asset file, licences included, under share/kestova.
        const QString source = QStringLiteral(KESTOVA_SOURCE_ASSETS);
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        int licences = 0;
        while (it.hasNext()) {
            const QString rel = QDir(source).relativeFilePath(it.next());
            if (QFileInfo(rel).fileName() == QLatin1String("README.md"))
                continue;
            expected << QStringLiteral("usr/share/kestova/") + rel;
            licences += QFileInfo(rel).fileName().contains(QRegularExpression(QStringLiteral("LICEN[CS]E|COPYING|OFL")));
        }
        const QString appId = QStringLiteral(KESTOVA_APP_ID);
        const QStringList gui {QStringLiteral("usr/bin/kestova"), QStringLiteral("usr/share/man/man1/kestova.1.gz"),
                               QStringLiteral("usr/share/applications/") + appId + QStringLiteral(".desktop"),
                               QStringLiteral("usr/share/metainfo/") + appId + QStringLiteral(".metainfo.xml")};
        QStringList icons;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            icons << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
        icons << QStringLiteral("usr/share/icons/hicolor/scalable/apps/") + appId + QStringLiteral(".svg");
        if (KESTOVA_HAVE_GUI)
            expected << gui << icons;
        for (const QString &f : expected)
            QVERIFY2(m_files.contains(f), qPrintable(QStringLiteral("not in the package: ") + f));
        // Every page of the manual in every language, and every picture a page shows where its
        // link leads in the package.
        const QDir manual(QStringLiteral(KESTOVA_SOURCE_ASSETS "/../docs/manual"));
        static const QRegularExpression picture(QStringLiteral(R"(\]\((\.\./\.\./screenshots/[^)]+\.png)\))"));
        int pictures = 0;
        for (const QString &language : manual.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString pdf = QStringLiteral("usr/share/doc/kestova/manual/kestova-manual-%1.pdf").arg(language);
            QVERIFY2(m_files.contains(pdf), qPrintable(QStringLiteral("not in the package: ") + pdf));
            for (const QString &page : QDir(manual.filePath(language)).entryList({QStringLiteral("*.md")}, QDir::Files)) {
                const QString installed = QStringLiteral("usr/share/doc/kestova/manual/%1/%2").arg(language, page);
                QVERIFY2(m_files.contains(installed), qPrintable(QStringLiteral("not in the package: ") + installed));
                const QString text = QString::fromUtf8(readFile(manual.filePath(language + u'/' + page)));
                for (auto m = picture.globalMatch(text); m.hasNext(); ++pictures) {
                    const QString shown = QDir::cleanPath(QStringLiteral("usr/share/doc/kestova/manual/%1/").arg(language)
                                                          + m.next().captured(1));
                    QVERIFY2(m_files.contains(shown), qPrintable(installed + QStringLiteral(" shows a picture not in the package: ") + shown));
                }
            }
        }
        QVERIFY(pictures > 0);
        // A launcher without the window program would start nothing.
        if (!KESTOVA_HAVE_GUI) {
            for (const QString &f : gui + icons)
                QVERIFY2(!m_files.contains(f), qPrintable(QStringLiteral("in the package without the window program: ") + f));
        }
        // The copyright file names every licence the assets ship.
        QTemporaryDir x;
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, x.path()}).exitCode == 0);
        const QString copyright = QString::fromUtf8(readFile(x.filePath(QStringLiteral("usr/share/doc/kestova/copyright"))));
        QCOMPARE(copyright.count(QStringLiteral("/usr/share/kestova/")) - int(copyright.contains(QStringLiteral("THIRD_PARTY.md"))), licences);
        // Machine-readable, with Kestova's own licence for everything not named otherwise.
        QVERIFY2(copyright.startsWith(QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")),
                 qPrintable(copyright.left(200)));
        QVERIFY2(copyright.contains(QStringLiteral("\nFiles: *\nCopyright: ")) && copyright.contains(QStringLiteral("License: GPL-3.0+\n")),
                 qPrintable(copyright));
        // Every licence a Files paragraph names has its own paragraph.
        static const QRegularExpression named(QStringLiteral("^Files: .*\n(?:.+\n)*?License: (\\S+)$"), QRegularExpression::MultilineOption);
        for (auto m = named.globalMatch(copyright); m.hasNext();) {
            const QString licence = m.next().captured(1);
            QVERIFY2(copyright.contains(QStringLiteral("\n\nLicense: ") + licence + u'\n'), qPrintable(licence));
        }
        if (KESTOVA_HAVE_GUI) {
            const QString metainfo = QString::fromUtf8(readFile(x.filePath(QStringLiteral("usr/share/metainfo/") + appId + QStringLiteral(".metainfo.xml"))));
            QVERIFY2(metainfo.contains(QStringLiteral("<project_license>GPL-3.0-or-later</project_license>")), qPrintable(metainfo));
        }
        // The rule in the package is the one made from this catalogue.
        QCOMPARE(readFile(x.filePath(QStringLiteral("usr/lib/udev/rules.d/70-kestova.rules"))), readFile(QStringLiteral(KESTOVA_UDEV_RULES)));
        // Nothing of the build or the source tree leaks in.
        for (const QString &f : std::as_const(m_files))
            QVERIFY2(f == QLatin1String("usr") || f.startsWith(QStringLiteral("usr/")), qPrintable(f));
    }

    // The window program that ships carries neither the end-to-end probe nor the screenshot
    // hooks: those are built into the test variant only.
    void windowCarriesNoTestHooks()
    {
        if (!KESTOVA_HAVE_GUI)
            QSKIP("built without the window program");
        QTemporaryDir x;
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, x.path()}).exitCode == 0);
        const QByteArray program = readFile(x.filePath(QStringLiteral("usr/bin/kestova")));
        QVERIFY(!program.isEmpty());
        for (const char *trace : {"KESTOVA_TEST_PROBE_FD", "KESTOVA_SCREENSHOT_HOOKS", "TestProbe"})
            QVERIFY2(!program.contains(trace), trace);
    }

    // The package unpacked, moved, and run with only what it installed.
    void installedCliFindsAUnit()
    {
        QTemporaryDir unpacked;
        QVERIFY(run(QStringLiteral("dpkg"), {QStringLiteral("-x"), m_deb, unpacked.path()}).exitCode == 0);
        QTemporaryDir root; // elsewhere: the tool finds its assets relative to itself
        QVERIFY(copyTree(unpacked.path(), root.path()));
        const QString installed = root.filePath(QStringLiteral("usr/share/kestova/supportedDevices.json"));
        QByteArray catalogue = readFile(installed);
        QVERIFY(catalogue.contains("\"modelName\": \"CA-2216\""));
        catalogue.replace("\"modelName\": \"CA-2216\"", "\"modelName\": \"CA-2216 (installed)\"");
        QFile out(installed);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(out.write(catalogue), catalogue.size());
        out.close();

        kestova::testing::SimProcess sim;
        QVERIFY2(sim.ok(), qPrintable(sim.error()));

        // An environment that names nothing of the build: no assets option, a scratch home and
        // working folder, the system's PATH.
        QTemporaryDir home;
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("KESTOVA_VIRTUAL_PORTS"), sim.entry());
        const QString cli = root.filePath(QStringLiteral("usr/bin/kestova-cli"));

        const Run list = run(cli, {QStringLiteral("list")}, home.path(), env, 60000);
        QVERIFY2(list.exitCode == 0, qPrintable(describe(list)));
        const QString port = sim.entry().section(u'@', 0, 0);
        QCOMPARE(list.out, port + QStringLiteral("\t0483\t5701\tSIM2216\tCA-2216 (installed)\n"));

        // A full read loads the plan of the unit's country from the installed channel plans.
        const Run info = run(cli, {QStringLiteral("info")}, home.path(), env, 120000);
        QVERIFY2(info.exitCode == 0, qPrintable(describe(info)));
        QVERIFY2(info.out.contains(QStringLiteral("CA-2216")), qPrintable(info.out));

        // The manual as installed beside it.
        const QString page = root.filePath(QStringLiteral("usr/share/doc/kestova/manual/en/levels.md"));
        QByteArray levels = readFile(page);
        QVERIFY(levels.startsWith("# Levels"));
        levels.replace("# Levels", "# Installed levels");
        QFile pageOut(page);
        QVERIFY(pageOut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(pageOut.write(levels), levels.size());
        pageOut.close();
        const Run help = run(cli, {QStringLiteral("help"), QStringLiteral("levels")}, home.path(), env, 60000);
        QVERIFY2(help.exitCode == 0, qPrintable(describe(help)));
        QVERIFY2(help.out.startsWith(QStringLiteral("Installed levels")), qPrintable(help.out.left(200)));
    }

    void manPageIsTheHelpText()
    {
        QTemporaryDir x;
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, x.path()}).exitCode == 0);
        const Run page = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), x.filePath(QStringLiteral("usr/share/man/man1/kestova-cli.1.gz"))});
        QVERIFY2(page.exitCode == 0, qPrintable(describe(page)));
        QVERIFY2(page.out.contains(QStringLiteral(".TH KESTOVA-CLI \"1\"")), qPrintable(page.out.left(400)));
        QVERIFY2(page.out.contains(QStringLiteral(KESTOVA_VERSION)), qPrintable(page.out.left(400)));
        // The page is English whatever the build machine's locale.
        QVERIFY2(page.out.contains(QStringLiteral("Commands:")), qPrintable(page.out.left(800)));
        // Every command of the English help text is in the page.
        QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
        english.insert(QStringLiteral("KESTOVA_LANGUAGE"), QStringLiteral("en"));
        const Run help = run(x.filePath(QStringLiteral("usr/bin/kestova-cli")), {QStringLiteral("--help")}, {}, english);
        QCOMPARE(help.exitCode, 0);
        static const QRegularExpression command(QStringLiteral(R"(^  ([a-z]+)\b)"), QRegularExpression::MultilineOption);
        int commands = 0;
        for (auto it = command.globalMatch(help.out); it.hasNext(); ++commands) {
            const QString name = it.next().captured(1);
            QVERIFY2(page.out.contains(name), qPrintable(name));
        }
        QVERIFY(commands >= 5);
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
