// The installation report's PDF on its own: every row of a long channel table across pages,
// the grade column only when a check was made, the page size by locale, the texts and figures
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

    // The session's last check: what it was graded against and how it came out, drawn only
    // when one was made.
    void checkSectionWhenChecked()
    {
        QTemporaryDir dir;
        QVERIFY(!text(renderReport(sample(3, false), QPageSize(QPageSize::A4)), dir).contains(QStringLiteral("INSTALLATION CHECK")));
        ReportData r = sample(3, true);
        ReportCheck check;
        check.ruleSet = QStringLiteral("EN 60728-1 outlet levels (summary)");
        check.lossBest = 8;
        check.lossWorst = 21.5;
        check.overall = QStringLiteral("fail");
        check.band = QStringLiteral("Spread 6 dB (at most 12): pass");
        check.warnings = {QStringLiteral("Channel 60 lies in a mobile band")};
        check.when = QDateTime(QDate(2026, 12, 16), QTime(10, 20));
        r.check = check;
        const QString all = text(renderReport(r, QPageSize(QPageSize::A4)), dir);
        for (const QString &wanted : {QStringLiteral("INSTALLATION CHECK"), QStringLiteral("EN 60728-1 outlet levels (summary)"),
                                      QStringLiteral("best 8.0 dB, worst 21.5 dB"), QStringLiteral("Spread 6 dB (at most 12): pass"),
                                      QStringLiteral("Channel 60 lies in a mobile band")})
            QVERIFY2(all.contains(wanted), qPrintable(wanted));
        QVERIFY2(QRegularExpression(QStringLiteral("RESULT\\s+fail")).match(all).hasMatch(), qPrintable(all));
    }

    // The same visit in English and in German: titles, column titles, grades and the country's
    // name translated; frequencies with the language's decimal point; English as it was.
    void inTheLanguageOfTheRun_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringList{QStringLiteral("INSTALLATION REPORT"), QStringLiteral("MEASURED"), QStringLiteral("SECTIONS"),
                                           QStringLiteral("Germany (DE)"), QStringLiteral("177.5"), QStringLiteral("pass"),
                                           QStringLiteral("No earlier visit of this unit is recorded."),
                                           QStringLiteral("16 December 2026, 10:30"), QStringLiteral("Page 1")}
                            << QStringList{QStringLiteral("177,5")};
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringList{QStringLiteral("INSTALLATIONSBERICHT"), QStringLiteral("GEMESSEN"), QStringLiteral("SEKTIONEN"),
                                           QStringLiteral("Deutschland (DE)"), QStringLiteral("177,5"), QStringLiteral("bestanden"),
                                           QStringLiteral("Kein früherer Einsatz an diesem Gerät protokolliert."),
                                           QStringLiteral("16. Dezember 2026, 10:30"), QStringLiteral("Seite 1")}
                            << QStringList{QStringLiteral("177.5"), QStringLiteral("INSTALLATION REPORT"),
                                           QStringLiteral("MEASURED")};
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
