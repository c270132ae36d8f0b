#include "Commands.h"
#include "DeviceCommands.h"
#include "HelpCommand.h"
#include "ProfileCommands.h"
#include "SiteCommands.h"
#include "RecordCommands.h"

#include "Controllers/SupportedDevicesController.h"
#include "Services/USB_API.h"
#include "core/OperationError.h"

#include <QCoreApplication>


namespace kestova::cli {

namespace {

QString hex4(int v) { return QStringLiteral("%1").arg(v & 0xFFFF, 4, 16, QLatin1Char('0')); }

QCoro::Task<int> listUnits(Context ctx)
{
    if (!ctx.args.isEmpty())
        throw UsageError{QCoreApplication::translate("Commands", "list takes no arguments")};
    const auto units = co_await link(ctx).findAvailableDevices();
    for (const auto &u : units) {
        const auto entry = SupportedDevicesController::to().findDevice(u->vid, u->pid);
        out(QStringList{u->portName, hex4(u->vid), hex4(u->pid), u->serialNumber,
                        entry ? entry->modelName : QString()}
                .join(QLatin1Char('\t')));
    }
    co_return Ok;
}

QCoro::Task<int> raw(Context ctx)
{
    const RawRequest request = parseRaw(ctx.args);
    USBAPI &api = link(ctx);
    co_await api.findAvailableDevices();
    if (!request.write) {
        const Payload payload = co_await api.readData(request.code, request.dataBytes);
        out(QString::fromLatin1(payload.toHex()));
        co_return Ok;
    }
    const bool accepted = co_await api.writeData(request.code, request.payload, request.dataBytes);
    out(accepted ? QStringLiteral("accepted") : QStringLiteral("refused"));
    if (!accepted)
        error(QCoreApplication::translate("Commands", "The unit refused the write"));
    co_return accepted ? Ok : Failed;
}

} // namespace

const QList<Command> &commands()
{
    static const QList<Command> all = {
        {QStringLiteral("list"), QStringLiteral("list"),
         QT_TRANSLATE_NOOP("Commands", "one line per supported unit: port, VID, PID, serial number, model"), listUnits},
        {QStringLiteral("raw"), QStringLiteral("raw read CODE [DATABYTE...]"),
         QT_TRANSLATE_NOOP("Commands", "one read exchange; prints the payload in hex"), raw},
        {QStringLiteral("raw"), QStringLiteral("raw write CODE HEXPAYLOAD|- [DATABYTE...]"),
         //: "accepted" and "refused" are printed as they are: keep them in English.
         QT_TRANSLATE_NOOP("Commands", "one write exchange; prints accepted or refused"), raw},
        {QStringLiteral("info"), QStringLiteral("info"),
         QT_TRANSLATE_NOOP("Commands", "reads the unit; prints its identity and temperature"), info},
        {QStringLiteral("levels"), QStringLiteral("levels"),
         QT_TRANSLATE_NOOP("Commands", "reads the unit; prints the level chart of every channel"), levels},
        {QStringLiteral("country"), QStringLiteral("country CODE"),
         QT_TRANSLATE_NOOP("Commands", "reads the unit, then changes its country (rewrites it)"), country},
        {QStringLiteral("reset-temp"), QStringLiteral("reset-temp"),
         QT_TRANSLATE_NOOP("Commands", "clears the unit's highest recorded temperature"), resetTemp},
        {QStringLiteral("read"), QStringLiteral("read [--output FILE] [--description TEXT]"),
         QT_TRANSLATE_NOOP("Commands", "reads the unit; its profile document to FILE or standard output (no final newline)"),
         readProfile},
        {QStringLiteral("write"), QStringLiteral("write [--verify] FILE"),
         QT_TRANSLATE_NOOP("Commands", "sends the configuration of profile document FILE to the unit; --verify reads it back and "
                                       "names the first slot or section the unit did not keep"),
         writeProfile},
        {QStringLiteral("trim"), QStringLiteral("trim [--section N] [--tolerance DB] [--dry-run]"),
         QT_TRANSLATE_NOOP("Commands", "brings every channel's measured level to its aim by stepping its trim (at most 4 rounds); "
                                       "--dry-run only says what it would change"),
         trim},
        {QStringLiteral("check"), QStringLiteral("check [--rules NAME] [--loss BEST:WORST] [--signal CHANNEL=TYPE]..."),
         QT_TRANSLATE_NOOP("Commands", "grades the levels at the outlets against a rule set (assets/rules), each channel by its "
                                       "signal type (remembered per unit); exit 1 when one fails"),
         check},
        {QStringLiteral("scan"), QStringLiteral("scan [--section N]"),
         QT_TRANSLATE_NOOP("Commands", "finds the plan's channels on air at each input of a section; the unit's channels are "
                                       "written back after"),
         scan},
        {QStringLiteral("profiles"), QStringLiteral("profiles"),
         QT_TRANSLATE_NOOP("Commands", "one line per saved profile: name, date, description (tab-separated)"), listProfiles,
         false},
        {QStringLiteral("report"), QStringLiteral("report --output FILE.pdf [--installer NAME] [--site TEXT]"),
         QT_TRANSLATE_NOOP("Commands", "reads the unit and measures its levels; the installation report as a PDF, kept as a visit"),
         report},
        {QStringLiteral("history"), QStringLiteral("history [SERIAL]"),
         QT_TRANSLATE_NOOP("Commands", "the recorded visits: one line per unit, or per visit of the unit SERIAL"), history, false},
        {QStringLiteral("diff"), QStringLiteral("diff A B"),
         //: "unit" is typed as it is in place of a file name: keep it in English.
         QT_TRANSLATE_NOOP("Commands", "what differs from profile A to profile B (a file, or unit for the unit's configuration); "
                                       "exit 1 when they differ"),
         diff, false},
        {QStringLiteral("plan-check"), QStringLiteral("plan-check [--country CC] [FOLDER] [--apply]"),
         QT_TRANSLATE_NOOP("Commands", "saved profiles with channels no longer in the plan, and the nearest free channel; "
                                       "--apply writes updated copies beside them"),
         planCheck, false},
        {QStringLiteral("help"), QStringLiteral("help [TOPIC]"),
         QT_TRANSLATE_NOOP("Commands", "the installer's manual: its topics, or the page TOPIC as text"), help, false},
    };
    return all;
}

const Command *findCommand(const QString &name)
{
    for (const Command &c : commands())
        if (c.name == name)
            return &c;
    return nullptr;
}

} // namespace kestova::cli
