/*
 * Works out the profile and visit roots anew on each call instead of caching them, so a changed
 * override or preference counts from the next call. Two process-wide strings hold the overrides,
 * empty meaning unset. No folder is created or checked for existence here.
 */
#include "Services/StorageFolders.h"

#include "core/Preferences.h"

#include <QDir>
#include <QStandardPaths>

namespace kestova::storage {

namespace {
const QString kSharedFolderKey = QStringLiteral("sharedFolder");

QString &runFolder()
{
    static QString folder;
    return folder;
}

QString &defaultVisits()
{
    static QString folder;
    return folder;
}

// A folder given as text is used as given but without a trailing separator, so that the
// paths built on it have one separator at each step.
QString cleaned(const QString &folder) { return folder.isEmpty() ? folder : QDir::cleanPath(folder); }
} // namespace

QString sharedFolder()
{
    if (!runFolder().isEmpty())
        return runFolder();
    // Cleaned on reading too, since the stored text may not have come through storeSharedFolder.
    return cleaned(storedSharedFolder());
}

void setSharedFolder(const QString &folder) { runFolder() = cleaned(folder); }

QString storedSharedFolder() { return preferences::text(kSharedFolderKey); }

void storeSharedFolder(const QString &folder) { preferences::setText(kSharedFolderKey, cleaned(folder)); }

QString profilesFolder(const QString &defaultProfiles)
{
    const QString shared = sharedFolder();
    // `defaultProfiles` is returned as given, without cleaning.
    return shared.isEmpty() ? defaultProfiles : shared;
}

QString visitsFolder()
{
    const QString shared = sharedFolder();
    // "/mnt/team/" is cleaned to "/mnt/team", giving "/mnt/team/visits".
    if (!shared.isEmpty())
        return shared + QStringLiteral("/visits");
    return ownVisitsFolder();
}

QString ownVisitsFolder()
{
    if (!defaultVisits().isEmpty())
        return defaultVisits();
    // The generic location carries no application name, so programs with different names share one
    // visit root.
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Qt returns an empty string when it can't determine the location; without the home folder the
    // path would start at the filesystem root.
    if (data.isEmpty())
        data = QDir::homePath();
    return data + QStringLiteral("/Kestova/visits");
}

void setDefaultVisitsFolder(const QString &folder) { defaultVisits() = cleaned(folder); }

} // namespace kestova::storage
