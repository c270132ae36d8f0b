#pragma once

#include "core/JsonFwd.h"
#include "models/Payload.h"

#include <QProperty>
#include <QString>
#include <memory>

namespace kestova {

// The unit's identity: model, versions, serial number, number of sections and country.
class MainInfo {
public:
    struct Values {
        QString modelName{};
        QString softVersion{};
        QString broadcomVersion{};
        QString hardVersion{};
        QString serialNumber{};
        int sectionCnt = 0;
    };

    MainInfo() = default;
    explicit MainInfo(const Values &v);

    QString modelName;
    QString softVersion;
    QString broadcomVersion;
    QString hardVersion;
    QString serialNumber;
    int sectionCnt = 0;
    QProperty<QString> country; // at most two characters once decoded

    // Five texts, the section count and the country; fails with OperationError.
    static std::shared_ptr<MainInfo> fromBinary(const Payload &payload);
    // "country" may be absent or null; fails with OperationError on anything else amiss.
    static std::shared_ptr<MainInfo> fromJson(const Json &json);
    // Profiles never carry versions or the serial number: "--" stands in for them.
    Json toJson() const;

    // The first two characters (code points, so a surrogate pair is never split).
    static QString cutCountry(const QString &country);
};

} // namespace kestova
