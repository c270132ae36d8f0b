// The adjustment tab's level chart rebuilt from many channel groups (default 60): the
// longest stall of the event loop while channelBars is regenerated and the chart follows
// (its 150 ms animation and the paints included), next to the same loop left idle.
//
//   bench_levelchart [--groups N] [--rounds N] [--png FILE]
//
// Two ways of regenerating, each for --rounds rounds:
//   read   ChannelsController::generateChannelBars against an in-process virtual unit
//          (one level exchange per group), every round with new trims so the bars move;
//   swap   channelBars replaced directly, alternating two sets of heights and N / N-1
//          groups, so the chart both moves bars and rebuilds its groups.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "StallProbe.h"
#include "support/AdjustScreen.h"
#include "support/UnitFixture.h"

#include "screens/adjustment/Adjustment.h"
#include "gui/Theme.h"
#include "models/Channel.h"

#include <QApplication>
#include <QBarSet>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

using namespace kestova;
using kestova::testing::UnitFixture;

namespace {

struct Options {
    int groups = 60;
    int rounds = 10;
    QString png;
};

Options parse(const QStringList &args)
{
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QStringLiteral("--groups")) {
            o.groups = qMax(1, next.toInt());
            ++i;
        } else if (a == QStringLiteral("--rounds")) {
            o.rounds = qMax(1, next.toInt());
            ++i;
        } else if (a == QStringLiteral("--png")) {
            o.png = next;
            ++i;
        } else {
            std::fprintf(stderr, "usage: bench_levelchart [--groups N] [--rounds N] [--png FILE]\n");
            std::exit(2);
        }
    }
    return o;
}

// Lets the event loop run for `ms` (paints, the chart's animation).
void pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

struct Figures {
    double worst = 0;
    double worstCpu = 0;
    double p99 = 0;
    double totalMs = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Options o = parse(app.arguments());
    theme::install(app);

    // A unit read in full, then as many selected channels as asked for, from its plan.
    UnitFixture fx(QStringLiteral("CA-3432"));
    if (!blockingWait(fx.product->readDeviceInformation())) {
        std::fprintf(stderr, "the virtual unit could not be read\n");
        return 1;
    }
    QList<std::shared_ptr<Channel>> selected;
    QSet<int> seen;
    for (const auto &c : fx.channels().channelsPlan) {
        if (selected.size() == o.groups)
            break;
        if (seen.contains(c->outfreq))
            continue;
        seen.insert(c->outfreq);
        selected.append(c);
    }
    while (selected.size() < o.groups) {
        // Plans are shorter than that: made-up channels above the last one.
        Channel::Values v;
        v.index = int(selected.size());
        v.infreq = v.outfreq = 800000 + 8000 * int(selected.size());
        v.label = QStringLiteral("X%1").arg(selected.size());
        selected.append(std::make_shared<Channel>(v));
    }
    fx.channels().channels.replace(selected);
    if (!blockingWait(fx.channels().generateChannelBars(fx.api, 0))) {
        std::fprintf(stderr, "no chart from the virtual unit\n");
        return 1;
    }

    // The tab at its real size, built and painted once.
    QElapsedTimer build;
    build.start();
    Adjustment tab(testing::adjustModel());
    tab.resize(1024, 420);
    tab.show();
    if (!QTest::qWaitForWindowExposed(&tab)) {
        std::fprintf(stderr, "the tab was never shown\n");
        return 1;
    }
    tab.refreshNow();
    tab.repaint();
    const double buildMs = build.nsecsElapsed() / 1e6;
    pump(300);

    StallProbe probe;

    // Regenerated through the controller from fresh level readings.
    Figures read;
    for (int r = 0; r < o.rounds; ++r) {
        for (int i = 0; i < selected.size(); ++i)
            selected[i]->adjustlvl.setValue((r + i) % 2 == 0 ? 1 : -1);
        probe.start();
        QElapsedTimer t;
        t.start();
        blockingWait(fx.channels().generateChannelBars(fx.api, 0));
        pump(Adjustment::animationMs + 100);
        probe.stop();
        read.totalMs += t.nsecsElapsed() / 1e6;
        read.worst = qMax(read.worst, probe.worstMs());
        read.worstCpu = qMax(read.worstCpu, probe.worstCpuMs());
        read.p99 = qMax(read.p99, probe.percentileMs(0.99));
    }

    // Replaced directly: new heights, and one group more or less every other round.
    const auto base = fx.channels().channelBars.value();
    Figures swap;
    for (int r = 0; r < o.rounds; ++r) {
        QList<std::shared_ptr<BarGroup>> groups;
        const int count = r % 4 < 2 ? int(base.size()) : int(base.size()) - 1;
        for (int i = 0; i < count; ++i) {
            auto g = std::make_shared<BarGroup>(*base[i]);
            g->measured += (r % 2 == 0 ? 6 : -6);
            g->target += (r % 2 == 0 ? -4 : 4);
            groups.append(g);
        }
        probe.start();
        QElapsedTimer t;
        t.start();
        fx.channels().channelBars.replace(groups);
        pump(Adjustment::animationMs + 100);
        probe.stop();
        swap.totalMs += t.nsecsElapsed() / 1e6;
        swap.worst = qMax(swap.worst, probe.worstMs());
        swap.worstCpu = qMax(swap.worstCpu, probe.worstCpuMs());
        swap.p99 = qMax(swap.p99, probe.percentileMs(0.99));
    }

    const double idle = StallProbe::idleWorstMs(Adjustment::animationMs + 100);
    std::printf("level chart, %d groups, %d rounds each, 1024 x 420, platform %s\n", o.groups, o.rounds,
                qPrintable(QGuiApplication::platformName()));
    std::printf("first build and paint of the tab: %.2f ms\n", buildMs);
    std::printf("regenerated by generateChannelBars (%d level reads):\n"
                "    worst stall %6.2f ms (UI thread busy %6.2f ms of it), p99 %5.2f ms, %.0f ms a round\n",
                o.groups, read.worst, read.worstCpu, read.p99, read.totalMs / o.rounds);
    std::printf("channelBars replaced (new heights; %d and %d groups in turn):\n"
                "    worst stall %6.2f ms (UI thread busy %6.2f ms of it), p99 %5.2f ms\n",
                o.groups, o.groups - 1, swap.worst, swap.worstCpu, swap.p99);
    std::printf("idle loop as long (machine noise): worst stall %6.2f ms\n", idle);
    std::printf("goal: worst stall under a frame, 16 ms\n");

    if (!o.png.isEmpty()) {
        pump(Adjustment::animationMs + 100);
        tab.grab().save(o.png);
        std::printf("picture: %s\n", qPrintable(o.png));
    }
    return 0;
}
