#include "MyApp.h"

#include "Controllers/CLoader.h"
#include "Controllers/ChannelsController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Controllers/SupportedDevicesController.h"
#include "screens/help/HelpTopics.h"
#include "screens/help/ManualViewer.h"
#include "screens/home/HomePage.h"
#include "screens/splash/SplashScreen.h"
#include "Services/fileManagment.h"
#include "core/ControllerRegistry.h"
#include "gui/StartupTrace.h"
#include "gui/TaskRunner.h"
#include "gui/Theme.h"
#include "models/Translations.h"
#include "core/Preferences.h"
#include "Languages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace kestova {

namespace {

CoreSettings coreSettings(const AppSettings &app)
{
    CoreSettings core;
    core.assetRoot = app.assetRoot;
    core.portBackends = app.portBackends;
    if (app.linkTiming)
        core.linkTiming = *app.linkTiming;
    core.session.pollIntervalMs = app.pollIntervalMs;
    return core;
}

// The splash's last picture over the home page, fading out.
class FadeCover : public QWidget {
public:
    FadeCover(QWidget *parent, QPixmap picture) : QWidget(parent), m_picture(std::move(picture))
    {
        setObjectName(QStringLiteral("fadeCover"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
        m_fade.setDuration(MyApp::fadeMs);
        m_fade.setStartValue(1.0);
        m_fade.setEndValue(0.0);
        m_fade.setEasingCurve(QEasingCurve::InOutQuad);
        connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_opacity = v.toReal();
            update();
        });
        connect(&m_fade, &QVariantAnimation::finished, this, &QObject::deleteLater);
        show();
        raise();
        m_fade.start();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setOpacity(m_opacity);
        p.drawPixmap(rect(), m_picture);
    }

private:
    QPixmap m_picture;
    QVariantAnimation m_fade;
    qreal m_opacity = 1;
};

} // namespace

bool SelectKeyActivator::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Select) {
            QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers(), QStringLiteral(" "), key->isAutoRepeat(),
                            ushort(key->count()));
            QCoreApplication::sendEvent(watched, &space);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

MyApp::MyApp(AppSettings settings, QWidget *parent)
    : QWidget(parent), m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("myApp"));
    // On before the root registers the controllers, so that the log shows each one made.
    ControllerRegistry::setLogging(true);
    m_root = std::make_unique<CoreRoot>(coreSettings(m_settings));
    startCatalogue();
    startupTrace::mark("catalogue registered");

    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        app->installEventFilter(new SelectKeyActivator(this));
    // The installer's language: chosen in the side menu and remembered, else the system's.
    // KESTOVA_LANGUAGE overrides both for a run (tests, screenshots).
    const QString forced = qEnvironmentVariable("KESTOVA_LANGUAGE");
    i18n::apply(i18n::startLanguage(forced.isEmpty() ? preferences::text(i18n::preferenceKey) : forced));
    startupTrace::mark("language applied");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splash = new SplashScreen(m_settings.splashClock, this,
                                m_settings.splashAsset.isEmpty() ? SplashScreen::defaultAsset : m_settings.splashAsset);
    layout->addWidget(m_splash);
    connect(m_splash, &SplashScreen::finished, this, &MyApp::showHome);
    // The splash draws with the theme's colour alone: the fonts load once its first frame is up.
    connect(m_splash, &SplashScreen::firstFrameShown, this, &MyApp::finishStartUp);
    resize(WindowMetrics::initialSize);
    // F1 anywhere in the window: the manual at the page of what has the focus.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        if (m_home)
            ManualViewer::showPage(helpPageFor(QApplication::focusWidget()), this);
    });
    startupTrace::mark("splash built");
}

MyApp::~MyApp()
{
    // The pages watch the controllers: they go before anyone resets the registry.
    delete m_home;
    delete m_splash;
}

SplashScreen *MyApp::splash() const { return m_splash; }
HomePage *MyApp::homePage() const { return m_home; }

void MyApp::startCatalogue()
{
    runTask(this, m_root->startCatalogue());
}

void MyApp::startSession()
{
    runTask(this, m_root->startSession());
}

void MyApp::finishStartUp()
{
    if (m_startUpFinished)
        return;
    m_startUpFinished = true;
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        theme::install(*app);
    startupTrace::mark("theme installed");
}

void MyApp::showHome()
{
    if (m_home)
        return;
    // A splash never painted (a hidden window) hands over all the same.
    finishStartUp();
    startSession();
    m_home = new HomePage(m_root->session(), this);
    connect(m_home, &HomePage::exitConfirmed, this, [this] {
        m_exitConfirmed = true;
        close();
    });
    const QPixmap last = m_splash ? m_splash->grab() : QPixmap();
    layout()->addWidget(m_home);
    if (m_splash) {
        layout()->removeWidget(m_splash);
        delete m_splash;
    }
    m_home->show();
    if (!last.isNull() && isVisible())
        new FadeCover(this, last);
    emit homeShown(m_home);
}

void MyApp::closeEvent(QCloseEvent *e)
{
    if (m_exitConfirmed || !m_home) {
        e->accept();
        emit closeAccepted();
        return;
    }
    // Leaving goes through the page's back request: the exit question, or back to the chooser.
    e->ignore();
    runTask(this, m_home->onWillPop());
}

void MyApp::keyPressEvent(QKeyEvent *e)
{
    if (m_home && (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Back)) {
        e->accept();
        m_home->handleBack();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace kestova
