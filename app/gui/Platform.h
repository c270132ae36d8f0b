#pragma once

#include <QtGlobal>

namespace kestova {

// Desktop windows and tablets size some screens differently (the configuration tab's cards,
// the channel dialog's grid).
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
inline constexpr bool isDesktopPlatform = false;
#else
inline constexpr bool isDesktopPlatform = true;
#endif

} // namespace kestova
