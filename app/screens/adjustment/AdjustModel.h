#pragma once

#include "core/ObservableList.h"

#include <QList>
#include <QProperty>
#include <memory>

namespace kestova {

class Channel;
class ChannelsController;
class ProductController;
struct BarGroup;

// What the adjustment tab shows and what a trim does: the level chart's bars and the plan
// behind their labels, the channels the up/down buttons go with, and one step of a channel's
// trim, which marks the configuration changed. Made by the window's start-up over the
// session's controllers, which outlive it.
class AdjustModel {
public:
    AdjustModel(ChannelsController &channels, ProductController &product);

    ObservableList<BarGroup> &channelBars() const;
    ObservableList<Channel> &channelsPlan() const;
    ObservableList<Channel> &channels() const;
    // The unit went away while nothing ran: the chart shows what was last measured.
    QProperty<bool> &unitLost() const;

    // The buttons go with the channels of the bars (every channel in a section's slots); a
    // chart built without them takes the selected channels.
    QList<std::shared_ptr<Channel>> columns() const;

    // One step up or down. At the limit the value stays, yet the press still counts as an edit.
    void trim(Channel &channel, bool up);

private:
    ChannelsController &m_channels;
    ProductController &m_product;
};

} // namespace kestova
