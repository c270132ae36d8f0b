#pragma once

#include "jobs/ChannelSearchJob.h"
#include "jobs/SiteSession.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace kestova {

class Channel;
class Input;

// "Find channels" for an input: the scan of its section with progress and cancel, each plan
// channel as on air (with its level) or not, and the channels found as a selection the user
// can take. Also which plan channels lie in a band given over to mobile service here.
class ChannelScanModel {
    Q_DECLARE_TR_FUNCTIONS(ChannelScanModel)

public:
    explicit ChannelScanModel(SiteSession session) : m_session(session) {}

    struct Row {
        QString channel;
        QString mhz;
        QString level;  // dBuV
        bool onAir = false;
        QString mobileBand; // "700 MHz" where the channel lies in one, else empty
    };

    std::function<void(const jobs::Progress &)> onProgress;

    // Scans the section of `input`. Never throws for what the unit does.
    QCoro::Task<ScanResult> run(std::shared_ptr<Input> input);
    // How long the scan of `input`'s section interrupts its TV, for the question before it.
    ScanEstimate estimate(const Input &input) const;
    // Asks whether to go on, naming the section and how long its TV is interrupted; true
    // without a question when the scan would write nothing (it then says why itself).
    QCoro::Task<bool> confirm(std::shared_ptr<Input> input) const;
    void cancel();
    bool running() const { return m_scan != nullptr; }

    // For tests: the scan's own options (its section is the input's).
    void setOptions(const ScanOptions &options) { m_options = options; m_ownSettle = true; }

    // The search's own step ("Scanned 12 of 40 channels"); "Reading the unit's channels" before
    // the first.
    static QString progressText(const jobs::Progress *progress);
    // How the scan ended at `input`, and whether the unit has its own channels back.
    static QString summary(const ScanResult &result, const Input &input);
    // The findings at `input`, in plan order.
    static QList<Row> rows(const ScanResult &result, const Input &input);
    // The plan positions (channel indexes) the input's selection can become: the channels on
    // air there, strongest first up to `room` of them, leaving out `unselectable`.
    static std::set<int> proposal(const ScanResult &result, const Input &input, const std::set<int> &unselectable,
                                  int room);

    // The band given over to mobile service in the unit's country that `channel` reaches into.
    static std::optional<QString> mobileBandOf(const Channel &channel);
    // The plan positions (channel indexes) of `plan` in such a band.
    static std::set<int> mobilePositions(const QList<std::shared_ptr<Channel>> &plan);

private:
    // The options of a scan of `input`'s section; none when the unit has no such section.
    std::optional<ScanOptions> optionsFor(const Input &input) const;

    const SiteSession m_session;
    ScanOptions m_options;
    bool m_ownSettle = false;
    ChannelSearchJob *m_scan = nullptr;
};

} // namespace kestova
