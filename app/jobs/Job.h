#pragma once

// What every installer job shares. A job is a QtCore class that the window's screen models and
// kestova-cli use as it is: made with what it works on, asked for an estimate before it writes
// anything the installer did not start, run once, cancellable at its next exchange, and ending
// with a statement of what the unit holds, so that both faces say the same.

#include <QString>
#include <functional>

namespace kestova::jobs {

enum class Outcome { Done, Cancelled, Failed };

// Where a job stands, for a progress bar or a line on standard error.
struct Progress {
    int done = 0;
    int total = 0;
    QString step; // what it does now, in the installer's words (may be empty)
};

// How a job ended.
struct Ending {
    Outcome outcome = Outcome::Done;
    QString error;     // the failure's text, in the installer's words
    QString unitState; // what the unit holds now, in the installer's words
    bool ok() const { return outcome == Outcome::Done; }
};

// The cancel and progress plumbing a job keeps; the job checks cancelRequested() before each
// exchange and never leaves the unit between two exchanges that belong together.
class JobControl {
public:
    std::function<void(const Progress &)> onProgress;
    void cancel() { m_cancelled = true; }
    bool cancelRequested() const { return m_cancelled; }

protected:
    void progress(const Progress &p) const
    {
        if (onProgress)
            onProgress(p);
    }

private:
    bool m_cancelled = false;
};

} // namespace kestova::jobs
