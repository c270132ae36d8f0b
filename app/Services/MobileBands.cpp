/*
 * Reads the table of mobile service bands per country from JSON and answers which band a channel
 * reaches into. Parsing runs in dependency order: bands and sources are gathered first, so that
 * each entry can have its names resolved against them as it is read. The first fault ends the
 * parse with an exception, so a caller gets a complete table or none. Lookups go from a country
 * code through an index to its entry, and from there to the bands copied into it.
 */
#include "Services/MobileBands.h"

#include "core/Assets.h"
#include "core/Json.h"
#include "core/OperationError.h"

#include <QMap>

namespace kestova {
namespace {

// Does not return, so the parsing code below can go on after a failed check as if the condition
// held.
[[noreturn]] void bandsFault(const QString &why)
{
    throw OperationError(QStringLiteral("mobile bands: %1").arg(why));
}

// Adds a half before cutting to int, which rounds to the nearest kHz: 694.5 MHz gives 694500. The
// upper limit of 100000 MHz becomes 100000000 kHz, which still fits an int.
int mhzToKhz(const Json &v, const QString &where)
{
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 100000)
        bandsFault(QStringLiteral("%1 must be a frequency in MHz").arg(where));
    return int(v.get<double>() * 1000 + 0.5);
}

} // namespace

MobileBands MobileBands::fromJson(const QByteArray &text)
{
    Json doc;
    try {
        doc = parseJson(text);
    } catch (const JsonSyntaxError &e) {
        bandsFault(QStringLiteral("not valid JSON: %1").arg(e.reason()));
    }
    // The object test comes before the member lookups, so a list or a bare number at the top level
    // is reported as a fault too.
    if (!doc.is_object() || !doc.contains("bands") || !doc["bands"].is_object())
        bandsFault(QStringLiteral("\"bands\" must be an object"));
    QMap<QString, MobileBand> bands;
    for (auto it = doc["bands"].begin(); it != doc["bands"].end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        const Json &b = it.value();
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string() || !b.contains("fromMHz")
            || !b.contains("toMHz"))
            bandsFault(QStringLiteral("band %1 needs name, fromMHz and toMHz").arg(key));
        MobileBand band{QString::fromStdString(b["name"].get<std::string>()),
                        mhzToKhz(b["fromMHz"], key + QStringLiteral(".fromMHz")),
                        mhzToKhz(b["toMHz"], key + QStringLiteral(".toMHz"))};
        // Equal ends are refused as well: with exclusive edges such a band would have no frequency
        // inside it.
        if (band.toKhz <= band.fromKhz)
            bandsFault(QStringLiteral("band %1 ends before it starts").arg(key));
        bands.insert(key, band);
    }
    auto texts = [&](const Json &v, const QString &where) {
        if (!v.is_array())
            bandsFault(QStringLiteral("%1 must be a list of names").arg(where));
        QStringList out;
        for (const Json &t : v) {
            if (!t.is_string())
                bandsFault(QStringLiteral("%1 must be a list of names").arg(where));
            out.append(QString::fromStdString(t.get<std::string>()));
        }
        return out;
    };
    MobileBands m;
    if (!doc.contains("sources") || !doc["sources"].is_object())
        bandsFault(QStringLiteral("\"sources\" must be an object"));
    for (auto it = doc["sources"].begin(); it != doc["sources"].end(); ++it) {
        const Json &s = it.value();
        const QString id = QString::fromStdString(it.key());
        // All four texts must be present and not empty, but "read" is only checked: the stored
        // line is made of title, issuer and date.
        for (const char *key : {"title", "issuer", "date", "read"})
            if (!s.is_object() || !s.contains(key) || !s[key].is_string() || s[key].get<std::string>().empty())
                bandsFault(QStringLiteral("source %1 needs title, issuer, date and read").arg(id));
        m.m_sources.insert(id, QStringLiteral("%1, %2, %3")
                                   .arg(QString::fromStdString(s["title"].get<std::string>()),
                                        QString::fromStdString(s["issuer"].get<std::string>()),
                                        QString::fromStdString(s["date"].get<std::string>())));
    }
    if (!doc.contains("entries") || !doc["entries"].is_array())
        bandsFault(QStringLiteral("\"entries\" must be a list"));
    for (const Json &e : doc["entries"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string())
            bandsFault(QStringLiteral("each entry needs a name"));
        MobileBandEntry entry;
        entry.name = QString::fromStdString(e["name"].get<std::string>());
        // A missing country list counts as empty, whereas a missing "bands" or "sources" becomes
        // null and is refused. An empty band list is accepted, and describes a country without
        // such bands.
        entry.countries = texts(e.value("countries", Json::array()), entry.name + QStringLiteral(".countries"));
        for (const QString &key : texts(e.value("bands", Json()), entry.name + QStringLiteral(".bands"))) {
            if (!bands.contains(key))
                bandsFault(QStringLiteral("%1 names an unknown band").arg(entry.name));
            entry.bands.append(bands.value(key));
        }
        entry.sources = texts(e.value("sources", Json()), entry.name + QStringLiteral(".sources"));
        if (entry.sources.isEmpty())
            bandsFault(QStringLiteral("%1 names no source").arg(entry.name));
        for (const QString &id : entry.sources)
            if (!m.m_sources.contains(id))
                bandsFault(QStringLiteral("%1 names the unknown source %2").arg(entry.name, id));
        // Works on a copy of the code, so the entry keeps the file's spelling while the index
        // holds upper case. A code repeated within one entry is refused just like one shared by
        // two.
        for (QString code : entry.countries) {
            code = code.toUpper();
            if (m.m_entryOf.contains(code))
                bandsFault(QStringLiteral("%1 is in two entries").arg(code));
            // The entry is appended after this loop, so the present size is the index it will get.
            m.m_entryOf.insert(code, int(m.m_entries.size()));
        }
        m.m_entries.append(entry);
    }
    return m;
}

MobileBands MobileBands::load()
{
    return fromJson(assets::read(QStringLiteral("assets/mobileBands.json")));
}

// An empty list can mean either an unnamed country or an entry without bands; entryOf tells the
// two apart.
QList<MobileBand> MobileBands::bandsOf(const QString &country) const
{
    const auto e = entryOf(country);
    return e ? e->bands : QList<MobileBand>{};
}

std::optional<MobileBandEntry> MobileBands::entryOf(const QString &country) const
{
    const auto it = m_entryOf.constFind(country.toUpper());
    if (it == m_entryOf.cend())
        return std::nullopt;
    return m_entries.at(*it);
}

// Touching an edge is not reaching in. With a band from 791000 to 821000, a channel at 787000 that
// is 8000 wide ends at 791000 and gives none, while one at 788000 ends at 792000 and matches. When
// several bands match, the first in the entry's order is returned.
std::optional<MobileBand> MobileBands::bandOf(const QString &country, int freqKhz, int bandwidthKhz) const
{
    // A negative width is treated like 0. The sums are done in 64 bits so that extreme frequencies
    // cannot overflow.
    const qint64 half = (bandwidthKhz > 0 ? bandwidthKhz : 8000) / 2;
    const qint64 low = qint64(freqKhz) - half;
    const qint64 high = qint64(freqKhz) + half;
    for (const MobileBand &b : bandsOf(country))
        if (high > b.fromKhz && low < b.toKhz)
            return b;
    return std::nullopt;
}

} // namespace kestova
