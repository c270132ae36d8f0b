#pragma once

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
    int section = 0; // position in the sections
    int slot = 0;
    int outfreq = 0; // kHz
    int aim = 0;
    int measuredBefore = 0;
    int trimBefore = 0;
    int trimAfter = 0;                // proposed, in a dry run
    std::optional<int> measuredAfter; // none in a dry run or when no round was measured
    bool within = false;              // within the tolerance at the last measurement
    bool atLimit = false;             // cannot reach its aim: the trim stands at its limit
};

struct TrimProgress {
    int round = 0; // 0: the first measurement
    int maxRounds = 0;
    int within = 0;
    int total = 0;
};

struct TrimResult {
    enum class Outcome { Done, Cancelled, Failed };
    Outcome outcome = Outcome::Done;
    int rounds = 0;      // rounds written and measured
    QList<TrimRow> rows; // section by section, slot order
    QString error;       // the failure's text
    QString unitState;   // what the unit holds now, in words
};

class LevelTrim {
public:
    // The controllers of a unit read completely; `link` is the product controller's.
    LevelTrim(USBAPI &link, TrimOptions options);

    std::function<void(const TrimProgress &)> onProgress;

    // Stops the run at its next exchange. Writes of a round already under way are finished,
    // so the unit always holds one whole round.
    void cancel() { m_cancelled = true; }
    bool cancelRequested() const { return m_cancelled; }

    // Never throws for what the unit does; the outcome says how it ended.
    QCoro::Task<TrimResult> run();

private:
    QCoro::Task<bool> measure(QList<TrimRow> &rows, bool after);
    QCoro::Task<bool> settle();
    void report(int round, const QList<TrimRow> &rows) const;
    bool withinTolerance(int measured, int aim) const;

    USBAPI &m_link;
    const TrimOptions m_options;
    bool m_cancelled = false;
};

} // namespace kestova
