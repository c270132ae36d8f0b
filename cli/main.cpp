// kestova-cli: the device workflow from a terminal.
#include "CliContext.h"
#include "Commands.h"

#include "Controllers/CoreRoot.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/Sync.h"
#include "core/UiServices.h"

#include <QCoreApplication>
#include <cstdio>

namespace kestova::cli {

namespace {

class StderrNotices : public NoticeSink {
public:
    void showNotice(const QString &title, const QString &message) override
    {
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

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestova"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestova"));

    Context ctx;
    QStringList rest = app.arguments().mid(1);
    QString command;
    while (!rest.isEmpty()) {
        const QString a = rest.takeFirst();
        if (a == QLatin1String("--port") || a == QLatin1String("--assets")) {
            if (rest.isEmpty()) {
                err(QStringLiteral("%1 needs a value").arg(a));
                usage(stderr);
                return Usage;
            }
            (a == QLatin1String("--port") ? (void)ctx.portEntries.append(rest.takeFirst())
                                          : (void)(ctx.assetsDir = rest.takeFirst()));
        } else if (a == QLatin1String("--verbose") || a == QLatin1String("-v")) {
            ctx.verbose = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            usage(stdout);
            return Ok;
        } else if (a == QLatin1String("--version")) {
            out(QStringLiteral("kestova-cli " KESTOVA_VERSION));
            return Ok;
        } else if (a.startsWith(QLatin1String("--")) && command.isEmpty()) {
            err(QStringLiteral("Unknown option: %1").arg(a));
            usage(stderr);
            return Usage;
        } else {
            command = a;
            ctx.args = rest;
            break;
        }
    }
    const Command *cmd = findCommand(command);
    if (!cmd) {
        if (!command.isEmpty())
            err(QStringLiteral("Unknown command: %1").arg(command));
        usage(stderr);
        return Usage;
    }

    // Standard output carries the results; the diagnostic log goes to standard error on request.
    setLogSink(ctx.verbose ? LogSink([](const QString &l) { err(l); }) : LogSink([](const QString &) {}));
    ui::setNoticeSink(std::make_shared<StderrNotices>());

    // A terminal session: the controllers are driven by the commands, nothing watches for units.
    CoreSettings settings;
    settings.assetRoot = ctx.assetsDir;
    settings.portEntries = ctx.portEntries;
    settings.session.watchForUnits = false;
    settings.logExchanges = ctx.verbose;
    CoreRoot root(std::move(settings));
    ctx.root = &root;

    try {
        blockingWait(root.registerCatalogue());
        return blockingWait(cmd->run(ctx));
    } catch (const UsageError &e) {
        err(e.message);
        usage(stderr);
        return Usage;
    } catch (const std::exception &e) {
        err(QStringLiteral("Error: %1").arg(errorText(e)));
        return Failed;
    }
}
