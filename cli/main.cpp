// kestova-cli: the device workflow from a terminal.
#include "CliContext.h"
#include "Commands.h"

#include "CommandLine.h"

#include "Controllers/CoreRoot.h"
#include "Controllers/SupportedDevicesController.h"
#include "Services/PluginRegistrar.h"
#include "Services/StorageFolders.h"
#include "core/Log.h"
#include "core/NoticeTexts.h"
#include "core/OperationError.h"
#include "core/Sync.h"
#include "core/UiServices.h"

#include "kestova_serial_plugin.h"

#include "Languages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace kestova::cli {

namespace {

// Notices as lines on standard error, in the run's language. The store's failures
// ("Error - read") read as every other error of the tool does ("Error: read: ..."). Whether an
// error was shown decides the exit status: an operation that printed an error has not
// succeeded.
class StderrNotices : public NoticeSink {
public:
    void showNotice(const QString &title, const QString &message) override
    {
        const QString storeError = QStringLiteral("Error - ");
        if (title == QLatin1String("Error"))
            error(message);
        else if (title.startsWith(storeError))
            error(QStringLiteral("%1: %2").arg(title.mid(storeError.size()), noticeText(message)));
        else
            err(QStringLiteral("%1: %2").arg(noticeText(title), noticeText(message)));
    }
};

QString cliText(const char *text) { return QCoreApplication::translate("kestova-cli", text); }

// One line of a column listing: the first column padded to `width`, a text that holds
// several lines continued under its first.
void printColumns(FILE *to, const QString &first, int width, const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString out = QStringLiteral("  %1 %2\n").arg(first, -width).arg(lines.first());
    for (const QString &more : lines.mid(1))
        out += QStringLiteral("  %1 %2\n").arg(QString(), -width).arg(more);
    std::fputs(out.toUtf8().constData(), to);
}

void usage(FILE *to)
{
    constexpr int column = 40;
    //: First line of the help text; the command line's form follows.
    const QString usageWord = QCoreApplication::translate("kestova-cli", "Usage:");
    //: The help text's second form of the command line, under "Usage:".
    const QString orWord = QCoreApplication::translate("kestova-cli", "or:");
    const int indent = int(std::max(usageWord.size(), orWord.size() + 2));
    QString head = QStringLiteral("%1 kestova-cli [--port PATH@VID:PID:SERIAL]... [--assets DIR] [--profiles DIR] [--verbose] COMMAND [ARGS]\n")
                       .arg(usageWord, -indent);
    head += QStringLiteral("%1 kestova-cli --help | --version\n\n").arg(QStringLiteral("  ") + orWord, -indent);
    //: Heading of the list of commands in the help text.
    head += QCoreApplication::translate("kestova-cli", "Commands:") + QLatin1Char('\n');
    std::fputs(head.toUtf8().constData(), to);
    // A synopsis too long for its column gets a line of its own (also read by help2man).
    for (const Command &c : commands()) {
        const QString help = QCoreApplication::translate("Commands", c.help);
        if (c.synopsis.size() < column) {
            printColumns(to, c.synopsis, column, help);
        } else {
            std::fputs(QStringLiteral("  %1\n").arg(c.synopsis).toUtf8().constData(), to);
            printColumns(to, QString(), column, help);
        }
    }
    //: Heading of the list of options in the help text.
    std::fputs((QLatin1Char('\n') + QCoreApplication::translate("kestova-cli", "Options:") + QLatin1Char('\n')).toUtf8().constData(), to);
    const std::pair<const char *, const char *> options[] = {
        {"--port PATH@VID:PID:SERIAL",
         QT_TRANSLATE_NOOP("kestova-cli", "a virtual unit to look for too (VID, PID in hex); repeatable")},
        {"--assets DIR", QT_TRANSLATE_NOOP("kestova-cli", "the asset folder (catalogue, channel plans, default profiles)")},
        //: The second line starts under the first; keep its line break.
        {"--profiles DIR", QT_TRANSLATE_NOOP("kestova-cli", "a shared folder for the profiles and the visit records\n"
                                                            "(default: KESTOVA_PROFILES, else the window's choice)")},
        {"-v, --verbose", QT_TRANSLATE_NOOP("kestova-cli", "the diagnostic log on standard error")},
        {"-h, --help", QT_TRANSLATE_NOOP("kestova-cli", "this text")},
        {"--version", QT_TRANSLATE_NOOP("kestova-cli", "the version")},
    };
    for (const auto &[option, help] : options)
        printColumns(to, QString::fromLatin1(option), column, cliText(help));
    //: The end of the help text. Keep the variable's name, the option and the numbers.
    const QString tail = QCoreApplication::translate("kestova-cli", "Units are found among the USB serial ports, the virtual units named in\n"
                                                                "KESTOVA_VIRTUAL_PORTS (comma-separated) and the --port entries.\n"
                                                                "Exit status: 0 success, 1 the operation failed, 2 usage error.\n");
    std::fputs((QLatin1Char('\n') + tail).toUtf8().constData(), to);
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
    // A terminal tool speaks its environment's language, not the window's stored choice: a
    // script or a remote session gets what its own locale (or KESTOVA_LANGUAGE) asks for.
    const QString language = i18n::terminalLanguage(qEnvironmentVariable("KESTOVA_LANGUAGE"));
    i18n::apply(language);
    // In English the report's dates stay as the system formats them (C included), as before.
    if (language == QLatin1String("en"))
        QLocale::setDefault(QLocale::system());
    // The usage error was worded before the translations were there.
    if (usageError) {
        try {
            parseCommandLine(argvBytes);
        } catch (const UsageError &e) {
            usageError = e;
        }
    }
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
            err(QCoreApplication::translate("kestova-cli", "Unknown command: %1").arg(line.command));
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
        blockingWait(root.startCatalogue());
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
        error(errorText(e));
        return Failed;
    }
    if (status == Different)
        return Failed; // the differences are the output: no error line
    if (status == Ok && errorPrinted())
        return Failed;
    if (status == Failed && !errorPrinted())
        //: %1 is the command's name (read, write, trim...).
        error(QCoreApplication::translate("kestova-cli", "%1 failed").arg(line.command));
    return status;
}
