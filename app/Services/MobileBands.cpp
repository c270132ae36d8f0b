#include "Services/MobileBands.h"

#include "core/Assets.h"
#include "core/Json.h"
#include "core/OperationError.h"

#include <QMap>

namespace kestova {
namespace {

[[noreturn]] void bandsFault(const QString &why)
{
    throw OperationError(QStringLiteral("mobile bands: %1").arg(why));
}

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
        if (band.toKhz <= band.fromKhz)
            bandsFault(QStringLiteral("band %1 ends before it starts").arg(key));
        bands.insert(key, band);
    }
    auto list = [&](const Json &v, const QString &where) {
        if (!v.is_array())
            bandsFault(QStringLiteral("%1 must be a list of band names").arg(where));
        QList<MobileBand> out;
        for (const Json &name : v) {
            const QString key = name.is_string() ? QString::fromStdString(name.get<std::string>()) : QString();
            if (!bands.contains(key))
                bandsFault(QStringLiteral("%1 names an unknown band").arg(where));
            out.append(bands.value(key));
        }
        return out;
    };
    MobileBands m;
    if (doc.contains("default"))
        m.m_default = list(doc["default"], QStringLiteral("default"));
    if (doc.contains("countries")) {
        if (!doc["countries"].is_object())
            bandsFault(QStringLiteral("\"countries\" must be an object"));
        for (auto it = doc["countries"].begin(); it != doc["countries"].end(); ++it) {
            const QString code = QString::fromStdString(it.key()).toUpper();
            m.m_countries.insert(code, list(it.value(), code));
        }
    }
    return m;
}

MobileBands MobileBands::load()
{
    return fromJson(assets::read(QStringLiteral("assets/mobileBands.json")));
}

QList<MobileBand> MobileBands::bandsOf(const QString &country) const
{
    return m_countries.value(country.toUpper(), m_default);
}

std::optional<MobileBand> MobileBands::bandOf(const QString &country, int freqKhz, int bandwidthKhz) const
{
    const qint64 half = (bandwidthKhz > 0 ? bandwidthKhz : 8000) / 2;
    const qint64 low = qint64(freqKhz) - half;
    const qint64 high = qint64(freqKhz) + half;
    for (const MobileBand &b : bandsOf(country))
        if (high > b.fromKhz && low < b.toKhz)
            return b;
    return std::nullopt;
}

} // namespace kestova
