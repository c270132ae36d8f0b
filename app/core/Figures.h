#pragma once

#include "core/Wording.h"

#include <QLocale>
#include <QString>

// Figures in sentences and tables, in either wording: English prints them as QString::number
// does (what files, logs, the CLI's machine output and the tests read); translated, in the
// default locale (the language's, which i18n::apply sets) without group separators, so that
// English on the screens reads as it always did. The default is the person's wording.
namespace kestova::figures {

QLocale locale();

// `v` with `decimals` digits after the decimal point.
QString decimal(double v, int decimals, Wording wording = Wording::Translated);
// A level (dBµV) or a loss, gain or difference (dB): whole numbers without a fraction, others
// to one decimal ("-3.5", "-3,5").
QString db(double v, Wording wording = Wording::Translated);
// kHz as MHz with only the digits it needs ("177.5", "474", "174.75").
QString megahertz(qint64 kHz, Wording wording = Wording::Translated);
// The same with its unit: "474 MHz".
QString frequency(qint64 kHz, Wording wording = Wording::Translated);
QString integer(qint64 v, Wording wording = Wording::Translated);
// Whole degrees Celsius: "41 °C".
QString celsius(qint64 degrees, Wording wording = Wording::Translated);

} // namespace kestova::figures
