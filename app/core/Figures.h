#pragma once

#include <QLocale>
#include <QString>

// Numbers as the installer reads them: in the default locale (the language's, which
// i18n::apply sets), without group separators, so English prints them as it always did.
// Files, profiles, logs, the wire and the CLI's machine output keep QString::number.
namespace kestova::figures {

QLocale locale();

// `v` with `decimals` digits after the locale's decimal point.
QString decimal(double v, int decimals);
// A level or loss in dB: whole numbers without a fraction, others to one decimal ("-3,5").
QString db(double v);
// kHz as MHz with only the digits it needs ("177,5", "474").
QString megahertz(qint64 kHz);
QString integer(qint64 v);

} // namespace kestova::figures
