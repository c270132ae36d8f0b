#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace kestova {

// Bands given over to mobile service in a country (assets/mobileBands.json): a channel there
// shares its frequencies with base stations, and a unit's LTE filter matters.
struct MobileBand {
    QString name; // "800 MHz"
    int fromKhz = 0; // exclusive
    int toKhz = 0;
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

private:
    QList<MobileBand> m_default;
    QMap<QString, QList<MobileBand>> m_countries;
};

} // namespace kestova
