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
    // The level chart: a group per channel of `channels` in a section's slots, in the order of
    // `channels`, each measured in its own section.
    ObservableList<BarGroup> channelBars;

    QCoro::Task<bool> readChannels(USBAPI *link, int sectionIndex);
    QCoro::Task<std::shared_ptr<Channel>> readChannelInfo(USBAPI *link, int sectionIndex, int channelIndex);
    QCoro::Task<int> readChLevel(USBAPI *link, int sectionIndex, int channelIndex);
    QList<std::shared_ptr<Channel>> getUnavailableChannels(int range) const;
    // Utils::equalize for the section at position `sectionIndex` of SectionsController's
    // sections and its channels (channelsOfSection); throws OperationError when there is no
    // such section.
    void equalize(int sectionIndex, bool recompute);
    // The selected channels in the slots of the section at position `sectionIndex`, slot 0
    // first: those of its own inputs (and those whose input is unknown), in list order, up
    // to its slot count. writeChannels fills the slots so, and the chart measures them so.
    // Throws OperationError when there is no such section.
    QList<std::shared_ptr<Channel>> channelsOfSection(int sectionIndex) const;

    QCoro::Task<bool> loadChannelPlan(QString country);
    // Measures the channels of the section at position `sectionIndex` and replaces their
    // groups in channelBars; the other sections' groups stay as they are.
    QCoro::Task<bool> generateChannelBars(USBAPI *link, int sectionIndex);
    // generateChannelBars for every section with channel slots, in list order; stops at the
    // first that answers false.
    QCoro::Task<bool> generateAllChannelBars(USBAPI *link);
    QCoro::Task<bool> writeChannels(USBAPI *link);
    // The wait before the chart's level reads: what a site operation lets the unit settle.
    int chartSettleMs() const { return m_chartSettleMs; }

private:
    QList<std::shared_ptr<BarGroup>> chartWithSection(int sectionIndex,
                                                      const QList<std::shared_ptr<BarGroup>> &fresh) const;

    const int m_chartSettleMs;
};

} // namespace kestova
