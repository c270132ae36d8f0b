#pragma once

#include "core/ControllerRegistry.h"

namespace kestova {

// The "Please wait ..." overlay by its registered name: both calls forward to ui::loader(),
// the one way to the overlay, which the front end draws. Code that shows it for the length
// of an operation uses OverlayScope, which always hides it again.
class CLoader : public Controller {
public:
    static CLoader &to() { return ControllerRegistry::get<CLoader>(); }
    void showLoadingIndicator();
    void hideLoadingIndicator();
};

} // namespace kestova
