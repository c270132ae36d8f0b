#pragma once

#include "core/JsonFwd.h"
#include "models/Payload.h"

#include <QProperty>
#include <QStringList>
#include <memory>

namespace kestova {

// One amplifier section: what it offers, and the user's level and equalizer choice.
class Section {
public:
    struct Values {
        int id = 0; // section index; not in the payload
        int inputCnt = 0;
        int maxChannelCnt = 0;
        int levelStart = 0;
        int levelRange = 0; // 0 or less: no level setting
        bool availableEQ = false;
        int frequecyRange = 0;
        int lteFiltersFreq1 = 0; // MHz
        int lteFiltersFreq2 = 0;
    };

    Section() = default;
    explicit Section(const Values &v);

    int id = 0;
    int inputCnt = 0;
    int maxChannelCnt = 0;
    int levelStart = 0;
    int levelRange = 0;
    bool availableEQ = false;
    int frequecyRange = 0;
    int lteFiltersFreq1 = 0;
    int lteFiltersFreq2 = 0;
    QProperty<int> selectedLevelValue{0};
    QProperty<int> eqValue{0};

    // Eight integers; the fifth gives availableEQ (1 or more: true). Fails with OperationError.
    static std::shared_ptr<Section> fromBinary(const Payload &payload, int sectionIndex);
    static std::shared_ptr<Section> fromJson(const Json &json);
    Json toJson() const;

    // levelStart .. levelStart + levelRange as decimal texts; none for a negative range.
    // At most maxLevelOptions of them, from levelStart up.
    QStringList getLevelOptions() const;
    static constexpr int maxLevelOptions = 256;
    // "0" .. "5".
    QStringList getEQOptions() const;

    // Whether a value is one of the options above (a level read from the unit may not be).
    bool isLevelOption(int level) const;
    static bool isEQOption(int eq);
};

} // namespace kestova
