// The country list from any text: the first two input bytes are the country asked for.

#include "FuzzCommon.h"

#include "Services/ChannelPlan.h"
#include "core/OperationError.h"

using namespace kestova;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QString country = QString::fromLatin1(reinterpret_cast<const char *>(data), 2);
    try {
        const QString plan = planNameFromCountries(fuzz::bytes(data + 2, size - 2), country);
        // A plan name becomes a file name: it must stay a plain one.
        if (plan.isEmpty() || plan.contains(u'/') || plan.contains(u'.') || plan.contains(u'\\'))
            fuzz::broken("a plan name that is not a plain file name");
    } catch (const OperationError &) {
    }
    return 0;
}
