#include "Services/functions.h"

#include "Services/ChannelPlan.h"
#include "core/Log.h"
#include "core/UiServices.h"
#include "models/Channel.h"
#include "models/Section.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestova {

void Utils::showSnackbar(const QString &title, const QString &message)
{
    ui::notices().showNotice(title, message);
}

QCoro::Task<QList<std::shared_ptr<Channel>>> Utils::getChannelPlan(QString country)
{
    co_return readChannelPlan(country);
}

namespace {

// Offsets and corrections stay ints; values from a document may sit at the ends of the range,
// so the sums are taken wide and held at the ends rather than wrapped.
int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void Utils::equalize(const Section &section, const QList<std::shared_ptr<Channel>> &channels, bool recompute)
{
    const qint64 e = section.eqValue.value();

    for (const auto &ch : channels) {
        if (ch->outfreq >= uhfStartFreq)
            continue;
        ch->eqlvl.setValue(clampToInt(-e - 3));
        if (recompute)
            ch->adjustlvl.setValue(clampToInt(qint64(ch->level) - ch->eqlvl.value()));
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

    const qint64 base = first->outfreq;
    qint64 step = minStepBW;
    if (e > 0)
        step = std::max<qint64>((qint64(last->outfreq) - base) / e, minStepBW);
    for (const auto &ch : channels) {
        if (ch->outfreq < base)
            continue;
        // std::round takes halves away from zero.
        ch->eqlvl.setValue(e > 0 ? clampToInt(qint64(std::round(double(qint64(ch->outfreq) - base) / double(step))) - e) : 0);
        if (recompute)
            ch->adjustlvl.setValue(clampToInt(qint64(ch->level) - ch->eqlvl.value()));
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
