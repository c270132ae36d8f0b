/*
 * Builds one configuration tab over a unit fixture and lets a test look up its section and input
 * views by position or title. Records arrive either through a full device read or by replacing the
 * lists directly; both ways end by running the event loop, so deferred refreshes have had their
 * turn before the test looks.
 */
#pragma once

// The configuration tab in a window of the tool's size, over the core registered with an
// in-process virtual unit (or none, for tests that set the records themselves).

#include "support/UnitFixture.h"

#include "screens/configuration/ConfigTab.h"
#include "screens/configuration/InputView.h"
#include "screens/configuration/SectionView.h"
#include "gui/Theme.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/Section.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace kestova::test {
using namespace kestova::testing;

inline constexpr QSize kWindowSize(1024, 480);
inline constexpr int kTitleBarHeight = 60;

// Lets deferred refreshes (the binding helper's) run.
inline void settle()
{
    // An event handled in one pass may post another that this pass need not deliver, so a refresh
    // that triggers a further refresh gets three chances to run.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class ConfigScreen {
public:
    explicit ConfigScreen(const QString &model = QStringLiteral("CA-2216")) : unit(model)
    {
        window.resize(kWindowSize);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        // Keeps the title bar's height free, which leaves the tab 1024 by 420 of the 480 high
        // window.
        column->addSpacing(kTitleBarHeight);
        tab = new ConfigTab(unit.core(), &window);
        column->addWidget(tab, 1);
        window.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&window); }

    // The full read of the unit, as the home page starts it.
    bool read()
    {
        const bool ok = blockingWait(unit.product->readDeviceInformation());
        settle();
        return ok;
    }

    // A position out of range gives null instead of an assertion.
    SectionView *section(int position) const { return tab->sectionViews().value(position); }
    InputView *input(const QString &title) const
    {
        // Searches the sections in order: the first view wins when titles repeat, and null means
        // no match.
        for (SectionView *s : tab->sectionViews())
            for (InputView *v : s->inputViews())
                if (v->input()->title == title)
                    return v;
        return nullptr;
    }

    // The records of a unit without reading one.
    void setRecords(const QList<std::shared_ptr<Section>> &sections, const QList<std::shared_ptr<Input>> &inputs)
    {
        // Inputs go in first, so whatever reacts to the new sections already finds their inputs.
        unit.inputs().inputs.replace(inputs);
        unit.sections().sections.replace(sections);
        settle();
    }

    // Declared before the window so that it is destroyed after it: the window owns the tab, and
    // the tab uses this unit's core.
    UnitFixture unit;
    QWidget window;
    ConfigTab *tab = nullptr;
};

inline std::shared_ptr<Section> makeSection(int id, int inputCnt, int maxChannelCnt, int levelStart, int levelRange,
                                            bool availableEQ, int level = 0, int eq = 0)
{
    Section::Values v;
    v.id = id;
    v.inputCnt = inputCnt;
    v.maxChannelCnt = maxChannelCnt;
    v.levelStart = levelStart;
    v.levelRange = levelRange;
    v.availableEQ = availableEQ;
    auto s = std::make_shared<Section>(v);
    s->selectedLevelValue = level;
    s->eqValue = eq;
    return s;
}

inline std::shared_ptr<Input> makeInput(const QString &title, int id, int sectionId, int index, int maxChannelCnt,
                                        int dcTypeMask, int frequecyRange, int dcValue = 0)
{
    Input::Values v;
    v.title = title;
    v.id = id;
    v.sectionId = sectionId;
    v.index = index;
    v.maxChannelCnt = maxChannelCnt;
    v.dcTypeMask = dcTypeMask;
    v.frequecyRange = frequecyRange;
    auto in = std::make_shared<Input>(v);
    in->dcValue = dcValue;
    return in;
}

} // namespace kestova::test
