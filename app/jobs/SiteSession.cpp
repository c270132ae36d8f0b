#include "jobs/SiteSession.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"
#include "core/ControllerRegistry.h"
#include "core/OperationError.h"

namespace kestova {

USBAPI &SiteSession::link() const { return *product->usbApi; }

SiteSession SiteSession::registered()
{
    SiteSession s{ControllerRegistry::find<ProductController>(), ControllerRegistry::find<SectionsController>(),
                  ControllerRegistry::find<ChannelsController>(), ControllerRegistry::find<MainInfoController>()};
    if (!s.product || !s.sections || !s.channels || !s.mainInfo)
        throw OperationError("The unit's controllers are not registered yet");
    return s;
}

} // namespace kestova
