#include "core/Figures.h"

#include <cmath>

namespace kestova::figures {

QLocale locale()
{
    QLocale l;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l;
}

QString decimal(double v, int decimals) { return locale().toString(v, 'f', decimals); }

QString db(double v) { return decimal(v, std::abs(v - std::round(v)) < 1e-9 ? 0 : 1); }

QString megahertz(qint64 kHz)
{
    int decimals = 3;
    for (qint64 rest = kHz % 1000; decimals > 0 && rest % 10 == 0; rest /= 10)
        --decimals;
    return decimal(double(kHz) / 1000.0, decimals);
}

QString integer(qint64 v) { return locale().toString(v); }

} // namespace kestova::figures
