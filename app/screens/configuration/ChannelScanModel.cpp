/*
 * Runs a channel search for the section an input belongs to and turns the outcome into texts, rows
 * and a proposed selection. The input is first matched to its section's place in the section list,
 * and the estimate, the question and the scan all start from the options built there. The estimate
 * and the scan each use a ChannelSearchJob of their own. While the scan is suspended, m_scan
 * points at the job inside its coroutine frame, which is how a cancel reaches it. The static
 * functions need only a result or a plan, plus the band table and the unit's country.
 */
#include "screens/configuration/ChannelScanModel.h"

#include "Controllers/ChannelsController.h"
#include "core/ControllerRegistry.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "Services/MobileBands.h"
#include "Services/USB_API.h"
#include "core/Failures.h"
#include "core/Log.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/Section.h"
#include "core/Figures.h"
#include "core/UiServices.h"

#include <algorithm>

namespace kestova {
namespace {

// The outcome of the first call is kept for the life of the process, a failure included, so a
// failed load is not tried again. The pointer refers to the static table, so callers may hold it
// but do not own it.
const MobileBands *bands()
{
    // Read once; a damaged asset leaves the marks off, with a log line.
    static const std::optional<MobileBands> loaded = []() -> std::optional<MobileBands> {
        try {
            return MobileBands::load();
        } catch (const std::exception &e) {
            logLine(QStringLiteral("Mobile bands: %1").arg(errorText(e)));
            return std::nullopt;
        }
    }();
    return loaded ? &*loaded : nullptr;
}

// Read afresh on each call, so a changed country takes effect at the next lookup. Empty when there
// is no controller or no main info yet.
QString country()
{
    auto *info = ControllerRegistry::find<MainInfoController>();
    const auto main = info ? info->mainInfo.value() : nullptr;
    return main ? main->country.value() : QString();
}

} // namespace

std::optional<ScanOptions> ChannelScanModel::optionsFor(const Input &input) const
{
    ScanOptions options = m_options;
    // A settle time given through setOptions wins; otherwise the controller's current value is
    // taken at each call.
    if (!m_ownSettle)
        options.settleMs = m_session.channels->chartSettleMs();
    const auto sections = m_session.sections->sections.value();
    for (int i = 0; i < sections.size(); ++i) {
        // The job gets the section's position in the list, not its id: with section ids 3 and 7,
        // an input of section 7 gives options.section = 1.
        if (sections.at(i)->id == input.sectionId) {
            options.section = i;
            // Only what the input can take is searched, and counted.
            options.inputId = input.id;
            return options;
        }
    }
    return std::nullopt;
}

ScanEstimate ChannelScanModel::estimate(const Input &input) const
{
    const auto options = optionsFor(input);
    if (!options) {
        // Only the problem text is filled in; confirm takes a non-empty problem as a scan that
        // needs no question.
        ScanEstimate e;
        e.problem = tr("The unit has no section for %1").arg(input.title);
        return e;
    }
    return ChannelSearchJob(m_session.link(), *options).estimate();
}

// The shared pointer is taken by value so that the input lives in the coroutine frame while the
// question is open. The model itself is not kept alive: the caller must hold it until the task
// ends.
QCoro::Task<bool> ChannelScanModel::confirm(std::shared_ptr<Input> input) const
{
    const ScanEstimate e = estimate(*input);
    if (!e.problem.isEmpty())
        co_return true;
    const QString title = tr("Find channels");
    //: Before a channel search; %1 says which section's TV is interrupted and for how long.
    const QString question = tr("%1 Go on?").arg(e.interruption());
    const bool yes = co_await ui::questions().ask(title, question);
    co_return yes;
}

// One scan at a time: m_scan has room for a single job. The model must outlive the task, because
// the progress callback and the lines after the await use its members.
QCoro::Task<ScanResult> ChannelScanModel::run(std::shared_ptr<Input> input)
{
    const auto options = optionsFor(*input);
    if (!options) {
        ScanResult r;
        r.outcome = jobs::Outcome::Failed;
        r.error = tr("The unit has no section for %1").arg(input->title);
        co_return r;
    }
    ChannelSearchJob scan(m_session.link(), *options);
    scan.onProgress = [this](const jobs::Progress &p) {
        if (onProgress)
            onProgress(p);
    };
    // The job is a local of this coroutine. The pointer is reset after the await, before the frame
    // destroys the job; otherwise cancel would reach a dead object and running() would stay true.
    m_scan = &scan;
    ScanResult result = co_await scan.run();
    m_scan = nullptr;
    co_return result;
}

void ChannelScanModel::cancel()
{
    // Without a running scan this does nothing. The scan's outcome still arrives through run.
    if (m_scan)
        m_scan->cancel();
}

QString ChannelScanModel::progressText(const jobs::Progress *p)
{
    return p ? p->step : tr("Reading the unit's channels");
}

QString ChannelScanModel::summary(const ScanResult &r, const Input &input)
{
    QString text;
    switch (r.outcome) {
    case jobs::Outcome::Failed:
        text = QStringLiteral("%1.").arg(r.error);
        break;
    case jobs::Outcome::Cancelled:
        text = tr("Cancelled.");
        break;
    case jobs::Outcome::Done:
        // The count goes in as the %n argument so that the translation can choose its plural form;
        // %1 is left for the input's title.
        text = tr("%n channel(s) on air at %1.", nullptr, int(r.onAirAt(input.id).size())).arg(input.title);
        break;
    }
    if (!r.unitState.isEmpty())
        text += QLatin1Char(' ') + r.unitState;
    return text;
}

QList<ChannelScanModel::Row> ChannelScanModel::rows(const ScanResult &r, const Input &input)
{
    QList<Row> out;
    for (const ScanFinding &f : r.findings) {
        // A finding without a plan channel has no label or frequency to show, so it gets no row.
        if (f.inputId != input.id || !f.planChannel)
            continue;
        Row row;
        row.channel = f.planChannel->label;
        row.mhz = figures::megahertz(f.planChannel->outfreq);
        row.level = QString::number(f.level);
        row.onAir = f.onAir;
        row.mobileBand = mobileBandOf(*f.planChannel).value_or(QString());
        out.append(row);
    }
    return out;
}

std::set<int> ChannelScanModel::proposal(const ScanResult &r, const Input &input, const std::set<int> &unselectable,
                                        int room)
{
    QList<const ScanFinding *> found;
    for (const ScanFinding &f : r.findings)
        if (f.onAir && f.inputId == input.id && f.planChannel && !unselectable.count(f.planChannel->index))
            found.append(&f);
    // Strongest first; the stable sort keeps equal levels in the order of the findings. With room
    // 2 and levels 60, 72 and 65 at positions 4, 9 and 11, the result is {9, 11}. A room of 0 or
    // less gives an empty set.
    std::stable_sort(found.begin(), found.end(), [](const ScanFinding *a, const ScanFinding *b) { return a->level > b->level; });
    std::set<int> out;
    for (const ScanFinding *f : found)
        if (int(out.size()) < room)
            out.insert(f->planChannel->index);
    return out;
}

// Empty both when the channel lies in no band and when the band table could not be loaded, so
// callers cannot tell the two apart.
std::optional<QString> ChannelScanModel::mobileBandOf(const Channel &channel)
{
    const MobileBands *b = bands();
    if (!b)
        return std::nullopt;
    if (const auto band = b->bandOf(country(), channel.outfreq, channel.bandwidth))
        return band->name;
    return std::nullopt;
}

std::set<int> ChannelScanModel::mobilePositions(const QList<std::shared_ptr<Channel>> &plan)
{
    std::set<int> out;
    for (const auto &c : plan)
        if (mobileBandOf(*c))
            out.insert(c->index);
    return out;
}

} // namespace kestova
