#include "screens/configuration/SectionView.h"

#include "gui/Retranslate.h"
#include "screens/configuration/ConfigEditor.h"
#include "screens/configuration/InputView.h"
#include "gui/Platform.h"
#include "gui/Theme.h"
#include "gui/Watcher.h"
#include "models/Input.h"
#include "models/Section.h"
#include "widgets/DropdownSelector.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace kestova {
namespace {

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget())
            delete w;
        else if (QLayout *inner = item->layout())
            clearLayout(inner);
        delete item;
    }
}

} // namespace

SectionView::SectionView(std::shared_ptr<Section> section, std::shared_ptr<ConfigEditor> editor, QWidget *parent)
    : Card(parent, 4, theme::color(theme::ColorRole::Card)), m_section(std::move(section)), m_editor(std::move(editor)),
      m_sectionId(m_section->id)
{
    setShadow(QColor(0, 0, 0, 70), QPointF(0, 1), 3, shadowRoom);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(contentsMargins() + QMargins(contentLeft, 0, contentRight, 0));
    setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_inputRow = new QHBoxLayout;
    m_inputRow->setContentsMargins(0, 0, 0, 0);
    m_inputRow->setSpacing(inputGap);
    column->addLayout(m_inputRow);
    column->addStretch(1);
    m_selectorRow = new QHBoxLayout;
    m_selectorRow->setContentsMargins(0, 0, 0, 0);
    m_selectorRow->setSpacing(0);
    column->addLayout(m_selectorRow);

    rebuildInputs();
    rebuildSelectors();

    watch(this, [this] { rebuildInputs(); }, m_editor->inputs());
    watch(this, [this] { refreshSelectorValues(); }, m_section->selectedLevelValue, m_section->eqValue);
}

int SectionView::weightFor(const Section &section)
{
    if (section.inputCnt >= 2)
        return 9;
    return isDesktopPlatform ? 2 : 3;
}

void SectionView::setWindowSize(const QSize &windowSize)
{
    m_windowSize = windowSize;
    for (InputView *view : std::as_const(m_inputs))
        view->setWindowSize(windowSize);
}

std::shared_ptr<Section> SectionView::currentSection() const
{
    auto found = m_editor->section(m_sectionId);
    return found ? found : m_section;
}

void SectionView::rebuildInputs()
{
    // Views of inputs that are still there are kept (inputs come one by one during a read).
    QHash<const Input *, InputView *> kept;
    for (InputView *view : std::as_const(m_inputs)) {
        m_inputRow->removeWidget(view);
        kept.insert(view->input().get(), view);
    }
    clearLayout(m_inputRow);
    m_inputs.clear();
    // Spread evenly: equal space before, between and after the inputs.
    m_inputRow->addStretch(1);
    for (const auto &input : m_editor->inputs()) {
        if (input->sectionId != m_sectionId)
            continue;
        InputView *view = kept.take(input.get());
        if (!view) {
            view = new InputView(input, m_editor, this);
            view->setWindowSize(m_windowSize);
        }
        m_inputRow->addWidget(view, 0, Qt::AlignTop);
        m_inputRow->addStretch(1);
        m_inputs.append(view);
    }
    qDeleteAll(kept);
}

void SectionView::rebuildSelectors()
{
    clearLayout(m_selectorRow);
    m_levelLabel = m_eqLabel = nullptr;
    m_levelSelector = m_eqSelector = nullptr;
    const std::shared_ptr<Section> section = currentSection();
    const qreal scale = InputView::textScale();
    m_selectorRow->addStretch(1);

    const auto addSelector = [&](QLabel *label, DropdownSelector *selector) {
        theme::applyTextStyle(label, theme::TextRole::TitleMedium, scale);
        // The label's text stands on the same line as the selector's value.
        label->setFixedHeight(selector->sizeHint().height());
        label->setContentsMargins(0, 0, 0, DropdownSelector::underlineWidth);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *labelSpace = new QHBoxLayout;
        labelSpace->setContentsMargins(0, selectorSpaceV, 0, selectorSpaceV);
        labelSpace->addWidget(label);
        m_selectorRow->addLayout(labelSpace);
        auto *space = new QHBoxLayout;
        space->setContentsMargins(selectorSpaceH, selectorSpaceV, selectorSpaceH, selectorSpaceV);
        space->addWidget(selector);
        m_selectorRow->addLayout(space);
    };

    if (section->levelRange >= 1) {
        m_levelLabel = new QLabel(this);
        //: A section's output level (dBµV); "Gain" where the section has no channel slots.
        setTrText(m_levelLabel, section->maxChannelCnt != 0 ? QT_TRANSLATE_NOOP("Screens", "Level:") : QT_TRANSLATE_NOOP("Screens", "Gain"));
        m_levelSelector = new DropdownSelector(section->getLevelOptions(),
                                               QString::number(section->selectedLevelValue.value()),
                                               theme::TextRole::TitleMedium, scale, this);
        m_levelSelector->setAccessibleName(m_levelLabel->text());
        connect(m_levelSelector, &DropdownSelector::chosen, this, [this](const QString &v) {
            m_editor->setLevel(m_sectionId, v.toInt());
        });
        addSelector(m_levelLabel, m_levelSelector);
    }
    if (section->availableEQ) {
        m_eqLabel = new QLabel(this);
        //: The section's equalizer (slope) setting.
        setTrText(m_eqLabel, QT_TRANSLATE_NOOP("Screens", "Equalizer:"));
        m_eqSelector = new DropdownSelector(section->getEQOptions(), QString::number(section->eqValue.value()),
                                            theme::TextRole::TitleMedium, scale, this);
        m_eqSelector->setAccessibleName(m_eqLabel->text());
        connect(m_eqSelector, &DropdownSelector::chosen, this, [this](const QString &v) {
            m_editor->setEqualizer(m_sectionId, v.toInt());
        });
        addSelector(m_eqLabel, m_eqSelector);
    }
}

void SectionView::refreshSelectorValues()
{
    const std::shared_ptr<Section> section = currentSection();
    if (m_levelSelector)
        m_levelSelector->setValue(QString::number(section->selectedLevelValue.value()));
    if (m_eqSelector)
        m_eqSelector->setValue(QString::number(section->eqValue.value()));
}

} // namespace kestova
