#pragma once

// A record of each visit to a unit: who it was (identity), when, what it was set to (the
// profile document), what was measured and what happened (a write, a verified write, a
// report). One JSON file per visit, in a folder per unit named after its serial number,
// under the visits folder (Services/StorageFolders). Files are written complete or not at
// all and never replaced: two visits in the same second, or from two laptops writing into
// one shared folder, each keep their own file.

#include "core/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestova {

// One channel's level as the unit measured it.
struct MeasuredLevel {
    int section = 0;
    int slot = 0;
    QString label;
    int infreq = 0;  // kHz
    int outfreq = 0; // kHz
    int measured = 0;
    int target = 0;

    Json toJson() const;
    static MeasuredLevel fromJson(const Json &json); // lenient: missing members read as 0
};

struct VisitRecord {
    QString serial;      // the unit's; names its folder
    QDateTime date;      // UTC
    QString event;       // "write", "verified write", "report"
    QString result;      // empty: success; otherwise what went wrong (a failed verification)
    Json identity = Json::object(); // model, versions, serial number, USB identifiers
    Json profile = Json::object();  // the profile document of the configuration
    QList<MeasuredLevel> levels;
    QString installer;
    QString site;

    Json toJson() const;
    // Throws OperationError naming what is wrong.
    static VisitRecord fromJson(const Json &json);
};

// A visit file as listed: its record, or why it could not be read.
struct VisitEntry {
    QString path;
    std::optional<VisitRecord> record;
    QString problem;
};

class VisitHistory {
public:
    // `root`: the visits folder; empty: storage::visitsFolder() at the time of each call.
    explicit VisitHistory(QString root = {});

    QString root() const;
    // The folder of a unit: its serial number as one safe path component (letters, digits,
    // '.', '-', '_' kept, any other byte as %XX, never "." or ".."); "unknown" when empty.
    static QString unitFolderName(const QString &serial);

    // Writes the record as a new file and answers its path. Throws OperationError.
    QString add(const VisitRecord &record) const;
    // The serial numbers that have a history, sorted.
    QStringList serials() const;
    // The visits of one unit, oldest first.
    QList<VisitEntry> visits(const QString &serial) const;
    // The newest readable visit of a unit, if any.
    std::optional<VisitRecord> latest(const QString &serial) const;

private:
    QString m_root;
};

} // namespace kestova
