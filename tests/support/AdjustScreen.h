#pragma once

// The adjustment tab's model over the registered controllers, made as the window's start-up
// makes it.

#include "Controllers/ChannelsController.h"
#include "Controllers/ProductController.h"
#include "screens/adjustment/AdjustModel.h"

#include <memory>

namespace kestova::testing {

inline std::shared_ptr<AdjustModel> adjustModel()
{
    return std::make_shared<AdjustModel>(ChannelsController::to(), ProductController::to());
}

} // namespace kestova::testing
