#pragma once

#include "Controllers/CoreRoot.h"
#include "Services/USB_API.h"
#include "gui/WindowMetrics.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace kestova {

class HomePage;
class SplashClock;
class SplashScreen;

// How the window's core is put together. The defaults are the tool's; tests pass their own.
struct AppSettings {
    // The asset root; empty: the default (next to the executable, else the source tree).
    QString assetRoot;
    // Where the link looks for units. Empty: the desktop's (USB serial ports and the virtual
    // units of KESTOVA_VIRTUAL_PORTS).
    std::vector<std::shared_ptr<serial::PortBackend>> portBackends;
    std::optional<LinkTiming> linkTiming;
    int pollIntervalMs = 5000;
    // The splash's clock (null: a steady clock) and its asset.
    std::shared_ptr<SplashClock> splashClock;
    QString splashAsset;
};

// The keyboard's Select key activates the focused control as Space does (buttons, tabs,
// check boxes): it is handed on as Space.
class SelectKeyActivator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The application root and its window: built with every controller registered and the
// catalogue loading, the locale and the Select key; shows the splash (the theme and its fonts
// follow its first frame), then (once) the home page with a fade, after starting the session.
class MyApp : public QWidget {
    Q_OBJECT
public:
    static constexpr int fadeMs = 300;

    explicit MyApp(AppSettings settings = {}, QWidget *parent = nullptr);
    ~MyApp() override;

    SplashScreen *splash() const;
    HomePage *homePage() const;

    // The core's start steps (every controller is registered when the root is built): the
    // catalogue's list before the splash; the product controller's start-up (the country, the
    // scan and the poll) when the splash hands over.
    void startCatalogue();
    void startSession();
    // What the screens' models are made with.
    const CoreSession &session() const { return m_root->session(); }

signals:
    // The home page replaced the splash.
    void homeShown(HomePage *home);
    // The window accepted a close (the exit question answered, or no page to leave yet).
    void closeAccepted();

protected:
    void closeEvent(QCloseEvent *e) override;
    // The back action reaches the page also when no control has the focus.
    void keyPressEvent(QKeyEvent *e) override;

private:
    // What the splash's first frame does not need (the theme's fonts), loaded after it.
    void finishStartUp();
    void showHome();

    AppSettings m_settings;
    std::unique_ptr<CoreRoot> m_root; // the one device link and the controllers' registration
    QPointer<SplashScreen> m_splash;
    QPointer<HomePage> m_home;
    bool m_exitConfirmed = false;
    bool m_startUpFinished = false;
};

} // namespace kestova
