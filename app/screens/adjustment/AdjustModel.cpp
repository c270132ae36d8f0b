#include "screens/adjustment/AdjustModel.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/ProductController.h"
#include "Services/functions.h"
#include "models/Channel.h"

#include <algorithm>

namespace kestova {

ObservableList<BarGroup> &AdjustModel::channelBars() const { return ChannelsController::to().channelBars; }
ObservableList<Channel> &AdjustModel::channelsPlan() const { return ChannelsController::to().channelsPlan; }
ObservableList<Channel> &AdjustModel::channels() const { return ChannelsController::to().channels; }
QProperty<bool> &AdjustModel::unitLost() const { return ProductController::to().unitLost; }

QList<std::shared_ptr<Channel>> AdjustModel::columns() const
{
    auto out = channels().value();
    const auto groups = channelBars().value();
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
    ProductController::to().markChanged();
}

} // namespace kestova
