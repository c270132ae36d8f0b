/*
 * Trims the channels' output levels in rounds until they lie within a tolerance of their aim. run
 * checks its preconditions, takes its rows from plannedRows and measures them once; each round
 * then writes a corrected adjustlvl for the channels that are off, waits in settle and measures
 * again. The rows carry the state from step to step: readings, trims and the `within` flag that
 * decides who is written next. A cancel is honoured between readings and while settling, but not
 * among a round's writes. estimate uses the same row plan to predict the time, without writing.
 */
#include "jobs/LevelTrimJob.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Services/USB_API.h"
#include "core/Figures.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/PreciseWait.h"
#include "core/Wording.h"
#include "models/Channel.h"
#include "models/Section.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace kestova {
namespace {

// Callers pass int values or a difference of two ints, widened first, so the sum fits in 64 bits
// and is then held within int.
int trimSum(qint64 a, qint64 b)
{
    return int(std::clamp<qint64>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A row has no measuredAfter until a measurement that follows a round, so the first round and a
// dry run work from measuredBefore.
int lastMeasured(const TrimRow &row)
{
    return row.measuredAfter.value_or(row.measuredBefore);
}

QString trimLabel(const TrimRow &row)
{
    return row.label.isEmpty() ? QStringLiteral("%1 kHz").arg(row.outfreq) : row.label;
}

QString channelNames(const QList<const TrimRow *> &rows)
{
    QStringList out;
    for (const TrimRow *r : rows)
        out << trimLabel(*r);
    return out.join(QStringLiteral(", "));
}

} // namespace

int TrimResult::within() const
{
    return int(std::count_if(rows.begin(), rows.end(), [](const TrimRow &r) { return r.within; }));
}

// Counts trims that ended up different, not writes: a channel moved from 2 to 3 and back to 2 is
// not counted.
int TrimResult::changed() const
{
    return int(std::count_if(rows.begin(), rows.end(), [](const TrimRow &r) { return r.trimAfter != r.trimBefore; }));
}

LevelTrimJob::LevelTrimJob(USBAPI &link, TrimOptions options) : m_link(link), m_options(options) {}

QString TrimEstimate::interruption() const
{
    QStringList numbers;
    // Sections 0 and 2 are shown as "1, 3".
    for (int s : sections)
        numbers << QString::number(s + 1); // a person counts sections from 1
    //: Said before levelling starts (and by kestova-cli trim); %1 is the sections' numbers, %2 seconds.
    return QCoreApplication::translate("LevelTrim",
                                       "While Kestova levels the channels on section %1, what viewers see may change "
                                       "for up to %2 s.")
        .arg(numbers.join(QStringLiteral(", ")))
        .arg(seconds);
}

// A dry run writes nothing, so it gets an empty estimate without a problem text. A configuration
// that cannot be trimmed is told through `problem` rather than an exception, and the caller must
// look at that before using the seconds.
TrimEstimate LevelTrimJob::estimate() const
{
    TrimEstimate e;
    if (m_options.dryRun)
        return e;
    auto *sectionsController = ControllerRegistry::find<SectionsController>();
    auto *channelsController = ControllerRegistry::find<ChannelsController>();
    if (!sectionsController || !channelsController || sectionsController->sections.value().isEmpty()) {
        e.problem = QStringLiteral("No configuration read from a unit");
        return e;
    }
    try {
        // Passing false skips the equalize call, so asking for an estimate does not run the
        // equalizer.
        for (const TrimRow &row : plannedRows(false)) {
            if (!e.sections.contains(row.section))
                e.sections.append(row.section);
            ++e.channels;
        }
    } catch (const std::exception &ex) {
        e.problem = errorText(ex);
        return e;
    }
    if (e.channels == 0) {
        e.problem = QStringLiteral("No channels selected to trim");
        return e;
    }
    // The first measurement, then every round: a write and a measurement per channel and the
    // settle time.
    const int rounds = std::max(0, m_options.maxRounds);
    // With 10 channels and 3 rounds this is 10 * (1 + 2 * 3) = 70 exchanges, plus three settle
    // times. It assumes that each round writes and measures each channel, so a trim that needs
    // fewer rounds or writes takes less.
    const qint64 exchanges = qint64(e.channels) * (1 + 2 * rounds);
    e.seconds = m_link.timing().aboutSeconds(exchanges, qint64(rounds) * std::max(0, m_options.settleMs));
    return e;
}

// Builds one row per channel to trim, in section order. A section option that matches no section
// gives an empty list, which the callers report as having no channels.
QList<TrimRow> LevelTrimJob::plannedRows(bool equalize) const
{
    auto &channelsController = ChannelsController::to();
    const auto sections = SectionsController::to().sections.value();
    QList<TrimRow> rows;
    for (int i = 0; i < sections.size(); ++i) {
        if (sections.at(i)->maxChannelCnt <= 0 || (m_options.section && *m_options.section != i))
            continue;
        // Has to run before the rows are built, because the aim below is computed from eqlvl.
        if (equalize)
            channelsController.equalize(i, false);
        // Measured by position, written to its slot: only where the two are the same
        // channel, which a section whose channels have gaps between them does not promise.
        const auto own = channelsController.measurableChannels(i);
        for (int position = 0; position < own.size(); ++position) {
            const auto &c = own.at(position);
            TrimRow row;
            row.channel = c;
            row.label = c->label;
            row.section = i;
            row.position = position;
            row.slot = channelsController.slotOf(i, *c).value_or(position);
            row.outfreq = c->outfreq;
            // The aim leaves out adjustlvl, since that is the value the trim changes to reach it:
            // a selected level of 80 and an eqlvl of 3 give an aim of 83, whatever the present
            // trim is.
            row.aim = trimSum(sections.at(i)->selectedLevelValue.value(), c->eqlvl.value());
            // Both start equal, so changed() counts a row only once a new trim has been entered.
            row.trimBefore = row.trimAfter = c->adjustlvl.value();
            rows.append(row);
        }
    }
    return rows;
}

bool LevelTrimJob::withinTolerance(int measured, int aim) const
{
    // The bound belongs to the tolerance: with an aim of 83 and a tolerance of 1, readings of 82
    // and 84 pass and 81 does not. Subtracting as double keeps distant values from overflowing an
    // int.
    return std::abs(double(measured) - aim) <= m_options.tolerance;
}

// Counts the `within` flags as they stand, so it has to follow a complete measurement. Round 0
// stands for the first one, before any write. `done` can fall from one round to the next if a
// channel drifts out again.
void LevelTrimJob::report(int round, const QList<TrimRow> &rows) const
{
    jobs::Progress p;
    p.total = int(rows.size());
    p.done = int(std::count_if(rows.begin(), rows.end(), [](const TrimRow &r) { return r.within; }));
    const QString tolerance = figures::db(m_options.tolerance);
    if (round == 0)
        //: Progress of the trim: %1 channels of %2 are within %3 dB of their aim.
        p.step = QCoreApplication::translate("LevelTrimJob", "Measured: %1 of %2 channels within %3 dB")
                     .arg(p.done)
                     .arg(p.total)
                     .arg(tolerance);
    else
        //: Progress of the trim: round %1 of at most %2; %3 channels of %4 are within %5 dB of their aim.
        p.step = QCoreApplication::translate("LevelTrimJob", "Round %1 of %2: %3 of %4 channels within %5 dB")
                     .arg(round)
                     .arg(m_options.maxRounds)
                     .arg(p.done)
                     .arg(p.total)
                     .arg(tolerance);
    progress(p);
}

// Reads the rows in order and renews `within` along with each reading. After a cancel or an
// exception the rows already read keep their new values and the others their earlier ones.
QCoro::Task<bool> LevelTrimJob::measure(QList<TrimRow> &rows, bool after)
{
    auto &channels = ChannelsController::to();
    for (TrimRow &row : rows) {
        if (cancelRequested())
            co_return false;
        const int level = co_await channels.readChLevel(&m_link, row.section, row.position);
        if (after)
            row.measuredAfter = level;
        else
            row.measuredBefore = level;
        row.within = withinTolerance(level, row.aim);
    }
    co_return true;
}

// Returns false when cancelled. The loop body runs at least once, so a settle time of 0 still
// checks for a cancel.
QCoro::Task<bool> LevelTrimJob::settle()
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(std::max(0, m_options.settleMs));
    // In short steps, so that a cancel does not wait out the whole settle time.
    do {
        if (cancelRequested())
            co_return false;
        // The earlier of the two times wins, so the last step does not overshoot: a settle time of
        // 120 ms waits until about 50, 100 and 120 ms.
        co_await waitUntil(std::min(deadline, steady_clock::now() + milliseconds(50)));
    } while (steady_clock::now() < deadline);
    // Asked once more, because a cancel may have come during the last wait.
    co_return !cancelRequested();
}

// Ends early through `fail` or a cancel, else falls through to the final pass over the rows.
// Running out of rounds is not a failure: channels still outside the tolerance show in their rows.
QCoro::Task<TrimResult> LevelTrimJob::run()
{
    TrimResult result;
    // What the unit holds, in the installer's words; the log keeps English.
    auto fail = [&](QString text, const QList<Sentence> &state) {
        result.outcome = jobs::Outcome::Failed;
        result.error = std::move(text);
        result.unitState = worded(state, Wording::Translated).join(QLatin1Char(' '));
        logLine(QStringLiteral("Trim: %1 %2").arg(result.error, worded(state, Wording::English).join(QLatin1Char(' '))));
    };
    //: The end of a trim that stopped before its first write.
    const Sentence nothingWritten{"LevelTrimJob", QT_TRANSLATE_NOOP("LevelTrimJob", "Nothing was written."), {}};

    auto *sectionsController = ControllerRegistry::find<SectionsController>();
    auto *channelsController = ControllerRegistry::find<ChannelsController>();
    auto *product = ControllerRegistry::find<ProductController>();
    if (!sectionsController || !channelsController || sectionsController->sections.value().isEmpty()) {
        fail(QStringLiteral("No configuration read from a unit"), {nothingWritten});
        co_return result;
    }
    // A dry run is let through, since it sends nothing that could mix with the unsent changes.
    if (product && product->configChanged() && !m_options.dryRun) {
        // Single channel writes on top of unsent changes would leave the unit half of each.
        fail(QStringLiteral("The configuration has changes not sent to the unit; send them first"), {nothingWritten});
        co_return result;
    }
    const auto sections = sectionsController->sections.value();
    // The range is tested before the slot count below, which indexes the section list with this
    // number.
    if (m_options.section && (*m_options.section < 0 || *m_options.section >= sections.size())) {
        fail(QStringLiteral("The unit has no section %1").arg(*m_options.section), {nothingWritten});
        co_return result;
    }
    if (m_options.section && sections.at(*m_options.section)->maxChannelCnt <= 0) {
        fail(QStringLiteral("Section %1 has no channel slots").arg(*m_options.section), {nothingWritten});
        co_return result;
    }

    QList<TrimRow> rows;
    try {
        rows = plannedRows(true);
    } catch (const std::exception &e) {
        fail(errorText(e), {nothingWritten});
        co_return result;
    }
    if (rows.isEmpty()) {
        fail(QStringLiteral("No channels selected to trim"), {nothingWritten});
        co_return result;
    }

    const bool present = co_await m_link.checkDeviceStatus(false);
    // Stops here when no unit answers, before the first reading is tried.
    if (!present) {
        fail(QStringLiteral("Device not found"), {nothingWritten});
        co_return result;
    }

    // Rounds are counted only once they are complete, so 0 means that no round was finished.
    auto stateAfterRounds = [&](int rounds) -> Sentence {
        if (rounds == 0)
            //: The end of a trim that wrote nothing.
            return {"LevelTrimJob", QT_TRANSLATE_NOOP("LevelTrimJob", "Nothing was written; the unit keeps its trims."), {}};
        //: The end of a trim; %1 is the last round written. "trim after" names the result's column.
        return {"LevelTrimJob", QT_TRANSLATE_NOOP("LevelTrimJob", "The unit holds the trims written in round %1 (the \"trim after\" column)."),
                {Sentence::integer(rounds)}};
    };

    // First measurement.
    try {
        // The rows go into the result on a cancel as well, so the channels measured until then can
        // still be shown.
        if (!co_await measure(rows, false)) {
            result.outcome = jobs::Outcome::Cancelled;
            result.unitState = stateAfterRounds(0).text(Wording::Translated);
            result.rows = rows;
            co_return result;
        }
    } catch (const std::exception &e) {
        fail(errorText(e), {stateAfterRounds(0)});
        result.rows = rows;
        co_return result;
    }
    report(0, rows);

    const int limit = Channel::maxAdjust;
    // Ends in one of five ways: the round limit, a cancel, all rows within tolerance, no trim left
    // that could move, or the end of a dry run's single pass.
    while (result.rounds < m_options.maxRounds) {
        if (cancelRequested()) {
            result.outcome = jobs::Outcome::Cancelled;
            break;
        }
        if (std::all_of(rows.begin(), rows.end(), [](const TrimRow &r) { return r.within; }))
            break;
        // Each channel outside the tolerance steps by its measured difference.
        QList<QPair<int, int>> steps; // row, new trim
        for (int k = 0; k < rows.size(); ++k) {
            const TrimRow &r = rows.at(k);
            if (r.within)
                continue;
            const int trim = r.channel->adjustlvl.value();
            // A trim of 2 with an aim of 83 and a reading of 80 becomes 5. The clamp keeps it
            // within the limit on either side.
            const int wanted = std::clamp(trimSum(trim, qint64(r.aim) - lastMeasured(r)), -limit, limit);
            // A channel already at its limit gets the same trim again and is left out. Without
            // this test it would be rewritten each round with no effect.
            if (wanted != trim)
                steps.append({k, wanted});
        }
        if (steps.isEmpty())
            break;
        // A dry run shows the trims that the first round would write. Later rounds would need new
        // readings, which cannot change without a write, so it stops here with the round count
        // still at 0.
        if (m_options.dryRun) {
            for (const auto &[k, wanted] : steps)
                rows[k].trimAfter = wanted;
            break;
        }
        // The round's writes, each channel with its new level; finished even when a cancel
        // comes meanwhile, so the unit never holds half a round.
        QList<const TrimRow *> written;
        for (const auto &[k, wanted] : steps) {
            TrimRow &r = rows[k];
            Channel &c = *r.channel;
            const int oldTrim = c.adjustlvl.value();
            const int oldLevel = c.level;
            // The model changes before the write because writeChannelInPlace is handed the channel
            // itself. The old values are kept so that a failure can put them back. An eqlvl of 3
            // with a new trim of 5 gives a level of 8.
            c.adjustlvl = wanted;
            c.level = trimSum(c.eqlvl.value(), wanted);
            QString failure;
            bool uncertain = false;
            try {
                auto writing = channelsController->writeChannelInPlace(&m_link, r.section, r.channel);
                const bool accepted = co_await writing;
                // A false return is a definite refusal, while an exception leaves open whether the
                // unit took the value; `uncertain` keeps the two apart for the message below.
                if (!accepted)
                    failure = QStringLiteral("The unit refused channel %1 (section %2, slot %3)")
                                  .arg(trimLabel(r))
                                  .arg(r.section)
                                  .arg(r.slot);
            } catch (const std::exception &e) {
                failure = errorText(e);
                uncertain = true;
            }
            if (failure.isEmpty()) {
                r.trimAfter = wanted;
                written.append(&r);
                continue;
            }
            // Put back so that the model again shows the trim from before this write. Channels
            // written earlier in the round keep their new one.
            c.adjustlvl = oldTrim;
            c.level = oldLevel;
            QList<Sentence> state;
            // result.rounds still counts just the finished rounds. If round 2 fails at its fourth
            // write of 6, the message says that round 2 was written for 3 of 6 channels; if it
            // fails at the first, the unit is described as after round 1.
            if (written.isEmpty())
                state.append(stateAfterRounds(result.rounds));
            else
                //: A trim's round cut short; %1 the round, %2 and %3 channels written of those due, %4 their names.
                state.append({"LevelTrimJob",
                              QT_TRANSLATE_NOOP("LevelTrimJob", "Round %1 was written for %2 of %3 channels (%4); the others "
                                                                "keep the trims of the round before."),
                              {Sentence::integer(result.rounds + 1), Sentence::integer(written.size()),
                               Sentence::integer(steps.size()), channelNames(written)}});
            if (uncertain) {
                //: %1 is the channel whose write got no answer.
                state.append({"LevelTrimJob",
                              QT_TRANSLATE_NOOP("LevelTrimJob", "Whether %1 took its new trim is unknown; send the "
                                                                "configuration once the unit answers again."),
                              {trimLabel(r)}});
                // The next send writes every slot again.
                if (product)
                    product->markChanged();
            }
            fail(failure, state);
            result.rows = rows;
            co_return result;
        }
        // Counted as soon as the writes are done and before settling, so a cancel or failure in
        // the following measurement still reports this round as held by the unit.
        ++result.rounds;

        try {
            // The levels are read only after the settle time, because the next corrections are
            // computed from them. A cancel breaks out instead of returning, so the final pass
            // still completes the rows.
            if (!co_await settle() || !co_await measure(rows, true)) {
                result.outcome = jobs::Outcome::Cancelled;
                break;
            }
        } catch (const std::exception &e) {
            fail(errorText(e), {stateAfterRounds(result.rounds)});
            result.rows = rows;
            co_return result;
        }
        report(result.rounds, rows);
    }

    // Takes the final trims from the model, except in a dry run, where the model was never changed
    // and the planned values must stay.
    for (TrimRow &r : rows) {
        if (!m_options.dryRun)
            r.trimAfter = r.channel->adjustlvl.value();
        const int missing = r.aim - lastMeasured(r);
        // A dry run judges by the unclamped trim it would need: with a limit of 10, a trim of 8
        // and 4 missing make 12 and mark the row, while 2 missing make exactly 10 and do not.
        if (m_options.dryRun)
            r.atLimit = !r.within && std::abs(trimSum(r.trimBefore, missing)) > limit;
        else
            r.atLimit = !r.within && ((missing > 0 && r.trimAfter >= limit) || (missing < 0 && r.trimAfter <= -limit));
    }
    result.unitState = stateAfterRounds(result.rounds).text(Wording::Translated);
    result.rows = rows;
    co_return result;
}

} // namespace kestova
