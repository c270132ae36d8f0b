#pragma once

// Where profiles and visit records live. By default the profiles folder is the user's
// documents folder + "/KestovaProfiles" and the visit records lie under the user's data
// folder; a shared folder chosen by the installer (a team's synchronised or network folder)
// holds both: the profiles directly in it, the visit records in its "visits" subfolder.

#include <QString>

namespace kestova::storage {

// The shared folder in effect: the one set for this run, else the stored preference;
// empty: none.
QString sharedFolder();
// For this run only (kestova-cli --profiles, KESTOVA_PROFILES); empty: back to the preference.
void setSharedFolder(const QString &folder);
// The stored preference the window offers in its side menu.
QString storedSharedFolder();
void storeSharedFolder(const QString &folder);

// The profiles folder: the shared folder, else `defaultProfiles`.
QString profilesFolder(const QString &defaultProfiles);
// The root of the visit records, one subfolder per unit.
QString visitsFolder();
// The root of the visit records kept on this computer, shared folder or not.
QString ownVisitsFolder();
// Tests point the default visit root at a temporary folder; empty: the user's data folder.
void setDefaultVisitsFolder(const QString &folder);

} // namespace kestova::storage
