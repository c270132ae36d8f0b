#include "Services/functions.h"

#include "Services/ChannelPlan.h"
#include "core/Log.h"
#include "core/UiServices.h"
#include "models/Channel.h"
#include "models/Section.h"

#include <algorithm>
#include <cmath>

namespace kestova {

void Utils::showSnackbar(const QString &title, const QString &message)
{
    ui::notices().showNotice(title, message);
}

QCoro::Task<QList<std::shared_ptr<Channel>>> Utils::getChannelPlan(QString country)
{
    co_return readChannelPlan(country);
}

void Utils::equalize(const Section &section, const QList<std::shared_ptr<Channel>> &channels, bool recompute)
{
    const int e = section.eqValue.value();

    for (const auto &ch : channels) {
        if (ch->outfreq >= uhfStartFreq)
            continue;
        ch->eqlvl.setValue(-e - 3);
        if (recompute)
            ch->adjustlvl.setValue(ch->level - ch->eqlvl.value());
        if (ch->adjustlvl.value() > 20)
            logLine(QStringLiteral("Houston we have a problem"));
    }

    std::shared_ptr<Channel> first, last;
    for (const auto &ch : channels) {
        if (ch->outfreq > uhfStartFreq) {
            if (!first)
                first = ch;
            last = ch;
        }
    }
    if (!first || first == last)
        return;

    const int base = first->outfreq;
    int step = minStepBW;
    if (e > 0)
        step = std::max((last->outfreq - base) / e, minStepBW);
    for (const auto &ch : channels) {
        if (ch->outfreq < base)
            continue;
        // std::round takes halves away from zero.
        ch->eqlvl.setValue(e > 0 ? int(std::round(double(ch->outfreq - base) / step)) - e : 0);
        if (recompute)
            ch->adjustlvl.setValue(ch->level - ch->eqlvl.value());
    }
}

BarGroup Utils::makeGroupData(int x, double measured, double target)
{
    BarGroup g;
    g.x = x;
    g.measured = measured;
    g.target = target;
    return g;
}

} // namespace kestova
