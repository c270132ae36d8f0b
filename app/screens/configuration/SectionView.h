#pragma once

#include "gui/WindowMetrics.h"
#include "widgets/Card.h"

#include <QList>
#include <QSize>
#include <memory>

class QHBoxLayout;
class QLabel;

namespace kestova {

class ConfigEditor;
class DropdownSelector;
class InputView;
class Section;

// One section's card: a row of its inputs, spread evenly, and below at the right the level
// (or gain) and equalizer selectors. A choice is an edit on the configuration editor.
class SectionView : public Card {
    Q_OBJECT
public:
    static constexpr int contentLeft = 10;
    static constexpr int contentRight = 15;
    static constexpr int shadowRoom = 4; // the card's margin, where its shadow falls
    static constexpr int selectorSpaceH = 20;
    static constexpr int selectorSpaceV = 5;
    static constexpr int inputGap = 6; // at least, around and between the inputs

    SectionView(std::shared_ptr<Section> section, std::shared_ptr<ConfigEditor> editor, QWidget *parent = nullptr);

    const std::shared_ptr<Section> &section() const { return m_section; }
    int sectionId() const { return m_sectionId; }
    // Share of the row: 9 for a section of two or more inputs; 2 on the desktop (3 on
    // tablets) for one input or none.
    static int weightFor(const Section &section);
    int weight() const { return weightFor(*m_section); }

    void setWindowSize(const QSize &windowSize);

    QList<InputView *> inputViews() const { return m_inputs; }
    QLabel *levelLabel() const { return m_levelLabel; }
    DropdownSelector *levelSelector() const { return m_levelSelector; }
    QLabel *eqLabel() const { return m_eqLabel; }
    DropdownSelector *eqSelector() const { return m_eqSelector; }

private:
    void rebuildInputs();
    void rebuildSelectors();
    void refreshSelectorValues();
    std::shared_ptr<Section> currentSection() const;

    std::shared_ptr<Section> m_section;
    std::shared_ptr<ConfigEditor> m_editor;
    int m_sectionId;
    QSize m_windowSize = WindowMetrics::initialSize;
    QHBoxLayout *m_inputRow = nullptr;
    QHBoxLayout *m_selectorRow = nullptr;
    QList<InputView *> m_inputs;
    QLabel *m_levelLabel = nullptr;
    DropdownSelector *m_levelSelector = nullptr;
    QLabel *m_eqLabel = nullptr;
    DropdownSelector *m_eqSelector = nullptr;
};

} // namespace kestova
