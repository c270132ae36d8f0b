// Soak run: thousands of full reads, full writes and profile saves, in turn, against a
// virtual unit that misbehaves on a few percent of its exchanges (no answer, bad checksum,
// text that is not hex, a line cut short or never ended, a refused write, an answer too
// late, a line in single bytes, the cable pulled). Counts operations, failures by the text
// the user is shown, failures with a text that is not one of the tool's, failures shown with
// no text at all, hangs (an operation past its bound), crashes, and profile files found
// damaged after a save.
//
//   bench_soak [OPERATIONS=3000] [FAULT_PERCENT=3] [SEED=1]
//
// The operations run in a worker process (this program with --worker), so a crash is
// counted and the run goes on in a new worker. The link's pauses are off and its time
// bounds short (see kTiming), so that thousands of operations fit in minutes.

#include "support/InProcessPort.h"
#include "support/UnitFixture.h"

#include "Services/fileManagment.h"
#include "core/Files.h"
#include "core/Log.h"
#include "models/ProfileDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <atomic>

using namespace kestova;
using namespace kestova::testing;

namespace {

LinkTiming soakTiming()
{
    LinkTiming t;
    t.writeTimeoutMs = 50;
    t.receiveWaitMs = 50;
    t.lineLimitMs = 150;
    t.pauseMs = 0;
    return t;
}
const LinkTiming kTiming = soakTiming();

// An operation's bound: each of its exchanges may take the line limit plus the write's own
// timeout, and the operation as a whole a second more for its own work. Past it, it hung.
constexpr int kExchangeBoundMs = 150 + 50;
constexpr qint64 kSlackMs = 1000;
// A worker that reports no operation for this long is stuck for good.
constexpr qint64 kWorkerSilenceMs = 120000;

// The texts the tool shows for a failed read or write.
const QSet<QString> kSpecifiedTexts = {
    QStringLiteral("Device not found"),
    QStringLiteral("Error USB communication"),
    QStringLiteral("Failed to read MainInfo"),
    QStringLiteral("Failed to read Section "),
    QStringLiteral("Failed to read Input"),
    QStringLiteral("Failed to read Channels"),
    QStringLiteral("Failed to read Temperature"),
    QStringLiteral("Failed to Load channel plan"),
    QStringLiteral("Failed to create Freaquency chart"),
    QStringLiteral("Failed to write Sections Params"),
    QStringLiteral("Failed to write Channels"),
    QStringLiteral("Failed to Load write DC Value"),
    QStringLiteral("Profile not compatible with device"),
    QStringLiteral("Profile saved"),
};

// A virtual unit behind a tap that arms a random fault for a few percent of the requests,
// and a port listing that loses the unit while it is unplugged.
class FaultyUnit : public StreamDevice {
public:
    FaultyUnit(std::shared_ptr<VirtualUnit> unit, int percent, quint32 seed)
        : unit(std::move(unit)), m_percent(percent), m_random(seed)
    {
    }

    void receiveFromHost(const QByteArray &bytes) override
    {
        QMutexLocker lock(&m_mutex);
        m_pending += bytes;
        for (qsizetype cr = m_pending.indexOf('\r'); cr >= 0; cr = m_pending.indexOf('\r')) {
            const QByteArray line = m_pending.left(cr + 1);
            m_pending.remove(0, cr + 1);
            const QByteArray request = QByteArray::fromHex(line.trimmed());
            if (!request.isEmpty() && int(m_random.bounded(1000)) < m_percent * 10)
                arm(quint8(request[0]));
            ++requests;
            unit->receiveFromHost(line);
        }
    }
    QByteArray takeForHost(int timeoutMs) override { return unit->takeForHost(timeoutMs); }
    bool isConnected() const override { return unit->isConnected(); }

    std::map<QString, int> injected;
    std::atomic<int> requests{0};
    const std::shared_ptr<VirtualUnit> unit;

private:
    void arm(int code)
    {
        static const QStringList kinds = {
            QStringLiteral("noanswer"), QStringLiteral("badcrc"),   QStringLiteral("nonhex"),
            QStringLiteral("cut:half"), QStringLiteral("cut:noeol"), QStringLiteral("refuse"),
            QStringLiteral("slow:%1"),  QStringLiteral("chunks:1"),  QStringLiteral("unplug:0"),
        };
        QString kind = kinds.at(int(m_random.bounded(int(kinds.size()))));
        if (kind.startsWith(QLatin1String("slow")))
            kind = kind.arg(kTiming.receiveWaitMs * 2);
        ++injected[kind.section(u':', 0, 0)];
        if (kind.startsWith(QLatin1String("unplug")))
            unit->addFault(Fault::parse(kind));
        else
            unit->addFault(Fault::parse(QStringLiteral("%1@%2x1").arg(kind).arg(code)));
    }

    QMutex m_mutex;
    QByteArray m_pending;
    int m_percent;
    QRandomGenerator m_random;
};

class UnpluggableBackend : public InProcessBackend {
public:
    std::shared_ptr<StreamDevice> device;
    QList<serial::PortInfo> listPorts() override
    {
        if (device && !device->isConnected())
            return {};
        return InProcessBackend::listPorts();
    }
};

struct YesQuestions : QuestionService {
    QCoro::Task<bool> ask(QString, QString) override { co_return true; }
};

// ---- the worker: runs operations from `first` to `count`, one line per operation

int worker(int first, int count, int percent, quint32 seed)
{
    setLogSink([](const QString &) {});
    QTemporaryDir home;
    preferences::useFile(home.filePath(QStringLiteral("prefs.ini")));
    auto notices = std::make_shared<RecordingNotices>();
    ui::setNoticeSink(notices);
    ui::setQuestionService(std::make_shared<YesQuestions>());
    ui::setLoaderSink(std::make_shared<RecordingLoader>());
    FileManager::setBaseFolder(home.path());

    auto unit = VirtualUnit::fromJsonFile(unitModelPath(QStringLiteral("CA-3432")));
    auto faulty = std::make_shared<FaultyUnit>(unit, percent, seed + quint32(first));
    auto backend = std::make_shared<UnpluggableBackend>();
    backend->device = faulty;
    const UnitModel m = unit->model();
    backend->addPort({QStringLiteral("soak"), m.vid, m.pid, m.usbSerial}, faulty);

    CoreSettings settings = inProcessCore(backend, quickSession());
    settings.linkTiming = kTiming;
    CoreRoot root(std::move(settings));
    blockingWait(root.start());
    ProductController &product = root.product();
    FileManager &store = root.profileStore();
    store.insertNewRow();
    store.files.at(0)->name = QStringLiteral("soak");
    const QString profileFile = home.filePath(QStringLiteral("KestovaProfiles/soak.json"));

    QTextStream out(stdout);
    for (int i = first; i < count; ++i) {
        // The cable goes back in between operations; the operation's presence check finds it.
        unit->setConnected(true);
        notices->seen.clear();
        const int kind = i % 3;
        const int requestsBefore = faulty->requests;
        QElapsedTimer clock;
        clock.start();
        bool ok = false;
        bool damaged = false;
        if (kind == 0) {
            ok = blockingWait(product.readConfigFromDevice()) && !product.readingDevice.value();
        } else if (kind == 1) {
            product.markChanged();
            ok = blockingWait(product.writeConfigToDevice(true));
        } else {
            store.files.at(0)->description = QStringLiteral("soak %1 \"quoted\" \\ ą").arg(i);
            ok = blockingWait(store.writeProfileToFile(0));
            // The file as it is now must be a whole document.
            try {
                const QByteArray bytes = files::readRegularFile(files::fromText(profileFile), FileManager::maxProfileBytes);
                const auto document = profile::decode(bytes, QStringLiteral("soak"));
                damaged = !document || document->size() != 6 || !document->contains("channelsPlan");
            } catch (const std::exception &) {
                damaged = true;
            }
        }
        const qint64 ms = clock.elapsed();
        const qint64 bound = (faulty->requests - requestsBefore) * kExchangeBoundMs + kSlackMs;
        QString text;
        for (const auto &[title, message] : notices->seen)
            if (title.startsWith(QLatin1String("Error")))
                text = message; // the last error shown
        // A read from the menu completes with true whatever happened; its notice tells.
        if (kind == 0 && !text.isEmpty())
            ok = false;
        out << "op " << i << ' ' << kind << ' ' << (ok ? 1 : 0) << ' ' << ms << ' ' << bound << ' ' << (damaged ? 1 : 0)
            << ' ' << text.toUtf8().toPercentEncoding() << '\n';
        out.flush();
    }
    for (const auto &[kind, n] : faulty->injected)
        out << "injected " << kind << ' ' << n << '\n';
    out.flush();
    ui::setNoticeSink(nullptr);
    ui::setQuestionService(nullptr);
    ui::setLoaderSink(nullptr);
    FileManager::setBaseFolder(QString());
    preferences::useFile(QString());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--worker"))
        return worker(args.value(1).toInt(), args.value(2).toInt(), args.value(3).toInt(), args.value(4).toUInt());

    const int operations = args.value(0, QStringLiteral("3000")).toInt();
    const int percent = args.value(1, QStringLiteral("3")).toInt();
    const quint32 seed = args.value(2, QStringLiteral("1")).toUInt();

    int done = 0, failures = 0, unspecified = 0, silent = 0, hangs = 0, crashes = 0, damaged = 0;
    std::map<QString, int> byText;
    std::map<QString, int> injected;
    qint64 longestMs = 0;
    double worstShare = 0; // the largest share of its bound that an operation took
    int perKind[3] = {0, 0, 0};
    int failedKind[3] = {0, 0, 0};
    QElapsedTimer total;
    total.start();

    while (done < operations) {
        QProcess w;
        w.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        w.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--worker"), QString::number(done), QString::number(operations), QString::number(percent),
                 QString::number(seed)});
        const int before = done;
        QByteArray pending;
        bool overBound = false;
        while (w.state() != QProcess::NotRunning || w.bytesAvailable() > 0) {
            if (!w.waitForReadyRead(int(kWorkerSilenceMs)) && w.state() != QProcess::NotRunning
                && w.bytesAvailable() == 0) {
                // No operation ended within twice its bound: a hang that never ends.
                ++hangs;
                overBound = true;
                w.kill();
                w.waitForFinished();
                break;
            }
            pending += w.readAll();
            for (qsizetype nl = pending.indexOf('\n'); nl >= 0; nl = pending.indexOf('\n')) {
                const QList<QByteArray> f = pending.left(nl).split(' ');
                pending.remove(0, nl + 1);
                if (f.value(0) == "injected") {
                    injected[QString::fromLatin1(f.value(1))] += f.value(2).toInt();
                    continue;
                }
                if (f.value(0) != "op" || f.size() < 7)
                    continue;
                ++done;
                const int kind = f[2].toInt();
                const bool ok = f[3] == "1";
                const qint64 ms = f[4].toLongLong();
                const qint64 bound = f[5].toLongLong();
                ++perKind[kind];
                longestMs = std::max(longestMs, ms);
                worstShare = std::max(worstShare, double(ms) / double(bound));
                if (ms > bound)
                    ++hangs;
                if (f[6] == "1")
                    ++damaged;
                const QString text = QString::fromUtf8(QByteArray::fromPercentEncoding(f.value(7)));
                if (!ok) {
                    ++failures;
                    ++failedKind[kind];
                    if (text.isEmpty())
                        ++silent;
                    else if (!kSpecifiedTexts.contains(text))
                        ++unspecified;
                    ++byText[text.isEmpty() ? QStringLiteral("(no text)") : text];
                }
            }
            if (w.state() == QProcess::NotRunning && w.bytesAvailable() == 0)
                break;
        }
        w.waitForFinished();
        if (!overBound && (w.exitStatus() != QProcess::NormalExit || w.exitCode() != 0)) {
            ++crashes;
            ++done; // the operation that crashed
        }
        if (done == before && !overBound && w.exitCode() == 0)
            break; // nothing more to do
        if (overBound)
            ++done;
    }

    const double seconds = total.elapsed() / 1000.0;
    std::printf("bench_soak: %d operations (%d reads, %d writes, %d profile saves) in %.1f s, faults in %d%% of exchanges\n",
                done, perKind[0], perKind[1], perKind[2], seconds, percent);
    std::printf("  faults injected:");
    for (const auto &[kind, n] : injected)
        std::printf(" %s %d", qPrintable(kind), n);
    std::printf("\n  failed operations: %d (reads %d, writes %d, saves %d)\n", failures, failedKind[0], failedKind[1],
                failedKind[2]);
    for (const auto &[text, n] : byText)
        std::printf("    %6d  %s\n", n, qPrintable(text));
    std::printf("  failures without a text: %d; with a text not the tool's: %d\n", silent, unspecified);
    std::printf("  hangs (an operation past its bound of %d ms per exchange + %lld ms): %d; longest operation %lld ms,"
                " at most %.0f%% of its bound\n",
                kExchangeBoundMs, kSlackMs, hangs, longestMs, worstShare * 100);
    std::printf("  crashes: %d\n", crashes);
    std::printf("  profile files found damaged: %d\n", damaged);
    return (hangs || crashes || damaged || silent || unspecified) ? 1 : 0;
}
