#pragma once

#include "models/Payload.h"

#include <memory>

namespace kestova {

// A section's output level and equalizer value as the unit reports them.
class SectionParams {
public:
    int level = 0;
    int eq = 0;

    // Four integers: level, two kept back, eq. Fails with OperationError.
    static std::shared_ptr<SectionParams> fromBinary(const Payload &payload);
};

} // namespace kestova
