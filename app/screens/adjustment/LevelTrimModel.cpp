/*
 * Runs the automatic trim over the session's link and turns its result into texts and table rows.
 * run() takes its options from runOptions(), as estimate() does, so the question confirm() asks
 * rests on the same settings as the run that follows. Afterwards keepWrittenTrims() records what
 * was written, and the chart's bars are measured again. m_trim points at the job while it is being
 * awaited, which is how cancel() reaches it.
 */
#include "screens/adjustment/LevelTrimModel.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "models/Section.h"
#include "Services/USB_API.h"
#include "core/Failures.h"
#include "core/Log.h"
#include "core/Figures.h"
#include "core/UiServices.h"
#include "models/Channel.h"
#include "jobs/Visits.h"

#include <algorithm>
#include <cmath>

namespace kestova {
TrimOptions LevelTrimModel::runOptions() const
{
    TrimOptions options = m_options;
    // The settle time is read from the session for every run and estimate, unless setOptions()
    // supplied one of its own.
    if (!m_ownSettle)
        options.settleMs = m_session.channels->chartSettleMs();
    return options;
}

TrimEstimate LevelTrimModel::estimate() const
{
    // This job is a temporary that is asked for its estimate and never run.
    return LevelTrimJob(m_session.link(), runOptions()).estimate();
}

QCoro::Task<bool> LevelTrimModel::confirm() const
{
    const TrimEstimate e = estimate();
    if (!e.problem.isEmpty() || e.sections.isEmpty())
        co_return true;
    const QString title = tr("Level channels");
    //: Before levelling; %1 says which channels change and for how long.
    const QString question = tr("%1 Go on?").arg(e.interruption());
    const bool yes = co_await ui::questions().ask(title, question);
    co_return yes;
}

QCoro::Task<TrimResult> LevelTrimModel::run()
{
    // The job lives in the coroutine's frame, so its address in m_trim stays valid while run() is
    // suspended.
    LevelTrimJob trim(m_session.link(), runOptions());
    trim.onProgress = [this](const jobs::Progress &p) {
        // onProgress is looked up at each call, so a listener may be removed in the middle of a
        // run.
        if (onProgress)
            onProgress(p);
    };
    m_trim = &trim;
    TrimResult result = co_await trim.run();
    // Cleared before the chart is measured, so a cancel() during that measurement does nothing.
    m_trim = nullptr;
    // Comes before the new measurement, so a failure there cannot cost the record of the trims.
    keepWrittenTrims(result);

    // The chart shows what the unit measures with the trims it now holds.
    if (result.rounds > 0 && result.outcome != jobs::Outcome::Failed) {
        try {
            co_await m_session.channels->generateAllChannelBars(&m_session.link());
        } catch (const std::exception &e) {
            // The trims are already written by now, so a failed chart measurement is only logged
            // and the result is still returned.
            logLine(QStringLiteral("Trim: the chart was not measured again: %1").arg(errorText(e)));
        }
    }
    co_return result;
}

void LevelTrimModel::keepWrittenTrims(const TrimResult &result) const
{
    // Compares each channel's present trim with the one before the run. A trim that went from 3 to
    // 5 counts as written; one that ended at 3 again does not, and rows without a channel are
    // passed over.
    const bool wrote = std::any_of(result.rows.begin(), result.rows.end(), [](const TrimRow &r) {
        return r.channel && r.channel->adjustlvl.value() != r.trimBefore;
    });
    if (!wrote)
        return;
    ProductController &product = *m_session.product;
    // The trim runs only over a configuration with nothing unsent, and the channels hold what
    // the unit acknowledged; a write whose outcome is unknown leaves the mark for the next send.
    if (!product.configChanged())
        product.noteUnitHoldsConfiguration();
    // A position outside this list is recorded as it stands: with 3 sections, position 2 gives the
    // third section's id, position 3 stays 3.
    const auto sections = m_session.sections->sections.value();
    QList<MeasuredLevel> levels;
    for (const TrimRow &r : result.rows) {
        MeasuredLevel m;
        // Records name a section by its id; the trim by its position.
        m.section = r.section >= 0 && r.section < sections.size() ? sections.at(r.section)->id : r.section;
        m.slot = r.slot;
        m.label = r.label;
        m.infreq = r.channel ? r.channel->infreq : 0;
        m.outfreq = r.outfreq;
        // A channel with no measurement after the trim is recorded with the level from before it.
        m.measured = r.measuredAfter.value_or(r.measuredBefore);
        m.target = r.aim;
        levels.append(m);
    }
    // Stays empty for a run that was completed.
    QString outcome;
    if (result.outcome == jobs::Outcome::Failed)
        outcome = result.error;
    else if (result.outcome == jobs::Outcome::Cancelled)
        outcome = QStringLiteral("cancelled");
    jobs::recordVisit(*m_session.product, QStringLiteral("levelling"), outcome, levels);
}

void LevelTrimModel::cancel()
{
    if (m_trim)
        m_trim->cancel();
}

QString LevelTrimModel::progressText(const jobs::Progress *p)
{
    return p ? p->step : tr("Measuring the channels");
}

QString LevelTrimModel::summary(const TrimResult &r, double tolerance)
{
    switch (r.outcome) {
    case jobs::Outcome::Failed:
        // Both texts go into one arg() call, so a percent sign with a digit inside the error text
        // is not taken for a place marker.
        return QStringLiteral("%1. %2").arg(r.error, r.unitState);
    case jobs::Outcome::Cancelled:
        return tr("Cancelled. %1").arg(r.unitState);
    case jobs::Outcome::Done:
        break;
    }
    // Each arg() fills the lowest marker left, so the order of the calls must follow the numbers:
    // 15, 19, tolerance, rounds.
    return tr("%1 of %2 channels within %3 dB after %4 round(s).")
        .arg(r.within())
        .arg(r.rows.size())
        .arg(figures::db(tolerance))
        .arg(r.rounds);
}

QList<LevelTrimModel::Row> LevelTrimModel::rows(const TrimResult &result)
{
    QList<Row> out;
    for (const TrimRow &r : result.rows) {
        Row row;
        row.channel = r.label.isEmpty() ? figures::frequency(r.outfreq) : r.label;
        row.measuredBefore = QString::number(r.measuredBefore);
        row.trimBefore = QString::number(r.trimBefore);
        row.trimAfter = QString::number(r.trimAfter);
        // Tests whether a value is present, not its size: a measured 0 shows as "0", a missing one
        // as "-".
        row.measuredAfter = r.measuredAfter ? QString::number(*r.measuredAfter) : QStringLiteral("-");
        row.atLimit = r.atLimit;
        row.within = r.within;
        out.append(row);
    }
    return out;
}

} // namespace kestova
