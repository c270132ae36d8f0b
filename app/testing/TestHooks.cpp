#include "testing/TestHooks.h"

#include "WindowSession.h"
#include "screens/home/HomePage.h"
#include "widgets/PillTabBar.h"
#include "testing/TestProbe.h"
#include "widgets/Buttons.h"
#include "widgets/loader.h"

#include <cstdio>

namespace kestova {

namespace {

// KESTOVA_SCREENSHOT_HOOKS=1 (scripts/screenshots): lines on standard output that tell a
// script driving the window from outside where to click and when the body changed:
//   hook geometry NAME X Y W H     (window coordinates of a title-bar control)
//   hook body chooser|reading|tabs
//   hook tab INDEX                 (the tab shown changed)
//   hook overlay shown|hidden      (the loading overlay)
void installScreenshotHooks(MyApp &window, const WidgetServices &services)
{
    QObject::connect(services.loader.get(), &LoadingOverlayController::shownChanged, &window, [](bool shown) {
        std::fprintf(stdout, "hook overlay %s\n", shown ? "shown" : "hidden");
        std::fflush(stdout);
    });
    QObject::connect(&window, &MyApp::homeShown, &window, [](HomePage *home) {
        auto say = [](const QString &line) {
            std::fprintf(stdout, "hook %s\n", qPrintable(line));
            std::fflush(stdout);
        };
        auto body = [say](HomePage::Body b) {
            say(QStringLiteral("body %1").arg(b == HomePage::Body::Tabs      ? QStringLiteral("tabs")
                                              : b == HomePage::Body::Reading ? QStringLiteral("reading")
                                                                             : QStringLiteral("chooser")));
        };
        QObject::connect(home, &HomePage::bodyChanged, home, body);
        QObject::connect(home, &HomePage::selectedIndexChanged, home,
                         [say](int index) { say(QStringLiteral("tab %1").arg(index)); });
        body(home->body());
        QWidget *window = home->window();
        const QList<QWidget *> named{home->readButton(), home->sendButton(), home->profilesButton(),
                                     home->menuButton(), home->tabBar()};
        for (QWidget *w : named) {
            const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
            say(QStringLiteral("geometry %1 %2 %3 %4 %5").arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
        }
        for (int i = 0; i < home->tabBar()->count(); ++i) {
            const QRect t = home->tabBar()->tabRect(i);
            const QRect r(home->tabBar()->mapTo(window, t.topLeft()), t.size());
            say(QStringLiteral("geometry tab%1 %2 %3 %4 %5").arg(i).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
        }
    });
}

} // namespace

void installTestHooks(WindowSession &session)
{
    if (qEnvironmentVariableIsSet("KESTOVA_SCREENSHOT_HOOKS"))
        installScreenshotHooks(*session.window(), session.services());
    TestProbe::startIfRequested(session.services(), session.window());
}

} // namespace kestova
