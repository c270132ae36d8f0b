#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestova {

// Bands given over to mobile service in a country (assets/mobileBands.json): a channel there
// shares its frequencies with base stations, and a unit's LTE filter matters. Every country
// of the catalogue has an entry naming its sources; a code the file does not name has none.
struct MobileBand {
    QString name; // "800 MHz"
    int fromKhz = 0; // exclusive
    int toKhz = 0;
};

// One entry of the file: the countries it speaks for, their bands and the decisions or
// notices it rests on (source ids of the file's "sources").
struct MobileBandEntry {
    QString name;
    QStringList countries;
    QList<MobileBand> bands;
    QStringList sources;
};

class MobileBands {
public:
    // Throws OperationError naming what is wrong.
    static MobileBands fromJson(const QByteArray &text);
    static MobileBands load(); // the asset file

    QList<MobileBand> bandsOf(const QString &country) const;
    // The band a channel centred at `freqKhz`, `bandwidthKhz` wide, reaches into here; a
    // channel of unknown width (0) is taken as 8 MHz wide.
    std::optional<MobileBand> bandOf(const QString &country, int freqKhz, int bandwidthKhz) const;

    // The entry that speaks for `country`, none for a country the file does not name.
    std::optional<MobileBandEntry> entryOf(const QString &country) const;
    QList<MobileBandEntry> entries() const { return m_entries; }
    // Source id -> "title, issuer, date"; every entry's sources are among them.
    QMap<QString, QString> sources() const { return m_sources; }

private:
    QList<MobileBandEntry> m_entries;
    QMap<QString, int> m_entryOf; // country -> index into m_entries
    QMap<QString, QString> m_sources;
};

} // namespace kestova
