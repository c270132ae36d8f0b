/*
 * Measures the output level of each channel in the sections that have slots, grades the readings
 * with gradeInstallation and adds mobile-band warnings. run drives the check: measure fills a list
 * one reading at a time, and what it collected before a cancel is still graded. mobileWarnings
 * takes its channels and sections from the controllers rather than from the readings, so the
 * controllers must already hold a unit's configuration when run starts. A cancel or a
 * std::exception ends up in the result's outcome.
 */
#include "jobs/InstallationCheckJob.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/SectionsController.h"
#include "Services/MobileBands.h"
#include "Services/USB_API.h"
#include "models/Channel.h"
#include "models/MainInfo.h"
#include "core/OperationError.h"
#include "models/Section.h"

namespace kestova {

InstallationCheckJob::InstallationCheckJob(USBAPI &link, RuleSet rules, OutletLoss loss, SignalChoices choices)
    : m_link(link), m_rules(std::move(rules)), m_loss(loss), m_choices(std::move(choices))
{
}

QCoro::Task<bool> InstallationCheckJob::measure(QList<MeasuredChannel> &out)
{
    auto &channels = ChannelsController::to();
    const auto sections = SectionsController::to().sections.value();
    jobs::Progress step;
    // The total is counted in a pass of its own, so progress has a fixed end from the first
    // reading on. An exception from measurableChannels for a later section also comes before any
    // level is read.
    for (int i = 0; i < sections.size(); ++i)
        if (sections.at(i)->maxChannelCnt > 0)
            step.total += int(channels.measurableChannels(i).size());
    for (int i = 0; i < sections.size(); ++i) {
        if (sections.at(i)->maxChannelCnt <= 0)
            continue;
        const auto own = channels.measurableChannels(i);
        for (int position = 0; position < own.size(); ++position) {
            // Checked before each reading, so a cancel takes effect between two exchanges and the
            // entries already in `out` stay there.
            if (cancelRequested())
                co_return false;
            const int level = co_await channels.readChLevel(&m_link, i, position);
            const auto &c = own.at(position);
            out.append({c->label, c->outfreq, c->bandwidth, i, double(level), m_choices.byChannel.value(c->label)});
            ++step.done;
            progress(step);
        }
    }
    co_return true;
}

QList<Sentence> InstallationCheckJob::mobileWarnings(const MobileBands &bands, const QString &country)
{
    QList<Sentence> warnings;
    auto &channels = ChannelsController::to();
    const auto all = channels.channels.value();
    const auto sections = SectionsController::to().sections.value();
    auto name = [](const Channel &c) { return c.label.isEmpty() ? Sentence::frequency(c.outfreq) : Sentence::Arg(c.label); };
    for (const auto &c : all) {
        if (const auto band = bands.bandOf(country, c->outfreq, c->bandwidth))
            //: %1: channel name, %2: its frequency, %3: the mobile band ("LTE 800"), %4: country code.
            warnings.append({"InstallationCheck", QT_TRANSLATE_NOOP("InstallationCheck", "%1 (%2 MHz) lies in the %3 mobile band in %4"),
                             {name(*c), Sentence::megahertz(c->outfreq), band->name, country}});
    }
    // The LTE flag as the next send of the section parameters sets it: once set by a section
    // it stays set for the later ones.
    bool lte = false;
    for (int i = 0; i < sections.size(); ++i) {
        const auto &s = sections.at(i);
        // A section skipped here neither sets the LTE flag nor gets a warning.
        if (s->levelRange < 1)
            continue;
        // Compares in kHz: a lteFiltersFreq1 of 790 becomes 790000, so a last channel at 794000
        // sets the flag and one at exactly 790000 does not. The product is taken in 64 bits so
        // that it cannot overflow an int.
        if (!all.isEmpty() && qint64(all.last()->outfreq) > qint64(s->lteFiltersFreq1) * 1000)
            lte = true;
        if (lte || s->maxChannelCnt <= 0)
            continue;
        for (const auto &c : channels.channelsOfSection(i)) {
            if (const auto band = bands.bandOf(country, c->outfreq, c->bandwidth)) {
                //: %1: section number, %2: channel name, %3: the mobile band ("LTE 800").
                warnings.append({"InstallationCheck",
                                 QT_TRANSLATE_NOOP("InstallationCheck", "Section %1: the LTE filter stays off while %2 lies in the %3 mobile band"),
                                 {Sentence::section(i), name(*c), band->name}});
                // One warning is enough for a section, so its remaining channels are not looked
                // up.
                break;
            }
        }
    }
    return warnings;
}

QCoro::Task<CheckResult> InstallationCheckJob::run()
{
    CheckResult result;
    // The check reads levels only: whatever ends it, the unit holds what it held.
    result.unitState = QStringLiteral("Nothing was written.");
    QList<MeasuredChannel> measured;
    try {
        // No return here: the readings taken before the cancel go on to the grading below.
        if (!co_await measure(measured))
            result.outcome = jobs::Outcome::Cancelled;
        result.report = gradeInstallation(m_rules, measured, m_loss);
        const QString country = MainInfoController::to().mainInfo.value()->country.value();
        result.report.warnings = mobileWarnings(MobileBands::load(), country);
    } catch (const std::exception &e) {
        result.outcome = jobs::Outcome::Failed;
        result.error = errorText(e);
    }
    co_return result;
}

} // namespace kestova
