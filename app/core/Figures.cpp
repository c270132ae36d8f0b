#include "core/Figures.h"

#include <QCoreApplication>

#include <cmath>

namespace kestova::figures {

QLocale locale()
{
    QLocale l;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l;
}

QString decimal(double v, int decimals, Wording wording)
{
    return wording.translated() ? locale().toString(v, 'f', decimals) : QString::number(v, 'f', decimals);
}

QString db(double v, Wording wording) { return decimal(v, std::abs(v - std::round(v)) < 1e-9 ? 0 : 1, wording); }

QString megahertz(qint64 kHz, Wording wording)
{
    if (wording.translated()) {
        int decimals = 3;
        for (qint64 rest = kHz % 1000; decimals > 0 && rest % 10 == 0; rest /= 10)
            --decimals;
        return decimal(double(kHz) / 1000.0, decimals, wording);
    }
    // Digit by digit: exact for any kHz, no rounding through a double.
    QString digits = QString::number(kHz / 1000);
    qint64 rest = kHz % 1000;
    if (rest == 0)
        return digits;
    if (rest < 0) {
        rest = -rest;
        if (kHz > -1000)
            digits = QStringLiteral("-0");
    }
    QString fraction = QStringLiteral("%1").arg(rest, 3, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return digits + QLatin1Char('.') + fraction;
}

QString frequency(qint64 kHz, Wording wording)
{
    //: A frequency; the number in megahertz comes first.
    return wording("Figures", QT_TRANSLATE_NOOP("Figures", "%1 MHz")).arg(megahertz(kHz, wording));
}

QString integer(qint64 v, Wording wording) { return wording.translated() ? locale().toString(v) : QString::number(v); }

QString celsius(qint64 degrees, Wording wording) { return QStringLiteral("%1 °C").arg(integer(degrees, wording)); }

} // namespace kestova::figures
