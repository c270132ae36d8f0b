/*
 * Builds the report's data from what the controllers hold and the levels passed in, then
 * optionally lays an installation check over it. collectReport fills identity, country names,
 * temperatures, sections and channels without any exchange of its own here, so the configuration
 * must have been read and the levels measured beforehand. addCheck works on the channels already
 * gathered and therefore comes second.
 */
#include "jobs/ReportData.h"

#include "Controllers/InputController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/SectionsController.h"
#include "Controllers/TempController.h"
#include "Services/ChannelPlan.h"
#include "core/Assets.h"
#include "core/Json.h"
#include "core/Log.h"
#include "jobs/InstallationRecord.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/Section.h"
#include "models/Temperature.h"

namespace kestova {

void addCheck(ReportData &report, const InstallationReport &check, const RuleSet &rules, Wording wording)
{
    for (ReportChannel &c : report.channels) {
        // The first grade with the same section and output frequency is taken; a channel without
        // one keeps the grade and signal it had.
        for (const ChannelGrade &g : check.channels) {
            if (g.channel.section == c.section && g.channel.freqKhz == c.outfreq) {
                c.grade = gradeName(g.grade);
                c.signal = g.signal;
                break;
            }
        }
    }
    // Replaces the whole check, so session details must be set after this call, not before.
    report.check = ReportCheck{rules.title, worded(rules.ownFigures(), wording), std::nullopt};
}

ReportData collectReport(const ProductController &product, const QList<MeasuredLevel> &levels)
{
    Q_UNUSED(product);
    ReportData r;
    r.date = QDateTime::currentDateTime();
    // Without main info the identity fields and the country stay empty, and the rest is still
    // gathered.
    if (const auto info = MainInfoController::to().mainInfo.value()) {
        r.model = info->modelName;
        r.softVersion = info->softVersion;
        r.broadcomVersion = info->broadcomVersion;
        r.hardVersion = info->hardVersion;
        r.serialNumber = info->serialNumber;
        r.country = info->country.value();
    }
    // A country list that cannot be read or parsed costs the report only these names: the error is
    // logged and gathering goes on. The plan name is set before the parse, so it can be present
    // while the country name is empty.
    try {
        const QByteArray countries = assets::read(QStringLiteral("assets/countries.json"));
        r.planName = planNameFromCountries(countries, r.country);
        const Json list = parseJson(countries);
        if (const auto it = list.find(toStd(r.country)); it != list.end() && it->is_object())
            if (const auto name = it->find("name"); name != it->end() && name->is_string())
                r.countryName = toQString(name->get<std::string>());
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Report: country list: %1").arg(QString::fromUtf8(e.what())));
    }
    if (const auto t = TempController::to().temperature.value()) {
        r.currentTemperature = t->currTemp;
        r.highestTemperature = t->maxResTemp;
    }

    const auto inputs = InputController::to().inputs.value();
    for (const auto &section : SectionsController::to().sections) {
        ReportSection s;
        s.id = section->id;
        // A range below 1 means there is no level to set, and the level stays none. Otherwise a
        // start of 100 with a range of 20 reads "100-120"; the sum is made in 64 bits so that it
        // cannot overflow an int.
        if (section->levelRange >= 1) {
            s.level = section->selectedLevelValue.value();
            s.levelRange = QStringLiteral("%1-%2").arg(section->levelStart).arg(qint64(section->levelStart) + section->levelRange);
        }
        if (section->availableEQ)
            s.equalizer = section->eqValue.value();
        for (const auto &input : inputs) {
            if (input->sectionId != section->id)
                continue;
            ReportInput in;
            in.title = input->title;
            // A chosen value that is not among the options gives an empty text.
            in.dcSupply = input->getDCOptions().value(input->dcValue.value());
            // The range is a width, not an upper end: a start of 45 with a range of 40 reads
            // "45-85 dB".
            if (input->levelRange > 0)
                in.gain = QStringLiteral("%1-%2 dB").arg(input->levelStart).arg(qint64(input->levelStart) + input->levelRange);
            s.inputs.append(in);
        }
        r.sections.append(std::move(s));
    }

    // Every selected channel in slot order, with the level measured for it.
    for (const PlacedChannel &p : placedChannels()) {
        ReportChannel c;
        c.section = p.section->id;
        c.slot = p.slot;
        c.label = p.channel->label;
        c.infreq = p.channel->infreq;
        c.outfreq = p.channel->outfreq;
        c.trim = p.channel->adjustlvl.value();
        c.target = p.target;
        // The input must match in both id and section; with no match the channel's input title
        // stays empty.
        for (const auto &input : inputs)
            if (input->id == p.channel->inputID && input->sectionId == p.section->id)
                c.input = input->title;
        // Levels are matched by section and slot, not by frequency. A channel without a level
        // keeps measured as none, which differs from a measured 0.
        for (const MeasuredLevel &m : levels)
            if (m.section == p.section->id && m.slot == p.slot)
                c.measured = m.measured;
        r.channels.append(std::move(c));
    }
    return r;
}

} // namespace kestova
