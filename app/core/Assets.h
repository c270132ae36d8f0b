#pragma once

#include <QByteArray>
#include <QString>

namespace kestova {

// The read-only asset root. Asset paths are written as the catalogue writes them,
// "assets/supportedDevices.json"; the leading "assets/" names the root.
namespace assets {

// The first folder holding the catalogue of: "<exe dir>/assets", "<exe dir>/../share/kestova"
// (the installed layout), the source tree's assets.
QString root();
void setRoot(const QString &dir); // empty: back to the default

// The file system path of an asset path ("assets/x.json" or "x.json").
QString filePath(const QString &assetPath);

// No asset file comes near this size.
inline constexpr qint64 maxAssetBytes = 16 * 1024 * 1024;

// The whole file; throws OperationError naming the asset when it cannot be read, is no
// regular file or is larger than maxAssetBytes.
QByteArray read(const QString &assetPath);
// The same for a file system path; the OperationError carries the reason alone.
QByteArray readFile(const QString &path);

} // namespace assets
} // namespace kestova
