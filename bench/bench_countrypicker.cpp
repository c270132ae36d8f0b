// The country picker filtering every country as the user types: for each keystroke the time
// the key takes to handle (filter, list reset) and the longest stall of the event loop until
// the next keystroke (the list's paint and the flags drawn for newly shown rows included).
//
//   bench_countrypicker [--interval MS] [--rounds N]
//
// Types a script of searches into a picker over a 1024 x 480 window, one key every --interval
// ms (default 60, a brisk typist), with the flags not yet drawn in the first round (cold) and
// drawn in the later ones (warm). Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "StallProbe.h"
#include "support/UnitFixture.h"

#include "screens/sidemenu/MenuView.h"
#include "widgets/DrawerHandle.h"
#include "gui/Theme.h"
#include "models/MainInfo.h"
#include "widgets/countryPicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

using namespace kestova;
using kestova::testing::UnitFixture;

namespace {

void pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
}

struct Figures {
    int keys = 0;
    double worstKey = 0;
    double sumKey = 0;
    double worstStall = 0;
    double worstCpu = 0;
    QString worstAt;
};

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    theme::install(app);
    int interval = 60;
    int rounds = 3;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--interval"))
            interval = qMax(1, args[i + 1].toInt());
        else if (args[i] == QStringLiteral("--rounds"))
            rounds = qMax(1, args[i + 1].toInt());
    }

    UnitFixture fx{QString()};
    auto record = std::make_shared<MainInfo>();
    record->country.setValue(QStringLiteral("LT"));
    fx.mainInfo().mainInfo.assign(record);
    DrawerHandle drawer;
    MenuView menu(fx.core(), drawer);
    menu.resize(1024, 480);
    menu.show();
    if (!QTest::qWaitForWindowExposed(&menu)) {
        std::fprintf(stderr, "the menu was never shown\n");
        return 1;
    }

    QElapsedTimer open;
    open.start();
    CountryPicker *picker = menu.openPicker();
    picker->repaint();
    const double openMs = open.nsecsElapsed() / 1e6;
    QLineEdit *search = picker->searchField();

    // Searches as people type them, each typed, then erased key by key.
    const QStringList script{QStringLiteral("united kingdom"), QStringLiteral("+37"), QStringLiteral("lu"),
                             QStringLiteral("bosnia"), QStringLiteral("s"), QStringLiteral("zzz"),
                             QStringLiteral("serbia"), QStringLiteral("mexico"), QStringLiteral("es")};
    StallProbe probe;
    QList<Figures> perRound;
    for (int r = 0; r < rounds; ++r) {
        Figures f;
        auto key = [&](auto press, const QString &what) {
            QElapsedTimer t;
            t.start();
            press();
            const double ms = t.nsecsElapsed() / 1e6;
            probe.start();
            pump(interval);
            probe.stop();
            ++f.keys;
            f.sumKey += ms;
            f.worstKey = qMax(f.worstKey, ms);
            const double stall = qMax(ms, probe.worstMs());
            f.worstCpu = qMax(f.worstCpu, qMax(ms, probe.worstCpuMs()));
            if (stall > f.worstStall) {
                f.worstStall = stall;
                f.worstAt = what;
            }
        };
        for (const QString &text : script) {
            for (int i = 0; i < text.size(); ++i)
                key([&] { QTest::keyClick(search, text.at(i).toLatin1()); }, text.left(i + 1));
            for (int i = text.size(); i > 0; --i)
                key([&] { QTest::keyClick(search, Qt::Key_Backspace); }, text.left(i - 1));
        }
        perRound.append(f);
        FlagCache::instance().waitForDrawings();
    }

    std::printf("country picker over a 1024 x 480 window, %lld countries, one key every %d ms, platform %s\n",
                qlonglong(countries::all().size()), interval, qPrintable(QGuiApplication::platformName()));
    std::printf("opening the picker (build and first paint):   %7.2f ms\n", openMs);
    for (int r = 0; r < perRound.size(); ++r) {
        const Figures &f = perRound[r];
        std::printf("round %d (%s): %d keys; handling a key %.2f ms on average, %.2f ms at most;\n"
                    "    worst stall %.2f ms (after \"%s\"), UI thread busy at most %.2f ms between ticks\n",
                    r + 1, r == 0 ? "flags cold" : "flags warm", f.keys, f.sumKey / f.keys, f.worstKey, f.worstStall,
                    qPrintable(f.worstAt), f.worstCpu);
    }
    std::printf("idle loop as long (machine noise): worst stall %.2f ms\n", StallProbe::idleWorstMs(interval * 10));
    std::printf("goal: no stall over a frame, 16 ms\n");
    picker->reject();
    return 0;
}
