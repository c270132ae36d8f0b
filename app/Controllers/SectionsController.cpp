#include "Controllers/SectionsController.h"

#include "Controllers/ChannelsController.h"
#include "Controllers/MainInfoController.h"
#include "Controllers/ReplyPayload.h"
#include "Services/USB_API.h"
#include "core/Log.h"
#include "core/OperationError.h"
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
    const Payload payload = co_await link->readData(1, address);
    std::shared_ptr<Section> section;
    try {
        section = Section::fromBinary(payload, sectionIndex);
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
    } catch (const PortAccessError &) {
        throw;
    } catch (const std::exception &e) {
        logLine(QStringLiteral("readSection %1: %2").arg(sectionIndex).arg(QString::fromUtf8(e.what())));
        throw OperationError("Failed to read Section ");
    }
    sections.append(std::move(section));
    co_return true;
}

QCoro::Task<std::shared_ptr<SectionParams>> SectionsController::readSectionParams(USBAPI *link, int sectionIndex)
{
    const QList<int> address{sectionIndex};
    const Payload payload = co_await link->readData(4, address);
    if (carriesNoValue(payload))
        co_return std::shared_ptr<SectionParams>();
    co_return SectionParams::fromBinary(payload);
}

QCoro::Task<bool> SectionsController::writeSectionsParams(USBAPI *link)
{
    try {
        bool result = true;
        // Once one section needs the LTE filter, every later section of this write gets it too.
        bool lte = false;
        const auto list = sections.value(); // the list may be replaced while a write waits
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
            result = co_await link->writeData(17, sectionParamsPayload(*section, lte, country), address);
        }
        co_return result;
    } catch (const PortAccessError &) {
        throw;
    } catch (const std::exception &e) {
        logLine(QStringLiteral("writeSectionsParams: %1").arg(QString::fromUtf8(e.what())));
        throw OperationError("Failed to write Sections Params");
    }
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
