// The channel selection dialog of the configuration tab, opened for an input over the
// largest channel plan in a window of the tool's size, under a scripted drag: a long press
// in the first row, a drag across the rows into the lower hotspot, resting there while the
// grid glides to its end (when it has more rows than fit), up into the upper hotspot and back
// to the start, out of it (the stop glide) and the release. Measures the time to open the
// dialog (built, laid out and painted) and the longest stall of the event loop while the drag
// runs (goal: under a frame, 16 ms) and how much of it the UI thread spent working, next to
// the same loop left idle.
//
//   bench_channeldialog [--country CC | --channels N] [--window WxH] [--rounds N] [--png FILE]
//
// --country: the plan of a country (default AU, the largest shipped plan); --channels: a
// made-up plan of N channels instead (more than 60 make the grid scroll in a 1024 x 480
// window). Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include "core/Assets.h"
#include "support/UnitFixture.h"

#include "screens/configuration/InputView.h"
#include "gui/Theme.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "widgets/ChannelGrid/drag_select_grid_view/drag_select_grid_view.h"
#include "screens/configuration/ChannelSelection.h"

#include "StallProbe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

using namespace kestova;

namespace {

struct Options {
    QString country = QStringLiteral("AU");
    int channels = 0; // a made-up plan of this many channels when > 0
    QSize window{1024, 480};
    int rounds = 3;
    QString png;
};

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void send(QWidget *target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// The core with one section of two inputs over the chosen plan: the other input holds a few
// channels, this one may take them all.
struct Setup {
    explicit Setup(const Options &options) : unit(QString())
    {
        ChannelsController &channels = unit.channels();
        if (options.channels > 0) {
            QList<std::shared_ptr<Channel>> plan;
            for (int i = 0; i < options.channels; ++i) {
                Channel::Values v;
                v.index = i;
                v.enabled = 1;
                v.infreq = v.outfreq = 474000 + 1000 * i;
                v.label = QStringLiteral("C%1").arg(i + 1);
                plan << std::make_shared<Channel>(v);
            }
            channels.channelsPlan.replace(plan);
        } else {
            (void)blockingWait(channels.loadChannelPlan(options.country));
        }
        const int planSize = int(channels.channelsPlan.size());

        Input::Values mine;
        mine.title = QStringLiteral("UHF");
        mine.id = 1;
        mine.maxChannelCnt = planSize;
        mine.dcTypeMask = 7;
        mine.frequecyRange = 3;
        Input::Values other = mine;
        other.title = QStringLiteral("VHF");
        other.id = 2;
        other.index = 1;
        input = std::make_shared<Input>(mine);
        unit.inputs().inputs.replace({input, std::make_shared<Input>(other)});
        // The other input's channels: the 2nd, the 15th and the 16th of the plan.
        for (int position : {1, 14, 15}) {
            if (position >= planSize)
                continue;
            auto channel = channels.channelsPlan.at(position);
            channel->inputID = 2;
            channels.channels.append(channel);
        }
    }
    testing::UnitFixture unit;
    std::shared_ptr<Input> input;
};

struct RoundResult {
    double openMs = 0;
    double worstStallMs = 0;
    double p99StallMs = 0;
    double busyInWorstMs = 0;
    double worstBusyMs = 0;
    double worstEventMs = 0;
    double scriptMs = 0;
    int events = 0;
    int cells = 0;
    int scrollRange = 0;
    int selected = 0;
    bool reachedEnd = false;
    bool reachedStart = false;
};

RoundResult runRound(const Options &options, Setup &setup, bool savePng)
{
    RoundResult result;
    QWidget window;
    window.resize(options.window);
    window.show();
    waitMs(50);

    QElapsedTimer open;
    open.start();
    ChannelSelectionDialog *dialog = ChannelSelectionDialog::open(setup.input, std::make_shared<ConfigEditor>(setup.unit.core()), &window);
    window.grab(); // laid out and painted once
    result.openMs = open.nsecsElapsed() / 1e6;
    waitMs(50);
    DragSelectGridView *grid = dialog->selection()->grid();
    result.cells = grid->itemCount();

    QWidget *viewport = grid->viewport();
    QScrollBar *bar = grid->verticalScrollBar();
    result.scrollRange = bar->maximum();
    const double height = viewport->height();
    const double x = grid->cellRect(2).center().x();
    const QPointF pressAt = grid->cellRect(2).center();
    const QPointF lower(x, height - 20);
    const QPointF upper(x, 20);
    const QPointF middle(x, height / 2);

    const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval() + 50;
    const double restMs = 2.0 * bar->maximum() + 200; // 2 ms per pixel, and some rest
    const double dragMs = 400;
    struct Leg {
        double until;
        QPointF from, to;
    };
    std::vector<Leg> legs;
    double t = hold;
    const auto leg = [&](double ms, QPointF from, QPointF to) {
        t += ms;
        legs.push_back({t, from, to});
    };
    leg(dragMs, pressAt, lower);
    leg(restMs, lower, lower);
    leg(dragMs, lower, upper);
    leg(restMs, upper, upper);
    leg(dragMs / 2, upper, middle);
    leg(400, middle, middle);
    const double endMs = t;

    QElapsedTimer script;
    StallProbe probe;
    QTimer pointer;
    pointer.setTimerType(Qt::PreciseTimer);
    pointer.setInterval(8); // a 125 Hz mouse
    QEventLoop done;
    bool pictured = !savePng;
    QObject::connect(&pointer, &QTimer::timeout, [&] {
        const double now = script.nsecsElapsed() / 1e6;
        if (now < hold)
            return;
        QElapsedTimer handling;
        handling.start();
        if (now >= endMs) {
            send(viewport, QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
            pointer.stop();
            done.quit();
        } else {
            double start = hold;
            for (const Leg &l : legs) {
                if (now < l.until) {
                    const double f = (now - start) / (l.until - start);
                    send(viewport, QEvent::MouseMove, l.from + (l.to - l.from) * f, Qt::NoButton, Qt::LeftButton);
                    break;
                }
                start = l.until;
            }
        }
        ++result.events;
        result.worstEventMs = std::max(result.worstEventMs, handling.nsecsElapsed() / 1e6);
        if (bar->value() == bar->maximum())
            result.reachedEnd = true;
        if (result.reachedEnd && bar->value() == 0)
            result.reachedStart = true;
        if (!pictured && now > legs[0].until) {
            pictured = true;
            window.grab().save(options.png);
        }
    });

    probe.start();
    script.start();
    send(viewport, QEvent::MouseButtonPress, pressAt, Qt::LeftButton, Qt::LeftButton);
    pointer.start();
    done.exec();
    result.scriptMs = script.nsecsElapsed() / 1e6;
    waitMs(100);
    probe.stop();

    result.worstStallMs = probe.worstMs();
    result.p99StallMs = probe.percentileMs(0.99);
    result.busyInWorstMs = probe.busyInWorstMs();
    result.worstBusyMs = probe.worstCpuMs();
    result.selected = dialog->selection()->controller()->value().amount();
    dialog->selection()->cancel();
    waitMs(20);
    return result;
}

double idleWorstMs(int ms)
{
    StallProbe probe;
    probe.start();
    waitMs(ms);
    probe.stop();
    return probe.worstMs();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
    theme::install(app);

    Options options;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &key = args[i];
        const QString &value = args[i + 1];
        if (key == QLatin1String("--country"))
            options.country = value;
        else if (key == QLatin1String("--channels"))
            options.channels = std::max(1, value.toInt());
        else if (key == QLatin1String("--rounds"))
            options.rounds = std::max(1, value.toInt());
        else if (key == QLatin1String("--png"))
            options.png = value;
        else if (key == QLatin1String("--window")) {
            const QStringList wh = value.split(QLatin1Char('x'));
            if (wh.size() == 2)
                options.window = QSize(wh[0].toInt(), wh[1].toInt());
        } else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(key));
            return 2;
        }
    }

    Setup setup(options);
    if (setup.unit.channels().channelsPlan.isEmpty()) {
        std::fprintf(stderr, "no channel plan\n");
        return 1;
    }
    std::printf("channel dialog: %lld channels (%s), window %dx%d, platform %s\n",
                qlonglong(setup.unit.channels().channelsPlan.size()),
                options.channels > 0 ? "made-up plan" : qPrintable(QStringLiteral("plan of ") + options.country),
                options.window.width(), options.window.height(), qPrintable(QGuiApplication::platformName()));
    if (!options.png.isEmpty()) {
        // The picture costs a stall of its own: taken in a round that is not counted.
        (void)runRound(options, setup, true);
        std::printf("picture mid-drag: %s\n", qPrintable(options.png));
    }
    double worstStall = 0, worstEvent = 0, worstOpen = 0, scriptMs = 0, worstBusy = 0;
    std::vector<double> stalls;
    for (int round = 0; round < options.rounds; ++round) {
        const RoundResult r = runRound(options, setup, false);
        stalls.push_back(r.worstStallMs);
        std::printf("round %d: open %.1f ms; %d cells, scroll range %d px; drag %.0f ms, %d pointer events, "
                    "%d selected, end %s, start %s; longest stall %.2f ms (of it working %.2f ms; p99 %.2f ms); "
                    "most work between two turns %.2f ms; longest pointer event %.2f ms\n",
                    round + 1, r.openMs, r.cells, r.scrollRange, r.scriptMs, r.events, r.selected,
                    r.reachedEnd ? "reached" : "MISSED", r.reachedStart ? "reached" : "MISSED", r.worstStallMs,
                    r.busyInWorstMs, r.p99StallMs, r.worstBusyMs, r.worstEventMs);
        worstBusy = std::max(worstBusy, r.worstBusyMs);
        worstStall = std::max(worstStall, r.worstStallMs);
        worstEvent = std::max(worstEvent, r.worstEventMs);
        worstOpen = std::max(worstOpen, r.openMs);
        scriptMs = r.scriptMs;
    }
    std::sort(stalls.begin(), stalls.end());
    std::printf("longest event-loop stall during the scripted drag: %.2f ms, median over rounds %.2f ms "
                "(goal < 16 ms)\n",
                worstStall, stalls[stalls.size() / 2]);
    std::printf("most work of the UI thread between two turns of its loop: %.2f ms\n", worstBusy);
    std::printf("longest event-loop stall on an idle loop as long (machine noise): %.2f ms\n",
                idleWorstMs(int(scriptMs)));
    std::printf("longest single pointer event: %.2f ms; longest open (build, layout, first paint): %.1f ms\n",
                worstEvent, worstOpen);
    return 0;
}
