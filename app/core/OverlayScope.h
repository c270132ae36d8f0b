#pragma once

#include "core/UiServices.h"

namespace kestova {

// Shows the loading overlay for as long as it lives and hides it however the scope ends,
// an escaping failure included, so a show never goes without its hide.
class OverlayScope {
public:
    OverlayScope() { ui::loader().showOverlay(); }
    ~OverlayScope() { ui::loader().hideOverlay(); }
    OverlayScope(const OverlayScope &) = delete;
    OverlayScope &operator=(const OverlayScope &) = delete;
};

} // namespace kestova
