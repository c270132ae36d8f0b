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

QByteArray read(const QString &assetPath)
{
    QFile f(filePath(assetPath));
    if (!f.open(QIODevice::ReadOnly))
        throw OperationError(QStringLiteral("Cannot read asset %1: %2").arg(assetPath, f.errorString()));
    return f.readAll();
}

} // namespace kestova::assets
