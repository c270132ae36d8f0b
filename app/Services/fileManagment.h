#pragma once

#include "core/JsonFwd.h"
#include "core/ObservableList.h"

#include <QCoroTask>
#include <QList>
#include <QProperty>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kestova {

class Channel;

// One row of the profile list. The uniqueId only tells rows apart on screen.
class PFile {
public:
    PFile(QString name, QString date, QString description);

    QString uniqueId;
    QString name;
    QString description;
    QString date; // "yyyy/MM/dd"
    QProperty<bool> saved{false};  // the row has a file in the folder
    QProperty<bool> edited{false}; // a cell was changed since the last write
    QProperty<bool> valid{false};  // the name may be written (kept by the table's cell handler)

    // What the table displays: name, date, description, saved, uniqueId.
    Json toJson() const;

    // Today in the row date form.
    static QString today();

    // The file as this row last saw it (listed or written): its name and a digest of its
    // bytes. None for a row that never had a file.
    QString seenName;
    QByteArray seenDigest;

    // Channels of the listed file that its country's plan no longer has, one sentence each
    // with the nearest free channel; empty when all are in the plan or nothing could be checked.
    QStringList planMoves;
};

// The profile store: the profiles folder and the list of profile rows that the profile
// manager edits. One per session, owned by the composition root.
class FileManager {
public:
    // Builds the profile document of the current configuration with a description
    // (ProfileFiles::documentText, wired by the composition root).
    using DocumentSource = std::function<QCoro::Task<QString>(QString description)>;

    explicit FileManager(DocumentSource documents);
    FileManager(const FileManager &) = delete;
    FileManager &operator=(const FileManager &) = delete;

    ObservableList<PFile> files;

    // Rebuilds `files` from the folder. A file that passes the profile test but cannot be
    // read or decoded is reported (notice "Error - read", naming it) and passed over; the
    // listing goes on and completes with false. False too after the folder itself failed.
    QCoro::Task<bool> findAllFiles();
    // Whether a text looks like a profile document.
    static bool isValidFile(const QString &text);
    // What the listing makes of a file's bytes: no profile (skipped silently), a profile and
    // its description, or a profile that cannot be listed and why.
    struct ProfileSummary {
        enum Kind { NotProfile, Profile, Broken } kind = NotProfile;
        QString description;
        QString problem;
        QStringList planMoves; // see PFile::planMoves; only with a plan source
    };
    // The channel plan of a country; throws OperationError when it cannot be had.
    using PlanSource = std::function<QList<std::shared_ptr<Channel>>(const QString &country)>;
    static ProfileSummary summarize(const QByteArray &bytes, const PlanSource &plans = {});
    // Appends an empty row dated today; returns the row forms of all rows.
    QList<Json> insertNewRow();
    QList<Json> getRows() const;
    // Writes the current configuration with the description of row `index` into its file.
    QCoro::Task<bool> writeProfileToFile(int index);
    // For a listed profile whose channels left its country's plan: asks, then writes a copy
    // with each such channel moved to its nearest free one next to it (never over it) and
    // lists the folder again. False when declined or failed (the failure shown as a notice).
    QCoro::Task<bool> writePlanCopy(int index);
    // Deletes the file of `name` and every row of that name.
    QCoro::Task<bool> deleteFile(QString name);
    // The file's text; empty after a failure (already shown as a notice).
    static QCoro::Task<QString> readProfileFromFile(QString name);
    // The profiles folder.
    static QCoro::Task<QString> _localPath();

    // Whether the file of row `index` was changed on disk (by another program or laptop)
    // since the row last saw it; false for a row that never had a file, or whose file is gone.
    bool changedSinceListed(int index) const;
    static QByteArray digest(const QByteArray &bytes);

    // Only these names ever reach the file system: a name is also a path component.
    static bool isValidName(const QString &name);
    // Profile files beyond this size are refused rather than read.
    static constexpr qint64 maxProfileBytes = 16 * 1024 * 1024;

    // The bytes of a regular file of at most maxProfileBytes; throws OperationError with a
    // message that names the file otherwise.
    static QByteArray readProfileBytes(const QString &path);
    // Replaces the file at `path` with `bytes` as one step: a failure leaves the previous
    // content (or no file) behind, never a cut one. Throws OperationError with the system's message.
    static void writeFileAtomically(const QString &path, const QByteArray &bytes);

    // The folder that holds "KestovaProfiles"; empty: the user's documents folder.
    // Tests point it at a temporary folder.
    static void setBaseFolder(const QString &folder);

private:
    quint64 m_listing = 0; // the newest listing; an older one stops at its next row
    DocumentSource m_documents;
};

} // namespace kestova
