// Kestova.exe, cross-built, run under Wine in its own Xvfb with the stand-in engine
// (TestEngine.cpp), which writes what the host asked of it to engine-record.txt.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kStage = QStringLiteral(KESTOVA_WINDOWS_STAGE);
const QString kWine = QStringLiteral(KESTOVA_WINE64);
constexpr int kRunTimeoutMs = 90000;

struct Run {
    bool finished = false;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
    bool recorded = false;
    QStringList record;

    // The rest of the first record line of `key`, or a null text.
    QString value(const QString &key) const
    {
        for (const QString &line : record) {
            if (line.startsWith(key + ' '))
                return line.mid(key.size() + 1);
        }
        return {};
    }
    QStringList values(const QString &key) const
    {
        QStringList found;
        for (const QString &line : record) {
            if (line.startsWith(key + ' '))
                found.append(line.mid(key.size() + 1));
        }
        return found;
    }
    bool has(const QString &line) const { return record.contains(line); }
    QString describe() const
    {
        return QStringLiteral("exit %1; stderr: %2; record:\n%3")
            .arg(exitCode)
            .arg(QString::fromUtf8(standardError).trimmed(), record.join('\n'));
    }
};

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + '/' + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

// "ünï" -> "c3bc6ec3af", as the stand-in engine writes an argument; "-" for the empty text.
QString hexOf(const QByteArray &utf8)
{
    return utf8.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(utf8.toHex());
}

} // namespace

class TestWindowsHost : public QObject {
    Q_OBJECT

    QProcess m_xvfb;
    QTemporaryDir m_prefix;
    QProcessEnvironment m_environment;
    int m_dpi = 96;
    Run m_standard; // one whole run of the stand-in engine's scenario at 96 DPI

    Run runWine(const QStringList &arguments, const QString &workingDirectory = {})
    {
        Run run;
        QProcess process;
        process.setProcessEnvironment(m_environment);
        if (!workingDirectory.isEmpty())
            process.setWorkingDirectory(workingDirectory);
        process.start(kWine, arguments);
        run.finished = process.waitForFinished(kRunTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
        if (!run.finished) {
            process.kill();
            process.waitForFinished();
        }
        run.exitCode = process.exitCode();
        // Text from the Windows side ends its lines with CR LF.
        run.standardOutput = process.readAllStandardOutput().replace("\r\n", "\n");
        run.standardError = process.readAllStandardError().replace("\r\n", "\n");
        return run;
    }

    // A fresh copy of the staged program (Kestova.exe, the stand-ins, data/) is run from
    // another working directory, so that only the folder of the executable can resolve paths.
    Run runProgram(const QString &program, const QStringList &arguments, const QStringList &removedFiles = {})
    {
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        if (!folder.isValid() || !elsewhere.isValid() || !copyFolder(kStage, folder.path()))
            return {};
        for (const QString &file : removedFiles)
            QFile::remove(folder.filePath(file));
        Run run = runWine(QStringList{folder.filePath(program)} + arguments, elsewhere.path());
        QFile record(folder.filePath("engine-record.txt"));
        if (record.open(QIODevice::ReadOnly)) {
            run.recorded = true;
            run.record = QString::fromUtf8(record.readAll()).remove('\r').split('\n', Qt::SkipEmptyParts);
        }
        return run;
    }

    bool setDpi(int dpi)
    {
        if (dpi == m_dpi)
            return true;
        const Run run = runWine({"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                                 "/d", QString::number(dpi), "/f"});
        if (!run.finished || run.exitCode != 0)
            return false;
        m_dpi = dpi;
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(kStage + "/Kestova.exe"), qPrintable(kStage + "/Kestova.exe is not built"));
        QVERIFY(m_prefix.isValid());

        // Xvfb picks a free display itself and names it on standard output.
        m_xvfb.start(QStringLiteral(KESTOVA_XVFB),
                     {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
        QVERIFY2(m_xvfb.waitForStarted(), qPrintable(m_xvfb.errorString()));
        QByteArray display;
        for (int i = 0; i < 100 && !display.contains('\n'); ++i) {
            m_xvfb.waitForReadyRead(100);
            display += m_xvfb.readAllStandardOutput();
        }
        QVERIFY2(display.contains('\n'), "Xvfb named no display");

        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("DISPLAY", ":" + QString::fromLatin1(display.trimmed()));
        m_environment.insert("WINEPREFIX", m_prefix.path());
        m_environment.insert("WINEDEBUG", "-all");
        // No downloads of Mono or Gecko, no menu entries: a bare prefix.
        m_environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d");

        // Booted by the helper every Wine test shares: it waits until the prefix answers and
        // boots again when a boot under load came up half made.
        QProcess boot;
        boot.setProcessEnvironment(m_environment);
        boot.start(QStringLiteral(KESTOVA_PYTHON3),
                   {QStringLiteral(KESTOVA_WINE_PREFIX_HELPER), "boot", "--prefix", m_prefix.path(), "--wine", kWine});
        const bool booted = boot.waitForFinished(15 * 60 * 1000) && boot.exitStatus() == QProcess::NormalExit
            && boot.exitCode() == 0;
        QVERIFY2(booted, boot.readAllStandardError().constData());
        m_dpi = 0;
        QVERIFY(setDpi(96));

        m_standard = runProgram("Kestova.exe", {});
        QVERIFY2(m_standard.finished, qPrintable(m_standard.describe()));
        QVERIFY2(m_standard.recorded, qPrintable(m_standard.describe()));
    }

    void cleanupTestCase()
    {
        // Ends this prefix's wineserver and whatever of ours still runs in it.
        QProcess server;
        server.setProcessEnvironment(m_environment);
        server.start(QFileInfo(kWine).dir().filePath("wineserver"), {"--kill"});
        server.waitForFinished(30000);
        m_xvfb.terminate();
        m_xvfb.waitForFinished(10000);
    }

    void windowIsPlacedByMonitorDpi_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("window");
        QTest::newRow("100 % (96 DPI)") << 96 << "10 10 1024 480";
        QTest::newRow("150 % (144 DPI)") << 144 << "15 15 1536 720";
    }

    void windowIsPlacedByMonitorDpi()
    {
        QFETCH(int, dpi);
        QFETCH(QString, window);
        Run run = m_standard;
        if (dpi != 96) {
            QVERIFY(setDpi(dpi));
            run = runProgram("Kestova.exe", {});
            QVERIFY(setDpi(96));
        }
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.describe()));
        QCOMPARE(run.value("monitor_dpi"), QString::number(dpi));
        QCOMPARE(run.value("window"), window);
        QCOMPARE(run.value("title_is_kestova"), QStringLiteral("1"));

        // The view is made at the size of the client area and laid over all of it.
        const QStringList created = run.value("create").split(' ');
        QCOMPARE(created.size(), 2);
        QCOMPARE(run.value("placement"),
                 QStringLiteral("client %1 %2 view 0 0 %1 %2").arg(created[0], created[1]));
        const QStringList outer = window.split(' ');
        QVERIFY2(created[0].toInt() < outer[2].toInt() && created[1].toInt() < outer[3].toInt(),
                 "a framed window's client area is smaller than the window");
        QCOMPARE(run.value("focus_on_view"), QStringLiteral("1"));
    }

    void engineGetsTheProjectAndThePlugin()
    {
        const Run &run = m_standard;
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        QCOMPARE(run.value("paths"), QStringLiteral("data\\assets|data\\icudtl.dat|data\\app.so"));
        QCOMPARE(run.value("assets_found"), QStringLiteral("1"));
        QCOMPARE(run.value("argument_count"), QStringLiteral("0"));
        // The serial plug-in registers through the registrar made for its name, before the
        // engine is first serviced.
        const int registrar = run.record.indexOf("registrar kestova_serial_plugin");
        const int service = run.record.indexOf("service kestova_serial_plugin kestova.serial.PortBackend");
        const int firstService = run.record.indexOf(QRegularExpression("window .*")); // a whole-line match
        QVERIFY2(registrar >= 0 && service > registrar && firstService > service, qPrintable(run.describe()));
    }

    void engineIsServicedWhenItAsks()
    {
        const Run &run = m_standard;
        // "timed asked D early_calls E late L": the step asked for D ms; E calls came before
        // (window messages), and the call that resumed it came L ms after the time.
        const QStringList timed = run.values("timed");
        QCOMPARE(timed.size(), 2);
        for (const QString &line : timed) {
            const QStringList f = line.split(' ');
            QCOMPARE(f.size(), 6);
            // A loop that did not wait would call hundreds of times; one that missed the time
            // would wait for the next message (the stand-in's watchdog posts one every 5 s).
            QVERIFY2(f[3].toInt() < 50, qPrintable(line));
            QVERIFY2(f[5].toDouble() >= 0 && f[5].toDouble() < 2000, qPrintable(line));
        }
        // After "never" the engine waits for the next message: a few calls for window messages
        // at most, then the call after the posted wake-up.
        const QStringList woken = run.value("woken_after_never").split(' ');
        QCOMPARE(woken.size(), 4);
        QCOMPARE(woken[1], QStringLiteral("1"));
        QVERIFY2(woken[3].toInt() < 10, qPrintable(woken.join(' ')));
    }

    void viewFillsTheClientAreaAfterResizeAndDpiChange()
    {
        const Run &run = m_standard;
        const QRegularExpression filled("^client (\\d+) (\\d+) view 0 0 \\1 \\2$");
        QVERIFY2(filled.match(run.value("after_resize")).hasMatch(), qPrintable(run.value("after_resize")));
        QVERIFY2(run.value("after_resize") != run.value("placement"), "the window was not resized");
        // The window takes the rectangle that the system suggests with the new DPI.
        QCOMPARE(run.value("after_dpi_change"), QStringLiteral("100 120 1500 700"));
        QVERIFY2(filled.match(run.value("after_dpi_change_placement")).hasMatch(),
                 qPrintable(run.value("after_dpi_change_placement")));
    }

    void engineSeesTopLevelMessagesFirst()
    {
        const Run &run = m_standard;
        // A message the engine consumes is answered with the engine's result.
        QCOMPARE(run.value("consumed_answer"), QStringLiteral("4242"));
        QCOMPARE(run.value("font_reloads"), QStringLiteral("1"));
        QVERIFY(run.value("offered_size_messages").toInt() >= 1);
    }

    void closingTheWindowEndsWithExitCode0()
    {
        const Run &run = m_standard;
        QVERIFY2(run.finished, qPrintable(run.describe()));
        QCOMPARE(run.exitCode, 0);
        // The controller is destroyed once, after the close, and releases the plug-in's service.
        QCOMPARE(run.record.mid(run.record.size() - 3),
                 (QStringList{"closing", "destroy", "service_released"}));
        QVERIFY2(!run.standardError.contains("serviced after destroy"), run.standardError.constData());
    }

    void failedStartEndsWithExitCode1_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("no engine") << "engine";
        QTest::newRow("no view") << "view";
    }

    void failedStartEndsWithExitCode1()
    {
        QFETCH(QString, missing);
        const Run run = runProgram("Kestova.exe", {"--fail=" + missing});
        QVERIFY2(run.finished, qPrintable(run.describe()));
        QCOMPARE(run.exitCode, 1);
        // The engine side's reason reaches standard error; the controller is still released.
        QVERIFY2(run.standardError.contains(("test engine: refusing to start (" + missing + ")").toUtf8()),
                 qPrintable(run.describe()));
        QVERIFY2(run.has("destroy"), qPrintable(run.describe()));
        QVERIFY2(run.value("registrar").isNull() && run.value("window").isNull(), qPrintable(run.describe()));
    }

    void argumentsReachTheEngineAsUtf8()
    {
        // The launcher hands Kestova.exe its own command line with \uXXXX turned into UTF-16
        // code units, so that it can carry what no Unix argument can: an unpaired surrogate.
        const QList<std::pair<QString, QByteArray>> cases{
            {"plain", "plain"},
            {QString::fromUtf8("ünï 日本"), QByteArray("ünï 日本")},
            {"", ""},
            {"\\u00e9t\\u00e9", QByteArray("été")},
            {"\\uD83D\\uDE00", QByteArray("\xF0\x9F\x98\x80")},
            {"a\\uD800b", ""}, // not convertible: handed over empty
        };
        QStringList arguments;
        for (const auto &c : cases)
            arguments.append(c.first);
        const Run run = runProgram("kestova_launch.exe", arguments);
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.describe()));
        QCOMPARE(run.value("argument_count"), QString::number(cases.size()));
        for (int i = 0; i < cases.size(); ++i)
            QCOMPARE(run.value(QStringLiteral("argument %1").arg(i)), hexOf(cases[i].second));
    }

    void loaderRefusesToStartWithoutThePlugin()
    {
        const Run run = runProgram("Kestova.exe", {}, {"kestova_serial_plugin.dll"});
        QVERIFY2(run.finished, qPrintable(run.describe()));
        QVERIFY2(run.exitCode != 0, qPrintable(run.describe()));
        QVERIFY2(!run.recorded, "the engine was started without the plug-in library");
    }

    void serialPortLibraryLoadsAndListsPorts()
    {
        const Run run = runProgram("serialport_probe.exe", {});
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.describe()));
        QVERIFY2(QRegularExpression("^ports \\d+$", QRegularExpression::MultilineOption)
                     .match(QString::fromUtf8(run.standardOutput))
                     .hasMatch(),
                 run.standardOutput.constData());
    }
};

QTEST_GUILESS_MAIN(TestWindowsHost)
#include "tst_windows_host.moc"
