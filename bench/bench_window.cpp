// The window: time from process start to the first painted frame; resident memory after a
// full read of the largest virtual unit (kestova-sim, CA-3432) with the window open; and the
// event loop's longest stall during that read, next to the same loop left idle as long.
//
//   bench_window [--runs N]          (default 5 start-ups)
//
// The read and the idle control end with QCoreApplication::exit: quit() would first ask the
// window to close, which it answers with the exit question.
// Runs on the platform Qt picks (xcb under a display, e.g. xvfb-run; offscreen otherwise).
// The window is built as kestova builds it: MyApp with the widget services installed.
#include "support/SimProcess.h"

#include "Controllers/ProductController.h"
#include "MyApp.h"
#include "screens/home/HomePage.h"
#include "screens/splash/SplashScreen.h"
#include "core/ControllerRegistry.h"
#include "core/Log.h"
#include "WidgetServices.h"
#include "widgets/loader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaEnum>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace kestova;
using kestova::testing::SimProcess;

namespace {

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A kB figure of /proc/self/status ("VmRSS", "VmHWM").
long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Times each event delivery from the event loop (nested ones count in their outer one) and
// keeps the slowest while measuring, to tell what a stall was made of.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool measuring = false;
    qint64 slowestNs = 0;
    QString slowest;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth++ > 0 || !measuring) {
            const bool r = QApplication::notify(receiver, event);
            --m_depth;
            return r;
        }
        const int type = event->type();
        const char *typeName = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
        const QString what = QStringLiteral("%1 to %2 \"%3\"")
                                 .arg(typeName ? QString::fromLatin1(typeName) : QString::number(type),
                                      QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName());
        QElapsedTimer t;
        t.start();
        const bool r = QApplication::notify(receiver, event);
        const qint64 ns = t.nsecsElapsed();
        --m_depth;
        if (ns > slowestNs) {
            slowestNs = ns;
            slowest = what;
        }
        return r;
    }

private:
    int m_depth = 0;
};

// A splash whose time is already up: the benchmark measures the read, not the wait.
class ElapsedClock : public SplashClock {
public:
    void start() override {}
    std::chrono::milliseconds elapsed() const override { return std::chrono::milliseconds(60000); }
};

// Notes the end of the first paint of a widget: after its paint event, once the event loop
// comes round (the frame has then been flushed to the window).
class FirstPaint : public QObject {
public:
    std::function<void()> painted;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && painted) {
            auto done = std::move(painted);
            painted = nullptr;
            QTimer::singleShot(0, qApp, done);
        }
        return false;
    }
};

// Child: the window's start-up, as kestova's main; prints the monotonic time of the first
// painted frame and ends.
int firstFrameChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestova"));
    QApplication::setApplicationName(QStringLiteral("Kestova"));
    setLogSink([](const QString &) {});
    auto window = std::make_unique<MyApp>();
    installWidgetServices(window.get());
    FirstPaint watch;
    watch.painted = [] {
        // The process's CPU time too (the loader's share before main included): load on the
        // machine stretches the wall time far more than it.
        std::printf("%lld %.3f\n", static_cast<long long>(monotonicNs()), double(std::clock()) * 1000.0 / CLOCKS_PER_SEC);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    window->splash()->installEventFilter(&watch);
    window->show();
    const int code = app.exec();
    window.reset();
    uninstallWidgetServices();
    ControllerRegistry::reset();
    return code;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--first-frame-child") == 0)
        return firstFrameChild(argc, argv);
    int runs = 5;
    if (argc > 2 && qstrcmp(argv[1], "--runs") == 0)
        runs = std::max(1, std::atoi(argv[2]));
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    TimedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kestova"));
    QApplication::setApplicationName(QStringLiteral("Kestova"));
    setLogSink([](const QString &) {});

    // 1. Process start to first frame, measured from outside the process.
    std::vector<double> firstFrameMs, firstFrameCpuMs;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProgram(QString::fromLocal8Bit(argv[0]));
        child.setArguments({QStringLiteral("--first-frame-child")});
        child.setProcessChannelMode(QProcess::SeparateChannels);
        const qint64 started = monotonicNs();
        child.start();
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            std::fprintf(stderr, "the window did not start: %s\n", child.readAllStandardError().constData());
            return 1;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().simplified().split(' ');
        firstFrameMs.push_back((figures.value(0).toLongLong() - started) / 1e6);
        firstFrameCpuMs.push_back(figures.value(1).toDouble());
    }

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("process start to first painted frame (splash), %d runs: median %.0f ms, best %.0f ms, worst %.0f ms\n",
                runs, median(firstFrameMs), *std::min_element(firstFrameMs.begin(), firstFrameMs.end()),
                *std::max_element(firstFrameMs.begin(), firstFrameMs.end()));
    std::printf("CPU time of the process to that frame: median %.0f ms, best %.0f ms, worst %.0f ms\n",
                median(firstFrameCpuMs), *std::min_element(firstFrameCpuMs.begin(), firstFrameCpuMs.end()),
                *std::max_element(firstFrameCpuMs.begin(), firstFrameCpuMs.end()));

    // 2. A full read of the largest unit with the window open.
    SimProcess sim({QStringLiteral("--unit"), QStringLiteral(KESTOVA_SIM_UNITS "/CA-3432.json")});
    qputenv("KESTOVA_VIRTUAL_PORTS", sim.entry().toLocal8Bit());
    AppSettings settings;
    settings.splashClock = std::make_shared<ElapsedClock>();
    auto window = std::make_unique<MyApp>(settings);
    const WidgetServices services = installWidgetServices(window.get());
    const long rssBeforeKb = statusKb("VmRSS");
    window->show();

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0, worstGapNs = 0;
    bool measuring = false;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (measuring)
            worstGapNs = std::max(worstGapNs, now - lastTick);
        lastTick = now;
    });
    ticker.start();

    // The read runs under the overlay from the product controller's start-up; it has ended
    // when the configuration is shown and the overlay is gone.
    qint64 readStart = -1, readEnd = -1;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        auto *product = ControllerRegistry::find<ProductController>();
        if (!product)
            return;
        if (readStart < 0 && product->readingDevice.value()) {
            readStart = clock.nsecsElapsed();
            lastTick = readStart;
            measuring = true;
            app.measuring = true;
        }
        HomePage *home = window->homePage();
        if (readStart >= 0 && !product->readingDevice.value() && product->configLoaded.value() && home
            && home->body() == HomePage::Body::Tabs && !services.loader->isRequested() && !services.loader->isShown()) {
            readEnd = clock.nsecsElapsed();
            measuring = false;
            app.measuring = false;
            QCoreApplication::exit(0);
        }
    });
    watchdog.start(5);
    QTimer::singleShot(120000, &app, [&] { QCoreApplication::exit(0); });
    app.exec();
    watchdog.stop();
    if (readEnd < 0) {
        std::fprintf(stderr, "the read did not end within two minutes\n");
        return 1;
    }
    const qint64 busyWorstNs = worstGapNs;
    const long rssKb = statusKb("VmRSS");
    const long peakKb = statusKb("VmHWM");

    // The same ticker on an idle loop for as long: what the machine itself does to it.
    const qint64 readNs = readEnd - readStart;
    worstGapNs = 0;
    lastTick = clock.nsecsElapsed();
    measuring = true;
    QTimer::singleShot(int(readNs / 1000000), &app, [&] { QCoreApplication::exit(0); });
    app.exec();
    const qint64 idleWorstNs = worstGapNs;

    std::printf("full read of CA-3432 (virtual unit on a pseudo-terminal) with the window open: %.2f s\n", readNs / 1e9);
    std::printf("resident memory: %.1f MB after the read (%.1f MB with the window built, before it showed; peak %.1f MB)\n",
                rssKb / 1024.0, rssBeforeKb / 1024.0, peakKb / 1024.0);
    std::printf("longest event-loop stall during the read: %.2f ms\n", busyWorstNs / 1e6);
    std::printf("slowest single event during the read: %.2f ms (%s)\n", app.slowestNs / 1e6, qPrintable(app.slowest));
    std::printf("longest event-loop stall on an idle loop (machine noise): %.2f ms\n", idleWorstNs / 1e6);

    window.reset();
    uninstallWidgetServices();
    ControllerRegistry::reset();
    return 0;
}
