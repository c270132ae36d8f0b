#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>

namespace kestova {

class Channel;
class Section;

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
    std::shared_ptr<Channel> channel; // the channel measured, when the group is one's
};

// Static helpers shared by controllers and screens.
class Utils {
public:
    static constexpr int uhfStartFreq = 300000; // kHz
    static constexpr int minStepBW = 1000;      // kHz

    // A transient notice through the front end's notice sink; returns at once.
    static void showSnackbar(const QString &title, const QString &message);

    // The channel plan of a country from the asset files (readChannelPlan).
    static QCoro::Task<QList<std::shared_ptr<Channel>>> getChannelPlan(QString country);
    // Sets the equalizer offsets of `channels` (a section's selected channels) from the
    // section's equalizer value; with recompute also their user corrections, so that
    // offset + correction keeps each channel's stored level. The controllers' entry point
    // by section index is ChannelsController::equalize.
    static void equalize(const Section &section, const QList<std::shared_ptr<Channel>> &channels, bool recompute);
    static BarGroup makeGroupData(int x, double measured, double target);
};

} // namespace kestova
