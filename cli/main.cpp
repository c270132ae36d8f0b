// kestova-cli: the device workflow from a terminal.
#include "CliContext.h"
#include "Commands.h"

#include "CommandLine.h"

#include "Controllers/CoreRoot.h"
#include "Controllers/SupportedDevicesController.h"
#include "Services/PluginRegistrar.h"
#include "Services/StorageFolders.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/Sync.h"
#include "core/UiServices.h"

#include "kestova_serial_plugin.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <optional>

namespace kestova::cli {

namespace {

// Notices as lines on standard error. The store's failures ("Error - read") read as every
// other error of the tool does ("Error: read: ..."). Whether an error was shown decides the
// exit status: an operation that printed an error has not succeeded.
class StderrNotices : public NoticeSink {
public:
    void showNotice(const QString &title, const QString &message) override
    {
        const QString storeError = QStringLiteral("Error - ");
        if (title.startsWith(storeError))
            err(QStringLiteral("Error: %1: %2").arg(title.mid(storeError.size()), message));
        else
            err(QStringLiteral("%1: %2").arg(title, message));
    }
};

void usage(FILE *to)
{
    std::fprintf(to, "%s",
                 "Usage: kestova-cli [--port PATH@VID:PID:SERIAL]... [--assets DIR] [--verbose] COMMAND [ARGS]\n"
                 "  or:  kestova-cli --help | --version\n"
                 "\n"
                 "Commands:\n");
    // A synopsis too long for its column gets a line of its own (also read by help2man).
    for (const Command &c : commands()) {
        if (c.synopsis.size() < 40)
            std::fprintf(to, "  %-40s %s\n", qPrintable(c.synopsis), qPrintable(c.help));
        else
            std::fprintf(to, "  %s\n  %-40s %s\n", qPrintable(c.synopsis), "", qPrintable(c.help));
    }
    std::fprintf(to, "%s",
                 "\nOptions:\n"
                 "  --port PATH@VID:PID:SERIAL               a virtual unit to look for too (VID, PID in hex); repeatable\n"
                 "  --assets DIR                             the asset folder (catalogue, channel plans, default profiles)\n"
                 "  --profiles DIR                           a shared folder for the profiles and the visit records\n"
                 "                                           (default: KESTOVA_PROFILES, else the window's choice)\n"
                 "  -v, --verbose                            the diagnostic log on standard error\n"
                 "  -h, --help                               this text\n"
                 "  --version                                the version\n"
                 "\nUnits are found among the USB serial ports, the virtual units named in\n"
                 "KESTOVA_VIRTUAL_PORTS (comma-separated) and the --port entries.\n"
                 "Exit status: 0 success, 1 the operation failed, 2 usage error.\n");
}

} // namespace
} // namespace kestova::cli

int main(int argc, char **argv)
{
    using namespace kestova;
    using namespace kestova::cli;

    // The command line is taken apart first: the report draws, so it needs the GUI
    // application (offscreen when nothing says otherwise: it draws into a PDF, not a screen).
    QList<QByteArray> argvBytes;
    for (int i = 1; i < argc; ++i)
        argvBytes.append(QByteArray(argv[i]));
    CommandLine line;
    std::optional<UsageError> usageError;
    try {
        line = parseCommandLine(argvBytes);
    } catch (const UsageError &e) {
        usageError = e;
    }
    std::unique_ptr<QCoreApplication> app;
    if (!usageError && line.command == QLatin1String("report")) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The GUI application's remarks about the desktop session (no runtime folder, no
        // display) concern no PDF: they belong in the diagnostic log, not between results.
        static const bool verbose = line.verbose;
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtCriticalMsg || type == QtFatalMsg || verbose)
                diagnostic(message);
        });
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Kestova"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestova"));
    // The USB serial ports come from the serial-port plug-in, registered as a host registers it.
    PluginRegistrar serialPlugin(QStringLiteral(KESTOVA_SERIAL_PLUGIN_NAME));
    kestova_serial_plugin_register(serialPlugin.handle());

    if (usageError) {
        err(usageError->message);
        usage(stderr);
        return Usage;
    }
    if (line.help) {
        usage(stdout);
        return Ok;
    }
    if (line.version) {
        out(QStringLiteral("kestova-cli " KESTOVA_VERSION));
        return Ok;
    }
    const Command *cmd = findCommand(line.command);
    if (!cmd) {
        if (!line.command.isEmpty())
            err(QStringLiteral("Unknown command: %1").arg(line.command));
        usage(stderr);
        return Usage;
    }
    Context ctx;
    ctx.args = line.args;
    ctx.rawArgs = line.rawArgs;
    ctx.portEntries = line.portEntries;
    ctx.assetsDir = line.assetsDir;
    ctx.profilesDir = line.profilesDir.isEmpty() ? qEnvironmentVariable("KESTOVA_PROFILES") : line.profilesDir;
    ctx.verbose = line.verbose;
    // A shared folder given here holds the profiles and visit records of this run.
    if (!ctx.profilesDir.isEmpty())
        storage::setSharedFolder(ctx.profilesDir);

    // Standard output carries the results; the diagnostic log goes to standard error on request.
    setLogSink(ctx.verbose ? LogSink([](const QString &l) { diagnostic(l); }) : LogSink([](const QString &) {}));
    ui::setNoticeSink(std::make_shared<StderrNotices>());

    // A terminal session: the controllers are driven by the commands, nothing watches for units.
    CoreSettings settings;
    settings.assetRoot = ctx.assetsDir;
    settings.portEntries = ctx.portEntries;
    settings.session.watchForUnits = false;
    settings.logExchanges = ctx.verbose;
    CoreRoot root(std::move(settings));
    ctx.root = &root;

    int status = Failed;
    try {
        blockingWait(root.registerCatalogue());
        // Without a catalogue no unit is recognised; say why instead of "Device not found".
        const QString catalogueError = SupportedDevicesController::to().loadError();
        if (cmd->usesUnits && !catalogueError.isEmpty())
            throw OperationError(catalogueError);
        status = blockingWait(cmd->run(ctx));
    } catch (const UsageError &e) {
        err(e.message);
        usage(stderr);
        return Usage;
    } catch (const std::exception &e) {
        err(QStringLiteral("Error: %1").arg(errorText(e)));
        return Failed;
    }
    if (status == Different)
        return Failed; // the differences are the output: no error line
    if (status == Ok && errorPrinted())
        return Failed;
    if (status == Failed && !errorPrinted())
        err(QStringLiteral("Error: %1 failed").arg(line.command));
    return status;
}
