// The side menu's records without widgets, over a virtual unit in-process: the report written
// through the window's renderer and kept as a visit, its refusals, the last visits of the unit,
// and the shared folder that profiles and visits move to.
#include "screens/sidemenu/RecordsModel.h"

#include "Services/StorageFolders.h"
#include "Services/VisitHistory.h"
#include "support/UnitFixture.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestova;
using namespace kestova::testing;

namespace {

// Draws "PDF <installer>" and notes what it was given.
struct FakeRenderer {
    int calls = 0;
    std::optional<ReportData> data;
    RecordsModel::ReportRenderer function()
    {
        return [this](const ReportData &d) {
            ++calls;
            data = d;
            return QByteArray("PDF ") + d.installer.toUtf8();
        };
    }
};

// Visits go to a folder of the test's own.
struct VisitsFolder {
    QTemporaryDir dir;
    VisitsFolder() { storage::setDefaultVisitsFolder(dir.path()); }
    ~VisitsFolder() { storage::setDefaultVisitsFolder(QString()); }
};

} // namespace

class TestRecordsModel : public QObject {
    Q_OBJECT

private slots:
    void reportWrittenAndKept()
    {
        UnitFixture fx;
        VisitsFolder visits; // after the fixture, which points visits at its own folder
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        FakeRenderer drawn;
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("visit.pdf"));
        const RecordsModel model(drawn.function());

        QVERIFY(blockingWait(model.exportReport(path, QStringLiteral("  Ana  "), QStringLiteral("Block C"))));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("PDF Ana"));
        // Where it lies the menu says in its own dialog.
        QVERIFY(fx.notices->seen.isEmpty());
        QVERIFY(drawn.data);
        QVERIFY(!drawn.data->channels.isEmpty());
        QVERIFY(std::all_of(drawn.data->channels.begin(), drawn.data->channels.end(),
                            [](const ReportChannel &c) { return c.measured.has_value(); }));
        QCOMPARE(drawn.data->site, QStringLiteral("Block C"));
        QVERIFY(!drawn.data->previousVisit);

        const VisitHistory history;
        const auto kept = history.latest(model.unitSerial());
        QVERIFY(kept);
        QCOMPARE(kept->event, QStringLiteral("report"));
        QCOMPARE(kept->installer, QStringLiteral("Ana"));
        QCOMPARE(kept->site, QStringLiteral("Block C"));
        QCOMPARE(kept->levels.size(), drawn.data->channels.size());

        // The next report knows the one before, and the menu lists both, newest first.
        QVERIFY(blockingWait(model.exportReport(path, QStringLiteral("Ben"), QString())));
        QCOMPARE(drawn.data->installer, QStringLiteral("Ben"));
        QCOMPARE(drawn.data->previousVisit, std::optional<QDateTime>(kept->date));
        const QStringList lines = model.lastVisits(5);
        QCOMPARE(lines.size(), 2);
        for (const QString &line : lines)
            QVERIFY2(line.endsWith(QStringLiteral("  report  ok")), qPrintable(line));
        QCOMPARE(model.lastVisits(1).size(), 1);
    }

    void reportRefused_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing draws reports") << QStringLiteral("renderer") << QStringLiteral("Reports cannot be drawn here");
        QTest::newRow("settings not sent")
            << QStringLiteral("changed") << QStringLiteral("Send or read the configuration first: the report shows what the unit holds");
        QTest::newRow("no such folder") << QStringLiteral("folder") << QStringLiteral("Cannot write ");
    }

    void reportRefused()
    {
        QFETCH(QString, why);
        QFETCH(QString, message);
        UnitFixture fx;
        VisitsFolder visits; // after the fixture, which points visits at its own folder
        QVERIFY(blockingWait(fx.product->readDeviceInformation()));
        FakeRenderer drawn;
        if (why == QLatin1String("changed"))
            fx.product->markChanged();
        QTemporaryDir out;
        const QString path = why == QLatin1String("folder") ? out.filePath(QStringLiteral("gone/visit.pdf"))
                                                            : out.filePath(QStringLiteral("visit.pdf"));
        const RecordsModel model(why == QLatin1String("renderer") ? RecordsModel::ReportRenderer() : drawn.function());

        QVERIFY(!blockingWait(model.exportReport(path, QString(), QString())));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(fx.notices->seen.size(), 1);
        QCOMPARE(fx.notices->seen.first().first, QStringLiteral("Error"));
        QVERIFY2(fx.notices->seen.first().second.startsWith(message), qPrintable(fx.notices->seen.first().second));
        // A report that was not written is no visit.
        QVERIFY(model.lastVisits(5).isEmpty());
    }

    void noUnitNoVisits()
    {
        UnitFixture fx{QString()};
        VisitsFolder visits; // after the fixture, which points visits at its own folder
        const RecordsModel model;
        QVERIFY(model.unitSerial().isEmpty());
        QVERIFY(model.lastVisits(3).isEmpty());
    }

    void sharedFolder()
    {
        UnitFixture fx{QString()};
        const RecordsModel model;
        QTemporaryDir team;
        QVERIFY(model.sharedFolder().isEmpty());
        const QString missing = team.filePath(QStringLiteral("not-there"));
        QCOMPARE(model.setSharedFolder(missing), QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(missing)));
        QVERIFY(model.sharedFolder().isEmpty());

        QCOMPARE(model.setSharedFolder(team.path()), QString());
        QCOMPARE(QDir(model.sharedFolder()), QDir(team.path()));
        QCOMPARE(QDir(VisitHistory().root()), QDir(team.filePath(QStringLiteral("visits"))));
        QCOMPARE(QDir(storage::profilesFolder(QStringLiteral("/nowhere"))), QDir(team.path()));

        QCOMPARE(model.setSharedFolder(QString()), QString());
        QVERIFY(model.sharedFolder().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecordsModel)
#include "tst_records_model.moc"
