#pragma once

#include "jobs/Job.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kestova {

class USBAPI;
class Channel;

// Automatic trim: brings each channel's measured output to its aim (the section's level plus
// the channel's equalizer offset, i.e. the chart's target without the user's trim) by
// stepping the channel's trim within its limits, using only level reads (code 3), single
// channel writes (code 16) and the settle wait before measuring again.
struct TrimOptions {
    std::optional<int> section; // position in the sections; none: every section with slots
    double tolerance = 1.0;     // dB either side of the aim
    bool dryRun = false;        // measure and propose, write nothing
    int maxRounds = 4;
    int settleMs = 1000;        // after a round's writes, before measuring again
};

struct TrimRow {
    std::shared_ptr<Channel> channel;
    QString label;
    int section = 0;  // position in the sections
    int position = 0; // among the section's channels: what a level read addresses
    int slot = 0;     // where the unit holds the channel: what its write addresses
    int outfreq = 0; // kHz
    int aim = 0;
    int measuredBefore = 0;
    int trimBefore = 0;
    int trimAfter = 0;                // proposed, in a dry run
    std::optional<int> measuredAfter; // none in a dry run or when no round was measured
    bool within = false;              // within the tolerance at the last measurement
    bool atLimit = false;             // cannot reach its aim: the trim stands at its limit
};

struct TrimResult : jobs::Ending {
    int rounds = 0;      // rounds written and measured
    QList<TrimRow> rows; // section by section, slot order

    int within() const;  // rows within the tolerance at their last measurement
    int changed() const; // rows whose trim changed (proposed to, in a dry run)
};

// What a trim will write, for the question before it: its writes change what viewers see.
struct TrimEstimate {
    QList<int> sections; // positions of the sections trimmed
    int channels = 0;
    int seconds = 0;     // at most (every round run), rounded up to 5 s
    QString problem;     // why the trim would stop before writing anything (then nothing to ask)

    // "While Kestova levels the channels on section 0, what viewers see may change for up to 10 s."
    QString interruption() const;
};

// Progress is reported at the first measurement and after each round: done counts the
// channels within the tolerance, total the channels. A cancel stops the run at its next
// exchange; writes of a round already under way are finished, so the unit always holds one
// whole round.
class LevelTrimJob : public jobs::JobControl {
public:
    // The controllers of a unit read completely; `link` is the product controller's.
    LevelTrimJob(USBAPI &link, TrimOptions options);

    // Nothing to ask for a dry run: it writes nothing (its estimate has no sections).
    TrimEstimate estimate() const;
    // Never throws for what the unit does; the outcome says how it ended.
    QCoro::Task<TrimResult> run();

private:
    // The rows of a run, section by section in slot order: each section's own channels, with
    // the equalizer offsets brought up to date when asked. Throws OperationError where a
    // section's levels cannot be told apart.
    QList<TrimRow> plannedRows(bool equalize) const;
    QCoro::Task<bool> measure(QList<TrimRow> &rows, bool after);
    QCoro::Task<bool> settle();
    void report(int round, const QList<TrimRow> &rows) const;
    bool withinTolerance(int measured, int aim) const;

    USBAPI &m_link;
    const TrimOptions m_options;
};

} // namespace kestova
