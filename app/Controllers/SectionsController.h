#pragma once

#include "core/ControllerRegistry.h"
#include "core/ObservableList.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <memory>

namespace kestova {

class USBAPI;
class Section;
class SectionParams;

class SectionsController : public Controller {
public:
    static SectionsController &to() { return ControllerRegistry::get<SectionsController>(); }

    ObservableList<Section> sections;

    QCoro::Task<bool> readSection(USBAPI *link, int sectionIndex);
    QCoro::Task<std::shared_ptr<SectionParams>> readSectionParams(USBAPI *link, int sectionIndex);
    QCoro::Task<bool> writeSectionsParams(USBAPI *link);

    // The payload of code 17 for one section.
    static QByteArray sectionParamsPayload(const Section &section, bool lte, const QString &country);
};

} // namespace kestova
