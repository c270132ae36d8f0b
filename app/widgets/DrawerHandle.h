#pragma once

#include <functional>

namespace kestova {

// The side drawer's operations, bound by the drawer when it is built; the side menu gets it
// to close itself.
struct DrawerHandle {
    std::function<void()> open;
    std::function<void()> close;
    std::function<bool()> isOpen;
};

} // namespace kestova
