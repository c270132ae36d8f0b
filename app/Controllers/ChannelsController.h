#pragma once

#include "Services/functions.h"
#include "core/ControllerRegistry.h"
#include "core/ObservableList.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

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
    // groups in channelBars; the other sections' groups stay as they are. A section whose
    // levels cannot be told apart (layoutProblem) is not measured: its groups leave the chart.
    QCoro::Task<bool> generateChannelBars(USBAPI *link, int sectionIndex);
    // generateChannelBars for every section with channel slots, in list order. The chart is
    // replaced once, after every section was measured, so a failure midway leaves it whole.
    QCoro::Task<bool> generateAllChannelBars(USBAPI *link);
    // Every slot of every section with slots: the section's channels in list order, the rest
    // blanked.
    QCoro::Task<bool> writeChannels(USBAPI *link);

    // Where the unit holds the selected channels. A level read (code 3) addresses a channel by
    // its position among the section's channels, a slot write (code 16) by its slot; the two
    // agree only while the section's channels fill its first slots in list order, which a full
    // write guarantees and a unit configured elsewhere may not.
    //
    // Every write of fewer slots than writeChannels goes through writeChannelInPlace: a channel
    // is written to the slot the unit holds it in (as read, or as the last write left it),
    // never to its position in the list, so no write leaves a channel twice or loses one.
    // Throws OperationError (nothing written) for a channel the unit does not hold.
    QCoro::Task<bool> writeChannelInPlace(USBAPI *link, int sectionIndex, std::shared_ptr<Channel> channel);
    // The slot of the section at `sectionIndex` that holds `channel` on the unit, if known.
    std::optional<int> slotOf(int sectionIndex, const Channel &channel) const;
    // Why the levels of the section at `sectionIndex` cannot be read channel by channel now
    // (its channels not in the first slots in order, not those the unit holds, or where the
    // unit holds them unknown after a failed write); empty when they can.
    QString layoutProblem(int sectionIndex) const;
    // channelsOfSection of a section whose levels can be told apart; throws OperationError
    // with layoutProblem otherwise. What every level measurement of channels starts from.
    QList<std::shared_ptr<Channel>> measurableChannels(int sectionIndex) const;
    // The positions of the sections with slots whose levels cannot be told apart now.
    QList<int> sectionsNotMeasurable() const;
    // The note a read of a unit whose channels are not in consecutive slots gets once; empty
    // when every section's channels are in order.
    QString gapNote() const;
    // The unit's slots of the section at `sectionIndex` changed behind the record (a scan that
    // could not write them back): nothing is measured or written in place until a full write.
    void forgetLayout(int sectionIndex);
    void forgetLayouts() { m_layouts.clear(); }
    // The unit holds the section's channels in list order from slot 0, as a full write leaves
    // them: for lists built by hand (tests) or written by another path.
    void layoutFromList(int sectionIndex);
    // The wait before the chart's level reads: what a site operation lets the unit settle.
    int chartSettleMs() const { return m_chartSettleMs; }

private:
    // Per section position: the selected channel each slot holds (null: blank, zeroed, or a
    // channel outside the plan), as the last read found them or the last write left them.
    struct SlotLayout {
        bool known = false;
        bool gapped = false; // as read: the channels were not in the first slots in order
        QList<std::shared_ptr<Channel>> held; // per slot
    };

    QList<std::shared_ptr<BarGroup>> chartWithSections(const QList<int> &sectionIndexes,
                                                       const QList<std::shared_ptr<BarGroup>> &fresh) const;
    QCoro::Task<QList<std::shared_ptr<BarGroup>>> measureBars(USBAPI *link, int sectionIndex);
    QCoro::Task<bool> writeSection(USBAPI *link, int sectionIndex);

    const int m_chartSettleMs;
    QHash<int, SlotLayout> m_layouts;
};

} // namespace kestova
