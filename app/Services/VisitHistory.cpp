#include "Services/VisitHistory.h"

#include "Services/StorageFolders.h"
#include "core/Files.h"
#include "core/OperationError.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <filesystem>

namespace kestova {

namespace visit_detail {

constexpr qint64 maxVisitBytes = 32 * 1024 * 1024;
const QString kSuffix = QStringLiteral(".json");

int intMember(const Json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer())
        return 0;
    const auto v = it->get<qint64>();
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString textMember(const Json &json, const char *key)
{
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? toQString(it->get<std::string>()) : QString();
}

bool isPlain(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == '.';
}

} // namespace visit_detail

using namespace visit_detail;

Json MeasuredLevel::toJson() const
{
    Json j = Json::object();
    j["section"] = section;
    j["slot"] = slot;
    j["label"] = toStd(label);
    j["infreq"] = infreq;
    j["outfreq"] = outfreq;
    j["measured"] = measured;
    j["target"] = target;
    return j;
}

MeasuredLevel MeasuredLevel::fromJson(const Json &json)
{
    MeasuredLevel m;
    if (!json.is_object())
        return m;
    m.section = intMember(json, "section");
    m.slot = intMember(json, "slot");
    m.label = textMember(json, "label");
    m.infreq = intMember(json, "infreq");
    m.outfreq = intMember(json, "outfreq");
    m.measured = intMember(json, "measured");
    m.target = intMember(json, "target");
    return m;
}

Json VisitRecord::toJson() const
{
    Json j = Json::object();
    j["serial"] = toStd(serial);
    j["date"] = toStd(date.toUTC().toString(Qt::ISODateWithMs));
    j["event"] = toStd(event);
    j["result"] = toStd(result);
    j["installer"] = toStd(installer);
    j["site"] = toStd(site);
    j["identity"] = identity;
    j["profile"] = profile;
    Json levelArray = Json::array();
    for (const MeasuredLevel &l : levels)
        levelArray.push_back(l.toJson());
    j["levels"] = std::move(levelArray);
    return j;
}

VisitRecord VisitRecord::fromJson(const Json &json)
{
    if (!json.is_object())
        throw OperationError(QStringLiteral("not a visit record (no JSON object)"));
    VisitRecord r;
    r.serial = textMember(json, "serial");
    r.date = QDateTime::fromString(textMember(json, "date"), Qt::ISODateWithMs);
    if (!r.date.isValid())
        throw OperationError(QStringLiteral("not a visit record (no valid \"date\")"));
    r.event = textMember(json, "event");
    r.result = textMember(json, "result");
    r.installer = textMember(json, "installer");
    r.site = textMember(json, "site");
    if (const auto it = json.find("identity"); it != json.end() && it->is_object())
        r.identity = *it;
    if (const auto it = json.find("profile"); it != json.end() && it->is_object())
        r.profile = *it;
    if (const auto it = json.find("levels"); it != json.end() && it->is_array())
        for (const Json &l : *it)
            r.levels.append(MeasuredLevel::fromJson(l));
    return r;
}

VisitHistory::VisitHistory(QString root) : m_root(std::move(root)) {}

QString VisitHistory::root() const { return m_root.isEmpty() ? storage::visitsFolder() : m_root; }

QString VisitHistory::unitFolderName(const QString &serial)
{
    if (serial.isEmpty())
        return QStringLiteral("unknown");
    // The serial number comes from the unit: it must stay one name inside the visits folder.
    QString name;
    for (const char c : serial.toUtf8()) {
        if (isPlain(char16_t(quint8(c))))
            name += QChar(quint8(c));
        else
            name += QStringLiteral("%%1").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
    }
    if (name.startsWith(QLatin1Char('.')))
        name = QStringLiteral("%2E") + name.mid(1);
    return name;
}

QString VisitHistory::add(const VisitRecord &record) const
{
    const QString folder = root() + QLatin1Char('/') + unitFolderName(record.serial);
    std::error_code ec;
    std::filesystem::create_directories(files::fromText(folder), ec);
    if (ec)
        throw OperationError(QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(ec.message().c_str())));

    const QByteArray bytes = QByteArray::fromStdString(record.toJson().dump(2, ' ', false, Json::error_handler_t::replace)) + '\n';
    const QString stem = record.date.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // Names sort in time order; a visit in the same second as another takes the next number.
    for (int n = 1; n <= 9999; ++n) {
        // Joined, not formatted: the folder's own name may hold "%2F".
        const QString path = folder + QLatin1Char('/') + stem + QLatin1Char('-')
            + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) + kSuffix;
        if (files::writeNewFile(files::fromText(path), bytes))
            return path;
    }
    throw OperationError(QStringLiteral("%1: no free name for a visit of %2").arg(folder, stem));
}

QStringList VisitHistory::serials() const
{
    QStringList result;
    const QDir dir(root());
    for (const QFileInfo &unit : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString serial = QString::fromUtf8(QByteArray::fromPercentEncoding(unit.fileName().toUtf8()));
        if (!QDir(unit.filePath()).entryList({QStringLiteral("*") + kSuffix}, QDir::Files).isEmpty())
            result.append(serial);
    }
    return result;
}

QList<VisitEntry> VisitHistory::visits(const QString &serial) const
{
    QList<VisitEntry> entries;
    const QDir dir(root() + QLatin1Char('/') + unitFolderName(serial));
    for (const QString &name : dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name)) {
        VisitEntry entry;
        entry.path = dir.filePath(name);
        try {
            const QByteArray bytes = files::readRegularFile(files::fromText(entry.path), maxVisitBytes);
            Json json;
            try {
                json = parseJson(bytes);
            } catch (const JsonSyntaxError &e) {
                throw OperationError(QStringLiteral("not JSON (%1)").arg(e.reason()));
            }
            entry.record = VisitRecord::fromJson(json);
        } catch (const OperationError &e) {
            entry.problem = e.text();
        }
        entries.append(std::move(entry));
    }
    return entries;
}

std::optional<VisitRecord> VisitHistory::latest(const QString &serial) const
{
    const QList<VisitEntry> all = visits(serial);
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (it->record)
            return it->record;
    return std::nullopt;
}

} // namespace kestova
