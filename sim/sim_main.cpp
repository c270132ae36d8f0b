// kestova-sim: a virtual unit served on a pseudo-terminal.
//
//   kestova-sim [--unit FILE] [--fault KIND]... [--verbose]
//
// Prints "PATH@VID:PID:SERIAL" on the first line of standard output (the entry for
// KESTOVA_VIRTUAL_PORTS) and serves until SIGINT or SIGTERM.

#include "VirtualUnit.h"
#include "core/OperationError.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using kestova::Fault;
using kestova::OperationError;
using kestova::VirtualUnit;

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}

void usage(FILE *to)
{
    std::fprintf(to,
                 "usage: kestova-sim [--unit FILE] [--fault KIND[:ARG][@CODE][xCOUNT]]... [--verbose]\n"
                 "  --unit FILE   unit model (JSON); the built-in CA-2216 when absent; a model\n"
                 "                with a site (sim/units/sites/) measures levels that follow\n"
                 "                what is written (sim/README.md)\n"
                 "  --fault F     misbehave: noanswer, badcrc, nonhex, cut[:half|noeol], refuse,\n"
                 "                drop[:SKIP], slow:MS, chunks:N, unplug:N; @CODE limits it to one command code,\n"
                 "                xCOUNT to its first COUNT uses (e.g. noanswer@5x2)\n"
                 "  --verbose     trace requests and replies on standard error\n");
}

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "kestova-sim: %s\n", message.toLocal8Bit().constData());
    std::exit(2);
}

[[noreturn]] void failErrno(const char *what)
{
    fail(QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno))));
}

// Writes all of `bytes` to the non-blocking master, unless asked to stop first.
bool writeAll(int fd, const QByteArray &bytes, const std::atomic<bool> &stop)
{
    qsizetype done = 0;
    while (done < bytes.size() && !stop) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 100); // nobody reads the other side yet
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QString unitFile;
    std::vector<Fault> faults;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if ((a == QLatin1String("--unit") || a == QLatin1String("--fault")) && i + 1 >= argc)
            fail(QStringLiteral("%1 needs a value").arg(a));
        if (a == QLatin1String("--unit")) {
            unitFile = QString::fromLocal8Bit(argv[++i]);
        } else if (a == QLatin1String("--fault")) {
            try {
                faults.push_back(Fault::parse(QString::fromLocal8Bit(argv[++i])));
            } catch (const OperationError &e) {
                fail(e.text());
            }
        } else if (a == QLatin1String("--verbose")) {
            verbose = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            usage(stdout);
            return 0;
        } else {
            usage(stderr);
            fail(QStringLiteral("unknown argument \"%1\"").arg(a));
        }
    }

    std::shared_ptr<VirtualUnit> unit;
    try {
        unit = unitFile.isEmpty() ? VirtualUnit::defaultUnit() : VirtualUnit::fromJsonFile(unitFile);
    } catch (const OperationError &e) {
        fail(QStringLiteral("bad unit model: %1").arg(e.text()));
    }
    unit->setVerbose(verbose);
    for (const Fault &f : faults)
        unit->addFault(f);

    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        failErrno("posix_openpt");
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0)
        failErrno("grantpt/unlockpt");
    const char *slaveName = ::ptsname(master);
    if (!slaveName)
        failErrno("ptsname");
    const QString path = QString::fromLocal8Bit(slaveName);
    // Holding the slave open keeps the master from seeing a hang-up each time the tool
    // closes its side between exchanges.
    int slave = ::open(slaveName, O_RDWR | O_NOCTTY);
    if (slave < 0)
        failErrno("open slave");
    termios tio{};
    if (::tcgetattr(slave, &tio) != 0)
        failErrno("tcgetattr");
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B115200);
    ::cfsetospeed(&tio, B115200);
    if (::tcsetattr(slave, TCSANOW, &tio) != 0)
        failErrno("tcsetattr");
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    if (::pipe(g_signalPipe) != 0)
        failErrno("pipe");
    struct sigaction sa{};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    std::printf("%s\n", unit->portEntry(path).toLocal8Bit().constData());
    std::fflush(stdout);

    std::atomic<bool> stop{false};
    std::atomic<bool> unplugged{false};
    // Unit → master.
    std::thread writer([&] {
        while (!stop) {
            const QByteArray bytes = unit->takeForHost(50);
            if (!bytes.isEmpty() && !writeAll(master, bytes, stop) && verbose)
                std::fprintf(stderr, "kestova-sim: write to the terminal failed: %s\n", std::strerror(errno));
            if (!unit->isConnected())
                unplugged = true;
        }
    });

    auto shutDownTerminal = [&] {
        stop = true;
        if (writer.joinable())
            writer.join();
        if (slave >= 0)
            ::close(slave);
        if (master >= 0)
            ::close(master);
        slave = master = -1;
    };

    // Master → unit, until a signal.
    char buffer[4096];
    while (true) {
        pollfd fds[2] = {{g_signalPipe[0], POLLIN, 0}, {master, POLLIN, 0}};
        const int n = ::poll(fds, master >= 0 ? 2 : 1, 100);
        if (n < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN)
            break;
        if (master >= 0 && unplugged) {
            // The terminal disappears as a pulled USB serial port does.
            if (verbose)
                std::fprintf(stderr, "kestova-sim: unplugged; %s is gone\n", path.toLocal8Bit().constData());
            shutDownTerminal();
            continue;
        }
        if (master >= 0 && (fds[1].revents & POLLIN)) {
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got > 0)
                unit->receiveFromHost(QByteArray(buffer, got));
        }
    }
    shutDownTerminal();
    return 0;
}
