// The engine library through its C interface, used the way Kestova.exe uses it: create a
// controller for a view of the window's size, embed its view, register the serial-port
// plug-in through the registrar, service the engine whenever it asks, destroy it. The test
// links no core of its own; it looks at the running window through Qt only.
#include "kestova_engine.h"
#include "kestova_serial_plugin.h"

#include "Services/serial/SerialPort.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// What a failed start wrote to standard error: fd 2 goes to a file for the call.
class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        m_saved = ::dup(2);
        m_file = std::tmpfile();
        ::dup2(::fileno(m_file), 2);
    }
    ~StderrCapture() { restore(); }
    QString text()
    {
        restore();
        std::rewind(m_file);
        QByteArray bytes;
        char buffer[512];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            bytes.append(buffer, qsizetype(n));
        return QString::fromLocal8Bit(bytes);
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    int m_saved = -1;
    FILE *m_file = nullptr;
};

struct Project {
    QByteArray assets;
    QByteArray icu = "data/icudtl.dat";
    QByteArray module = "data/app.so";
    std::vector<QByteArray> arguments{"--from-host", "Ž"};
    std::vector<const char *> pointers;
    KestovaProject project{};

    const KestovaProject *get()
    {
        pointers.clear();
        for (const QByteArray &a : arguments)
            pointers.push_back(a.constData());
        project.assets_path = assets.constData();
        project.icu_data_path = icu.constData();
        project.app_module_path = module.constData();
        project.argument_count = pointers.size();
        project.arguments = pointers.data();
        return &project;
    }
};

// A port back-end of the test's, handed to the engine as a plug-in hands its own; it lists no
// port, so the link finds no unit and asks nothing.
class CountingBackend : public kestova::serial::PortBackend {
public:
    static inline int listings = 0;
    static inline int released = 0;
    QList<kestova::serial::PortInfo> listPorts() override
    {
        ++listings;
        return {};
    }
    std::shared_ptr<kestova::serial::SerialPort> portByName(const kestova::serial::PortInfo &) override { return nullptr; }
};

void releaseCounting(void *service)
{
    ++CountingBackend::released;
    delete static_cast<kestova::serial::PortBackend *>(service);
}

QWidget *engineWindow()
{
    if (!qApp)
        return nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("myApp"))
            return w;
    return nullptr;
}

bool hasChildOfClass(QWidget *parent, const char *className)
{
    if (!parent)
        return false;
    const QList<QWidget *> children = parent->findChildren<QWidget *>();
    return std::any_of(children.begin(), children.end(),
                       [className](QWidget *w) { return qstrcmp(w->metaObject()->className(), className) == 0; });
}

// Services the engine as the host's loop does, until `done` or the time is up: each answer
// is a wait, which is cut short here (the host would wake for a window message).
template <typename Done>
bool serviceUntil(KestovaEngine *engine, Done done, std::chrono::milliseconds limit, QList<uint64_t> *answers = nullptr)
{
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        const uint64_t next = kestova_engine_process_messages(engine);
        if (answers)
            answers->append(next);
        if (next == KESTOVA_ENGINE_NEVER)
            return done();
        std::this_thread::sleep_for(std::min(std::chrono::nanoseconds(next), std::chrono::nanoseconds(std::chrono::milliseconds(20))));
    }
    return true;
}

} // namespace

class TestEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The tool's preferences and profiles go to a scratch home.
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/.config")));
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("runtime")));
        QVERIFY(QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.filePath(QStringLiteral("runtime"))));
        // Relative project paths are the executable's, never the working directory's.
        QVERIFY(QDir::setCurrent(m_home.path()));
    }

    void failedStartSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("assets");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such folder") << QByteArray("data/no-such-assets") << 1024 << QStringLiteral("does not exist");
        QTest::newRow("no catalogue") << QFile::encodeName(m_home.path()) << 1024 << QStringLiteral("holds no supportedDevices.json");
        QTest::newRow("relative to the working directory")
            << QByteArray("assets") << 1024 << QStringLiteral("does not exist");
        QTest::newRow("no size") << QByteArray(KESTOVA_ASSETS) << 0 << QStringLiteral("0 x 480");
    }

    // A start that fails answers a controller without engine or view and says why on stderr.
    void failedStartSaysWhy()
    {
        QFETCH(QByteArray, assets);
        QFETCH(int, width);
        QFETCH(QString, reason);
        // The working directory has an asset folder; the executable's folder has none.
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("assets")));
        QFile catalogue(m_home.filePath(QStringLiteral("assets/supportedDevices.json")));
        QVERIFY(catalogue.open(QIODevice::WriteOnly));
        catalogue.write("[]");
        catalogue.close();

        Project project;
        project.assets = assets;
        StderrCapture capture;
        KestovaViewController *controller = kestova_view_controller_create(width, 480, project.get());
        const QString said = capture.text();
        QVERIFY(controller);
        QVERIFY(!kestova_view_controller_get_engine(controller));
        QVERIFY(!kestova_view_controller_get_view(controller));
        QVERIFY2(said.startsWith(QStringLiteral("Kestova cannot start: ")) && said.contains(reason), qPrintable(said));
        QVERIFY(!QCoreApplication::instance());
        kestova_view_controller_destroy(controller);
        kestova_view_controller_destroy(nullptr);
        // Nothing to service, nothing to register with.
        QCOMPARE(kestova_engine_process_messages(nullptr), KESTOVA_ENGINE_NEVER);
        QVERIFY(!kestova_engine_get_plugin_registrar(nullptr, KESTOVA_SERIAL_PLUGIN_NAME));
    }

    // The host's whole life of an engine: splash first, the home page after at least three
    // seconds, plug-ins registered, serviced when it asks, and gone after destroy.
    void runsAsTheHostRunsIt()
    {
        Project project;
        project.assets = KESTOVA_ASSETS_FROM_EXE; // relative: beside the executable
        const auto started = Clock::now();
        KestovaViewController *controller = kestova_view_controller_create(1024, 480, project.get());
        QVERIFY(controller);
        KestovaEngine *engine = kestova_view_controller_get_engine(controller);
        KestovaView *view = kestova_view_controller_get_view(controller);
        QVERIFY(engine);
        QVERIFY(view);
        QVERIFY(kestova_view_get_native_window(view));

        QWidget *window = engineWindow();
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(1024, 480));
        QVERIFY(window->isVisible());
        QVERIFY(hasChildOfClass(window, "kestova::SplashScreen"));
        QVERIFY(!hasChildOfClass(window, "kestova::HomePage"));

        // A second engine in the same process is refused.
        {
            Project other;
            other.assets = KESTOVA_ASSETS;
            StderrCapture capture;
            KestovaViewController *second = kestova_view_controller_create(1024, 480, other.get());
            const QString said = capture.text();
            QVERIFY(second && !kestova_view_controller_get_engine(second) && !kestova_view_controller_get_view(second));
            QVERIFY2(said.contains(QStringLiteral("another Kestova engine")), qPrintable(said));
            kestova_view_controller_destroy(second);
        }

        // The plug-ins, as AppWindow::onCreate registers them; one registrar per name.
        KestovaPluginRegistrar *serial = kestova_engine_get_plugin_registrar(engine, KESTOVA_SERIAL_PLUGIN_NAME);
        QVERIFY(serial);
        QCOMPARE(kestova_engine_get_plugin_registrar(engine, KESTOVA_SERIAL_PLUGIN_NAME), serial);
        kestova_serial_plugin_register(serial);
        KestovaPluginRegistrar *mine = kestova_engine_get_plugin_registrar(engine, "test_plugin");
        QVERIFY(mine && mine != serial);
        CountingBackend::listings = CountingBackend::released = 0;
        QVERIFY(!kestova_plugin_registrar_provide_service(mine, "test.Unknown", new CountingBackend, releaseCounting));
        QCOMPARE(CountingBackend::released, 1);
        QVERIFY(kestova_plugin_registrar_provide_service(mine, KESTOVA_SERIAL_PORT_BACKEND_SERVICE,
                                                         static_cast<kestova::serial::PortBackend *>(new CountingBackend),
                                                         releaseCounting));

        // A window message of another platform's kind is not the engine's here.
        KestovaWindowMessage message{kestova_view_get_native_window(view), 0x0010, 0, 0};
        KestovaMessageResult result = 7;
        QVERIFY(!kestova_view_controller_handle_top_level_message(controller, &message, &result));

        QList<uint64_t> answers;
        QVERIFY(serviceUntil(engine, [&] { return hasChildOfClass(engineWindow(), "kestova::HomePage"); }, std::chrono::seconds(30),
                             &answers));
        const auto shownAfter = Clock::now() - started;
        QVERIFY2(shownAfter >= std::chrono::milliseconds(3000),
                 qPrintable(QString::number(std::chrono::duration_cast<std::chrono::milliseconds>(shownAfter).count())));
        QVERIFY(!hasChildOfClass(engineWindow(), "kestova::SplashScreen"));
        // While it runs it always asks for a time, never more than a frame away.
        QVERIFY(!answers.isEmpty());
        for (uint64_t a : std::as_const(answers))
            QVERIFY2(a <= 16'000'000, qPrintable(QString::number(a)));

        // The home page's product controller scans at once: through the registered back-ends.
        QVERIFY(serviceUntil(engine, [] { return CountingBackend::listings > 0; }, std::chrono::seconds(10)));
        QCOMPARE(CountingBackend::released, 1);

        // Fonts read anew: the theme's own are there again and the window goes on.
        kestova_engine_reload_system_fonts(engine);
        const QStringList families = QFontDatabase::families();
        QVERIFY2(std::any_of(families.begin(), families.end(), [](const QString &f) { return f.startsWith(QStringLiteral("Kanit")); }),
                 qPrintable(families.join(u',')));
        QVERIFY(!serviceUntil(engine, [] { return false; }, std::chrono::milliseconds(100)));
        QVERIFY(hasChildOfClass(engineWindow(), "kestova::HomePage"));

        QCOMPARE(kestova_monitor_get_dpi(nullptr), 96u);
        kestova_engine_resync_output_streams();

        kestova_view_controller_destroy(controller);
        QCOMPARE(CountingBackend::released, 2); // what the engine took goes with it
        QVERIFY(!QCoreApplication::instance());
        QCOMPARE(kestova_monitor_get_dpi(nullptr), 96u);
    }

private:
    QTemporaryDir m_home;
};

QTEST_APPLESS_MAIN(TestEngine)
#include "tst_engine.moc"
