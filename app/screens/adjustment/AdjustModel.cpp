/*
 * Passes on the controllers' own lists and flag by reference, so callers work on the session's
 * state and not on a copy.
 */
#include "screens/adjustment/AdjustModel.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/ProductController.h"
#include "Services/functions.h"
#include "models/Channel.h"

#include <algorithm>

namespace kestova {

AdjustModel::AdjustModel(ChannelsController &channels, ProductController &product)
    : m_channels(channels), m_product(product)
{
}

ObservableList<BarGroup> &AdjustModel::channelBars() const { return m_channels.channelBars; }
ObservableList<Channel> &AdjustModel::channelsPlan() const { return m_channels.channelsPlan; }
ObservableList<Channel> &AdjustModel::channels() const { return m_channels.channels; }
QProperty<bool> &AdjustModel::unitLost() const { return m_product.unitLost; }

QList<std::shared_ptr<Channel>> AdjustModel::columns() const
{
    auto out = channels().value();
    const auto groups = channelBars().value();
    // all_of is also true for an empty list, so that is ruled out first; otherwise a chart without
    // bars would get no columns. A single bar without a channel is enough to fall back to the
    // selected channels for the whole row.
    if (!groups.isEmpty()
        && std::all_of(groups.begin(), groups.end(), [](const std::shared_ptr<BarGroup> &g) { return bool(g->channel); })) {
        out.clear();
        for (const auto &g : groups)
            out.append(g->channel);
    }
    return out;
}

void AdjustModel::trim(Channel &channel, bool up)
{
    channel.adjust(up);
    m_product.markChanged();
}

} // namespace kestova
