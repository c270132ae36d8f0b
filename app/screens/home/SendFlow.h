#pragma once

#include "core/ObservableList.h"
#include "jobs/UnitSession.h"

#include <QCoroTask>
#include <QProperty>
#include <QString>
#include <QStringList>

namespace kestova {

class Section;

// What the home page shows and starts: which body it shows, the read and send of the
// configuration, the adjustment step before the adjustment tab, and the way back from a
// configuration without a unit. It works on the session's controllers as they are at the time
// it is made with. The operations keep nothing of the flow: they run on after the page is gone.
class SendFlow {
public:
    explicit SendFlow(jobs::UnitSession session = jobs::UnitSession::registered()) : m_s(session) {}

    // Tab positions of the home page.
    static constexpr int configurationTab = 0;
    static constexpr int adjustmentTab = 1;

    QProperty<bool> &configLoaded() const;
    QProperty<bool> &readingDevice() const;
    // The unit went away while nothing ran: the screens show what it last held.
    QProperty<bool> &unitLost() const;
    ObservableList<Section> &sections() const;

    // Whether the link has a unit selected.
    bool unitSelected() const;
    // The tabs show once a configuration with sections is loaded.
    bool showsTabs() const;
    // A configuration without a unit (from a profile) is left for the device chooser.
    void leaveConfiguration();

    // "Read Parameters": asks first when it would discard changes not yet sent.
    QCoro::Task<bool> read() const;
    // True when nothing unsent would be lost by replacing the configuration, or when the
    // installer agrees to lose it.
    QCoro::Task<bool> confirmDiscard() const;
    // The adjustment step that comes before the adjustment tab is shown. Its failures end in
    // its own notices; whatever happens, the tab change goes on.
    QCoro::Task<> adjustBeforeTab(int index) const;
    // Whether "Send Parameters" first shows what will change. Unset: on once a profile was
    // applied since the last read.
    bool showsChangesBeforeSend() const;
    static void setShowsChangesBeforeSend(bool on);
    // Whether a send reads the configuration back and compares it with what was written.
    static bool verifiesWrites();
    static void setVerifiesWrites(bool on);
    // What a send would change on the unit as last read, one line each.
    QStringList changesToSend() const;

    // With the preference, what a send would change, asked before the overlay shows; true when
    // the installer confirms, or when nothing needs asking.
    QCoro::Task<bool> confirm() const;
    // "Send Parameters" from the tab at `index` (the page shows the overlay meanwhile): the
    // level bars of every section first when the adjustment tab shows, then the write. A failed
    // regeneration skips the write (and is only logged); the overlay goes in every case. A
    // completed write is kept as a visit and ends in a notice.
    QCoro::Task<> send(int index) const;

private:
    jobs::UnitSession m_s;
};

} // namespace kestova
