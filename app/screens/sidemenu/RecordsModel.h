#pragma once

#include "Services/VisitHistory.h"
#include "jobs/ReportData.h"
#include "jobs/UnitSession.h"

#include <QCoroTask>
#include <QProperty>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kestova {

// What the side menu's records show and do: the last visits of the attached unit, the
// installation report, the send preferences and the folder profiles and visits are kept in.
class RecordsModel {
public:
    // Draws the report's data as the report's file. The window hands in the PDF writer; the
    // screen models draw nothing themselves.
    using ReportRenderer = std::function<QByteArray(const ReportData &)>;
    // `renderer` empty: reports cannot be drawn. `complete` adds what the window knows beyond
    // the unit (its last installation check) to a report before it is drawn.
    explicit RecordsModel(ReportRenderer renderer = {}, std::function<void(ReportData &)> complete = {},
                          jobs::UnitSession session = jobs::UnitSession::registered());

    // Counts the visits this window kept: what lists them follows it.
    static QProperty<int> &visitsKept();

    // Whether a configuration is in hand (a read or a profile): the send preference's
    // default follows it.
    QProperty<bool> &configLoaded() const;

    // The attached unit's key in the visit history; empty without an identified unit.
    QString unitSerial() const;
    // The newest `count` visits of the attached unit, newest first, one line each:
    // "2026-12-16 10:42  write  ok".
    QStringList lastVisits(int count) const;

    bool showsChangesBeforeSend() const;
    void setShowsChangesBeforeSend(bool on) const;
    bool verifiesWrites() const;
    void setVerifiesWrites(bool on) const;

    // The shared folder chosen; empty: the user's own folders.
    QString sharedFolder() const;
    // Profiles and visits are kept in `folder` from now on (empty: the user's own folders
    // again). Answers why it cannot be, empty when done.
    QString setSharedFolder(const QString &folder) const;

    // The installation report into `path`: the unit's configuration (read first when none is
    // in hand), its measured levels, the installer's name and the site. Kept as a visit.
    // Its failures end in notices; true once it is written (the caller names the file).
    QCoro::Task<bool> exportReport(QString path, QString installer, QString site) const;

private:
    ReportRenderer m_renderer;
    std::function<void(ReportData &)> m_complete;
    jobs::UnitSession m_s;
};

} // namespace kestova
