#include "Services/fileManagment.h"

#include "Services/functions.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/UiServices.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <coroutine>
#include <filesystem>
#include <optional>
#include <system_error>

namespace kestova {

namespace {

const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
const QString kExtension = QStringLiteral(".json");

QString &baseFolderOverride()
{
    static QString folder;
    return folder;
}

std::filesystem::path fsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString fromFsPath(const std::filesystem::path &path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

QString systemText(const std::error_code &ec) { return QString::fromLocal8Bit(ec.message().c_str()); }

// A file-system failure: the title names the step, the text is the system's own.
void fileFailure(const QString &step, const QString &systemMessage)
{
    logLine(QStringLiteral("Profiles: %1 failed: %2").arg(step, systemMessage));
    Utils::showSnackbar(QStringLiteral("Error - ") + step, systemMessage);
}

// Names become path components, so anything but the plain form is kept away from the disk.
bool refuseName(const QString &step, const QString &name)
{
    if (FileManager::isValidName(name))
        return false;
    fileFailure(step, QStringLiteral("Invalid profile name \"%1\": use letters, digits and underscores only").arg(name));
    return true;
}

// Resumes from the event loop after everything already posted there, so that a screen
// watching the list draws the row just added before the next file is read.
struct NextTurn {
    bool await_ready() const noexcept { return QCoreApplication::instance() == nullptr; }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [waiting] { waiting.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

QString profilePath(const QString &folder, const QString &name) { return folder + QLatin1Char('/') + name + kExtension; }

bool makeFolder(const QString &folder)
{
    std::error_code ec;
    std::filesystem::create_directories(fsPath(folder), ec);
    if (ec) {
        fileFailure(QStringLiteral("create folder"), systemText(ec));
        return false;
    }
    return true;
}

// The whole text of a regular file of sane size; nullopt after a failure (already shown).
std::optional<QString> readText(const QString &path)
{
    try {
        return QString::fromUtf8(FileManager::readProfileBytes(path));
    } catch (const OperationError &e) {
        fileFailure(QStringLiteral("read"), errorText(e));
        return std::nullopt;
    }
}

} // namespace

PFile::PFile(QString name_, QString date_, QString description_)
    : uniqueId(QString::number(QRandomGenerator::global()->bounded(quint32(1) << 30)))
    , name(std::move(name_))
    , description(std::move(description_))
    , date(std::move(date_))
{
}

Json PFile::toJson() const
{
    Json j = Json::object();
    j["name"] = toStd(name);
    j["date"] = toStd(date);
    j["description"] = toStd(description);
    j["saved"] = saved.value();
    j["uniqueId"] = toStd(uniqueId);
    return j;
}

QString PFile::today() { return QLocale::c().toString(QDate::currentDate(), kDateFormat); }

FileManager::FileManager(DocumentSource documents) : m_documents(std::move(documents)) {}

bool FileManager::isValidName(const QString &name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9_]+")));
    return pattern.match(name).hasMatch();
}

bool FileManager::isValidFile(const QString &text)
{
    for (const char *word : {"description", "sections", "mainInfo", "channels"})
        if (!text.contains(QLatin1String(word)))
            return false;
    return true;
}

QByteArray FileManager::readProfileBytes(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw OperationError(QStringLiteral("%1: No such file or directory").arg(path));
    // A folder or a pipe has no text to read, and a pipe would block the window.
    if (!info.isFile())
        throw OperationError(QStringLiteral("%1: Not a regular file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw OperationError(file.errorString());
    const QByteArray bytes = file.read(maxProfileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw OperationError(file.errorString());
    if (bytes.size() > maxProfileBytes)
        throw OperationError(QStringLiteral("%1: File too large for a profile (more than %2 MiB)")
                                 .arg(path)
                                 .arg(maxProfileBytes / (1024 * 1024)));
    return bytes;
}

void FileManager::writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    // Written beside the target and renamed into place, so an interrupted write never
    // leaves a cut file and the previous version survives a failure.
    // Unbuffered, because a buffered flush takes a short write for a whole one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw OperationError(file.errorString());
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            throw OperationError(error);
        }
        done += n;
    }
    if (!file.commit())
        throw OperationError(file.errorString());
}

void FileManager::setBaseFolder(const QString &folder) { baseFolderOverride() = folder; }

QCoro::Task<QString> FileManager::_localPath()
{
    QString base = baseFolderOverride();
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    co_return base + QStringLiteral("/KestovaProfiles");
}

QCoro::Task<bool> FileManager::findAllFiles()
{
    // A listing started later (the manager opened again) takes over the list.
    const quint64 listing = ++m_listing;
    files.clear();
    const QString folder = co_await _localPath();
    if (!makeFolder(folder))
        co_return false;

    // Folder order, unsorted; a failure while listing is a file-system failure like any other.
    QStringList entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(fsPath(folder), ec), end; !ec && it != end; it.increment(ec))
        entries.append(fromFsPath(it->path().filename()));
    if (ec) {
        fileFailure(QStringLiteral("list"), systemText(ec));
        co_return false;
    }

    for (const QString &fileName : std::as_const(entries)) {
        if (!fileName.endsWith(kExtension, Qt::CaseSensitive))
            continue;
        const QString path = folder + QLatin1Char('/') + fileName;
        const QFileInfo info(path);
        // Deleted while the rows before it were shown: no longer part of the folder.
        if (!info.exists() && !info.isSymLink())
            continue;
        const std::optional<QString> text = readText(path);
        if (!text)
            co_return false;
        if (!isValidFile(*text))
            continue;

        const Json document = Json::parse(text->toStdString(), nullptr, false);
        if (document.is_discarded() || !document.is_object()) {
            logLine(QStringLiteral("Profiles: %1 is not a JSON object; listing stopped").arg(path));
            co_return false;
        }
        const auto description = document.find("description");
        if (description == document.end() || !description->is_string()) {
            logLine(QStringLiteral("Profiles: %1 has no text \"description\"; listing stopped").arg(path));
            co_return false;
        }
        auto row = std::make_shared<PFile>(fileName.chopped(kExtension.size()),
                                           QLocale::c().toString(info.lastModified().date(), kDateFormat),
                                           toQString(description->get<std::string>()));
        row->saved = true;
        files.append(std::move(row));

        co_await NextTurn{};
        if (listing != m_listing) {
            logLine(QStringLiteral("Profiles: listing superseded by a newer one"));
            co_return false;
        }
    }
    co_return true;
}

QList<Json> FileManager::insertNewRow()
{
    files.append(std::make_shared<PFile>(QString(), PFile::today(), QString()));
    return getRows();
}

QList<Json> FileManager::getRows() const
{
    QList<Json> rows;
    rows.reserve(files.size());
    for (const auto &row : files)
        rows.append(row->toJson());
    return rows;
}

QCoro::Task<bool> FileManager::writeProfileToFile(int index)
{
    const QString step = QStringLiteral("write");
    if (index < 0 || index >= files.size()) {
        fileFailure(step, QStringLiteral("No profile row %1").arg(index));
        co_return false;
    }
    // The row and its name as they are now: the list or the cell may change while we ask.
    const std::shared_ptr<PFile> row = files.at(index);
    const QString name = row->name;
    if (refuseName(step, name))
        co_return false;

    auto building = m_documents(row->description);
    const QString document = co_await building;
    const QString folder = co_await _localPath();
    const QString path = profilePath(folder, name);

    if (QFileInfo::exists(path)) {
        const bool confirmed = co_await ui::questions().ask(QStringLiteral("Overwrite"),
                                                            QStringLiteral("Do you realy want to overwrite this profile?"));
        if (!confirmed)
            co_return true;
    }

    row->date = PFile::today();
    if (!makeFolder(folder))
        co_return false;

    try {
        writeFileAtomically(path, document.toUtf8());
    } catch (const OperationError &e) {
        fileFailure(step, errorText(e));
        co_return false;
    }

    row->edited = false;
    row->saved = true;
    files.refresh();
    Utils::showSnackbar(QStringLiteral("Success"), QStringLiteral("Profile saved"));
    co_return true;
}

QCoro::Task<bool> FileManager::deleteFile(QString name)
{
    const QString step = QStringLiteral("delete");
    if (refuseName(step, name))
        co_return false;
    const QString path = profilePath(co_await _localPath(), name);

    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        fileFailure(step, QStringLiteral("%1: No such file or directory").arg(path));
        co_return false;
    }
    QFile file(path);
    if (!file.remove()) {
        const QString error = file.errorString();
        fileFailure(step, error.isEmpty() ? QStringLiteral("%1: Cannot remove").arg(path) : error);
        co_return false;
    }

    if (files.removeIf([&name](const std::shared_ptr<PFile> &row) { return row->name == name; }) == 0)
        files.refresh();
    co_return true;
}

QCoro::Task<QString> FileManager::readProfileFromFile(QString name)
{
    if (refuseName(QStringLiteral("read"), name))
        co_return QString();
    const QString path = profilePath(co_await _localPath(), name);
    co_return readText(path).value_or(QString());
}

} // namespace kestova
