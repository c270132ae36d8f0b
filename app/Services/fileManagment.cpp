#include "Services/fileManagment.h"

#include "Services/ChannelPlan.h"
#include "Services/PlanCheck.h"
#include "Services/StorageFolders.h"
#include "Services/functions.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/UiServices.h"
#include "models/Channel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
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

// The shared folder when one is chosen, else "KestovaProfiles" in the documents folder.
QString profilesFolderNow()
{
    QString base = baseFolderOverride();
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return storage::profilesFolder(base + QStringLiteral("/KestovaProfiles"));
}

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
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'))
            return false;
    }
    return true;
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
    return files::readRegularFile(files::fromText(path), maxProfileBytes);
}

void FileManager::writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    // A profile is a regular file; a pipe or device under that name is not one to feed.
    files::writeFile(files::fromText(path), bytes, files::SpecialTarget::Refuse);
}

void FileManager::setBaseFolder(const QString &folder) { baseFolderOverride() = folder; }

QByteArray FileManager::digest(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

bool FileManager::changedSinceListed(int index) const
{
    if (index < 0 || index >= files.size())
        return false;
    const std::shared_ptr<PFile> row = files.at(index);
    if (row->seenName.isEmpty() || row->seenName != row->name)
        return false;
    const QString path = profilePath(profilesFolderNow(), row->name);
    try {
        return digest(readProfileBytes(path)) != row->seenDigest;
    } catch (const OperationError &) {
        return false; // gone or unreadable: nothing there to lose by a write
    }
}

QCoro::Task<QString> FileManager::_localPath()
{
    co_return profilesFolderNow();
}

FileManager::ProfileSummary FileManager::summarize(const QByteArray &bytes, const PlanSource &plans)
{
    ProfileSummary summary;
    const QString text = QString::fromUtf8(bytes);
    if (!isValidFile(text))
        return summary;
    summary.kind = ProfileSummary::Broken;
    Json document;
    try {
        // Read as text first, as the profile test does: a stray byte that is not UTF-8
        // costs one character of a description, not the whole profile.
        document = parseJson(text.toUtf8());
    } catch (const JsonSyntaxError &e) {
        summary.problem = QStringLiteral("not JSON (%1)").arg(e.reason());
        return summary;
    }
    if (!document.is_object()) {
        summary.problem = QStringLiteral("not a JSON object");
        return summary;
    }
    const auto description = document.find("description");
    if (description == document.end() || !description->is_string()) {
        summary.problem = QStringLiteral("no text \"description\"");
        return summary;
    }
    summary.kind = ProfileSummary::Profile;
    summary.description = toQString(description->get<std::string>());
    const QString country = plancheck::countryOf(document);
    if (plans && !country.isEmpty()) {
        try {
            for (const plancheck::Move &move : plancheck::check(document, plans(country)))
                summary.planMoves.append(plancheck::describe(move, country, profile::Wording::Translated));
        } catch (const OperationError &e) {
            // Without its plan the profile is listed as it is; the log says why it is unmarked.
            logLine(QStringLiteral("Profiles: no plan check for %1: %2").arg(country, e.text()));
        }
    }
    return summary;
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
    // Entries keep the file system's bytes for their names: a name that text cannot carry
    // would come back as another name.
    std::vector<std::filesystem::path> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(fsPath(folder), ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    if (ec) {
        fileFailure(QStringLiteral("list"), systemText(ec));
        co_return false;
    }

    // One reading of each country's plan per listing.
    QMap<QString, QList<std::shared_ptr<Channel>>> planCache;
    const PlanSource plans = [&planCache](const QString &country) {
        auto it = planCache.find(country);
        if (it == planCache.end())
            it = planCache.insert(country, readChannelPlan(country));
        return *it;
    };

    // One bad file is reported and passed over: the profiles after it are still the user's.
    bool allRead = true;
    for (const std::filesystem::path &entry : entries) {
        const QByteArray nameBytes = QByteArray::fromStdString(entry.filename().string());
        if (!nameBytes.endsWith(kExtension.toLatin1()))
            continue;
        if (!files::roundTrips(nameBytes)) {
            // Such a row could never be opened again by its name; it is not offered.
            logLine(QStringLiteral("Profiles: skipped %1: its name is not valid in the system's encoding")
                        .arg(files::displayName(entry)));
            continue;
        }
        // Deleted while the rows before it were shown: no longer part of the folder.
        std::error_code gone;
        if (!std::filesystem::exists(std::filesystem::symlink_status(entry, gone)))
            continue;
        const QString fileName = QFile::decodeName(nameBytes);
        ProfileSummary summary;
        QByteArray bytes;
        try {
            bytes = files::readRegularFile(entry, maxProfileBytes);
            summary = summarize(bytes, plans);
        } catch (const OperationError &e) {
            fileFailure(QStringLiteral("read"), e.text());
            allRead = false;
            continue;
        }
        if (summary.kind == ProfileSummary::NotProfile) {
            // Nothing to show the user, but whoever wonders where a file went finds it here.
            logLine(QStringLiteral("Profiles: skipped %1: not a profile").arg(files::displayName(entry)));
            continue;
        }
        if (summary.kind == ProfileSummary::Broken) {
            fileFailure(QStringLiteral("read"), QStringLiteral("%1: %2").arg(files::displayName(entry), summary.problem));
            allRead = false;
            continue;
        }
        const QFileInfo info(fromFsPath(entry));
        auto row = std::make_shared<PFile>(fileName.chopped(kExtension.size()),
                                           QLocale::c().toString(info.lastModified().date(), kDateFormat),
                                           summary.description);
        row->saved = true;
        row->seenName = row->name;
        row->seenDigest = digest(bytes);
        row->planMoves = summary.planMoves;
        files.append(std::move(row));

        co_await NextTurn{};
        if (listing != m_listing) {
            logLine(QStringLiteral("Profiles: listing superseded by a newer one"));
            co_return false;
        }
    }
    co_return allRead;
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
        QString question = QStringLiteral("Do you realy want to overwrite this profile?");
        // On a shared folder another laptop may have saved it meanwhile: say so before it is lost.
        if (changedSinceListed(index))
            question += QStringLiteral("\n\"%1\" was changed on disk since it was listed.").arg(name);
        const bool confirmed = co_await ui::questions().ask(QStringLiteral("Overwrite"), question);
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
    row->seenName = name;
    row->seenDigest = digest(document.toUtf8());
    files.refresh();
    Utils::showSnackbar(QStringLiteral("Success"), QStringLiteral("Profile saved"));
    co_return true;
}

QCoro::Task<bool> FileManager::writePlanCopy(int index)
{
    const QString step = QStringLiteral("write");
    if (index < 0 || index >= files.size() || files.at(index)->planMoves.isEmpty())
        co_return false;
    const std::shared_ptr<PFile> row = files.at(index);
    const QString name = row->name;
    if (refuseName(step, name))
        co_return false;
    // The title stays the question's key; the dialog shows it translated.
    const bool confirmed = co_await ui::questions().ask(
        QStringLiteral(QT_TRANSLATE_NOOP("kestova::QuestionDialog", "Channel plan")),
        QCoreApplication::translate("FileManager", "%1\n\nWrite a copy of \"%2\" with these channels moved? The profile itself stays as it is.")
            .arg(row->planMoves.join(QLatin1Char('\n')), name));
    if (!confirmed)
        co_return false;

    const QString folder = co_await _localPath();
    QString written;
    try {
        // The file as it is now, checked again: it may have changed since it was listed.
        const Json document = parseJson(readProfileBytes(profilePath(folder, name)));
        const QString country = plancheck::countryOf(document);
        const QList<std::shared_ptr<Channel>> plan = readChannelPlan(country);
        const QList<plancheck::Move> moves = plancheck::check(document, plan);
        if (moves.isEmpty())
            throw OperationError(QStringLiteral("%1: every channel is in the plan of %2 now").arg(name, country));
        written = plancheck::writeCopy(folder, name, plancheck::apply(document, moves, plan, QString()), country);
    } catch (const OperationError &e) {
        fileFailure(step, errorText(e));
        co_return false;
    } catch (const JsonSyntaxError &e) {
        fileFailure(step, QStringLiteral("%1: not JSON (%2)").arg(name, e.reason()));
        co_return false;
    }
    Utils::showSnackbar(QStringLiteral("Success"), QStringLiteral("Profile saved as %1").arg(written.chopped(kExtension.size())));
    co_return co_await findAllFiles();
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
