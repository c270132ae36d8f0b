#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

namespace kestova {

class Channel;

// The channel plan of a country from the asset files: assets/countries.json names the
// country's plan ("general" when it names none), assets/tvPlans/<plan>.json lists its
// channels in MHz. Channels above 790 MHz are left out; each channel's bandwidth is its
// distance to a neighbour in its band. Throws OperationError naming the file and the fault.
QList<std::shared_ptr<Channel>> readChannelPlan(const QString &country);

// The two steps on the files' contents: the plan name the country list gives a country, and
// the channels of a plan file.
QString planNameFromCountries(const QByteArray &countriesText, const QString &country);
QList<std::shared_ptr<Channel>> channelsFromPlan(const QByteArray &planText, const QString &planName);

} // namespace kestova
