// The installation report's PDF on its own: every row of a long channel table across pages,
// the grade and signal columns and the check's footnote only when a check was made, the page size by locale, the texts and figures
// in the language of the run.

#include "report/InstallationReport.h"

#include "Languages.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestova;

namespace {

ReportData sample(int channels, bool graded)
{
    ReportData r;
    r.model = QStringLiteral("CA-3432");
    r.serialNumber = QStringLiteral("SIM3432");
    r.date = QDateTime(QDate(2026, 12, 16), QTime(10, 30));
    r.country = QStringLiteral("DE");
    r.countryName = QStringLiteral("Germany");
    r.planName = QStringLiteral("general");
    r.sections = {ReportSection{0, 112, QStringLiteral("100-120"), 3, {ReportInput{QStringLiteral("UHF 1"), QStringLiteral("On"), QStringLiteral("45-85 dB")}}}};
    for (int i = 0; i < channels; ++i) {
        ReportChannel c;
        c.slot = i;
        c.label = QStringLiteral("K%1").arg(i + 100);
        c.infreq = c.outfreq = 474000 + 8000 * i;
        c.input = QStringLiteral("UHF 1");
        c.measured = 60 + i % 50;
        c.target = 112;
        if (graded)
            c.grade = i % 2 ? QStringLiteral("good") : QStringLiteral("low");
        r.channels.append(c);
    }
    return r;
}

// The PDF as text (layout kept, pages split by form feeds).
QString text(const QByteArray &pdf, QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("r.pdf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {};
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TstReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

    void longTableKeepsEveryRow()
    {
        QTemporaryDir dir;
        const QString all = text(renderReport(sample(90, false), QPageSize(QPageSize::A4)), dir);
        const QStringList pages = all.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        for (int i = 0; i < 90; ++i) {
            const QRegularExpression row(QStringLiteral("\\sK%1\\s+%2\\s.*\\s%3\\s+112\\s*$")
                                             .arg(i + 100)
                                             .arg(474 + 8 * i)
                                             .arg(60 + i % 50),
                                         QRegularExpression::MultilineOption);
            QVERIFY2(row.match(all).hasMatch(), qPrintable(QStringLiteral("row K%1").arg(i + 100)));
        }
        // A page that carries channel rows carries their column titles too.
        const QRegularExpression tableRow(QStringLiteral("^\\s*0\\s+K1\\d\\d\\s"), QRegularExpression::MultilineOption);
        for (const QString &page : pages)
            if (tableRow.match(page).hasMatch())
                QVERIFY(page.contains(QStringLiteral("MEASURED dBµV")));
        QVERIFY(!all.contains(QStringLiteral("GRADE")));
    }

    void gradeOnlyWhenChecked()
    {
        QTemporaryDir dir;
        const QString graded = text(renderReport(sample(3, true), QPageSize(QPageSize::A4)), dir);
        QVERIFY(graded.contains(QStringLiteral("GRADE")));
        QVERIFY(QRegularExpression(QStringLiteral("K100\\s.*\\s112\\s+low")).match(graded).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("K101\\s.*\\s112\\s+good")).match(graded).hasMatch());
    }

    // A check's grades reach the channels by section and frequency, each with the type it
    // was graded as; the footnote names the rule set, its own figures and what a unit cannot
    // measure.
    void checkWithSignalTypes()
    {
        RuleSet rules;
        rules.title = QStringLiteral("UK: RA 415 levels at the down lead");
        SignalWindow dvbt;
        dvbt.name = QStringLiteral("DVB-T 64-QAM 3/4");
        dvbt.min = dvbt.warnBelow = 48;
        dvbt.max = dvbt.warnAbove = 65;
        SignalWindow t2 = dvbt;
        t2.name = QStringLiteral("DVB-T2 256-QAM 2/3");
        t2.gradeAs = dvbt.name;
        rules.windows = {dvbt, t2};
        rules.defaultSignal = dvbt.name;
        rules.limitsSource = QStringLiteral("own");
        QList<MeasuredChannel> measured;
        for (int i = 0; i < 3; ++i)
            measured.append({QStringLiteral("K%1").arg(i + 100), 474000 + 8000 * i, 8000, 0, 100.0 + i, i == 1 ? t2.name : QString()});
        ReportData r = sample(3, false);
        r.channels.append(r.channels[0]);
        r.channels.last().section = 1; // the same frequency in another section: not checked
        addCheck(r, gradeInstallation(rules, measured, OutletLoss{40, 50}), rules);
        QCOMPARE(r.channels[1].signal, t2.name);
        QCOMPARE(r.channels[0].grade, QStringLiteral("pass"));
        QVERIFY(r.channels[3].grade.isEmpty());

        QTemporaryDir dir;
        const QString all = text(renderReport(r, QPageSize(QPageSize::A4)), dir).simplified();
        QVERIFY(all.contains(QStringLiteral("GRADE SIGNAL")));
        QVERIFY2(all.contains(QStringLiteral("112 pass DVB-T2 256-QAM 2/3")), qPrintable(all));
        QVERIFY(all.contains(QStringLiteral("112 pass DVB-T 64-QAM 3/4")));
        QVERIFY(all.contains(QStringLiteral("Graded against: UK: RA 415 levels at the down lead.")));
        // ("figures": pdftotext drops the "fi" ligature.)
        QVERIFY(all.contains(QStringLiteral("no published source: neighbours within 3 dB, all channels within 12 dB; DVB-T2 256-QAM "
                                            "2/3 graded as DVB-T 64-QAM 3/4.")));
        QVERIFY(all.contains(QStringLiteral("A unit measures levels only: MER, C/N and BER need a meter at the outlet.")));
        QVERIFY(!text(renderReport(sample(3, true), QPageSize(QPageSize::A4)), dir).contains(QStringLiteral("MER, C/N")));
        QVERIFY(!all.contains(QStringLiteral("INSTALLATION CHECK"))); // no session's check to tell of
    }

    // The session's last check: what it was graded against and how it came out, drawn only
    // when one was made.
    void checkSectionWhenChecked()
    {
        QTemporaryDir dir;
        QVERIFY(!text(renderReport(sample(3, false), QPageSize(QPageSize::A4)), dir).contains(QStringLiteral("INSTALLATION CHECK")));
        ReportData r = sample(3, true);
        ReportCheck check;
        check.ruleSet = QStringLiteral("EN 60728-1 outlet levels (summary)");
        ReportCheck::Session session;
        session.loss = OutletLoss{8, 21.5};
        session.overall = QStringLiteral("fail");
        session.band = QStringLiteral("Spread 6 dB (at most 12): pass");
        session.warnings = {QStringLiteral("Channel 60 lies in a mobile band")};
        session.when = QDateTime(QDate(2026, 12, 16), QTime(10, 20));
        check.session = session;
        r.check = check;
        const QString all = text(renderReport(r, QPageSize(QPageSize::A4)), dir);
        for (const QString &wanted : {QStringLiteral("INSTALLATION CHECK"), QStringLiteral("EN 60728-1 outlet levels (summary)"),
                                      QStringLiteral("best 8.0 dB, worst 21.5 dB"), QStringLiteral("Spread 6 dB (at most 12): pass"),
                                      QStringLiteral("Channel 60 lies in a mobile band")})
            QVERIFY2(all.contains(wanted), qPrintable(wanted));
        QVERIFY2(QRegularExpression(QStringLiteral("RESULT\\s+fail")).match(all).hasMatch(), qPrintable(all));
    }

    // The same visit in English and in German: titles, column titles, grades and the country's
    // name translated; frequencies with the language's decimal point; sections counted from 1;
    // English as it was.
    void inTheLanguageOfTheRun_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringList{QStringLiteral("INSTALLATION REPORT"), QStringLiteral("MEASURED"), QStringLiteral("SECTIONS"),
                                           QStringLiteral("Germany (DE)"), QStringLiteral("177.5"), QStringLiteral("pass"),
                                           QStringLiteral("No earlier visit of this unit is recorded."),
                                           QStringLiteral("16 December 2026, 10:30"), QStringLiteral("Page 1"),
                                           QStringLiteral("Section 1")}
                            << QStringList{QStringLiteral("177,5"), QStringLiteral("Section 0")};
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringList{QStringLiteral("INSTALLATIONSBERICHT"), QStringLiteral("GEMESSEN"), QStringLiteral("SEKTIONEN"),
                                           QStringLiteral("Deutschland (DE)"), QStringLiteral("177,5"), QStringLiteral("bestanden"),
                                           QStringLiteral("Kein früherer Einsatz an diesem Gerät protokolliert."),
                                           QStringLiteral("16. Dezember 2026, 10:30"), QStringLiteral("Seite 1"),
                                           QStringLiteral("Sektion 1")}
                            << QStringList{QStringLiteral("177.5"), QStringLiteral("INSTALLATION REPORT"),
                                           QStringLiteral("MEASURED"), QStringLiteral("Sektion 0")};
    }

    void inTheLanguageOfTheRun()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        QVERIFY(i18n::apply(language) || language == QLatin1String("en"));
        ReportData r = sample(2, true);
        r.channels[0].label.clear(); // a channel without a plan name shows its frequency
        r.channels[0].infreq = r.channels[0].outfreq = 177500;
        r.channels[1].grade = QStringLiteral("pass");
        QTemporaryDir dir;
        const QString all = text(renderReport(r, QPageSize(QPageSize::A4)), dir);
        i18n::apply(QStringLiteral("en"));
        for (const QString &e : expected)
            QVERIFY2(all.contains(e), qPrintable(e + QStringLiteral(" missing in\n") + all));
        for (const QString &a : absent)
            QVERIFY2(!all.contains(a), qPrintable(a));
    }

    void pageSizeByLocale()
    {
        QCOMPARE(reportPageSize(QLocale(QLocale::English, QLocale::UnitedStates)).id(), QPageSize::Letter);
        QCOMPARE(reportPageSize(QLocale(QLocale::English, QLocale::UnitedKingdom)).id(), QPageSize::A4);
        QCOMPARE(reportPageSize(QLocale(QLocale::German, QLocale::Germany)).id(), QPageSize::A4);
    }
};

QTEST_MAIN(TstReport)
#include "tst_report.moc"
