#include "core/Preferences.h"

#include <QSettings>
#include <memory>

namespace kestova::preferences {
namespace {
QString &iniFile()
{
    static QString path;
    return path;
}
std::unique_ptr<QSettings> open()
{
    if (!iniFile().isEmpty())
        return std::make_unique<QSettings>(iniFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Kestova"), QStringLiteral("Kestova"));
}
} // namespace

QString text(const QString &key) { return open()->value(key).toString(); }

void setText(const QString &key, const QString &value)
{
    auto s = open();
    s->setValue(key, value);
    s->sync();
}

void useFile(const QString &iniPath) { iniFile() = iniPath; }

} // namespace kestova::preferences
