/*
 * Builds a section from the unit's payload or from saved JSON, writes it back to JSON, and lists
 * or checks the level and equalizer choices. Both readers fill a Values first, and the constructor
 * leaves the two user choices at 0. fromJson then sets them from the document, while fromBinary
 * hands the section over with both still 0. toJson writes the keys that fromJson requires, so the
 * two must change together.
 */
#include "models/Section.h"

#include "core/Json.h"
#include "models/JsonFields.h"

#include <algorithm>

namespace kestova {
namespace {
// Shared by getEQOptions and isEQOption, so the list and the check agree.
constexpr int eqOptionCount = 6;
}

Section::Section(const Values &v)
    : id(v.id),
      inputCnt(v.inputCnt),
      maxChannelCnt(v.maxChannelCnt),
      levelStart(v.levelStart),
      levelRange(v.levelRange),
      availableEQ(v.availableEQ),
      frequecyRange(v.frequecyRange),
      lteFiltersFreq1(v.lteFiltersFreq1),
      lteFiltersFreq2(v.lteFiltersFreq2)
{
}

std::shared_ptr<Section> Section::fromBinary(const Payload &payload, int sectionIndex)
{
    PayloadReader r(payload, QStringLiteral("Section"));
    Values v;
    v.id = sectionIndex;
    // The payload carries no field names, so the order of these reads alone decides which value
    // lands in which field.
    v.inputCnt = r.readInt("inputCnt");
    v.maxChannelCnt = r.readInt("maxChannelCnt");
    v.levelStart = r.readInt("levelStart");
    v.levelRange = r.readInt("levelRange");
    v.availableEQ = r.readInt("availableEQ") >= 1;
    v.frequecyRange = r.readInt("frequecyRange");
    v.lteFiltersFreq1 = r.readInt("lteFiltersFreq1");
    v.lteFiltersFreq2 = r.readInt("lteFiltersFreq2");
    return std::make_shared<Section>(v);
}

std::shared_ptr<Section> Section::fromJson(const Json &json)
{
    const JsonFields f(json, QStringLiteral("Section"));
    Values v;
    v.id = f.integer("id");
    v.inputCnt = f.integer("inputCnt");
    v.maxChannelCnt = f.integer("maxChannelCnt");
    v.levelStart = f.integer("levelStart");
    v.levelRange = f.integer("levelRange");
    v.availableEQ = f.boolean("availableEQ");
    v.frequecyRange = f.integer("frequecyRange");
    v.lteFiltersFreq1 = f.integer("lteFiltersFreq1");
    v.lteFiltersFreq2 = f.integer("lteFiltersFreq2");
    const int selectedLevel = f.integer("selectedLevelValue");
    const int eq = f.integer("eqValue");
    auto section = std::make_shared<Section>(v);
    section->selectedLevelValue.setValue(selectedLevel);
    section->eqValue.setValue(eq);
    return section;
}

Json Section::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["inputCnt"] = inputCnt;
    j["maxChannelCnt"] = maxChannelCnt;
    j["levelStart"] = levelStart;
    j["levelRange"] = levelRange;
    j["availableEQ"] = availableEQ;
    j["frequecyRange"] = frequecyRange;
    j["lteFiltersFreq1"] = lteFiltersFreq1;
    j["lteFiltersFreq2"] = lteFiltersFreq2;
    j["selectedLevelValue"] = selectedLevelValue.value();
    j["eqValue"] = eqValue.value();
    return j;
}

QStringList Section::getLevelOptions() const
{
    // A range from a document may say two thousand million steps; no selector offers that.
    const qint64 last = qint64(levelStart) + std::min<qint64>(levelRange, maxLevelOptions - 1);
    // With start 100 and range 20, last is 120 and 21 texts result; a range of 1000 is cut to 255,
    // so last is 355. A negative range puts last below the start and the loop does not run.
    QStringList options;
    for (qint64 level = levelStart; level <= last; ++level)
        options.append(QString::number(level));
    return options;
}

QStringList Section::getEQOptions() const
{
    QStringList options;
    for (int eq = 0; eq < eqOptionCount; ++eq)
        options.append(QString::number(eq));
    return options;
}

bool Section::isLevelOption(int level) const
{
    // The sum is widened to 64 bits because levelStart plus levelRange may exceed int.
    return levelRange >= 0 && level >= levelStart && qint64(level) <= qint64(levelStart) + levelRange;
}

bool Section::isEQOption(int eq)
{
    return eq >= 0 && eq < eqOptionCount;
}

} // namespace kestova
