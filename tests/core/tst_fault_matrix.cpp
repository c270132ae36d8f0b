// The device link against every way a unit can misbehave, as one table: no answer, a bad
// checksum, text that is not hex, a line cut short, a line in many small pieces, refused
// writes, answers just inside and just outside the time bounds, and the unit pulled out at
// each exchange of a full read and of a full write. For each: the error the user is shown,
// the flags and lists as they are left, the loading overlay gone, and the next operation
// working once the fault is gone. A few of the cases run through kestova-cli too: exit
// status 1, an "Error: ..." line and nothing on standard output.

#include "support/RecordingUnit.h"
#include "support/SimProcess.h"
#include "support/UnitFixture.h"

#include "core/Log.h"
#include "models/Input.h"
#include "models/Section.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <set>

using namespace kestova;
using namespace kestova::testing;

namespace {

// Time bounds of the exchanges in this test: a silence this long fails an exchange.
constexpr int kReceiveWaitMs = 400;
constexpr int kLineLimitMs = 1200;

enum class Operation { Read, Write };

// In-process ports that vanish from the listing while their unit is unplugged, as a pulled
// cable does. Remembers at which request count each scan came, so a case knows which
// exchange a presence check stood in front of.
class PluggableBackend : public InProcessBackend {
public:
    void add(const serial::PortInfo &info, std::shared_ptr<RecordingUnit> unit)
    {
        addPort(info, unit);
        m_unit = std::move(unit);
    }
    QList<serial::PortInfo> listPorts() override
    {
        if (m_unit)
            scans.insert(int(m_unit->requests().size()));
        if (m_unit && !m_unit->isConnected())
            return {};
        return InProcessBackend::listPorts();
    }
    std::set<int> scans;

private:
    std::shared_ptr<RecordingUnit> m_unit;
};

// The whole core over one CA-2216 behind a recorder, with the bounds above.
class Bench {
public:
    Bench()
    {
        preferences::useFile(prefsDir.filePath(QStringLiteral("prefs.ini")));
        ui::setNoticeSink(notices);
        ui::setQuestionService(questions);
        ui::setLoaderSink(loader);
        setLogSink([](const QString &) {});
        unit = VirtualUnit::fromJsonFile(unitModelPath(QStringLiteral("CA-2216")));
        recorder = std::make_shared<RecordingUnit>(unit);
        const UnitModel m = unit->model();
        backend->add({QStringLiteral("inproc"), m.vid, m.pid, m.usbSerial}, recorder);
        CoreSettings settings = inProcessCore(backend, quickSession());
        settings.linkTiming.receiveWaitMs = kReceiveWaitMs;
        settings.linkTiming.lineLimitMs = kLineLimitMs;
        root = std::make_unique<CoreRoot>(std::move(settings));
        blockingWait(root->start());
        product = &root->product();
    }
    ~Bench()
    {
        root.reset();
        ui::setNoticeSink(nullptr);
        ui::setQuestionService(nullptr);
        ui::setLoaderSink(nullptr);
        setLogSink({});
        preferences::useFile(QString());
    }

    // The operation as the user starts it: the read from the menu, the write with its overlay.
    bool run(Operation op)
    {
        return op == Operation::Read ? blockingWait(product->readConfigFromDevice())
                                     : blockingWait(product->writeConfigToDevice(true));
    }
    void forget()
    {
        notices->seen.clear();
        loader->events.clear();
        recorder->forget();
        backend->scans.clear();
    }

    QTemporaryDir prefsDir;
    std::shared_ptr<RecordingNotices> notices = std::make_shared<RecordingNotices>();
    std::shared_ptr<RecordingQuestions> questions = std::make_shared<RecordingQuestions>();
    std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
    std::shared_ptr<PluggableBackend> backend = std::make_shared<PluggableBackend>();
    std::shared_ptr<VirtualUnit> unit;
    std::shared_ptr<RecordingUnit> recorder;
    std::unique_ptr<CoreRoot> root;
    ProductController *product = nullptr;
};

const QStringList kShowHide{QStringLiteral("show"), QStringLiteral("hide")};

// The text a full read shows when the exchange of `request` breaks: the transport's own for
// the reads whose controllers pass it on, the controller's for the others.
QString readFailureText(const QByteArray &request)
{
    switch (quint8(request.at(0))) {
    case 0: case 1: return QStringLiteral("Error USB communication");
    case 4: return QStringLiteral("Failed to read Section ");
    case 5: return QStringLiteral("Failed to read Temperature");
    case 6: case 7: return QStringLiteral("Failed to read Input");
    case 2: return QStringLiteral("Failed to read Channels");
    case 3: return QStringLiteral("Failed to create Freaquency chart");
    }
    return QStringLiteral("(no read code)");
}

QString writeFailureText(const QByteArray &request)
{
    switch (quint8(request.at(0))) {
    case 17: return QStringLiteral("Failed to write Sections Params");
    case 16: return QStringLiteral("Failed to write Channels");
    case 18: return QStringLiteral("Failed to Load write DC Value");
    }
    return QStringLiteral("(no write code)");
}

// What a full read has put into the lists once `answered` requests of `requests` were answered:
// a section is there when its reads (codes 1 and 4) were, an input when its reads (6 and 7) were.
std::pair<int, int> recordsRead(const QList<QByteArray> &requests, int answered)
{
    std::map<int, bool> sections;
    std::map<std::pair<int, int>, bool> inputs;
    for (int i = 0; i < requests.size(); ++i) {
        const QByteArray &r = requests[i];
        const int code = quint8(r.at(0));
        if (code == 1 || code == 4)
            sections[quint8(r.at(1))] = sections.count(quint8(r.at(1))) ? sections[quint8(r.at(1))] && i < answered
                                                                        : i < answered;
        if (code == 6 || code == 7) {
            const std::pair<int, int> key{quint8(r.at(1)), quint8(r.at(2))};
            inputs[key] = inputs.count(key) ? inputs[key] && i < answered : i < answered;
        }
    }
    int s = 0, in = 0;
    for (const auto &[k, done] : sections)
        s += done;
    for (const auto &[k, done] : inputs)
        in += done;
    return {s, in};
}

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

CliRun cli(const QStringList &args, const QString &port)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KESTOVA_LANGUAGE"), QStringLiteral("en")); // the English texts are matched
    env.remove(QStringLiteral("KESTOVA_VIRTUAL_PORTS"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::tempPath() + QStringLiteral("/kestova-fault-matrix-config"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KESTOVA_CLI),
            QStringList{QStringLiteral("--assets"), QStringLiteral(KESTOVA_ASSETS), QStringLiteral("--port"), port} + args);
    CliRun r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

Q_DECLARE_METATYPE(Operation)

class TstFaultMatrix : public QObject {
    Q_OBJECT

private slots:
    // One fault on the unit, one operation, what the user sees.
    void faults_data()
    {
        QTest::addColumn<Operation>("op");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error"); // the notice "Error" shows it; empty: the operation succeeds

        const QString slowUnder = QStringLiteral("slow:%1").arg(kReceiveWaitMs / 2);
        const QString slowOver = QStringLiteral("slow:%1").arg(kReceiveWaitMs * 2);
        const QString usb = QStringLiteral("Error USB communication");

        QTest::newRow("read: no answer") << Operation::Read << "noanswer@0" << usb;
        QTest::newRow("read: bad checksum") << Operation::Read << "badcrc@1" << usb;
        QTest::newRow("read: not hex") << Operation::Read << "nonhex@0" << usb;
        QTest::newRow("read: cut in half") << Operation::Read << "cut:half@1" << usb;
        QTest::newRow("read: no line end") << Operation::Read << "cut:noeol@1" << usb;
        QTest::newRow("read: one byte at a time") << Operation::Read << "chunks:1" << "";
        QTest::newRow("read: slow, inside the bound") << Operation::Read << slowUnder + "@1" << "";
        QTest::newRow("read: slow, past the bound") << Operation::Read << slowOver + "@1x1" << usb;
        QTest::newRow("read: input no answer") << Operation::Read << "noanswer@6x1" << "Failed to read Input";
        QTest::newRow("read: slot bad checksum") << Operation::Read << "badcrc@2x1" << "Failed to read Channels";
        QTest::newRow("read: level not hex") << Operation::Read << "nonhex@3x1" << "Failed to create Freaquency chart";

        QTest::newRow("write: parameters refused") << Operation::Write << "refuse@17" << "Failed to write Sections Params";
        QTest::newRow("write: slots refused") << Operation::Write << "refuse@16" << "Failed to write Channels";
        QTest::newRow("write: DC refused") << Operation::Write << "refuse@18" << "Failed to Load write DC Value";
        QTest::newRow("write: no answer") << Operation::Write << "noanswer@16x1" << "Failed to write Channels";
        QTest::newRow("write: not hex") << Operation::Write << "nonhex@17" << "Failed to write Sections Params";
        QTest::newRow("write: cut in half") << Operation::Write << "cut:half@18" << "Failed to Load write DC Value";
        QTest::newRow("write: no line end") << Operation::Write << "cut:noeol@16x1" << "Failed to write Channels";
        QTest::newRow("write: one byte at a time") << Operation::Write << "chunks:1" << "";
        QTest::newRow("write: slow, inside the bound") << Operation::Write << slowUnder + "@16x2" << "";
        QTest::newRow("write: slow, past the bound") << Operation::Write << slowOver + "@17x1"
                                                     << "Failed to write Sections Params";
    }

    void faults()
    {
        QFETCH(Operation, op);
        QFETCH(QString, fault);
        QFETCH(QString, error);

        Bench b;
        QVERIFY(b.run(Operation::Read));
        const UnitModel clean = b.unit->model();
        if (op == Operation::Write)
            b.product->markChanged();
        b.forget();

        b.unit->addFault(Fault::parse(fault));
        const bool result = b.run(op);

        QCOMPARE(b.loader->events, kShowHide);
        QVERIFY(!b.product->readingDevice.value());
        if (error.isEmpty()) {
            QVERIFY(result);
            QVERIFY(b.notices->seen.isEmpty());
            QVERIFY(b.product->configLoaded.value());
            QVERIFY(!b.product->configChanged());
            if (op == Operation::Read) {
                QCOMPARE(b.root->product().configLoaded.value(), true);
                QCOMPARE(SectionsController::to().sections.size(), 2);
            } else {
                QVERIFY(b.unit->model() == clean); // the same configuration, written back
            }
        } else {
            QCOMPARE(b.notices->seen.last(), (QPair<QString, QString>{QStringLiteral("Error"), error}));
            if (op == Operation::Write) {
                QVERIFY(!result);
                QVERIFY(b.product->configChanged());
            }
        }

        // The fault gone (a late answer has come by now), the same operation and a full
        // read work.
        b.unit->clearFaults();
        if (fault.startsWith(QLatin1String("slow")))
            QTest::qWait(kReceiveWaitMs * 2);
        b.forget();
        QVERIFY(b.run(op));
        QVERIFY(b.run(Operation::Read));
        QVERIFY(b.notices->seen.isEmpty());
        QCOMPARE(SectionsController::to().sections.size(), 2);
        QVERIFY(!b.product->configChanged() || op == Operation::Read);
    }

    // The unit pulled out after each exchange of a full read in turn.
    void unpluggedDuringRead()
    {
        Bench b;
        b.forget();
        QVERIFY(b.run(Operation::Read));
        const QList<QByteArray> requests = b.recorder->requests();
        const std::set<int> scans = b.backend->scans;
        QVERIFY(requests.size() > 10);

        for (int n = 0; n < requests.size(); ++n) {
            const QString at = QStringLiteral("unplugged after %1 of %2 answers (next: %3)")
                                   .arg(n)
                                   .arg(requests.size())
                                   .arg(QString::fromLatin1(requests[n].toHex()));
            b.forget();
            b.unit->addFault(Fault::parse(QStringLiteral("unplug:%1").arg(n)));
            b.run(Operation::Read);

            // A presence check in front of the exchange finds the unit gone; otherwise the
            // exchange breaks and the step's own text is shown.
            const QString expected = scans.count(n) ? QStringLiteral("Device not found") : readFailureText(requests[n]);
            QVERIFY2(!b.notices->seen.isEmpty(), qPrintable(at));
            QVERIFY2(b.notices->seen.last() == (QPair<QString, QString>{QStringLiteral("Error"), expected}),
                     qPrintable(at + QStringLiteral(": ") + b.notices->seen.last().second));
            QVERIFY2(!b.product->readingDevice.value(), qPrintable(at));
            // The read before the first exchange is not started at all; then the overlay comes and goes.
            QCOMPARE(b.loader->events, n == 0 ? QStringList{} : kShowHide);
            if (n > 0) {
                const auto [sections, inputs] = recordsRead(requests, n);
                QVERIFY2(SectionsController::to().sections.size() == sections, qPrintable(at));
                QVERIFY2(InputController::to().inputs.size() == inputs, qPrintable(at));
                // configLoaded follows the first completed section.
                const int section1 = int(std::find_if(requests.begin(), requests.end(),
                                                      [](const QByteArray &r) { return quint8(r[0]) == 1 && r[1] == 1; })
                                         - requests.begin());
                const bool firstSectionDone = n >= section1 || (scans.count(n) && quint8(requests[n][0]) == 3);
                QVERIFY2(b.product->configLoaded.value() == firstSectionDone, qPrintable(at));
            }

            b.unit->setConnected(true);
            b.forget();
            QVERIFY2(b.run(Operation::Read), qPrintable(at));
            QVERIFY2(b.notices->seen.isEmpty(), qPrintable(at + QStringLiteral(": after plugging in again")));
            QCOMPARE(SectionsController::to().sections.size(), 2);
        }
    }

    // The unit pulled out after each exchange of a full write in turn.
    void unpluggedDuringWrite()
    {
        Bench b;
        QVERIFY(b.run(Operation::Read));
        b.product->markChanged();
        b.forget();
        QVERIFY(b.run(Operation::Write));
        const QList<QByteArray> requests = b.recorder->requests();
        QVERIFY(requests.size() > 5);

        for (int n = 0; n < requests.size(); ++n) {
            const QString at = QStringLiteral("unplugged after %1 of %2 answers").arg(n).arg(requests.size());
            b.product->markChanged();
            b.forget();
            b.unit->addFault(Fault::parse(QStringLiteral("unplug:%1").arg(n)));
            QVERIFY2(!b.run(Operation::Write), qPrintable(at));

            const QString expected = n == 0 ? QStringLiteral("Device not found") : writeFailureText(requests[n]);
            QVERIFY2(b.notices->seen == (QList<QPair<QString, QString>>{{QStringLiteral("Error"), expected}}),
                     qPrintable(at + QStringLiteral(": ") + b.notices->seen.value(0).second));
            QCOMPARE(b.loader->events, n == 0 ? QStringList{} : kShowHide);
            QVERIFY2(b.product->configChanged(), qPrintable(at));

            b.unit->setConnected(true);
            b.forget();
            QVERIFY2(b.run(Operation::Write), qPrintable(at));
            QVERIFY2(b.notices->seen.isEmpty(), qPrintable(at));
            QVERIFY(!b.product->configChanged());
        }
    }

    // The same faults from a terminal: exit 1, the error, and no output that was not asked for.
    void cli_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("error");
        QTest::newRow("info, no answer") << "noanswer@0" << QStringList{"info"} << "Error: Error USB communication";
        QTest::newRow("read, bad checksum") << "badcrc@4" << QStringList{"read"} << "Error: Failed to read Section ";
        QTest::newRow("levels, unplugged") << "unplug:40" << QStringList{"levels"} << "Error: ";
        QTest::newRow("country, refused") << "refuse@17" << QStringList{"country", "IT"}
                                          << "Error: Failed to write Sections Params";
    }
    void cli()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, command);
        QFETCH(QString, error);
        SimProcess sim({QStringLiteral("--unit"), unitModelPath(QStringLiteral("CA-2216")), QStringLiteral("--fault"), fault});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const CliRun r = ::cli(command, sim.entry());
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(error), qPrintable(r.err));
        QVERIFY2(r.out.isEmpty(), r.out.constData());
    }
};

QTEST_GUILESS_MAIN(TstFaultMatrix)
#include "tst_fault_matrix.moc"
