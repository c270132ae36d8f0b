#include "jobs/ChannelSearchJob.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/InputController.h"
#include "Controllers/SectionsController.h"
#include "Services/CommandFrame.h"
#include "Services/USB_API.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/PreciseWait.h"
#include "core/Wording.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/Section.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>

namespace kestova {
namespace {

constexpr int scanReadSlot = frame::ReadChannel;
constexpr int scanWriteSlot = frame::WriteChannel;

struct ScanJob {
    std::shared_ptr<Input> input;
    std::shared_ptr<Channel> plan;
};

// The section a scan works in and what it measures there, or why it cannot start.
struct ScanSetup {
    std::shared_ptr<Section> section;
    QList<ScanJob> jobs; // every input of the section with every plan channel it can carry
    QString problem;
};

ScanSetup setupFor(int position, int inputId)
{
    ScanSetup setup;
    auto *sections = ControllerRegistry::find<SectionsController>();
    auto *inputs = ControllerRegistry::find<InputController>();
    auto *channels = ControllerRegistry::find<ChannelsController>();
    if (!sections || !inputs || !channels || sections->sections.value().isEmpty()) {
        setup.problem = QStringLiteral("No configuration read from a unit");
        return setup;
    }
    const auto all = sections->sections.value();
    if (position < 0 || position >= all.size()) {
        setup.problem = QStringLiteral("The unit has no section %1").arg(position);
        return setup;
    }
    setup.section = all.at(position);
    if (setup.section->maxChannelCnt <= 0) {
        setup.problem = QStringLiteral("Section %1 has no channel slots").arg(position);
        return setup;
    }
    for (const auto &input : inputs->inputs.value()) {
        if (input->sectionId != setup.section->id || (inputId != 0 && input->id != inputId))
            continue;
        const auto unavailable = channels->getUnavailableChannels(input->frequecyRange);
        for (const auto &plan : channels->channelsPlan.value())
            if (!unavailable.contains(plan))
                setup.jobs.append({input, plan});
    }
    if (setup.jobs.isEmpty())
        setup.problem = QStringLiteral("Section %1 has no input that takes a channel of the plan").arg(position);
    return setup;
}

} // namespace

QString ScanEstimate::interruption() const
{
    //: Said before a channel search starts (and by kestova-cli scan); %1 is the section's number, %2 seconds.
    return QCoreApplication::translate("ChannelScan",
                                       "TV on section %1 will be interrupted for about %2 s while Kestova searches.")
        .arg(section + 1) // a person counts sections from 1
        .arg(seconds);
}

ScanEstimate ChannelSearchJob::estimate() const
{
    ScanEstimate e;
    e.section = m_options.section;
    const ScanSetup setup = setupFor(m_options.section, m_options.inputId);
    e.problem = setup.problem;
    if (!e.problem.isEmpty())
        return e;
    const int batch = setup.section->maxChannelCnt;
    e.channels = int(setup.jobs.size());
    e.batches = (e.channels + batch - 1) / batch;
    const int used = std::min(batch, e.channels);
    // Each slot used is read and written back, each channel written and measured.
    const qint64 exchanges = 2 * qint64(used) + 2 * qint64(e.channels);
    e.seconds = m_link.timing().aboutSeconds(exchanges, qint64(e.batches) * std::max(0, m_options.settleMs));
    return e;
}

QList<std::shared_ptr<Channel>> ScanResult::onAirAt(int inputId) const
{
    QList<std::shared_ptr<Channel>> out;
    for (const ScanFinding &f : findings)
        if (f.onAir && f.inputId == inputId)
            out.append(f.planChannel);
    return out;
}

namespace {

// How a search leaves the unit, in the installer's words (the log keeps English).
Sentence nothingWritten()
{
    //: The end of a channel search: the unit was left as it was.
    return {"ChannelSearchJob", QT_TRANSLATE_NOOP("ChannelSearchJob", "Nothing was written."), {}};
}

Sentence writtenBack()
{
    //: The end of a channel search: the slots it used hold the unit's own channels again.
    return {"ChannelSearchJob", QT_TRANSLATE_NOOP("ChannelSearchJob", "The unit's own channels were written back."), {}};
}

} // namespace

ChannelSearchJob::ChannelSearchJob(USBAPI &link, ScanOptions options) : m_link(link), m_options(options) {}

QCoro::Task<bool> ChannelSearchJob::restore()
{
    for (int slot = 0; slot < m_saved.size(); ++slot) {
        const QList<int> address{m_sectionId, slot};
        const QByteArray payload = m_saved.at(slot);
        const bool accepted = co_await m_link.writeData(scanWriteSlot, payload, address);
        if (!accepted)
            co_return false;
    }
    co_return true;
}

QCoro::Task<> ChannelSearchJob::writeBack(ScanResult &result)
{
    if (m_saved.isEmpty())
        co_return;
    try {
        result.restored = co_await restore();
        if (!result.restored)
            result.restoreError = QStringLiteral("The unit refused a slot");
    } catch (const std::exception &e) {
        result.restored = false;
        result.restoreError = errorText(e);
    }
    if (result.restored) {
        result.unitState = writtenBack().text(Wording::Translated);
    } else {
        // The slots may hold the scan's channels: nothing is measured or written in place
        // there until a full write or read says again what they hold.
        if (auto *channels = ControllerRegistry::find<ChannelsController>())
            channels->forgetLayout(m_options.section);
        //: The end of a channel search that could not restore the unit; %1 why, %2 the last slot, %3 the section.
        const Sentence state{"ChannelSearchJob",
                             QT_TRANSLATE_NOOP("ChannelSearchJob", "The unit's own channels could not be written back (%1): "
                                                                   "slots 0 to %2 of section %3 may hold channels of the scan."),
                             {result.restoreError, Sentence::integer(m_saved.size() - 1), Sentence::section(m_options.section)}};
        result.unitState = state.text(Wording::Translated);
        logLine(QStringLiteral("Scan: %1").arg(state.text(Wording::English)));
    }
}

QCoro::Task<ScanResult> ChannelSearchJob::run()
{
    ScanResult result;
    auto failBeforeWrites = [&](QString text) {
        result.outcome = jobs::Outcome::Failed;
        result.error = std::move(text);
        result.unitState = nothingWritten().text(Wording::Translated);
        return result;
    };

    const ScanSetup setup = setupFor(m_options.section, m_options.inputId);
    if (!setup.problem.isEmpty())
        co_return failBeforeWrites(setup.problem);
    auto *channels = ControllerRegistry::find<ChannelsController>();
    const auto section = setup.section;
    const QList<ScanJob> &jobs = setup.jobs;
    m_sectionId = section->id;

    const int batch = section->maxChannelCnt;
    const int used = std::min<int>(batch, int(jobs.size()));
    const int threshold = section->selectedLevelValue.value() - m_options.onAirMargin;

    const bool present = co_await m_link.checkDeviceStatus(false);
    if (!present)
        co_return failBeforeWrites(QStringLiteral("Device not found"));

    // The slots the scan will use, as the unit holds them now.
    m_saved.clear();
    try {
        for (int slot = 0; slot < used; ++slot) {
            if (cancelRequested()) {
                result.outcome = jobs::Outcome::Cancelled;
                result.unitState = nothingWritten().text(Wording::Translated);
                m_saved.clear();
                co_return result;
            }
            const QList<int> address{section->id, slot};
            const QByteArray payload = co_await m_link.readData(scanReadSlot, address);
            // Re-encoded from its values: the payload read ends with the reply's checksum.
            const auto stored = payload.size() <= 3 ? std::make_shared<Channel>(Channel::Values{})
                                                    : Channel::fromBinary(payload, slot);
            m_saved.append(stored->toBinary());
        }
    } catch (const std::exception &e) {
        m_saved.clear();
        co_return failBeforeWrites(errorText(e));
    }

    jobs::Progress step;
    step.total = int(jobs.size());
    try {
        for (int from = 0; from < jobs.size() && !cancelRequested(); from += batch) {
            const int count = std::min<int>(batch, int(jobs.size()) - from);
            for (int k = 0; k < count; ++k) {
                const ScanJob &job = jobs.at(from + k);
                Channel::Values v;
                v.enabled = 1;
                v.index = k;
                v.inputID = job.input->id;
                v.infreq = v.outfreq = job.plan->infreq;
                v.bandwidth = job.plan->bandwidth;
                v.level = 0;
                const QList<int> address{section->id, k};
                const QByteArray payload = Channel(v).toBinary();
                const bool accepted = co_await m_link.writeData(scanWriteSlot, payload, address);
                if (!accepted)
                    throw OperationError(QStringLiteral("The unit refused channel %1 (section %2, slot %3)")
                                             .arg(job.plan->label)
                                             .arg(m_options.section)
                                             .arg(k));
            }
            using namespace std::chrono;
            const auto deadline = steady_clock::now() + milliseconds(std::max(0, m_options.settleMs));
            do {
                if (cancelRequested())
                    break;
                co_await waitUntil(std::min(deadline, steady_clock::now() + milliseconds(50)));
            } while (steady_clock::now() < deadline);
            for (int k = 0; k < count && !cancelRequested(); ++k) {
                const ScanJob &job = jobs.at(from + k);
                const int level = co_await channels->readChLevel(&m_link, m_options.section, k);
                result.findings.append({job.input->id, job.input->title, job.plan, level, level >= threshold});
                ++step.done;
                //: Progress of a channel search: %1 channels of %2 measured.
                step.step = QCoreApplication::translate("ChannelSearchJob", "Scanned %1 of %2 channels").arg(step.done).arg(step.total);
                progress(step);
            }
        }
        if (cancelRequested())
            result.outcome = jobs::Outcome::Cancelled;
    } catch (const std::exception &e) {
        result.outcome = jobs::Outcome::Failed;
        result.error = errorText(e);
    }
    co_await writeBack(result);
    co_return result;
}

} // namespace kestova
