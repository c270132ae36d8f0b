#pragma once

#include "Services/InstallationRules.h"

#include <QCoroTask>
#include <QStringList>

namespace kestova {

class USBAPI;
class MobileBands;

// The installation check over the controllers of a unit read completely: measures each
// section's channels (code 3, in the slots the full write gives them), grades them with a
// rule set and adds the mobile-band advice.
namespace installationCheck {

// The measured output of every channel of the sections with slots. Fails with the
// transport's text.
QCoro::Task<QList<MeasuredChannel>> measure(USBAPI &link);

// The selected channels that lie in a mobile band of `country`, and each section whose LTE
// filter the next send would leave off while one of its channels lies in such a band.
QList<Sentence> mobileWarnings(const MobileBands &bands, const QString &country);

// Each channel is graded against the type the installer set for its label in `choices`,
// else the rule set's default.
QCoro::Task<InstallationReport> run(USBAPI &link, RuleSet rules, OutletLoss loss, SignalChoices choices = {});

} // namespace installationCheck
} // namespace kestova
