// The engine library: Kestova's window (MyApp, the screens of kestova_gui) behind the C
// interface of kestova_engine.h, for a host program that owns the top-level window and the
// message loop.
//
// One engine runs per process (the controllers are process-wide). It makes the QApplication
// when the process has none, and ends it with the controller.
//
// Servicing: Qt tells no one when its next timer is due, so the engine answers a fixed short
// interval (one frame, 16 ms) while it runs, and asks to be called again at once when a pass
// found work, so that chains of posted events drain without waiting a frame each. On Windows
// Qt's timers and posted events are window messages of this thread, which the host's own
// loop dispatches anyway; there the servicing only catches what Qt does from its own loop
// (deferred deletions), and the interval costs the host a cheap wake-up per frame.
#define KESTOVA_ENGINE_IMPLEMENTATION
#include "kestova_engine.h"

#include "WindowSession.h"
#include "Services/PluginRegistrar.h"
#include "gui/Theme.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#ifdef _WIN32
#  include <windows.h>

#  include <io.h>
#endif

namespace {

constexpr uint64_t kFrameNs = 16'000'000;
[[maybe_unused]] constexpr int kDrainMs = 8; // at most this long draining work that keeps coming in one pass

} // namespace

struct KestovaView {
    QWidget *content = nullptr; // the engine's root window
#ifdef _WIN32
    HWND parking = nullptr;   // hidden top-level that holds the view until the host embeds it
    HWND container = nullptr; // the native child window handed to the host
    std::unique_ptr<QWindow> foreignContainer;
    HWND contentWindow() const { return content ? reinterpret_cast<HWND>(content->winId()) : nullptr; }
#endif
    ~KestovaView();
};

struct KestovaEngine {
    // QApplication keeps references to these for its whole life.
    int argc = 1;
    char arg0[8] = "Kestova";
    char *argv[2] = {arg0, nullptr};

    std::unique_ptr<QApplication> ownApplication;
    std::unique_ptr<kestova::WindowSession> session;
    std::map<std::string, std::unique_ptr<kestova::PluginRegistrar>> registrars;
    bool closeApproved = false;

    ~KestovaEngine();
};

struct KestovaViewController {
    // The view goes first: it shows the engine's window.
    std::unique_ptr<KestovaEngine> engine;
    std::unique_ptr<KestovaView> view;

    ~KestovaViewController()
    {
        view.reset();
        engine.reset();
    }
};

namespace {

bool g_running = false; // one engine per process

void sayWhy(const QString &reason)
{
    const QByteArray text = QStringLiteral("Kestova cannot start: %1\n").arg(reason).toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}

QString executableFolder()
{
#ifdef _WIN32
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    return QFileInfo(QString::fromWCharArray(path.data(), int(length))).absolutePath();
#else
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
#endif
}

// A path of the project: relative ones name files beside the executable.
QString projectPath(const char *utf8)
{
    QString path = QString::fromUtf8(utf8 ? utf8 : "");
#ifdef _WIN32
    path = QDir::fromNativeSeparators(path);
#endif
    if (path.isEmpty())
        return path;
    if (QDir::isRelativePath(path))
        path = executableFolder() + QLatin1Char('/') + path;
    return QDir::cleanPath(path);
}

// Why the asset folder cannot serve, or empty.
QString assetFolderProblem(const QString &folder)
{
    if (folder.isEmpty())
        return QStringLiteral("no asset folder was given");
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("the asset folder \"%1\" does not exist").arg(QDir::toNativeSeparators(folder));
    if (!QFileInfo(folder + QStringLiteral("/supportedDevices.json")).isFile())
        return QStringLiteral("the asset folder \"%1\" holds no supportedDevices.json").arg(QDir::toNativeSeparators(folder));
    return {};
}

#ifdef _WIN32

constexpr wchar_t kViewClass[] = L"KestovaEngineView";

// This library's module: the view's window class is registered under it.
HINSTANCE engineModule()
{
    static const char anchor = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&anchor), &module);
    return module;
}

// The view's native window: it keeps Qt's window over its whole client area and hands it
// the keyboard focus that the host gives the view.
LRESULT CALLBACK viewProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto *view = reinterpret_cast<KestovaView *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_SIZE:
        if (view && view->content)
            MoveWindow(view->contentWindow(), 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
        return 0;
    case WM_SETFOCUS:
        if (view && view->content)
            SetFocus(view->contentWindow());
        return 0;
    case WM_ERASEBKGND:
        return 1; // Qt paints all of it
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

bool registerViewClass()
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(engineModule(), kViewClass, &existing))
        return true;
    WNDCLASSEXW viewClass{};
    viewClass.cbSize = sizeof viewClass;
    viewClass.lpfnWndProc = viewProc;
    viewClass.hInstance = engineModule();
    viewClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    viewClass.lpszClassName = kViewClass;
    return RegisterClassExW(&viewClass) != 0;
}

// Makes the native child window of width x height physical pixels and puts the engine's
// window inside it. Until the host embeds it, it sits in a hidden top-level of its own.
QString embedInNativeChild(KestovaView &view, int width, int height)
{
    if (!registerViewClass())
        return QStringLiteral("the view's window class cannot be registered (error %1)").arg(GetLastError());
    view.parking = CreateWindowExW(0, kViewClass, L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr, engineModule(), nullptr);
    if (!view.parking)
        return QStringLiteral("the view's window cannot be created (error %1)").arg(GetLastError());
    view.container = CreateWindowExW(0, kViewClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                                     width, height, view.parking, nullptr, engineModule(), nullptr);
    if (!view.container)
        return QStringLiteral("the view's window cannot be created (error %1)").arg(GetLastError());

    view.foreignContainer.reset(QWindow::fromWinId(reinterpret_cast<WId>(view.container)));
    if (!view.foreignContainer)
        return QStringLiteral("Qt cannot take the view's native window");
    QWidget *content = view.content;
    content->setAttribute(Qt::WA_NativeWindow);
    // Made without a frame: a window made framed keeps its frame margins after it becomes a
    // child, and under Wine Qt then laid out a content 8 x 27 pixels short of the view, the
    // rest left black.
    content->setWindowFlag(Qt::FramelessWindowHint, true);
    content->winId(); // makes the QWindow that is re-parented below
    content->windowHandle()->setParent(view.foreignContainer.get());
    content->show();
    MoveWindow(view.contentWindow(), 0, 0, width, height, TRUE);
    // From here on the container's size is the content's.
    SetWindowLongPtrW(view.container, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&view));
    return {};
}

bool streamHasHandle(FILE *stream)
{
    const int descriptor = _fileno(stream);
    return descriptor >= 0 && _get_osfhandle(descriptor) >= 0;
}

#endif // _WIN32

} // namespace

KestovaView::~KestovaView()
{
#ifdef _WIN32
    if (container && IsWindow(container))
        SetWindowLongPtrW(container, GWLP_USERDATA, 0);
    // Qt's window leaves the container, hidden so that it never shows as a window of its own,
    // before the container goes.
    if (content)
        content->hide();
    if (content && content->windowHandle())
        content->windowHandle()->setParent(nullptr);
    foreignContainer.reset();
    if (container && IsWindow(container))
        DestroyWindow(container);
    if (parking && IsWindow(parking))
        DestroyWindow(parking);
#else
    if (content)
        content->hide();
#endif
}

KestovaEngine::~KestovaEngine()
{
    // As the window program ends (the session), whose device link may still use a plug-in's
    // ports; then what the plug-ins provided.
    session.reset();
    registrars.clear();
    if (ownApplication) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ownApplication.reset();
    }
    g_running = false;
}

extern "C" {

KestovaViewController *kestova_view_controller_create(int width, int height, const KestovaProject *project)
{
    auto controller = std::make_unique<KestovaViewController>();
    if (!project) {
        sayWhy(QStringLiteral("no project was given"));
        return controller.release();
    }
    if (width <= 0 || height <= 0) {
        sayWhy(QStringLiteral("the view cannot be %1 x %2 pixels").arg(width).arg(height));
        return controller.release();
    }
    const QString assets = projectPath(project->assets_path);
    if (const QString problem = assetFolderProblem(assets); !problem.isEmpty()) {
        sayWhy(problem);
        return controller.release();
    }
    if (g_running) {
        sayWhy(QStringLiteral("another Kestova engine runs in this process"));
        return controller.release();
    }
    QCoreApplication *existing = QCoreApplication::instance();
    if (existing && !qobject_cast<QApplication *>(existing)) {
        sayWhy(QStringLiteral("the process runs a Qt application without widgets"));
        return controller.release();
    }
    // The project's ICU data and application module are built into this library; the entry
    // arguments are the application's, which takes none.

    g_running = true;
    auto engine = std::make_unique<KestovaEngine>();
    try {
        if (!existing) {
            engine->ownApplication = std::make_unique<QApplication>(engine->argc, engine->argv);
            QApplication::setOrganizationName(QStringLiteral("Kestova"));
            QApplication::setApplicationName(QStringLiteral("Kestova"));
        }
        // The host decides when the program ends: its window's end ends the engine.
        QApplication::setQuitOnLastWindowClosed(false);

        kestova::AppSettings settings;
        settings.assetRoot = assets;
        engine->session = std::make_unique<kestova::WindowSession>(std::move(settings));
    } catch (const std::exception &e) {
        sayWhy(QString::fromLocal8Bit(e.what()));
        return controller.release(); // the engine's destructor puts the process back
    }

    auto view = std::make_unique<KestovaView>();
    view->content = engine->session->window();
#ifdef _WIN32
    if (const QString problem = embedInNativeChild(*view, width, height); !problem.isEmpty()) {
        sayWhy(problem);
        controller->engine = std::move(engine);
        view.reset();
        return controller.release();
    }
    // A close that the window accepted (after the exit question) closes the host's window.
    KestovaEngine *engineHandle = engine.get();
    KestovaView *viewHandle = view.get();
    QObject::connect(engine->session->window(), &kestova::MyApp::closeAccepted, engine->session->window(), [engineHandle, viewHandle] {
        if (engineHandle->closeApproved || !viewHandle->container)
            return;
        engineHandle->closeApproved = true;
        PostMessageW(GetAncestor(viewHandle->container, GA_ROOT), WM_CLOSE, 0, 0);
    });
#else
    // Without a native parent the view is a window of its own, of the size asked for.
    const qreal ratio = engine->session->window()->devicePixelRatioF() > 0 ? engine->session->window()->devicePixelRatioF() : 1.0;
    engine->session->window()->resize(qRound(width / ratio), qRound(height / ratio));
    engine->session->window()->show();
#endif
    controller->engine = std::move(engine);
    controller->view = std::move(view);
    return controller.release();
}

void kestova_view_controller_destroy(KestovaViewController *controller)
{
    delete controller;
}

KestovaEngine *kestova_view_controller_get_engine(KestovaViewController *controller)
{
    return controller ? controller->engine.get() : nullptr;
}

KestovaView *kestova_view_controller_get_view(KestovaViewController *controller)
{
    return controller ? controller->view.get() : nullptr;
}

KestovaNativeWindow kestova_view_get_native_window(KestovaView *view)
{
    if (!view || !view->content)
        return nullptr;
#ifdef _WIN32
    return view->container;
#else
    return reinterpret_cast<KestovaNativeWindow>(view->content->winId());
#endif
}

bool kestova_view_controller_handle_top_level_message(KestovaViewController *controller,
                                                      const KestovaWindowMessage *message, KestovaMessageResult *result)
{
    if (!controller || !controller->engine || !controller->engine->session || !message)
        return false;
#ifdef _WIN32
    KestovaEngine &engine = *controller->engine;
    if (message->message == WM_CLOSE && !engine.closeApproved) {
        // Leaving goes through the window's own close: the exit question on the home page.
        // When it is answered, closeAccepted sends the host WM_CLOSE again.
        engine.session->window()->close();
        if (result)
            *result = 0;
        return true;
    }
#else
    (void)result;
#endif
    return false;
}

uint64_t kestova_engine_process_messages(KestovaEngine *engine)
{
    if (!engine || !engine->session)
        return KESTOVA_ENGINE_NEVER;
    bool worked = false;
#ifdef _WIN32
    // The host's loop dispatches this thread's window messages, Qt's among them; here only
    // what Qt would do between them.
    QCoreApplication::sendPostedEvents();
#else
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        worked = dispatcher->processEvents(QEventLoop::AllEvents);
    if (worked)
        QCoreApplication::processEvents(QEventLoop::AllEvents, kDrainMs);
#endif
    // Outside QApplication::exec, deletions asked for outside an event handler wait for this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return worked ? 0 : kFrameNs;
}

void kestova_engine_reload_system_fonts(KestovaEngine *engine)
{
    if (!engine || !engine->session)
        return;
    kestova::theme::reloadFonts();
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        app->setFont(kestova::theme::kanit(400, 14));
    // Sizes that came from the old fonts are measured again.
    for (QWidget *widget : QApplication::allWidgets()) {
        widget->updateGeometry();
        widget->update();
    }
}

KestovaPluginRegistrar *kestova_engine_get_plugin_registrar(KestovaEngine *engine, const char *plugin_name)
{
    if (!engine || !plugin_name)
        return nullptr;
    auto &registrar = engine->registrars[plugin_name];
    if (!registrar)
        registrar = std::make_unique<kestova::PluginRegistrar>(QString::fromUtf8(plugin_name));
    return registrar->handle();
}

uint32_t kestova_monitor_get_dpi(KestovaNativeMonitor monitor)
{
#ifdef _WIN32
    HMONITOR handle = static_cast<HMONITOR>(monitor);
    if (!handle)
        handle = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    // Windows 8.1 and later know each monitor's DPI; before, every monitor has the system's.
    using GetDpiForMonitorFunction = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
    if (HMODULE shcore = LoadLibraryW(L"shcore.dll")) {
        const auto getDpiForMonitor =
            reinterpret_cast<GetDpiForMonitorFunction>(reinterpret_cast<void *>(GetProcAddress(shcore, "GetDpiForMonitor")));
        UINT dpiX = 0;
        UINT dpiY = 0;
        const bool known = getDpiForMonitor && SUCCEEDED(getDpiForMonitor(handle, 0 /* MDT_EFFECTIVE_DPI */, &dpiX, &dpiY));
        FreeLibrary(shcore);
        if (known && dpiX > 0)
            return dpiX;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? uint32_t(dpi) : 96;
#else
    // Here a monitor is a QScreen (null: the primary one); without a running engine, 96.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 96;
    const QScreen *screen = monitor ? static_cast<const QScreen *>(monitor) : QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    const qreal dpi = screen->logicalDotsPerInch() * screen->devicePixelRatio();
    return dpi > 0 ? uint32_t(qRound(dpi)) : 96;
#endif
}

void kestova_engine_resync_output_streams(void)
{
#ifdef _WIN32
    // This library may run on a C runtime of its own: its streams learn of the console here.
    FILE *reopened = nullptr;
    if (!streamHasHandle(stdout))
        freopen_s(&reopened, "CONOUT$", "w", stdout);
    if (!streamHasHandle(stderr) && freopen_s(&reopened, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
#endif
    std::fflush(stdout);
    std::fflush(stderr);
    std::ios::sync_with_stdio(true);
    // A stream that failed while it had nowhere to write would stay silent.
    std::cout.clear();
    std::cerr.clear();
    std::clog.clear();
}

} // extern "C"
