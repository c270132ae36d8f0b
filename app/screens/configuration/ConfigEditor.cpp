/*
 * Gives the configuration screens one place to read and change sections, inputs and channels. The
 * data stays in the controllers reached through m_core, so an edit is visible at once to whoever
 * else uses their lists. The setters and the channel replacement also mark the product as changed.
 * For the channel dialog, the code translates an input's channels into plan positions and an
 * accepted set of positions back into channels.
 */
#include "screens/configuration/ConfigEditor.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/InputController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/Section.h"

#include <QMultiHash>

namespace kestova {

namespace {

// The set drops duplicates and sorts the positions, which the set operations in ChannelSelection
// depend on.
std::set<int> toSet(const QList<int> &positions) { return std::set<int>(positions.begin(), positions.end()); }

} // namespace

// These accessors are const yet hand out modifiable lists: the lists belong to the controllers,
// not to the editor.
ObservableList<Section> &ConfigEditor::sections() const { return m_core.sections->sections; }
ObservableList<Input> &ConfigEditor::inputs() const { return m_core.inputs->inputs; }
ObservableList<Channel> &ConfigEditor::channels() const { return m_core.channels->channels; }
ObservableList<Channel> &ConfigEditor::channelsPlan() const { return m_core.channels->channelsPlan; }

// Returns null for an unknown id; callers have to check.
std::shared_ptr<Section> ConfigEditor::section(int sectionId) const
{
    for (const auto &section : sections()) {
        if (section->id == sectionId)
            return section;
    }
    return nullptr;
}

void ConfigEditor::markChanged() { m_core.product->markChanged(); }

void ConfigEditor::setLevel(int sectionId, int level)
{
    markChanged();
    if (auto s = section(sectionId))
        s->selectedLevelValue = level;
}

void ConfigEditor::setEqualizer(int sectionId, int value)
{
    markChanged();
    if (auto s = section(sectionId))
        s->eqValue = value;
}

QString ConfigEditor::dcOption(const Input &input) const
{
    return m_core.inputs->getDcValue(input.id, input.index);
}

// Stores the position of the chosen option, not the text that dcOption returns.
void ConfigEditor::setDc(Input &input, int position)
{
    markChanged();
    input.dcValue = position;
}

ChannelSelectionSetup ConfigEditor::channelSelectionFor(const Input &input) const
{
    const ChannelsController &channels = *m_core.channels;
    const Input::ChannelList plan = channels.channelsPlan.value();

    // A channel whose input is unknown counts for every section, as in the slot writes.
    QMultiHash<int, int> sectionsOfInput;
    // A multi-hash, so an input id that occurs in several sections keeps all of them. With input 1
    // in section 10 and input 2 in section 20, a selection for section 10 counts channels of input
    // 1 as its own and those of input 2 as another section's; a channel of input 9, which is not
    // listed, counts as its own.
    for (const auto &in : m_core.inputs->inputs)
        sectionsOfInput.insert(in->id, in->sectionId);
    Input::ChannelList ownSection;
    Input::ChannelList otherSections;
    for (const auto &channel : channels.channels) {
        const QList<int> owners = sectionsOfInput.values(channel->inputID);
        if (owners.isEmpty() || owners.contains(input.sectionId))
            ownSection.append(channel);
        else
            otherSections.append(channel);
    }

    ChannelSelectionSetup setup;
    setup.maxSelectedAmount = input.maxChannelCnt;
    // The selected and the unselectable positions may overlap. The dialog treats the overlap as
    // channels of the section's other inputs: they take up room but cannot be changed here.
    setup.selectedIndexes = toSet(Input::getChIndexes(ownSection, {}, plan, input.id, true));
    setup.unselectableIndexes = toSet(Input::getChIndexes(
        ownSection, channels.getUnavailableChannels(input.frequecyRange), plan, input.id, false));
    // A plan channel is carried by one input at a time.
    for (int position : Input::getChIndexes(otherSections, {}, plan, input.id, true))
        setup.unselectableIndexes.insert(position);
    return setup;
}

void ConfigEditor::replaceChannels(const Input &input, const std::set<int> &planPositions)
{
    ChannelsController &channels = *m_core.channels;
    // The list is changed in place, and the positions are passed in ascending order because they
    // come from a set.
    Input::updateChannels(channels.channels, QList<int>(planPositions.begin(), planPositions.end()),
                          channels.channelsPlan.value(), input.id);
    markChanged();
}

} // namespace kestova
