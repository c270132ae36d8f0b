#pragma once

#include "gui/Platform.h"
#include "gui/Theme.h"

namespace kestova::adjustment {

constexpr bool touchPlatform = !isDesktopPlatform;

// The smallest a crowded value label or trim value may shrink to.
constexpr int smallestLabelPixels = 8;

// The home page holds its text scale within this range on the desktop.
inline qreal pageTextScale()
{
    return touchPlatform ? theme::clampedTextScale(1.15, 1.35) : theme::clampedTextScale(1.2, 1.35);
}

} // namespace kestova::adjustment
