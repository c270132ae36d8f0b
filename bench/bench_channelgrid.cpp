// The drag-select channel grid under a scripted drag: a long press, a drag across rows into
// the lower hotspot, resting there while the grid glides to its end, up into the upper
// hotspot and back to the start, out of it (the stop glide) and the release. Measures the
// longest stall of the event loop while it runs (goal: under a frame, 16 ms), next to the
// same loop left idle, and the time to build and show the grid.
//
//   bench_channelgrid [--columns N] [--cells N] [--size WxH] [--rounds N] [--png FILE]
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise. --png also saves a picture of the
// grid at rest mid-drag.
#include "PlaceholderCell.h"

#include "widgets/ChannelGrid/drag_select_grid_view/drag_select_grid_view.h"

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
#include <cstdio>
#include <functional>
#include <vector>

using namespace kestova;
using kestova::test::PlaceholderCell;

namespace {

struct Options {
    int columns = 5;
    int cells = 60;
    // A 5-column grid with tiles of about 50 px, as in the channel dialog of the 1024 x 480
    // window (600 x 300 at most, 12 columns of 50 px).
    QSize size{262, 300};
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

struct RoundResult {
    double buildMs = 0;
    double worstStallMs = 0;
    double p99StallMs = 0;
    double worstEventMs = 0;
    double scriptMs = 0;
    int events = 0;
    size_t selected = 0;
    bool reachedEnd = false;
    bool reachedStart = false;
};

// Other inputs' channels: selected and unselectable; and one this input cannot take.
const IndexSet kUnselectable = {0, 1, 14, 15, 33};
const IndexSet kOtherInputs = {0, 1, 14, 15};

// The grid in a window of its own, as the dialog holds it, with placeholder tiles.
struct GridWindow {
    explicit GridWindow(const Options &options)
        : controller(Selection(kOtherInputs, options.cells, kUnselectable))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        grid = new DragSelectGridView(
            &controller, GridDelegate{options.columns, 1.0, 0, 0}, options.cells,
            [](int index, bool selected) {
                return new PlaceholderCell(QString::number(21 + index), selected, kUnselectable.count(index) == 0);
            },
            &window);
        layout->addWidget(grid);
        window.resize(options.size);
        window.show();
    }
    DragSelectGridViewController controller;
    QWidget window;
    DragSelectGridView *grid;
};

// The grid at rest in the middle of a drag from the fourth cell to the third row.
void savePicture(const Options &options)
{
    GridWindow w(options);
    waitMs(50);
    QWidget *viewport = w.grid->viewport();
    const int from = 3;
    const int to = std::min(options.cells - 1, 2 * options.columns + 3);
    send(viewport, QEvent::MouseButtonPress, w.grid->cellRect(from).center(), Qt::LeftButton, Qt::LeftButton);
    waitMs(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
    send(viewport, QEvent::MouseMove, w.grid->cellRect(to).center(), Qt::NoButton, Qt::LeftButton);
    waitMs(400); // the tiles' fades end
    w.window.grab().save(options.png);
    send(viewport, QEvent::MouseButtonRelease, w.grid->cellRect(to).center(), Qt::LeftButton, Qt::NoButton);
}

RoundResult runRound(const Options &options)
{
    RoundResult result;
    QElapsedTimer build;
    build.start();
    GridWindow w(options);
    w.window.grab(); // the first full paint
    result.buildMs = build.nsecsElapsed() / 1e6;
    waitMs(50);
    DragSelectGridView *grid = w.grid;

    QWidget *viewport = grid->viewport();
    QScrollBar *bar = grid->verticalScrollBar();
    const double height = viewport->height();
    const double x = grid->cellRect(2).center().x();
    const QPointF pressAt = grid->cellRect(2).center();
    const QPointF lower(x, height - 20);
    const QPointF upper(x, 20);
    const QPointF middle(x, height / 2);

    // The script: where the pointer is at time t (ms after the long press began).
    const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval() + 50;
    const double rangeMs = 2.0 * bar->maximum() + 200; // 2 ms per pixel, and some rest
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
    leg(dragMs, pressAt, lower);   // across the rows into the lower hotspot
    leg(rangeMs, lower, lower);    // rest: the grid glides to its end
    leg(dragMs, lower, upper);     // up into the upper hotspot
    leg(rangeMs, upper, upper);    // rest: back to the start
    leg(dragMs / 2, upper, middle); // out of the hotspot: the stop glide
    leg(400, middle, middle);
    const double endMs = t;

    QElapsedTimer script;
    StallProbe probe;
    QTimer pointer;
    pointer.setTimerType(Qt::PreciseTimer);
    pointer.setInterval(8); // a 125 Hz mouse
    QEventLoop done;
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
    result.selected = w.controller.value().selectedIndexes().size();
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

    Options options;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &key = args[i];
        const QString &value = args[i + 1];
        if (key == QLatin1String("--columns"))
            options.columns = std::max(1, value.toInt());
        else if (key == QLatin1String("--cells"))
            options.cells = std::max(1, value.toInt());
        else if (key == QLatin1String("--rounds"))
            options.rounds = std::max(1, value.toInt());
        else if (key == QLatin1String("--png"))
            options.png = value;
        else if (key == QLatin1String("--size")) {
            const QStringList wh = value.split(QLatin1Char('x'));
            if (wh.size() == 2)
                options.size = QSize(wh[0].toInt(), wh[1].toInt());
        } else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(key));
            return 2;
        }
    }

    std::printf("grid: %d cells in %d columns, %dx%d, platform %s\n", options.cells, options.columns,
                options.size.width(), options.size.height(), qPrintable(QGuiApplication::platformName()));
    double worstStall = 0, worstEvent = 0, worstBuild = 0;
    double scriptMs = 0;
    for (int round = 0; round < options.rounds; ++round) {
        const RoundResult r = runRound(options);
        std::printf("round %d: build+show %.1f ms; drag %.0f ms, %d pointer events, %zu selected, "
                    "end %s, start %s; longest stall %.2f ms (p99 %.2f ms); longest pointer event %.2f ms\n",
                    round + 1, r.buildMs, r.scriptMs, r.events, r.selected, r.reachedEnd ? "reached" : "MISSED",
                    r.reachedStart ? "reached" : "MISSED", r.worstStallMs, r.p99StallMs, r.worstEventMs);
        worstStall = std::max(worstStall, r.worstStallMs);
        worstEvent = std::max(worstEvent, r.worstEventMs);
        worstBuild = std::max(worstBuild, r.buildMs);
        scriptMs = r.scriptMs;
    }
    std::printf("longest event-loop stall during the scripted drag: %.2f ms (goal < 16 ms)\n", worstStall);
    std::printf("longest event-loop stall on an idle loop as long (machine noise): %.2f ms\n",
                idleWorstMs(int(scriptMs)));
    std::printf("longest single pointer event: %.2f ms; longest build and first paint: %.1f ms\n", worstEvent,
                worstBuild);
    if (!options.png.isEmpty()) {
        savePicture(options);
        std::printf("picture mid-drag: %s\n", qPrintable(options.png));
    }
    return 0;
}
