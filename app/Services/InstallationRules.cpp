#include "Services/InstallationRules.h"

#include "core/Assets.h"
#include "core/Figures.h"
#include "core/Json.h"
#include "core/OperationError.h"
#include "core/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace kestova {
namespace {

[[noreturn]] void rulesFault(const QString &name, const QString &why)
{
    throw OperationError(QStringLiteral("rule set %1: %2").arg(name, why));
}

double ruleNumber(const Json &o, const char *key, const QString &name)
{
    if (!o.contains(key) || !o[key].is_number())
        rulesFault(name, QStringLiteral("%1 must be a number").arg(QLatin1String(key)));
    const double v = o[key].get<double>();
    if (!std::isfinite(v) || v < -100 || v > 200)
        rulesFault(name, QStringLiteral("%1 is out of range").arg(QLatin1String(key)));
    return v;
}

QString ruleText(const Json &o, const char *key, const QString &name)
{
    if (!o.contains(key) || !o[key].is_string())
        rulesFault(name, QStringLiteral("%1 must be a text").arg(QLatin1String(key)));
    return QString::fromStdString(o[key].get<std::string>());
}

// A rule set's name reaches a path: letters, digits, '-', '_' and '.' only, no leading dot.
bool plainName(const QString &name)
{
    if (name.isEmpty() || name.size() > 64 || name.startsWith(QLatin1Char('.')))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
               || c == u'_' || c == u'.';
    });
}

QString lossKey(const QString &serial)
{
    // The serial comes from the unit: encoded so that it stays one key.
    return QStringLiteral("outletLoss/%1").arg(QString::fromLatin1(QUrl::toPercentEncoding(serial)));
}

QString signalKey(const QString &serial)
{
    return QStringLiteral("signalTypes/%1").arg(QString::fromLatin1(QUrl::toPercentEncoding(serial)));
}

// A sentence of the check, its figures worded with it.
Sentence said(const char *source, QList<Sentence::Arg> args)
{
    return Sentence{"InstallationCheck", source, std::move(args)};
}

} // namespace

RuleSet RuleSet::fromJson(const QByteArray &text, const QString &name)
{
    Json doc;
    try {
        doc = parseJson(text);
    } catch (const JsonSyntaxError &e) {
        rulesFault(name, QStringLiteral("not valid JSON: %1").arg(e.reason()));
    }
    if (!doc.is_object())
        rulesFault(name, QStringLiteral("must be a JSON object"));
    RuleSet r;
    r.name = name;
    r.title = ruleText(doc, "title", name);
    r.summary = doc.value("summary", false);
    r.fallback = doc.value("fallback", false);
    if (doc.contains("countries")) {
        if (!doc["countries"].is_array())
            rulesFault(name, QStringLiteral("countries must be a list"));
        for (const Json &c : doc["countries"])
            if (c.is_string())
                r.countries.append(QString::fromStdString(c.get<std::string>()).toUpper());
    }

    // Every figure names a document: an unknown source id is a fault of the file.
    if (!doc.contains("sources") || !doc["sources"].is_object())
        rulesFault(name, QStringLiteral("sources must be an object"));
    for (auto it = doc["sources"].begin(); it != doc["sources"].end(); ++it) {
        const QString id = QString::fromStdString(it.key());
        const Json &s = it.value();
        if (!s.is_object())
            rulesFault(name, QStringLiteral("source %1 must be an object").arg(id));
        RuleSource src{id, ruleText(s, "title", name), ruleText(s, "issuer", name), ruleText(s, "date", name),
                       ruleText(s, "read", name)};
        r.sources.insert(id, src);
    }
    auto sourceOf = [&](const Json &o, const char *key, const QString &what) {
        const QString id = ruleText(o, key, name);
        if (!r.sources.contains(id))
            rulesFault(name, QStringLiteral("%1 names the unknown source %2").arg(what, id));
        return id;
    };

    if (!doc.contains("warnMargins") || !doc["warnMargins"].is_object())
        rulesFault(name, QStringLiteral("warnMargins must be an object"));
    const Json &margins = doc["warnMargins"];
    r.warnBelowDb = ruleNumber(margins, "belowDb", name);
    r.warnAboveDb = ruleNumber(margins, "aboveDb", name);
    r.warnBelowSource = sourceOf(margins, margins.contains("belowSource") ? "belowSource" : "source", QStringLiteral("warnMargins"));
    r.warnAboveSource = sourceOf(margins, margins.contains("aboveSource") ? "aboveSource" : "source", QStringLiteral("warnMargins"));

    if (!doc.contains("signals") || !doc["signals"].is_array() || doc["signals"].empty())
        rulesFault(name, QStringLiteral("signals must be a list of signal types"));
    for (const Json &s : doc["signals"]) {
        if (!s.is_object())
            rulesFault(name, QStringLiteral("each signal must be an object"));
        SignalWindow w;
        w.name = ruleText(s, "name", name);
        if (r.hasSignal(w.name))
            rulesFault(name, QStringLiteral("signal %1 is listed twice").arg(w.name));
        if (s.contains("gradeAs")) {
            w.gradeAs = ruleText(s, "gradeAs", name);
            w.gradeAsNote = ruleText(s, "note", name);
            w.minSource = w.maxSource = sourceOf(s, "source", w.name);
            r.windows.append(w);
            continue;
        }
        w.min = ruleNumber(s, "min", name);
        w.max = ruleNumber(s, "max", name);
        w.minSource = sourceOf(s, s.contains("minSource") ? "minSource" : "source", w.name);
        w.maxSource = sourceOf(s, s.contains("maxSource") ? "maxSource" : "source", w.name);
        w.warnBelow = w.min + r.warnBelowDb;
        w.warnAbove = w.max - r.warnAboveDb;
        if (!(w.min <= w.warnBelow && w.warnBelow <= w.warnAbove && w.warnAbove <= w.max))
            rulesFault(name, QStringLiteral("signal %1 needs min <= warnBelow <= warnAbove <= max").arg(w.name));
        r.windows.append(w);
    }
    // A stand-in borrows the figures of a type that has its own.
    for (SignalWindow &w : r.windows) {
        if (w.gradeAs.isEmpty())
            continue;
        const auto to = std::find_if(r.windows.cbegin(), r.windows.cend(),
                                     [&](const SignalWindow &o) { return o.name == w.gradeAs && o.gradeAs.isEmpty(); });
        if (to == r.windows.cend())
            rulesFault(name, QStringLiteral("signal %1 is graded as %2, which has no figures of its own").arg(w.name, w.gradeAs));
        w.min = to->min;
        w.max = to->max;
        w.warnBelow = to->warnBelow;
        w.warnAbove = to->warnAbove;
    }

    if (!doc.contains("defaultSignal") || !doc["defaultSignal"].is_object())
        rulesFault(name, QStringLiteral("defaultSignal must be an object"));
    r.defaultSignal = ruleText(doc["defaultSignal"], "name", name);
    r.defaultSignalSource = sourceOf(doc["defaultSignal"], "source", QStringLiteral("defaultSignal"));
    if (!r.hasSignal(r.defaultSignal))
        rulesFault(name, QStringLiteral("signal %1 is not among the signals").arg(r.defaultSignal));
    r.adjacentMaxDb = ruleNumber(doc, "adjacentMaxDb", name);
    r.bandSpanMaxDb = ruleNumber(doc, "bandSpanMaxDb", name);
    r.limitsSource = sourceOf(doc, "limitsSource", QStringLiteral("limits"));
    return r;
}

const SignalWindow &RuleSet::window(const QString &signal) const
{
    const QString exact = signalName(signal);
    const QString wanted = exact.isEmpty() ? defaultSignal : exact;
    for (const SignalWindow &w : windows)
        if (w.name == wanted)
            return w;
    // Only a rule set built by hand without its default gets here.
    static const SignalWindow none;
    return windows.isEmpty() ? none : windows.first();
}

bool RuleSet::hasSignal(const QString &signal) const { return !signalName(signal).isEmpty(); }

QStringList RuleSet::signalNames() const
{
    QStringList out;
    for (const SignalWindow &w : windows)
        out.append(w.name);
    return out;
}

QString RuleSet::signalName(const QString &anyCase) const
{
    const QString wanted = anyCase.simplified();
    for (const SignalWindow &w : windows)
        if (w.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return w.name;
    return {};
}

QList<Sentence> RuleSet::ownFigures() const
{
    QList<Sentence> out;
    const bool ownBelow = isOwn(warnBelowSource) && warnBelowDb > 0;
    const bool ownAbove = isOwn(warnAboveSource) && warnAboveDb > 0;
    if (ownBelow && ownAbove && warnBelowDb == warnAboveDb) {
        //: %1: dB; a warning when a level is less than this inside the window's ends.
        out.append(said(QT_TRANSLATE_NOOP("InstallationCheck", "warn %1 dB inside each window"), {Sentence::db(warnBelowDb)}));
    } else {
        if (ownBelow)
            //: %1: dB; a warning when a level is less than this above the window's minimum.
            out.append(said(QT_TRANSLATE_NOOP("InstallationCheck", "warn %1 dB above each minimum"), {Sentence::db(warnBelowDb)}));
        if (ownAbove)
            //: %1: dB; a warning when a level is less than this below the window's maximum.
            out.append(said(QT_TRANSLATE_NOOP("InstallationCheck", "warn %1 dB below each maximum"), {Sentence::db(warnAboveDb)}));
    }
    if (isOwn(limitsSource))
        //: %1: largest difference between neighbouring channels, %2: over all channels (dB).
        out.append(said(QT_TRANSLATE_NOOP("InstallationCheck", "neighbours within %1 dB, all channels within %2 dB"),
                        {Sentence::db(adjacentMaxDb), Sentence::db(bandSpanMaxDb)}));
    for (const SignalWindow &w : windows) {
        if (!w.gradeAs.isEmpty())
            //: %1: a signal type, %2: the signal type whose window it borrows.
            out.append(said(QT_TRANSLATE_NOOP("InstallationCheck", "%1 graded as %2"), {w.name, w.gradeAs}));
        else if (isOwn(w.minSource) || isOwn(w.maxSource))
            //: %1: a signal type whose window is the tool's own choice.
            out.append(said(QT_TRANSLATE_NOOP("InstallationCheck", "the window of %1"), {w.name}));
    }
    return out;
}

SignalChoices SignalChoices::stored(const QString &serial)
{
    SignalChoices c;
    if (serial.isEmpty())
        return c;
    // "LABEL=TYPE" pairs, one a line; labels and types never hold a line break.
    for (const QString &line : preferences::text(signalKey(serial)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            c.byChannel.insert(line.left(eq), line.mid(eq + 1));
    }
    return c;
}

void SignalChoices::store(const QString &serial, const SignalChoices &choices)
{
    if (serial.isEmpty())
        return;
    QStringList lines;
    for (auto it = choices.byChannel.cbegin(); it != choices.byChannel.cend(); ++it)
        if (!it.key().contains(QLatin1Char('\n')) && !it.key().contains(QLatin1Char('=')) && !it.value().contains(QLatin1Char('\n')))
            lines.append(it.key() + QLatin1Char('=') + it.value());
    preferences::setText(signalKey(serial), lines.join(QLatin1Char('\n')));
}

RuleSet RuleSet::load(const QString &name)
{
    if (!plainName(name))
        throw OperationError(QStringLiteral("No rule set \"%1\"; there are: %2").arg(name, available().join(u", ")));
    const QString path = QStringLiteral("assets/rules/%1.json").arg(name);
    if (!QFileInfo::exists(assets::filePath(path)))
        throw OperationError(QStringLiteral("No rule set \"%1\"; there are: %2").arg(name, available().join(u", ")));
    return fromJson(assets::read(path), name);
}

QStringList RuleSet::available()
{
    QStringList names;
    const QDir dir(assets::filePath(QStringLiteral("assets/rules")));
    for (const QString &file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names.append(file.chopped(5));
    return names;
}

QString RuleSet::defaultFor(const QString &country)
{
    QString fallback;
    for (const QString &name : available()) {
        try {
            const RuleSet r = load(name);
            if (r.countries.contains(country.toUpper()))
                return name;
            if (r.fallback && fallback.isEmpty())
                fallback = name;
        } catch (const OperationError &) {
            // A broken file is named when it is asked for by name.
        }
    }
    return fallback;
}

std::optional<OutletLoss> OutletLoss::parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return std::nullopt;
    bool okBest = false, okWorst = false;
    const double best = parts[0].trimmed().toDouble(&okBest);
    const double worst = parts[1].trimmed().toDouble(&okWorst);
    if (!okBest || !okWorst || !std::isfinite(best) || !std::isfinite(worst) || best < 0 || worst < best
        || worst > 200)
        return std::nullopt;
    return OutletLoss{best, worst};
}

QString OutletLoss::toString() const
{
    return QStringLiteral("%1:%2").arg(figures::db(best, Wording::English), figures::db(worst, Wording::English));
}

std::optional<OutletLoss> OutletLoss::stored(const QString &serial)
{
    if (serial.isEmpty())
        return std::nullopt;
    return parse(preferences::text(lossKey(serial)));
}

void OutletLoss::store(const QString &serial, const OutletLoss &loss)
{
    if (!serial.isEmpty())
        preferences::setText(lossKey(serial), loss.toString());
}

QString gradeName(Grade g)
{
    switch (g) {
    case Grade::Pass: return QStringLiteral("pass");
    case Grade::Warn: return QStringLiteral("warn");
    case Grade::Fail: return QStringLiteral("fail");
    }
    return {};
}

Grade InstallationReport::overall() const
{
    Grade g = spreadGrade;
    for (const ChannelGrade &c : channels)
        g = std::max(g, c.grade);
    if (g == Grade::Pass && !warnings.isEmpty())
        g = Grade::Warn;
    return g;
}

InstallationReport gradeInstallation(const RuleSet &rules, QList<MeasuredChannel> channels, const OutletLoss &loss)
{
    std::stable_sort(channels.begin(), channels.end(),
                     [](const MeasuredChannel &a, const MeasuredChannel &b) { return a.freqKhz < b.freqKhz; });
    InstallationReport report;
    report.loss = loss;
    for (const MeasuredChannel &c : channels) {
        const SignalWindow &w = rules.window(c.signal);
        ChannelGrade g;
        g.channel = c;
        g.signal = w.name;
        g.window = w.gradeAs.isEmpty() ? w.name : w.gradeAs;
        g.atBest = c.level - loss.best;
        g.atWorst = c.level - loss.worst;
        auto raise = [&](Grade to, const Sentence &why) {
            g.grade = std::max(g.grade, to);
            g.reasons.append(why);
        };
        if (g.atWorst < w.min)
            //: Why a channel fails: its level (dBµV) at the worst outlet, below the rule set's minimum.
            raise(Grade::Fail, said(QT_TRANSLATE_NOOP("InstallationCheck", "%1 dBuV at the worst outlet, below %2"),
                                    {Sentence::db(g.atWorst), Sentence::db(w.min)}));
        else if (g.atWorst < w.warnBelow)
            //: Why a channel is a warning: its level (dBµV) at the worst outlet, below the rule set's comfortable level.
            raise(Grade::Warn, said(QT_TRANSLATE_NOOP("InstallationCheck", "%1 dBuV at the worst outlet, less than %2"),
                                    {Sentence::db(g.atWorst), Sentence::db(w.warnBelow)}));
        if (g.atBest > w.max)
            //: Why a channel fails: its level (dBµV) at the best outlet, above the rule set's maximum.
            raise(Grade::Fail, said(QT_TRANSLATE_NOOP("InstallationCheck", "%1 dBuV at the best outlet, above %2"),
                                    {Sentence::db(g.atBest), Sentence::db(w.max)}));
        else if (g.atBest > w.warnAbove)
            //: Why a channel is a warning: its level (dBµV) at the best outlet, above the rule set's comfortable level.
            raise(Grade::Warn, said(QT_TRANSLATE_NOOP("InstallationCheck", "%1 dBuV at the best outlet, more than %2"),
                                    {Sentence::db(g.atBest), Sentence::db(w.warnAbove)}));
        if (!c.signal.isEmpty() && !rules.hasSignal(c.signal))
            //: %1: the signal type set for the channel, %2: the rule set's default type used instead.
            g.reasons.append(said(QT_TRANSLATE_NOOP("InstallationCheck", "%1 has no window in this rule set: graded as %2"),
                                  {c.signal, w.name}));
        if (!w.gradeAs.isEmpty())
            //: %1: a signal type with no published level window, %2: the type whose window it is graded against.
            g.reasons.append(said(QT_TRANSLATE_NOOP("InstallationCheck", "no published window for %1: graded as %2"),
                                  {w.name, w.gradeAs}));
        report.channels.append(g);
    }
    // Neighbours: channels of one section whose bands touch.
    for (int i = 0; i < report.channels.size(); ++i) {
        for (int j = i + 1; j < report.channels.size(); ++j) {
            ChannelGrade &a = report.channels[i];
            ChannelGrade &b = report.channels[j];
            if (a.channel.section != b.channel.section)
                continue;
            const int widthA = a.channel.bandwidthKhz > 0 ? a.channel.bandwidthKhz : 8000;
            const int widthB = b.channel.bandwidthKhz > 0 ? b.channel.bandwidthKhz : 8000;
            if (qint64(b.channel.freqKhz) - a.channel.freqKhz > (widthA + widthB) / 2)
                continue;
            const double diff = std::abs(a.channel.level - b.channel.level);
            if (diff > rules.adjacentMaxDb) {
                //: %1: level difference in dB, %2: the neighbouring channel's name, %3: the largest difference allowed (dB).
                const char *why = QT_TRANSLATE_NOOP("InstallationCheck", "%1 dB from its neighbour %2, more than %3");
                a.grade = b.grade = Grade::Fail;
                a.reasons.append(said(why, {Sentence::db(diff), b.channel.label, Sentence::db(rules.adjacentMaxDb)}));
                b.reasons.append(said(why, {Sentence::db(diff), a.channel.label, Sentence::db(rules.adjacentMaxDb)}));
            }
        }
    }
    if (!channels.isEmpty()) {
        const auto [low, high] = std::minmax_element(channels.begin(), channels.end(), [](const auto &a, const auto &b) {
            return a.level < b.level;
        });
        report.spread = high->level - low->level;
        report.spreadGrade = report.spread > rules.bandSpanMaxDb ? Grade::Fail : Grade::Pass;
        report.tilt = channels.last().level - channels.first().level;
    }
    return report;
}

} // namespace kestova
