// kestova: the window. Built a second time as kestova-test, with the test hooks.
#include "WindowSession.h"
#include "gui/StartupTrace.h"
#include "Services/PluginRegistrar.h"
#ifdef KESTOVA_TEST_HOOKS
#  include "testing/TestHooks.h"
#endif

#include "kestova_serial_plugin.h"

#include <QApplication>
#include <memory>

int main(int argc, char **argv)
{
    using namespace kestova;

    startupTrace::mark("main");
    QApplication app(argc, argv);
    startupTrace::mark("application built");
    QApplication::setOrganizationName(QStringLiteral("Kestova"));
    QApplication::setApplicationName(QStringLiteral("Kestova"));
    // The USB serial ports come from the serial-port plug-in, registered as a host registers it.
    PluginRegistrar serialPlugin(QStringLiteral(KESTOVA_SERIAL_PLUGIN_NAME));
    kestova_serial_plugin_register(serialPlugin.handle());

    auto session = std::make_unique<WindowSession>();
#ifdef KESTOVA_TEST_HOOKS
    installTestHooks(*session);
#endif
    startupTrace::mark("window built");
    session->window()->show();
    startupTrace::mark("window shown");

    const int code = app.exec();
    // The controllers' timers and the pages' bindings end while the application still exists.
    session.reset();
    return code;
}
