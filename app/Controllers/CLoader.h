#pragma once

#include "core/ControllerRegistry.h"

namespace kestova {

// The "Please wait ..." overlay as controllers see it; the front end draws it.
class CLoader : public Controller {
public:
    static CLoader &to() { return ControllerRegistry::get<CLoader>(); }
    void showLoadingIndicator();
    void hideLoadingIndicator();
};

} // namespace kestova
