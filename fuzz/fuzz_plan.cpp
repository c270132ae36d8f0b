// A channel plan file from any text: channels in kHz within the plan's range, or a failure.

#include "FuzzCommon.h"

#include "Services/ChannelPlan.h"
#include "core/OperationError.h"
#include "models/Channel.h"

using namespace kestova;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const auto plan = channelsFromPlan(fuzz::bytes(data, size), QStringLiteral("fuzz"));
        for (int i = 0; i < plan.size(); ++i) {
            const auto &c = plan[i];
            if (c->index != i || c->infreq != c->outfreq || c->infreq > 790000 || c->enabled != 1)
                fuzz::broken("a plan channel out of its plan's rules");
        }
    } catch (const OperationError &) {
    }
    return 0;
}
