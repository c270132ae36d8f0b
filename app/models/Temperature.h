#pragma once

#include "models/Payload.h"

#include <memory>

namespace kestova {

// The unit's present temperature and the highest since its last reset, in °C.
class Temperature {
public:
    int currTemp = 0;
    int maxResTemp = 0;

    // Three integers: current, highest, one kept back. Fails with OperationError.
    static std::shared_ptr<Temperature> fromBinary(const Payload &payload);
};

} // namespace kestova
