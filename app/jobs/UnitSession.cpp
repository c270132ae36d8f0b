#include "jobs/UnitSession.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ProductController.h"
#include "Controllers/SectionsController.h"

namespace kestova::jobs {

UnitSession UnitSession::registered()
{
    return {ProductController::to(), SectionsController::to(), ChannelsController::to(), MainInfoController::to()};
}

} // namespace kestova::jobs
