#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>

namespace kestova {

class Channel;

// One group of the level chart: a measured and a target bar at a channel's output frequency.
// Colours are roles of the theme; the screens resolve them.
struct BarGroup {
    enum class ColorRole { Accent, PageBackground };
    int x = 0;
    double measured = 0;
    double target = 0;
    ColorRole measuredColor = ColorRole::Accent;
    ColorRole targetColor = ColorRole::PageBackground;
    int barWidth = 10;
    int barsSpace = 5;
    int tooltipBar = 1; // the target bar carries the permanent tooltip
};

// Static helpers shared by controllers and screens.
class Utils {
public:
    static constexpr int uhfStartFreq = 300000; // kHz
    static constexpr int minStepBW = 1000;      // kHz

    // A transient notice through the front end's notice sink; returns at once.
    static void showSnackbar(const QString &title, const QString &message);

    // The channel plan of a country from the asset files.
    static QCoro::Task<QList<std::shared_ptr<Channel>>> getChannelPlan(QString country);
    // Equalizer offsets (and with recompute the user corrections) of the selected channels.
    static void equalize(int sectionIndex, bool recompute);
    static BarGroup makeGroupData(int x, double measured, double target);
};

} // namespace kestova
