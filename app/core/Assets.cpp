#include "core/Assets.h"

#include "core/OperationError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestova::assets {
namespace {
QString &override_()
{
    static QString dir;
    return dir;
}

QString defaultRoot()
{
    QStringList candidates;
    // Relative to the executable, so an unpacked package works wherever it lies.
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        candidates << exeDir + QStringLiteral("/assets")
                   << exeDir + QStringLiteral("/../share/kestova");
    }
    candidates << QStringLiteral(KESTOVA_SOURCE_ASSETS);
    for (const QString &c : candidates) {
        if (QFileInfo(c + QStringLiteral("/supportedDevices.json")).isFile())
            return QDir::cleanPath(c);
    }
    return QStringLiteral(KESTOVA_SOURCE_ASSETS);
}
} // namespace

QString root()
{
    if (!override_().isEmpty())
        return override_();
    static const QString r = defaultRoot();
    return r;
}

void setRoot(const QString &dir) { override_() = dir; }

QString filePath(const QString &assetPath)
{
    QString rel = assetPath;
    if (rel.startsWith(QStringLiteral("assets/")))
        rel = rel.mid(7);
    return root() + QLatin1Char('/') + rel;
}

QByteArray readFile(const QString &path)
{
    // A pipe or a device under the asset root would block or never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw OperationError(QStringLiteral("not a regular file"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw OperationError(f.errorString());
    const QByteArray bytes = f.read(maxAssetBytes + 1);
    if (f.error() != QFileDevice::NoError)
        throw OperationError(f.errorString());
    if (bytes.size() > maxAssetBytes)
        throw OperationError(QStringLiteral("larger than %1 MiB").arg(maxAssetBytes / (1024 * 1024)));
    return bytes;
}

QByteArray read(const QString &assetPath)
{
    try {
        return readFile(filePath(assetPath));
    } catch (const OperationError &e) {
        throw OperationError(QStringLiteral("Cannot read asset %1: %2").arg(assetPath, e.text()));
    }
}

} // namespace kestova::assets
