#include "Controllers/SectionsController.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ReplyPayload.h"
#include "Services/CommandFrame.h"
#include "Services/USB_API.h"
#include "core/Failures.h"
#include "models/Channel.h"
#include "models/MainInfo.h"
#include "models/Payload.h"
#include "models/Section.h"
#include "models/SectionParams.h"

namespace kestova {

QCoro::Task<bool> SectionsController::readSection(USBAPI *link, int sectionIndex)
{
    // A broken exchange already carries the text the user should see.
    const QList<int> address{sectionIndex};
    const Payload payload = co_await link->readData(frame::ReadSection, address);
    auto decode = [this, link, sectionIndex, payload]() -> QCoro::Task<std::shared_ptr<Section>> {
        auto section = Section::fromBinary(payload, sectionIndex);
        if (section->levelRange > 0) {
            const std::shared_ptr<SectionParams> params = co_await readSectionParams(link, sectionIndex);
            if (params) {
                if (section->availableEQ)
                    section->eqValue.setValue(Section::isEQOption(params->eq) ? params->eq : 0);
                // The unit may report a level the section does not offer; the list would show nothing.
                section->selectedLevelValue.setValue(section->isLevelOption(params->level) ? params->level
                                                                                           : section->levelStart);
            }
        }
        co_return section;
    };
    auto decoding = rethrowingAs(QStringLiteral("Failed to read Section "), QStringLiteral("readSection %1").arg(sectionIndex),
                                 std::move(decode));
    auto section = co_await decoding;
    sections.append(std::move(section));
    co_return true;
}

QCoro::Task<std::shared_ptr<SectionParams>> SectionsController::readSectionParams(USBAPI *link, int sectionIndex)
{
    const QList<int> address{sectionIndex};
    const Payload payload = co_await link->readData(frame::ReadSectionParams, address);
    if (carriesNoValue(payload))
        co_return std::shared_ptr<SectionParams>();
    co_return SectionParams::fromBinary(payload);
}

QCoro::Task<bool> SectionsController::writeSectionsParams(USBAPI *link)
{
    // The list as it is now: it may be replaced while a write waits.
    auto write = [link, list = sections.value()]() -> QCoro::Task<bool> {
        bool result = true;
        // Once one section needs the LTE filter, every later section of this write gets it too.
        bool lte = false;
        for (const auto &section : list) {
            if (!result)
                break;
            if (section->levelRange < 1)
                continue;
            const auto &selected = ChannelsController::to().channels;
            if (!selected.isEmpty()
                && qint64(selected.value().last()->outfreq) > qint64(section->lteFiltersFreq1) * 1000)
                lte = true;
            const QString country = MainInfoController::to().mainInfo.value()->country.value();
            const QList<int> address{section->id};
            result = co_await link->writeData(frame::WriteSectionParams, sectionParamsPayload(*section, lte, country), address);
        }
        co_return result;
    };
    auto writing = rethrowingAs(QStringLiteral("Failed to write Sections Params"), QStringLiteral("writeSectionsParams"),
                                std::move(write));
    const bool result = co_await writing;
    co_return result;
}

QByteArray SectionsController::sectionParamsPayload(const Section &section, bool lte, const QString &country)
{
    PayloadWriter w;
    w.writeInt(section.selectedLevelValue.value())
        .writeInt(lte ? 0 : 1)
        .writeInt(lte ? 1 : 0)
        .writeInt(section.eqValue.value())
        .writeText(country);
    return w.data();
}

} // namespace kestova
