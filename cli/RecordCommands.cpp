#include "RecordCommands.h"

#include "ProfileCommands.h"
#include "Session.h"

#include "jobs/InstallationRecord.h"
#include "Controllers/ProductController.h"
#include "Services/ChannelPlan.h"
#include "Services/PlanCheck.h"
#include "Services/ProfileDiff.h"
#include "Services/VisitHistory.h"
#include "Services/fileManagment.h"
#include "core/Files.h"
#include "jobs/PlanCheckJob.h"
#include "core/Json.h"
#include "core/OperationError.h"
#include "models/Channel.h"
#include "models/MainInfo.h"
#include "models/ProfileDocument.h"
#include "jobs/ReportJob.h"
#include "report/InstallationReport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QCoreApplication>

namespace kestova::cli {

namespace {

// "--name VALUE" options of a command, with their values as text and as the system's bytes.
struct Options {
    QMap<QString, QString> values;
    QMap<QString, QByteArray> raw;
    QStringList flags;
    QStringList positional;
    QList<QByteArray> rawPositional;
};

Options parseOptions(const Context &ctx, const QString &command, const QStringList &valued, const QStringList &flags)
{
    Options o;
    for (qsizetype i = 0; i < ctx.args.size(); ++i) {
        const QString &a = ctx.args[i];
        if (valued.contains(a)) {
            if (i + 1 >= ctx.args.size())
                //: %1 is an option (--output, --country...).
                throw UsageError{QCoreApplication::translate("RecordCommands", "%1 needs a value").arg(a)};
            o.values.insert(a, ctx.args[i + 1]);
            o.raw.insert(a, ctx.rawArgs.value(i + 1));
            ++i;
        } else if (flags.contains(a)) {
            o.flags.append(a);
        } else if (a.startsWith(QLatin1String("--"))) {
            //: %1 is the command's name, %2 the option given.
            throw UsageError{QCoreApplication::translate("RecordCommands", "%1 does not take %2").arg(command, a.left(80))};
        } else {
            o.positional.append(a);
            o.rawPositional.append(ctx.rawArgs.value(i));
        }
    }
    return o;
}

QString localDate(const QDateTime &utc)
{
    return QLocale::c().toString(utc.toLocalTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Tabs and line breaks inside a field would split a line of the listing.
QString field(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}

QString identityText(const Json &identity, const char *key)
{
    const auto it = identity.find(key);
    return it != identity.end() && it->is_string() ? toQString(it->get<std::string>()) : QString();
}

} // namespace

QCoro::Task<int> report(Context ctx)
{
    const Options o = parseOptions(ctx, QStringLiteral("report"),
                                   {QStringLiteral("--output"), QStringLiteral("--installer"), QStringLiteral("--site")}, {});
    if (!o.positional.isEmpty() || !o.values.contains(QStringLiteral("--output"))
        || o.raw.value(QStringLiteral("--output")).isEmpty())
        throw UsageError{QCoreApplication::translate("RecordCommands", "report needs --output FILE.pdf [--installer NAME] [--site TEXT]")};

    jobs::ReportJob job(startSession(ctx), [](const ReportData &data) { return renderReport(data, reportPageSize()); });
    job.installer = o.values.value(QStringLiteral("--installer"));
    job.site = o.values.value(QStringLiteral("--site"));
    // A pipe or a device named on the command line is written into.
    job.special = files::SpecialTarget::WriteInto;
    const jobs::ReportResult result = co_await job.run(files::fromBytes(o.raw.value(QStringLiteral("--output"))));
    if (!result.failure.isEmpty())
        error(result.failure);
    if (const QString problem = result.visitProblem(Wording::Translated); !problem.isEmpty())
        error(problem);
    co_return result.written ? Ok : Failed;
}

QCoro::Task<int> history(Context ctx)
{
    if (ctx.args.size() > 1)
        throw UsageError{QCoreApplication::translate("RecordCommands", "history takes at most one serial number")};
    const VisitHistory records;
    bool unreadable = false;
    const auto readable = [&](const QList<VisitEntry> &entries) {
        QList<VisitRecord> list;
        for (const VisitEntry &e : entries) {
            if (e.record) {
                list.append(*e.record);
            } else {
                error(QStringLiteral("%1: %2").arg(e.path, e.problem));
                unreadable = true;
            }
        }
        return list;
    };

    if (ctx.args.isEmpty()) {
        // One line per unit: serial number, visits, the last one's date and model.
        for (const QString &serial : records.serials()) {
            const QList<VisitRecord> visits = readable(records.visits(serial));
            if (visits.isEmpty())
                continue;
            const VisitRecord &last = visits.last();
            out(QStringList{field(serial), QString::number(visits.size()), localDate(last.date),
                            field(identityText(last.identity, "modelName"))}
                    .join(QLatin1Char('\t')));
        }
        co_return unreadable ? Failed : Ok;
    }

    const QString serial = ctx.args.first();
    const QList<VisitEntry> entries = records.visits(serial);
    if (entries.isEmpty()) {
        //: %1 is a unit's serial number, %2 a folder.
        error(QCoreApplication::translate("RecordCommands", "no visits of %1 are recorded in %2").arg(serial, QDir::toNativeSeparators(records.root())));
        co_return Failed;
    }
    // One line per visit, oldest first: date, event, model, country, channels, outcome.
    for (const VisitRecord &v : readable(entries)) {
        const auto channels = v.profile.find("channels");
        const qsizetype channelCount = channels != v.profile.end() && channels->is_array() ? qsizetype(channels->size()) : 0;
        out(QStringList{localDate(v.date), field(v.event), field(identityText(v.identity, "modelName")),
                        field(plancheck::countryOf(v.profile)), QStringLiteral("%1 channels").arg(channelCount),
                        v.result.isEmpty() ? QStringLiteral("ok") : field(v.result)}
                .join(QLatin1Char('\t')));
    }
    co_return unreadable ? Failed : Ok;
}

QCoro::Task<int> diff(Context ctx)
{
    if (ctx.args.size() != 2 || ctx.rawArgs.value(0).isEmpty() || ctx.rawArgs.value(1).isEmpty())
        throw UsageError{QCoreApplication::translate("RecordCommands", "diff needs two profiles, each a file or \"unit\": diff A B")};
    // The files are checked before the unit is read.
    std::optional<Json> documents[2];
    for (int i = 0; i < 2; ++i)
        if (ctx.args[i] != QLatin1String("unit"))
            documents[i] = decodeDocument(files::fromBytes(ctx.rawArgs[i]));
    if (!documents[0] || !documents[1]) {
        ProductController &product = startSession(ctx);
        const bool read = co_await readUnit(&product);
        if (!read)
            co_return Failed;
        const Json unit = currentDocument(product);
        for (auto &d : documents)
            if (!d)
                d = unit;
    }
    const QList<profile::Difference> found = profile::differences(*documents[0], *documents[1]);
    for (const profile::Difference &d : found)
        out(d.line());
    co_return found.isEmpty() ? Ok : Different;
}

QCoro::Task<int> planCheck(Context ctx)
{
    const Options o = parseOptions(ctx, QStringLiteral("plan-check"), {QStringLiteral("--country")}, {QStringLiteral("--apply")});
    if (o.positional.size() > 1)
        throw UsageError{QCoreApplication::translate("RecordCommands", "plan-check takes one folder: plan-check [--country CC] [FOLDER] [--apply]")};
    const QString forced = o.values.value(QStringLiteral("--country")).toUpper();
    if (o.values.contains(QStringLiteral("--country")) && forced.size() != 2)
        throw UsageError{QCoreApplication::translate("RecordCommands", "--country needs a two-letter country code, e.g. --country DE")};
    const bool applying = o.flags.contains(QStringLiteral("--apply"));
    QString folder = o.positional.value(0);
    if (folder.isEmpty())
        folder = co_await FileManager::_localPath();

    PlanCheckJob job({folder, forced, applying});
    const PlanCheckResult result = job.run();
    if (!result.ok())
        throw OperationError(result.error);
    for (const ProfilePlanCheck &p : result.profiles) {
        for (const plancheck::Move &m : p.moves)
            out(plancheck::describe(p.stem, m, p.country));
        if (!p.written.isEmpty())
            out(QStringLiteral("%1: written %2").arg(p.stem, p.written));
        if (p.noCountry)
            //: %1 is a profile file's name.
            error(QCoreApplication::translate("RecordCommands", "%1 names no country; give one with --country").arg(p.file));
        if (!p.error.isEmpty())
            error(p.error);
    }
    co_return result.anyFailed() ? Failed : Ok;
}

} // namespace kestova::cli
