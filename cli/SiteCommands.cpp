#include "SiteCommands.h"

#include "Session.h"

#include "jobs/ChannelSearchJob.h"
#include "jobs/InstallationCheckJob.h"
#include "jobs/LevelTrimJob.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Services/InstallationRules.h"
#include "Services/USB_API.h"
#include "core/Figures.h"
#include "core/OperationError.h"
#include "models/Channel.h"
#include "models/MainInfo.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace kestova::cli {

namespace {

// The value after option `args[i]`; moves `i` onto it.
QString valueOf(const QStringList &args, int &i, const char *command)
{
    if (i + 1 >= args.size())
        //: %1 is the command (trim, check, scan), %2 its option.
        throw UsageError{QCoreApplication::translate("SiteCommands", "%1: %2 needs a value").arg(QLatin1String(command), args[i])};
    return args[++i];
}

int sectionNumber(const QString &text, const char *command)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0 || n > 255)
        //: %1 is the command (trim, scan).
        throw UsageError{QCoreApplication::translate("SiteCommands", "%1: --section takes a section number from 0 to 255").arg(QLatin1String(command))};
    return n;
}

// The tables are read by scripts: their figures stay as the machine output writes them.
QString mhz(int khz) { return figures::megahertz(khz, Wording::English); }
QString dbCell(double v) { return figures::db(v, Wording::English); }

// Lines for a person: in the terminal's language and its figures.
QString dbText(double v) { return figures::db(v, Wording::Translated); }

} // namespace

TrimArgs parseTrimArgs(const QStringList &args)
{
    TrimArgs t;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--section")) {
            t.section = sectionNumber(valueOf(args, i, "trim"), "trim");
        } else if (args[i] == QLatin1String("--tolerance")) {
            bool ok = false;
            t.tolerance = valueOf(args, i, "trim").toDouble(&ok);
            if (!ok || !std::isfinite(t.tolerance) || t.tolerance < 0 || t.tolerance > 20)
                throw UsageError{QCoreApplication::translate("SiteCommands", "trim: --tolerance takes dB from 0 to 20, e.g. 1 or 0.5")};
        } else if (args[i] == QLatin1String("--dry-run")) {
            t.dryRun = true;
        } else {
            throw UsageError{QCoreApplication::translate("SiteCommands", "trim: unknown argument %1").arg(args[i])};
        }
    }
    return t;
}

CheckArgs parseCheckArgs(const QStringList &args)
{
    CheckArgs c;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rules")) {
            c.rules = valueOf(args, i, "check");
        } else if (args[i] == QLatin1String("--loss")) {
            c.loss = valueOf(args, i, "check");
            if (!OutletLoss::parse(c.loss))
                throw UsageError{QCoreApplication::translate("SiteCommands", "check: --loss takes BEST:WORST in dB, best no more than worst, e.g. 8:21")};
        } else if (args[i] == QLatin1String("--signal")) {
            const QString v = valueOf(args, i, "check");
            const qsizetype eq = v.indexOf(QLatin1Char('='));
            if (eq <= 0 || eq == v.size() - 1 || v.contains(QLatin1Char('\n')))
                throw UsageError{QCoreApplication::translate("SiteCommands", "check: --signal takes CHANNEL=TYPE, e.g. 22=\"DVB-T2 256-QAM 2/3\"")};
            c.signalTypes.append({v.left(eq).trimmed(), v.mid(eq + 1).trimmed()});
        } else {
            throw UsageError{QCoreApplication::translate("SiteCommands", "check: unknown argument %1").arg(args[i])};
        }
    }
    return c;
}

int parseScanArgs(const QStringList &args)
{
    int section = 0;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--section"))
            section = sectionNumber(valueOf(args, i, "scan"), "scan");
        else
            throw UsageError{QCoreApplication::translate("SiteCommands", "scan: unknown argument %1").arg(args[i])};
    }
    return section;
}

QCoro::Task<int> trim(Context ctx)
{
    const TrimArgs a = parseTrimArgs(ctx.args);
    ProductController &product = startSession(ctx);
    if (!co_await readUnit(&product))
        co_return Failed;

    TrimOptions options;
    options.section = a.section;
    options.tolerance = a.tolerance;
    options.dryRun = a.dryRun;
    LevelTrimJob run(*product.usbApi, options);
    // Said before anything changes: the trims change what viewers see while they run.
    if (const TrimEstimate e = run.estimate(); e.problem.isEmpty() && !e.sections.isEmpty())
        err(e.interruption());
    run.onProgress = [](const jobs::Progress &p) { err(p.step); };
    const TrimResult r = co_await run.run();

    // The table is read by scripts: English in every language, like the listings.
    if (!r.rows.isEmpty()) {
        out(QStringList{QStringLiteral("channel"), QStringLiteral("section"), QStringLiteral("slot"),
                        QStringLiteral("MHz"), QStringLiteral("aim"), QStringLiteral("measured before"),
                        QStringLiteral("trim before"), a.dryRun ? QStringLiteral("trim proposed") : QStringLiteral("trim after"),
                        QStringLiteral("measured after"), QStringLiteral("note")}
                .join(QLatin1Char('\t')));
    }
    QStringList atLimit;
    for (const TrimRow &row : r.rows) {
        QString note;
        if (row.atLimit) {
            note = QStringLiteral("cannot reach its aim: trim at its limit");
            atLimit << (row.label.isEmpty() ? figures::megahertz(row.outfreq) : row.label);
        } else if (a.dryRun && row.trimAfter != row.trimBefore) {
            note = QStringLiteral("would change");
        }
        out(QStringList{row.label, QString::number(row.section), QString::number(row.slot), mhz(row.outfreq),
                        QString::number(row.aim), QString::number(row.measuredBefore), QString::number(row.trimBefore),
                        QString::number(row.trimAfter),
                        row.measuredAfter ? QString::number(*row.measuredAfter) : QStringLiteral("-"), note}
                .join(QLatin1Char('\t')));
    }
    if (r.outcome == jobs::Outcome::Failed) {
        error(r.error);
        err(r.unitState);
        co_return Failed;
    }
    const int within = r.within();
    if (a.dryRun) {
        const int changes = r.changed();
        //: The trim's --dry-run summary: %1 channels of %2 within %3 dB; %4 channels' trims would change.
        err(QCoreApplication::translate("SiteCommands", "Dry run: %1 of %2 channels within %3 dB; %4 trims would change; nothing written.")
                .arg(within)
                .arg(r.rows.size())
                .arg(dbText(a.tolerance))
                .arg(changes));
    } else {
        //: The trim's summary: %1 channels of %2 within %3 dB after %4 rounds; %5 says what the unit now holds.
        err(QCoreApplication::translate("SiteCommands", "%1 of %2 channels within %3 dB after %4 round(s). %5")
                .arg(within)
                .arg(r.rows.size())
                .arg(dbText(a.tolerance))
                .arg(r.rounds)
                .arg(r.unitState));
    }
    if (!atLimit.isEmpty())
        //: The channels (labels or MHz) follow.
        err(QCoreApplication::translate("SiteCommands", "Could not reach their aim (trim at its limit): %1").arg(atLimit.join(u", ")));
    co_return Ok;
}

QCoro::Task<int> check(Context ctx)
{
    const CheckArgs a = parseCheckArgs(ctx.args);
    ProductController &product = startSession(ctx);
    if (!co_await readUnit(&product))
        co_return Failed;

    const auto info = MainInfoController::to().mainInfo.value();
    const QString country = info->country.value();
    const QString name = a.rules.isEmpty() ? RuleSet::defaultFor(country) : a.rules;
    if (name.isEmpty())
        throw OperationError(QCoreApplication::translate("SiteCommands", "No rule set in the assets"));
    const RuleSet rules = RuleSet::load(name);

    OutletLoss loss;
    QString lossFrom;
    if (!a.loss.isEmpty()) {
        loss = *OutletLoss::parse(a.loss);
        OutletLoss::store(info->serialNumber, loss);
        //: Where the outlet loss comes from; %1 is the unit's serial number.
        lossFrom = QCoreApplication::translate("SiteCommands", "given, remembered for %1").arg(info->serialNumber);
    } else if (const auto stored = OutletLoss::stored(info->serialNumber)) {
        loss = *stored;
        //: Where the outlet loss comes from; %1 is the unit's serial number.
        lossFrom = QCoreApplication::translate("SiteCommands", "remembered for %1").arg(info->serialNumber);
    } else {
        lossFrom = QCoreApplication::translate("SiteCommands", "none given: levels at the unit's output (--loss BEST:WORST)");
    }

    // The types given here join those remembered for the unit; a type the rule set does not
    // know is refused before anything is measured.
    SignalChoices choices = SignalChoices::stored(info->serialNumber);
    for (const auto &[channel, typed] : a.signalTypes) {
        const QString type = rules.signalName(typed);
        if (type.isEmpty())
            //: %1 is the type typed, %2 the rule set, %3 the types it knows.
            throw OperationError(QCoreApplication::translate("SiteCommands", "No signal type \"%1\" in rule set %2; it knows: %3")
                                     .arg(typed, rules.name, rules.signalNames().join(QStringLiteral(", "))));
        choices.byChannel.insert(channel, type);
    }
    if (!a.signalTypes.isEmpty())
        SignalChoices::store(info->serialNumber, choices);

    InstallationCheckJob job(*product.usbApi, rules, loss, choices);
    const CheckResult result = co_await job.run();
    if (!result.ok())
        throw OperationError(result.error);
    const InstallationReport &report = result.report;
    // The report's lines are for a person; its table and grade words stay as scripts read them.
    //: %1 is the rule set's name, %2 its title, %3 empty or ", a summary".
    out(QCoreApplication::translate("SiteCommands", "Rule set: %1 (%2)%3")
            //: Said of a rule set that only summarises a standard.
            .arg(rules.name, rules.title, rules.summary ? QCoreApplication::translate("SiteCommands", ", a summary") : QString()));
    // One line per type the channels carry, with its window.
    QStringList typesShown;
    for (const ChannelGrade &g : report.channels) {
        if (typesShown.contains(g.signal))
            continue;
        typesShown.append(g.signal);
        const SignalWindow &w = rules.window(g.signal);
        if (w.gradeAs.isEmpty())
            //: %1 is the signal type (DVB-T 64-QAM 2/3...), %2 and %3 the lowest and highest level allowed.
            out(QCoreApplication::translate("SiteCommands", "Signal: %1, %2 to %3 dBuV at the outlet")
                    .arg(w.name, dbText(w.min), dbText(w.max)));
        else
            //: %1 is a signal type with no published window, %2 the type whose window it is graded against.
            out(QCoreApplication::translate("SiteCommands", "Signal: %1, graded as %2 (%3 to %4 dBuV): no published window")
                    .arg(w.name, w.gradeAs, dbText(w.min), dbText(w.max)));
    }
    //: The cable network's loss to the best and the worst outlet; %3 says where it comes from.
    out(QCoreApplication::translate("SiteCommands", "Outlet loss: best %1 dB, worst %2 dB (%3)").arg(dbText(loss.best), dbText(loss.worst), lossFrom));
    // Existing columns keep their order: scripts read them; the signal type comes last.
    out(QStringList{QStringLiteral("channel"), QStringLiteral("section"), QStringLiteral("MHz"),
                    QStringLiteral("output"), QStringLiteral("best outlet"), QStringLiteral("worst outlet"),
                    QStringLiteral("grade"), QStringLiteral("why"), QStringLiteral("signal")}
            .join(QLatin1Char('\t')));
    for (const ChannelGrade &g : report.channels)
        out(QStringList{g.channel.label, QString::number(g.channel.section), mhz(g.channel.freqKhz),
                        dbCell(g.channel.level), dbCell(g.atBest), dbCell(g.atWorst), gradeName(g.grade),
                        worded(g.reasons, Wording::English).join(QStringLiteral("; ")), g.signal}
                .join(QLatin1Char('\t')));
    //: The band's spread; %3 is the grade (pass, warn, fail), kept in English.
    out(QCoreApplication::translate("SiteCommands", "Spread: %1 dB (at most %2): %3")
            .arg(dbText(report.spread), dbText(rules.bandSpanMaxDb), gradeName(report.spreadGrade)));
    out(QCoreApplication::translate("SiteCommands", "Tilt: %1 dB from the lowest to the highest channel").arg(dbText(report.tilt)));
    for (const QString &w : worded(report.warnings, Wording::Translated))
        out(QCoreApplication::translate("SiteCommands", "Warning: %1").arg(w));
    const QStringList own = worded(rules.ownFigures(), Wording::Translated);
    if (!own.isEmpty())
        //: %1 lists the figures the rule file marks as the tool's own choice.
        out(QCoreApplication::translate("SiteCommands", "The tool's own figures, no published source: %1").arg(own.join(QStringLiteral("; "))));
    //: Said once per check: what a unit cannot measure.
    out(QCoreApplication::translate("SiteCommands", "A unit measures levels only: MER, C/N and BER need a meter at the outlet."));
    //: %1 is the grade (pass, warn, fail), kept in English.
    out(QCoreApplication::translate("SiteCommands", "Result: %1").arg(gradeName(report.overall())));
    if (report.overall() == Grade::Fail)
        //: %1 is the rule set's name (en60728-1...).
        error(QCoreApplication::translate("SiteCommands", "the installation does not meet %1").arg(rules.name));
    co_return report.overall() == Grade::Fail ? Failed : Ok;
}

QCoro::Task<int> scan(Context ctx)
{
    ScanOptions options;
    options.section = parseScanArgs(ctx.args);
    ProductController &product = startSession(ctx);
    if (!co_await readUnit(&product))
        co_return Failed;

    ChannelSearchJob run(*product.usbApi, options);
    // Said before anything changes: the section's TV drops out while its slots are scanned.
    if (const ScanEstimate e = run.estimate(); e.problem.isEmpty())
        err(e.interruption());
    int lastTenth = -1;
    run.onProgress = [&](const jobs::Progress &p) {
        const int tenth = p.total ? p.done * 10 / p.total : 10;
        if (tenth != lastTenth)
            err(p.step);
        lastTenth = tenth;
    };
    const ScanResult r = co_await run.run();
    // The table is read by scripts: English in every language, like the listings.
    out(QStringList{QStringLiteral("input"), QStringLiteral("channel"), QStringLiteral("MHz"), QStringLiteral("level"),
                    QStringLiteral("on air")}
            .join(QLatin1Char('\t')));
    for (const ScanFinding &f : r.findings)
        out(QStringList{f.inputTitle, f.planChannel->label, mhz(f.planChannel->infreq), QString::number(f.level),
                        f.onAir ? QStringLiteral("yes") : QStringLiteral("no")}
                .join(QLatin1Char('\t')));
    if (r.outcome == jobs::Outcome::Failed)
        error(r.error);
    if (!r.restored)
        error(r.unitState);
    else if (!r.unitState.isEmpty())
        err(r.unitState);
    co_return r.outcome == jobs::Outcome::Done && r.restored ? Ok : Failed;
}

} // namespace kestova::cli
