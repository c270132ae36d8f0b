#pragma once

#include "Services/functions.h"
#include "core/ControllerRegistry.h"
#include "core/ObservableList.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>

namespace kestova {

class USBAPI;
class Channel;

class ChannelsController : public Controller {
public:
    // `chartSettleMs`: the wait before the level reads of the chart.
    explicit ChannelsController(int chartSettleMs = 1000) : m_chartSettleMs(chartSettleMs) {}
    static ChannelsController &to() { return ControllerRegistry::get<ChannelsController>(); }

    ObservableList<Channel> channelsPlan; // the current country's plan
    ObservableList<Channel> channels;     // the selected channels, in slot order
    ObservableList<BarGroup> channelBars; // the level chart, one group per selected channel

    QCoro::Task<bool> readChannels(USBAPI *link, int sectionIndex);
    QCoro::Task<std::shared_ptr<Channel>> readChannelInfo(USBAPI *link, int sectionIndex, int channelIndex);
    QCoro::Task<int> readChLevel(USBAPI *link, int sectionIndex, int channelIndex);
    QList<std::shared_ptr<Channel>> getUnavailableChannels(int range) const;
    // Utils::equalize for the section at position `sectionIndex` of SectionsController's
    // sections and the selected channels; throws OperationError when there is no such section.
    void equalize(int sectionIndex, bool recompute);

    QCoro::Task<bool> loadChannelPlan(QString country);
    QCoro::Task<bool> generateChannelBars(USBAPI *link, int sectionIndex);
    QCoro::Task<bool> writeChannels(USBAPI *link);

private:
    const int m_chartSettleMs;
};

} // namespace kestova
