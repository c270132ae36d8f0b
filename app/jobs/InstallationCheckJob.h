#pragma once

#include "Services/InstallationRules.h"
#include "jobs/Job.h"

#include <QCoroTask>
#include <QStringList>

namespace kestova {

class USBAPI;
class MobileBands;

struct CheckResult : jobs::Ending {
    InstallationReport report; // the channels measured before an end, graded
};

// The installation check over the controllers of a unit read completely: measures each
// section's channels (code 3, in the slots the full write gives them), grades them with a
// rule set and adds the mobile-band advice. It only reads, so there is nothing to ask before
// it; progress counts the channels measured.
class InstallationCheckJob : public jobs::JobControl {
public:
    // Each channel is graded against the type the installer set for its label in `choices`,
    // else the rule set's default.
    InstallationCheckJob(USBAPI &link, RuleSet rules, OutletLoss loss, SignalChoices choices = {});

    // Never throws for what the unit does; the outcome says how it ended.
    QCoro::Task<CheckResult> run();

    // The selected channels that lie in a mobile band of `country`, and each section whose LTE
    // filter the next send would leave off while one of its channels lies in such a band.
    static QList<Sentence> mobileWarnings(const MobileBands &bands, const QString &country);

private:
    // The measured output of every channel of the sections with slots; false when cancelled.
    // Throws the transport's failure.
    QCoro::Task<bool> measure(QList<MeasuredChannel> &out);

    USBAPI &m_link;
    const RuleSet m_rules;
    const OutletLoss m_loss;
    const SignalChoices m_choices;
};

} // namespace kestova
