#pragma once

#include "jobs/LevelTrimJob.h"
#include "jobs/SiteSession.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>

namespace kestova {

// "Level channels" on the adjustment tab: the automatic trim of every section with slots,
// its progress as the tab shows it, the result as rows of a table, and the chart measured
// again once trims were written.
class LevelTrimModel {
    Q_DECLARE_TR_FUNCTIONS(LevelTrimModel)

public:
    explicit LevelTrimModel(SiteSession session) : m_session(session) {}

    struct Row {
        QString channel;
        QString measuredBefore;
        QString trimBefore;
        QString trimAfter;
        QString measuredAfter; // "-" where no round was measured
        bool atLimit = false;  // cannot reach its aim: the trim stands at its limit
        bool within = false;
    };

    // Called at each measurement of a run.
    std::function<void(const jobs::Progress &)> onProgress;

    // Runs the trim with the session's settle time. Never throws for what the unit does:
    // the result's outcome says how it ended.
    QCoro::Task<TrimResult> run();
    // What run() will write and for how long, for the question before it.
    TrimEstimate estimate() const;
    // Asks whether to go on, naming what changes and for how long; true without a question
    // when the run would write nothing (it then says why itself).
    QCoro::Task<bool> confirm() const;
    // Stops a run at its next exchange; the unit keeps the last round written whole.
    void cancel();
    bool running() const { return m_trim != nullptr; }
    double tolerance() const { return m_options.tolerance; }

    // The trim's own step ("Round 2 of 4: 15 of 19 channels within 1 dB"); "Measuring the
    // channels" before the first.
    static QString progressText(const jobs::Progress *progress);
    // One line: how the run ended and what the unit holds now.
    static QString summary(const TrimResult &result, double tolerance);
    static QList<Row> rows(const TrimResult &result);

    // For tests: the trim's own options (tolerance, rounds, settle time).
    void setOptions(const TrimOptions &options) { m_options = options; m_ownSettle = true; }

private:
    TrimOptions runOptions() const;
    // Trims the unit acknowledged are what it holds, and the run is kept as a visit.
    void keepWrittenTrims(const TrimResult &result) const;

    const SiteSession m_session;
    TrimOptions m_options;
    bool m_ownSettle = false;
    LevelTrimJob *m_trim = nullptr;
};

} // namespace kestova
