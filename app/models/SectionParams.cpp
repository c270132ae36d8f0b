/*
 * Reads a section's four reported integers in payload order and keeps two.
 */
#include "models/SectionParams.h"

namespace kestova {

std::shared_ptr<SectionParams> SectionParams::fromBinary(const Payload &payload)
{
    PayloadReader r(payload, QStringLiteral("SectionParams"));
    auto params = std::make_shared<SectionParams>();
    params->level = r.readInt("level");
    // The results are dropped, but the reads move the reader on to eq.
    r.readInt("second value");
    r.readInt("third value");
    params->eq = r.readInt("eq");
    return params;
}

} // namespace kestova
