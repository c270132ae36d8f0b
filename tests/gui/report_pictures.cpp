// Writes the installation report of the virtual CA-3432 at its site (read, levels measured),
// in the language of KESTOVA_LANGUAGE, for looking at its pages:
//   KESTOVA_LANGUAGE=de QT_QPA_PLATFORM=offscreen build/tests/gui/report_pictures OUT.pdf
#include "Controllers/InstallationRecord.h"
#include "Languages.h"
#include "core/Assets.h"
#include "report/InstallationReport.h"
#include "support/UnitFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

using namespace kestova;
using namespace kestova::testing;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: report_pictures OUT.pdf\n");
        return 2;
    }
    assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
    i18n::apply(qEnvironmentVariable("KESTOVA_LANGUAGE"));
    UnitFixture unit(QStringLiteral("sites/CA-3432"));
    if (!blockingWait(unit.product->readDeviceInformation())) {
        std::fprintf(stderr, "report_pictures: the unit was not read\n");
        return 1;
    }
    ReportData data = collectReport(*unit.product, blockingWait(measureLevels(unit.api)));
    data.installer = QStringLiteral("Ana Kowalska");
    data.site = QStringLiteral("Block C, Vilnius");
    QFile out(QString::fromLocal8Bit(argv[1]));
    const QByteArray pdf = renderReport(data, reportPageSize());
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size()) {
        std::fprintf(stderr, "report_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
