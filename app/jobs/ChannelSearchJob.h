#pragma once

#include "jobs/Job.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace kestova {

class USBAPI;
class Channel;

// Which of the plan's channels are on air at each input of a section: the section's slots
// are programmed with the plan's channels a batch at a time (code 16), left to settle, and
// their levels read (code 3). The slots the scan uses are read first (code 2) and written
// back at the end, also when the scan is cancelled or fails.
struct ScanOptions {
    int section = 0;     // position in the sections
    int inputId = 0;     // only this input of the section; 0: every input
    int settleMs = 1000; // after a batch is written, before its levels are read
    // A channel is on air when it measures at least the section's level less this margin;
    // a slot with nothing on air measures the noise floor, tens of dB lower.
    int onAirMargin = 20;
};

struct ScanFinding {
    int inputId = 0;
    QString inputTitle;
    std::shared_ptr<Channel> planChannel; // the plan's own record
    int level = 0;                        // measured output, dBuV
    bool onAir = false;
};

struct ScanResult : jobs::Ending {
    QList<ScanFinding> findings; // input by input, plan order; those measured before an end
    bool restored = true;        // the unit's own slots are back (or were never touched)
    QString restoreError;        // why they are not

    // The plan's channels found on air at input `inputId`, in plan order: what the input's
    // selection can be set to.
    QList<std::shared_ptr<Channel>> onAirAt(int inputId) const;
};

// What a scan will do, for the question before it: the section's TV is interrupted from the
// first slot written until the last is written back.
struct ScanEstimate {
    int section = 0;  // position in the sections
    int channels = 0; // plan channels measured, over the section's inputs
    int batches = 0;
    int seconds = 0;  // about, rounded up to 5 s
    QString problem;  // why the scan would stop before writing anything (then nothing to ask)

    // "TV on section 0 will be interrupted for about 20 s while Kestova searches."
    QString interruption() const;
};

// Progress counts the channels measured. A cancel stops the search at its next exchange; the
// unit's slots are written back all the same.
class ChannelSearchJob : public jobs::JobControl {
public:
    // The controllers of a unit read completely (sections, inputs, plan).
    ChannelSearchJob(USBAPI &link, ScanOptions options);

    ScanEstimate estimate() const;
    QCoro::Task<ScanResult> run();
    // Writes the saved slots back again (after a write-back that failed, once the unit is
    // back); true when every slot was accepted. Throws the transport's failure.
    QCoro::Task<bool> restore();
    bool hasSavedSlots() const { return !m_saved.isEmpty(); }

private:
    QCoro::Task<> writeBack(ScanResult &result);

    USBAPI &m_link;
    const ScanOptions m_options;
    int m_sectionId = 0;
    QList<QByteArray> m_saved; // payloads of slots 0.., as the unit stored them
};

} // namespace kestova
