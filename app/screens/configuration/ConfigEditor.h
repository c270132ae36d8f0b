#pragma once

#include "Controllers/CoreSession.h"
#include "core/ObservableList.h"

#include <QString>
#include <memory>
#include <set>

namespace kestova {

class Channel;
class Input;
class Section;

// Where the channel dialog of one input starts: plan positions selected and those the user
// cannot change, and the cap on the selection.
struct ChannelSelectionSetup {
    std::set<int> selectedIndexes;     // this input's channels and those of the other inputs of its section
    std::set<int> unselectableIndexes; // other inputs' channels, and those the input's range cannot carry
    int maxSelectedAmount = 0;         // the input's maxChannelCnt
};

// What the configuration tab shows and what an edit on it does: level (or gain), equalizer,
// DC choice and an input's channels. Every edit marks the configuration changed; nothing is
// sent to the unit.
class ConfigEditor {
public:
    explicit ConfigEditor(const CoreSession &core) : m_core(core) {}

    ObservableList<Section> &sections() const;
    ObservableList<Input> &inputs() const;
    ObservableList<Channel> &channels() const;
    ObservableList<Channel> &channelsPlan() const;

    // The section of that id in the session's list; null when there is none.
    std::shared_ptr<Section> section(int sectionId) const;

    void setLevel(int sectionId, int level);
    void setEqualizer(int sectionId, int value);

    // The DC option shown for `input` ("Off", "On", "Auto"); empty when its position is none
    // the input offers.
    QString dcOption(const Input &input) const;
    // position: in Input::getDCOptions().
    void setDc(Input &input, int position);

    // The set-up for `input` from the channel lists. Channels of the inputs of other sections
    // sit in those sections' slots: they are shown as taken (unselectable) but neither
    // selected nor counted against this input's maximum.
    ChannelSelectionSetup channelSelectionFor(const Input &input) const;
    // The input's channels become the plan channels at `planPositions`.
    void replaceChannels(const Input &input, const std::set<int> &planPositions);

private:
    void markChanged();

    CoreSession m_core;
};

} // namespace kestova
