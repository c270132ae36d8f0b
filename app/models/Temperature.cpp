/*
 * Reads the unit's three temperature integers in payload order, keeping two.
 */
#include "models/Temperature.h"

namespace kestova {

std::shared_ptr<Temperature> Temperature::fromBinary(const Payload &payload)
{
    PayloadReader r(payload, QStringLiteral("Temperature"));
    auto temperature = std::make_shared<Temperature>();
    temperature->currTemp = r.readInt("currTemp");
    temperature->maxResTemp = r.readInt("maxResTemp");
    // The value is dropped, but reading it makes a shorter payload fail.
    r.readInt("third value");
    return temperature;
}

} // namespace kestova
