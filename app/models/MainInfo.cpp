#include "models/MainInfo.h"

#include "core/Json.h"
#include "models/JsonFields.h"

namespace kestova {

MainInfo::MainInfo(const Values &v)
    : modelName(v.modelName),
      softVersion(v.softVersion),
      broadcomVersion(v.broadcomVersion),
      hardVersion(v.hardVersion),
      serialNumber(v.serialNumber),
      sectionCnt(v.sectionCnt)
{
}

QString MainInfo::cutCountry(const QString &country)
{
    qsizetype end = 0;
    for (int taken = 0; taken < 2 && end < country.size(); ++taken) {
        const bool pair = country.at(end).isHighSurrogate() && end + 1 < country.size()
            && country.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return country.left(end);
}

std::shared_ptr<MainInfo> MainInfo::fromBinary(const Payload &payload)
{
    PayloadReader r(payload, QStringLiteral("MainInfo"));
    Values v;
    v.modelName = r.readText("modelName");
    v.softVersion = r.readText("softVersion");
    v.broadcomVersion = r.readText("broadcomVersion");
    v.hardVersion = r.readText("hardVersion");
    v.serialNumber = r.readText("serialNumber");
    v.sectionCnt = r.readInt("sectionCnt");
    const QString country = r.readText("country");
    auto info = std::make_shared<MainInfo>(v);
    info->country.setValue(cutCountry(country));
    return info;
}

std::shared_ptr<MainInfo> MainInfo::fromJson(const Json &json)
{
    const JsonFields f(json, QStringLiteral("MainInfo"));
    Values v;
    v.modelName = f.text("modelName");
    v.softVersion = f.text("softVersion");
    v.broadcomVersion = f.text("broadcomVersion");
    v.hardVersion = f.text("hardVersion");
    v.serialNumber = f.text("serialNumber");
    v.sectionCnt = f.integer("sectionCnt");
    const QString country = f.optionalText("country");
    auto info = std::make_shared<MainInfo>(v);
    info->country.setValue(cutCountry(country));
    return info;
}

Json MainInfo::toJson() const
{
    Json j = Json::object();
    j["modelName"] = toStd(modelName);
    j["softVersion"] = "--";
    j["broadcomVersion"] = "--";
    j["hardVersion"] = "--";
    j["serialNumber"] = "--";
    j["sectionCnt"] = sectionCnt;
    j["country"] = toStd(country.value());
    return j;
}

} // namespace kestova
