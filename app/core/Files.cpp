#include "core/Files.h"

#include "core/OperationError.h"

#include <QFile>
#include <QSaveFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestova::files {

namespace fs = std::filesystem;

#ifdef Q_OS_WIN

std::filesystem::path fromText(const QString &name) { return fs::path(name.toStdWString()); }
std::filesystem::path fromBytes(const QByteArray &name) { return fromText(QString::fromLocal8Bit(name)); }
QString displayName(const std::filesystem::path &path) { return QString::fromStdWString(path.wstring()); }
bool roundTrips(const QByteArray &) { return true; }

void writeFile(const std::filesystem::path &path, const QByteArray &bytes, SpecialTarget)
{
    const QString name = displayName(path);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw OperationError(QStringLiteral("%1: %2").arg(name, file.errorString()));
}

bool writeNewFile(const std::filesystem::path &path, const QByteArray &bytes)
{
    const QString name = displayName(path);
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        throw OperationError(QStringLiteral("%1: %2").arg(name, file.errorString()));
    }
    return true;
}

QByteArray readRegularFile(const std::filesystem::path &path, qint64 maxBytes)
{
    const QString name = displayName(path);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw OperationError(QStringLiteral("%1: %2").arg(name, file.errorString()));
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        throw OperationError(QStringLiteral("%1: File too large (more than %2 bytes)").arg(name).arg(maxBytes));
    return bytes;
}

#else

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

[[noreturn]] void fail(const fs::path &path, const QString &reason)
{
    throw OperationError(QStringLiteral("%1: %2").arg(displayName(path), reason));
}

// Closes a descriptor however the scope ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now and tells whether the close went well (a late write error shows up here).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += qsizetype(n);
    }
    return true;
}

mode_t newFileMode()
{
    // The mask can only be read by setting it; nothing else here creates files meanwhile.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void writeInto(const fs::path &path, const QByteArray &bytes)
{
    // Opening a pipe waits for its reader, as a shell redirection does.
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        fail(path, systemReason(errno));
    if (!writeAll(fd.get(), bytes))
        fail(path, systemReason(errno));
    if (!fd.close())
        fail(path, systemReason(errno));
}

void replace(const fs::path &path, const QByteArray &bytes, const struct stat *existing)
{
    // The link stays and the file it points at is replaced.
    fs::path target = path;
    std::error_code ec;
    if (fs::is_symlink(path, ec) && existing) {
        const fs::path resolved = fs::canonical(path, ec);
        if (!ec)
            target = resolved;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string base = target.filename().native();
    // The temporary name must fit the file system's limit on a name too.
    std::string pattern = (folder / ((base.size() > 200 ? std::string(".kestova") : "." + base) + ".XXXXXX")).native();
    Descriptor fd(::mkstemp(pattern.data()));
    if (fd.get() < 0)
        fail(path, systemReason(errno));
    const fs::path temporary(pattern);
    const auto abandon = [&](int error) {
        ::unlink(temporary.c_str());
        fail(path, systemReason(error));
    };

    const mode_t mode = existing ? (existing->st_mode & 07777) : newFileMode();
    if (::fchmod(fd.get(), mode) != 0)
        abandon(errno);
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0)
        abandon(errno);
    if (!fd.close())
        abandon(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        abandon(errno);
    // The rename itself reaches the disk with the folder.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

} // namespace

std::filesystem::path fromText(const QString &name) { return fs::path(QFile::encodeName(name).toStdString()); }

std::filesystem::path fromBytes(const QByteArray &name) { return fs::path(name.toStdString()); }

bool roundTrips(const QByteArray &name) { return QFile::encodeName(QFile::decodeName(name)) == name; }

QString displayName(const std::filesystem::path &path)
{
    const QByteArray bytes = QByteArray::fromStdString(path.native());
    if (roundTrips(bytes))
        return QFile::decodeName(bytes);
    QString shown;
    for (const char c : bytes) {
        const auto u = quint8(c);
        shown += (u >= 0x20 && u < 0x7f) ? QString(QChar(u)) : QStringLiteral("\\x%1").arg(u, 2, 16, QChar(u'0'));
    }
    return shown;
}

void writeFile(const std::filesystem::path &path, const QByteArray &bytes, SpecialTarget special)
{
    struct stat st;
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        fail(path, systemReason(EISDIR));
    if (exists && !S_ISREG(st.st_mode)) {
        // Replacing a pipe or a device with a regular file would take it away from whoever
        // uses it; the bytes are meant for it.
        if (special == SpecialTarget::Refuse)
            fail(path, QStringLiteral("Not a regular file"));
        writeInto(path, bytes);
        return;
    }
    replace(path, bytes, exists ? &st : nullptr);
}

bool writeNewFile(const std::filesystem::path &path, const QByteArray &bytes)
{
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string pattern = (folder / ".kestova-new.XXXXXX").native();
    Descriptor fd(::mkstemp(pattern.data()));
    if (fd.get() < 0)
        fail(path, systemReason(errno));
    const fs::path temporary(pattern);
    const auto abandon = [&](int error) {
        ::unlink(temporary.c_str());
        fail(path, systemReason(error));
    };
    if (::fchmod(fd.get(), newFileMode()) != 0)
        abandon(errno);
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0)
        abandon(errno);
    if (!fd.close())
        abandon(errno);
    // A hard link appears complete and fails when the name is taken, where a rename would
    // replace what another writer has just put there.
    if (::link(temporary.c_str(), path.c_str()) == 0) {
        ::unlink(temporary.c_str());
    } else if (errno == EEXIST) {
        ::unlink(temporary.c_str());
        return false;
    } else if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EXDEV) {
        // File systems without hard links (some network shares): a new file opened
        // exclusively; a reader may meet it while it is being written.
        ::unlink(temporary.c_str());
        Descriptor direct(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
        if (direct.get() < 0) {
            if (errno == EEXIST)
                return false;
            fail(path, systemReason(errno));
        }
        if (!writeAll(direct.get(), bytes) || ::fsync(direct.get()) != 0 || !direct.close()) {
            const int error = errno;
            ::unlink(path.c_str());
            fail(path, systemReason(error));
        }
    } else {
        abandon(errno);
    }
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return true;
}

QByteArray readRegularFile(const std::filesystem::path &path, qint64 maxBytes)
{
    // Opened without waiting, so a pipe cannot hold the caller, then looked at.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        fail(path, systemReason(errno));
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        fail(path, systemReason(errno));
    if (!S_ISREG(st.st_mode))
        fail(path, QStringLiteral("Not a regular file"));
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(path, systemReason(errno));
        if (n == 0)
            break;
        bytes.append(buffer, qsizetype(n));
        if (bytes.size() > maxBytes)
            fail(path, QStringLiteral("File too large (more than %1 MiB)").arg(maxBytes / (1024 * 1024)));
    }
    return bytes;
}

#endif

} // namespace kestova::files
