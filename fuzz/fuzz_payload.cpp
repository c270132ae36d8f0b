// One record decoder per target (chosen when it is built) on any payload: it decodes or
// fails with OperationError, and what it decodes survives the record's own forms.

#include "FuzzCommon.h"

#include "core/Json.h"
#include "core/OperationError.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/Payload.h"
#include "models/Section.h"
#include "models/SectionParams.h"
#include "models/Temperature.h"

#include <nlohmann/json.hpp>

using namespace kestova;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Payload payload = fuzz::bytes(data, size);
    try {
#if defined(KESTOVA_FUZZ_DECODER_mainInfo)
        const auto info = MainInfo::fromBinary(payload);
        if (info->country.value().size() > 2)
            fuzz::broken("MainInfo: a country longer than two characters");
        const auto back = MainInfo::fromJson(info->toJson());
        if (back->modelName != info->modelName || back->sectionCnt != info->sectionCnt
            || back->country.value() != info->country.value())
            fuzz::broken("MainInfo: JSON round trip");
#elif defined(KESTOVA_FUZZ_DECODER_section)
        const auto section = Section::fromBinary(payload, 3);
        section->getLevelOptions();
        const auto back = Section::fromJson(section->toJson());
        if (back->toJson() != section->toJson())
            fuzz::broken("Section: JSON round trip");
#elif defined(KESTOVA_FUZZ_DECODER_sectionParams)
        SectionParams::fromBinary(payload);
#elif defined(KESTOVA_FUZZ_DECODER_temperature)
        Temperature::fromBinary(payload);
#elif defined(KESTOVA_FUZZ_DECODER_channel)
        const auto channel = Channel::fromBinary(payload, 7);
        const auto again = Channel::fromBinary(channel->toBinary(), 7);
        if (again->toJson() != channel->toJson())
            fuzz::broken("Channel: payload round trip");
        const auto back = Channel::fromJson(channel->toJson());
        if (back->toJson() != channel->toJson())
            fuzz::broken("Channel: JSON round trip");
#elif defined(KESTOVA_FUZZ_DECODER_input)
        const auto input = Input::fromBinary(payload, 1, 2);
        input->getDCOptions();
        const auto back = Input::fromJson(input->toJson());
        if (back->toJson() != input->toJson())
            fuzz::broken("Input: JSON round trip");
#elif defined(KESTOVA_FUZZ_DECODER_value)
        // A channel level or an input's DC value: one integer.
        PayloadReader(payload, QStringLiteral("Value")).readInt("value");
#else
#error "no decoder chosen"
#endif
    } catch (const OperationError &) {
    }
    return 0;
}
