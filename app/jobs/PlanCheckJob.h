#pragma once

#include "Services/PlanCheck.h"
#include "jobs/Job.h"

#include <QList>
#include <QString>

namespace kestova {

// The saved profiles of a folder held against the channel plans: the channels each plan no
// longer has, with the nearest free channel to move each to, and on request a copy of each
// such profile with the moves made (never over the profile itself). Reads no unit.
struct PlanCheckOptions {
    QString folder;
    QString country; // every profile against this country's plan, and its copy moved to it; empty: each its own
    bool apply = false;
};

struct ProfilePlanCheck {
    QString file; // in the folder
    QString stem; // the file without ".json"
    QString country;
    QList<plancheck::Move> moves;
    QString written;        // the copy's file name, where one was written
    bool noCountry = false; // the profile names no country and none was given
    QString error;          // why it was not checked or its copy not written, in the installer's words
};

struct PlanCheckResult : jobs::Ending {
    QList<ProfilePlanCheck> profiles; // the folder's profiles by name; other files are passed over
    bool anyFailed() const;
};

// Progress counts the folder's JSON files gone through; a cancel stops before the next one.
class PlanCheckJob : public jobs::JobControl {
public:
    explicit PlanCheckJob(PlanCheckOptions options);

    // It writes only new copies next to the profiles: nothing to ask before it. Fails as a
    // whole only when the folder is missing; a profile that cannot be checked says why.
    PlanCheckResult run();

private:
    const PlanCheckOptions m_options;
};

} // namespace kestova
