// Writes the installation report of the virtual CA-3432 at its site (read, levels measured),
// in the language of KESTOVA_LANGUAGE, for looking at its pages:
//   KESTOVA_LANGUAGE=de QT_QPA_PLATFORM=offscreen build/tests/gui/report_pictures OUT.pdf
// With a sited unit and signal types it also runs the installation check (the rule set of the
// unit's country, outlet losses BEST:WORST) and shows its grades:
//   build/tests/gui/report_pictures OUT.pdf sites/CA-1108-GB 40:52 25="DVB-T2 256-QAM 2/3" ...
#include "jobs/InstallationCheckJob.h"
#include "jobs/InstallationRecord.h"
#include "Languages.h"
#include "core/Assets.h"
#include "models/MainInfo.h"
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
    const QString unitName = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("sites/CA-3432");
    UnitFixture unit(unitName);
    if (!blockingWait(unit.product->readDeviceInformation())) {
        std::fprintf(stderr, "report_pictures: the unit was not read\n");
        return 1;
    }
    ReportData data = collectReport(*unit.product, blockingWait(measureLevels(unit.api)));
    if (argc > 3) {
        const auto loss = OutletLoss::parse(QString::fromLocal8Bit(argv[3]));
        const QString country = unit.mainInfo().mainInfo.value()->country.value();
        const RuleSet rules = RuleSet::load(RuleSet::defaultFor(country));
        SignalChoices choices;
        for (int i = 4; i < argc; ++i) {
            const QString pair = QString::fromLocal8Bit(argv[i]);
            choices.byChannel.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        }
        InstallationCheckJob job(*unit.api, rules, loss.value_or(OutletLoss{}), choices);
        const CheckResult result = blockingWait(job.run());
        if (!result.ok()) {
            std::fprintf(stderr, "check failed: %s\n", qPrintable(result.error));
            return 1;
        }
        const InstallationReport &check = result.report;
        addCheck(data, check, rules, Wording::Translated);
    }
    data.installer = QStringLiteral("Ana Kowalska");
    data.site = argc > 2 ? QStringLiteral("12 Elm Road, Leeds") : QStringLiteral("Block C, Vilnius");
    QFile out(QString::fromLocal8Bit(argv[1]));
    const QByteArray pdf = renderReport(data, reportPageSize());
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size()) {
        std::fprintf(stderr, "report_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
