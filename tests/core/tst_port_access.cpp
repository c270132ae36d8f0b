// A unit whose port this user may not open: the link says so in plain words (which unit, which
// port, what fixes it) instead of a broken-line error. The tests run as root, which opens any
// file through two capabilities; main() gives them up before anything else (before any thread,
// and in the bounding set, so the kestova-cli it starts lacks them too). Then a port whose mode
// denies access is refused by the kernel as it would be for any user.
#include "Controllers/SupportedDevicesController.h"
#include "Controllers/TempController.h"
#include "Services/PluginRegistrar.h"
#include "Services/USB_API.h"
#include "Services/serial/ProvidedBackends.h"
#include "Services/serial/VirtualPortBackend.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/Sync.h"
#include "support/CliProcess.h"

#include "kestova_serial_plugin.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace kestova;

namespace {

bool g_overrideDropped = false;
constexpr uid_t kNobody = 65534;

// CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH let root past every file mode.
bool dropFileAccessOverride()
{
    if (::geteuid() != 0)
        return true; // an ordinary user is refused anyway
    const int caps[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
    for (int cap : caps) {
        if (::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0)
            return false;
    }
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (int cap : caps) {
        const quint32 bit = 1u << (cap % 32);
        data[cap / 32].effective &= ~bit;
        data[cap / 32].permitted &= ~bit;
        data[cap / 32].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

// A pseudo-terminal whose far end this test holds; its port is the terminal's path.
class Terminal {
public:
    Terminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_path = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~Terminal()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    QString path() const { return m_path; }
    bool setMode(mode_t mode) const { return !m_path.isEmpty() && ::chmod(m_path.toLocal8Bit().constData(), mode) == 0; }

private:
    int m_master = -1;
    QString m_path;
};

QByteArray catalogueText()
{
    QFile f(QStringLiteral(KESTOVA_ASSETS "/supportedDevices.json"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct LogRecorder {
    QStringList lines;
    LogRecorder()
    {
        setLogSink([this](const QString &l) { lines << l; });
    }
    ~LogRecorder() { setLogSink({}); }
};

} // namespace

class TestPortAccess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!g_overrideDropped)
            QSKIP("this process may not give up root's file access override, so no refusal can be staged");
        // The premise: a file whose mode denies access cannot be opened by this process.
        QTemporaryDir dir;
        const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("locked")));
        QFile f(QString::fromLocal8Bit(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(::chmod(file.constData(), 0), 0);
        const int fd = ::open(file.constData(), O_RDWR);
        if (fd >= 0) {
            ::close(fd);
            QSKIP("this process still opens files whose mode denies access; the refusal cannot be staged");
        }
        QCOMPARE(errno, EACCES);
    }

    // The pseudo-terminal back-end tells a refusal of permission from other failures to open.
    void terminalBackendTellsDeniedAccess()
    {
        Terminal terminal;
        QVERIFY(!terminal.path().isEmpty());
        QVERIFY(terminal.setMode(0));
        serial::PortInfo info;
        info.name = terminal.path();
        auto port = serial::VirtualPortBackend({}).portByName(info);
        QVERIFY(!port->open());
        QVERIFY(port->accessDenied());
        QVERIFY2(port->lastError().contains(QString::fromLocal8Bit(std::strerror(EACCES))), qPrintable(port->lastError()));

        // Allowed again, it opens: the refusal was the mode's.
        QVERIFY(terminal.setMode(0600));
        QVERIFY2(port->open(), qPrintable(port->lastError()));
        QVERIFY(!port->accessDenied());
        port->close();

        // A port that is gone is not a question of permission.
        info.name = QStringLiteral("/dev/pts/kestova-no-such-terminal");
        auto gone = serial::VirtualPortBackend({}).portByName(info);
        QVERIFY(!gone->open());
        QVERIFY(!gone->accessDenied());
    }

    // libserialport takes only the machine's own serial devices (it looks them up in sysfs),
    // so the test borrows one that others may not open, and asks for it as user nobody
    // (setfsuid: this thread's file identity only). The open is refused before the device is
    // touched; a device that anyone could open is never tried.
    void libserialportBackendTellsDeniedAccess()
    {
        QString node;
        QDir sys(QStringLiteral("/sys/class/tty"));
        QStringList names = sys.entryList({QStringLiteral("ttyS*")}, QDir::AllEntries | QDir::System);
        names += sys.entryList({QStringLiteral("tty[0-9]*")}, QDir::AllEntries | QDir::System);
        for (const QString &name : std::as_const(names)) {
            struct stat st {};
            const QByteArray path = "/dev/" + QFile::encodeName(name);
            if (::stat(path.constData(), &st) == 0 && S_ISCHR(st.st_mode) && (st.st_mode & 0007) == 0 && st.st_uid != kNobody
                && st.st_gid != kNobody) {
                node = QString::fromLocal8Bit(path);
                break;
            }
        }
        if (node.isEmpty())
            QSKIP("no serial device here that others may not open");
        serial::PortInfo info;
        info.name = node;
        // The back-end as the programs get it: from the serial-port plug-in's registration.
        PluginRegistrar registrar(QStringLiteral(KESTOVA_SERIAL_PLUGIN_NAME));
        kestova_serial_plugin_register(registrar.handle());
        const auto provided = serial::provided::backends();
        QCOMPARE(provided.size(), size_t(1));
        auto port = provided.front()->portByName(info);
        QVERIFY2(port, qPrintable(node));

        const int uid = ::setfsuid(kNobody);
        const int gid = ::setfsgid(kNobody);
        const bool opened = port->open();
        const bool denied = port->accessDenied();
        if (opened)
            port->close();
        ::setfsgid(gid);
        ::setfsuid(uid);
        QVERIFY2(!opened, qPrintable(node));
        QVERIFY2(denied, qPrintable(node + QStringLiteral(": ") + port->lastError()));
    }

    // A read and a write of the link, and a controller that wraps the link's failures in a
    // text of its own: each gives the plain-words text, naming the model, the port and the fix.
    void linkAndControllersSayWhatFixesIt()
    {
        SupportedDevicesController catalogue;
        QVERIFY(catalogue.loadFromText(catalogueText()));
        Terminal terminal;
        QVERIFY(terminal.setMode(0));

        USBAPI link(catalogue);
        link.setBackends({std::make_shared<serial::VirtualPortBackend>(QStringList {terminal.path() + QStringLiteral("@0483:5701:LOCKED")})});
        const auto units = blockingWait(link.findAvailableDevices());
        QCOMPARE(units.size(), 1); // found: the scan opens no port

        const auto expectPlainWords = [&](const QString &text) {
            QVERIFY2(text.startsWith(QStringLiteral("No permission to open the CA-2216 on ") + terminal.path() + QStringLiteral(".")),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Install the kestova package")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("join the dialout group")), qPrintable(text));
        };

        LogRecorder log;
        try {
            blockingWait(link.readData(0));
            QFAIL("a read through a port that may not be opened succeeded");
        } catch (const PortAccessError &e) {
            expectPlainWords(e.text());
        }
        QVERIFY2(log.lines.contains(QStringLiteral(" QuickUsb.openDevice")), qPrintable(log.lines.join(u'\n')));
        try {
            blockingWait(link.writeData(20, QByteArray(), {}));
            QFAIL("a write through a port that may not be opened succeeded");
        } catch (const PortAccessError &e) {
            expectPlainWords(e.text());
        }
        try {
            TempController temperature;
            blockingWait(temperature.readTemperature(&link));
            QFAIL("a temperature read through a port that may not be opened succeeded");
        } catch (const PortAccessError &e) {
            expectPlainWords(e.text()); // not "Failed to read Temperature"
        }
        QVERIFY(link.device()); // the unit stays selected: once allowed, it just works
    }

    // What a user at a terminal sees.
    void cliSaysSoInPlainWords()
    {
        Terminal terminal;
        QVERIFY(terminal.setMode(0));
        QTemporaryDir home;
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        kestova::testing::inEnglish(env);
        env.remove(QStringLiteral("KESTOVA_VIRTUAL_PORTS"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KESTOVA_CLI), {QStringLiteral("--assets"), QStringLiteral(KESTOVA_ASSETS), QStringLiteral("--port"),
                                                terminal.path() + QStringLiteral("@0483:5701:LOCKED"), QStringLiteral("info")});
        QVERIFY(cli.waitForFinished(60000));
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QCOMPARE(cli.exitCode(), 1);
        QVERIFY2(err.contains(QStringLiteral("Error: No permission to open the CA-2216 on ") + terminal.path()), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("dialout")), qPrintable(err));
        QVERIFY2(!err.contains(QStringLiteral("Error USB communication")), qPrintable(err));
    }
};

int main(int argc, char **argv)
{
    // Before QCoreApplication: capabilities belong to threads, and later threads inherit them.
    g_overrideDropped = dropFileAccessOverride();
    QCoreApplication app(argc, argv);
    TestPortAccess test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_port_access.moc"
