#pragma once

// A file's bytes whole, for tests that set up or check files on disk.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kestova::testing {

// Empty when the file cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace kestova::testing
