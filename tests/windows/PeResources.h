#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Reads what a 64-bit Windows executable carries: its header facts, the DLLs it imports, its
// resources and its version block. Every offset is checked against the file; a damaged file
// gives an error, never a crash.
class PeImage {
public:
    static std::optional<PeImage> parse(const QByteArray &file, QString *error);

    quint16 machine = 0;   // 0x8664 for x86-64
    quint16 subsystem = 0; // 2: graphical, 3: console
    QStringList importedDlls;

    // Resource data by type and numeric name (the first language of each).
    QMap<QPair<quint32, quint32>, QByteArray> resources;
    QMap<QPair<quint32, quint32>, quint32> resourceLanguages;
};

// One node of a version resource: a key, a value and children.
struct VersionNode {
    QString key;
    bool isText = false;
    QByteArray binaryValue;
    QString textValue;
    QList<VersionNode> children;

    const VersionNode *child(const QString &childKey) const;
};

std::optional<VersionNode> parseVersionResource(const QByteArray &data, QString *error);
