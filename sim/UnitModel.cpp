/*
 * Turns the JSON text of a unit model into a checked UnitModel and computes the output level of a
 * channel slot at the model's site. In fromJson an ObjectReader wraps each JSON object, hands out
 * its keys with type and range checks and refuses the leftovers in finish(), while the read
 * helpers build inputs, slots, sections and the site. Checks that span sections come last, once
 * the inputs of all sections are known. fromJsonFile first merges a file with the base it names
 * and puts the file's path before a complaint. Complaints are thrown as OperationError.
 */
#include "UnitModel.h"

#include "DefaultUnitModel.h"
#include "core/Json.h"
#include "core/OperationError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <limits>
#include <set>

namespace kestova {

namespace {

// Reads one JSON object of a unit model and names the key in every complaint. Keys that
// the reader does not know are refused (a misspelt key would otherwise silently take its
// default); keys starting with "_" are free for comments.
class ObjectReader {
public:
    // Keeps only a reference to the object, so the Json must outlive the reader. An empty path
    // stands for the whole document.
    ObjectReader(const Json &object, std::string path) : m_object(object), m_path(std::move(path))
    {
        if (!m_object.is_object())
            fail(m_path.empty() ? std::string("the document") : m_path, "must be a JSON object");
    }

    // Refuses the keys nobody asked for; call once all keys are read.
    void finish() const
    {
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            if (!it.key().empty() && it.key().front() == '_')
                continue;
            // m_known holds the keys that were asked for, present or not, so an optional key must
            // be queried before this point or it is refused when it appears.
            if (!m_known.count(it.key()))
                fail(keyPath(it.key()), "unknown key");
        }
    }

    // Static, so that checks made outside a reader can complain in the same form, such as
    // "usb.vid: missing".
    [[noreturn]] static void fail(const std::string &where, const std::string &what)
    {
        throw OperationError(QString::fromStdString(where + ": " + what));
    }

    std::string keyPath(const std::string &key) const { return m_path.empty() ? key : m_path + "." + key; }

    bool has(const std::string &key)
    {
        // Asking makes the key known to finish(). The typed readers all come through here, so
        // reading a key is enough.
        m_known.insert(key);
        return m_object.contains(key);
    }

    const Json &value(const std::string &key)
    {
        if (!has(key))
            fail(keyPath(key), "missing");
        return m_object.at(key);
    }

    int integer(const std::string &key, long long min = std::numeric_limits<int>::min(),
                long long max = std::numeric_limits<int>::max())
    {
        const Json &v = value(key);
        if (!v.is_number_integer())
            fail(keyPath(key), "must be an integer");
        // Compared as long long, so that 3000000000 is refused against the int limit instead of
        // being cut down by the cast below.
        const long long n = v.get<long long>();
        if (n < min || n > max)
            fail(keyPath(key), std::to_string(n) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
        return int(n);
    }

    int integerOr(const std::string &key, int fallback, long long min = std::numeric_limits<int>::min(),
                  long long max = std::numeric_limits<int>::max())
    {
        // Only an absent key takes the fallback, which is not range-checked itself; a key that is
        // present with a wrong type or value still fails.
        return has(key) ? integer(key, min, max) : fallback;
    }

    QString text(const std::string &key, bool allowEmpty = false)
    {
        const Json &v = value(key);
        if (!v.is_string())
            fail(keyPath(key), "must be a text");
        const std::string s = v.get<std::string>();
        if (s.empty() && !allowEmpty)
            fail(keyPath(key), "must not be empty");
        return QString::fromStdString(s);
    }

    double number(const std::string &key, double min, double max)
    {
        const Json &v = value(key);
        if (!v.is_number())
            fail(keyPath(key), "must be a number");
        const double n = v.get<double>();
        // Written as a negated test so that a NaN, for which both comparisons are false, would be
        // refused too.
        if (!(n >= min && n <= max))
            fail(keyPath(key), QStringLiteral("%1 is outside %2..%3").arg(n).arg(min).arg(max).toStdString());
        return n;
    }

    double numberOr(const std::string &key, double fallback, double min, double max)
    {
        return has(key) ? number(key, min, max) : fallback;
    }

    bool boolean(const std::string &key)
    {
        const Json &v = value(key);
        if (!v.is_boolean())
            fail(keyPath(key), "must be true or false");
        return v.get<bool>();
    }

    bool booleanOr(const std::string &key, bool fallback) { return has(key) ? boolean(key) : fallback; }

    const Json &array(const std::string &key)
    {
        const Json &v = value(key);
        if (!v.is_array())
            fail(keyPath(key), "must be a list");
        return v;
    }

    // A USB identifier: an integer, or four hex digits as a text ("0483").
    int usbId(const std::string &key)
    {
        // The two forms use different bases: the text "0483" is hexadecimal and gives 1155, while
        // the bare number 483 is decimal and stays 483.
        const Json &v = value(key);
        if (v.is_number_integer()) {
            const long long n = v.get<long long>();
            if (n < 0 || n > 0xFFFF)
                fail(keyPath(key), "must be from 0 to 0xffff");
            return int(n);
        }
        if (v.is_string()) {
            QString s = QString::fromStdString(v.get<std::string>());
            if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
                s = s.mid(2);
            bool ok = false;
            const int n = s.toInt(&ok, 16);
            // At most four digits keep the value within 0xffff, and the sign test refuses a text
            // such as "-1".
            if (ok && !s.isEmpty() && s.size() <= 4 && n >= 0)
                return n;
        }
        // fail() does not return, so this path needs no return value.
        fail(keyPath(key), "must be an integer or up to four hex digits as a text");
    }

private:
    const Json &m_object;
    std::string m_path;
    std::set<std::string> m_known;
};

// Path "sections[0]", key "inputs" and index 2 give "sections[0].inputs[2]"; an empty path leaves
// out the leading dot.
std::string indexed(const std::string &path, const char *key, size_t i)
{
    return (path.empty() ? std::string() : path + ".") + key + "[" + std::to_string(i) + "]";
}

UnitInput readInput(const Json &j, const std::string &path)
{
    ObjectReader r(j, path);
    UnitInput in;
    in.title = r.text("title");
    in.id = r.integer("id", 0, 255);
    in.maxChannelCnt = r.integer("maxChannelCnt", 0, 255);
    in.dcTypeMask = r.integer("dcTypeMask", 0, 7);
    in.channelsType = r.integer("channelsType");
    in.frequecyRange = r.integer("frequecyRange", 0, 3);
    in.levelStart = r.integer("levelStart");
    in.levelRange = r.integer("levelRange");
    // The limit depends on dcTypeMask, so the mask must be read first. Mask 5 has two bits set and
    // allows 0 to 1; mask 0 would give a limit of -1, which max() lifts so that 0 is still
    // accepted.
    in.dcValue = r.integerOr("dcValue", 0, 0, std::max(0, in.dcOptionCount() - 1));
    r.finish();
    return in;
}

// All six keys are required here; a slot without data is written as null in the list, which
// readSection handles.
UnitSlot readSlot(const Json &j, const std::string &path)
{
    ObjectReader r(j, path);
    UnitSlot s;
    s.enabled = r.integer("enabled", 0, 1);
    s.inputID = r.integer("inputID", 0, 255);
    s.infreq = r.integer("infreq", 0);
    s.outfreq = r.integer("outfreq", 0);
    s.bandwidth = r.integer("bandwidth", 0);
    s.level = r.integer("level", -128, 127);
    r.finish();
    return s;
}

UnitSection readSection(const Json &j, const std::string &path)
{
    ObjectReader r(j, path);
    UnitSection s;
    s.levelStart = r.integer("levelStart", 0, 255);
    s.levelRange = r.integer("levelRange", std::numeric_limits<int>::min(), 255);
    s.availableEQ = r.boolean("availableEQ");
    s.frequecyRange = r.integer("frequecyRange", 0, 3);
    s.lteFiltersFreq1 = r.integer("lteFiltersFreq1", 0);
    s.lteFiltersFreq2 = r.integer("lteFiltersFreq2", 0);
    // A start of 80 and a range of 30 allow levels 80 to 110. A zero or negative range leaves
    // levelStart as the only level, which is also the default.
    const int maxLevel = s.levelStart + std::max(0, s.levelRange);
    s.level = r.integerOr("level", s.levelStart, s.levelStart, maxLevel);
    s.eq = r.integerOr("eq", 0, 0, 5);
    s.lte = r.booleanOr("lte", false);

    const Json &inputs = r.array("inputs");
    if (inputs.size() > 255)
        ObjectReader::fail(r.keyPath("inputs"), "a section has at most 255 inputs");
    for (size_t i = 0; i < inputs.size(); ++i)
        s.inputs.push_back(readInput(inputs[i], indexed(path, "inputs", i)));

    // Read before the list, because it limits how many slots may be listed. Fewer may be given:
    // with a count of 4 and 2 listed, the resize below adds the other 2.
    const int slotCount = r.integer("maxChannelCnt", 0, 255);
    if (r.has("slots")) {
        const Json &listed = r.array("slots");
        if (listed.size() > size_t(slotCount))
            ObjectReader::fail(r.keyPath("slots"), std::to_string(listed.size()) + " slots listed, maxChannelCnt is "
                                                       + std::to_string(slotCount));
        for (size_t i = 0; i < listed.size(); ++i) {
            UnitSlot blank;
            blank.blank = true;
            // A null entry holds its place, so in [null, {...}] the described slot keeps index 1.
            s.channelSlots.push_back(listed[i].is_null() ? blank : readSlot(listed[i], indexed(path, "slots", i)));
        }
    }
    s.channelSlots.resize(size_t(slotCount)); // the rest are blank
    r.finish();
    return s;
}

UnitSite readSite(const Json &j)
{
    ObjectReader r(j, "site");
    UnitSite site;
    // The defaults come from a freshly built UnitSite, so a key left out keeps the value the type
    // itself starts with.
    site.noiseFloor = r.numberOr("noiseFloor", site.noiseFloor, 0, 200);
    site.maxOutput = r.numberOr("maxOutput", site.maxOutput, 0, 200);
    site.agcTracking = r.numberOr("agcTracking", site.agcTracking, 0, 1);
    site.noise = r.numberOr("noise", site.noise, 0, 10);
    // Read as an int, so a document can give seeds from 0 to 2147483647.
    site.seed = quint32(r.integerOr("seed", int(site.seed), 0));
    // Required once a site is given, though the list may be empty.
    const Json &onAir = r.array("onAir");
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < onAir.size(); ++i) {
        const std::string path = indexed("site", "onAir", i);
        ObjectReader c(onAir[i], path);
        OnAirChannel ch;
        ch.inputId = c.integer("input", 0, 255);
        ch.infreq = c.integer("infreq", 1);
        ch.level = c.number("level", -20, 140);
        c.finish();
        // The pair of input and infreq must be unique, because find() returns the first match and
        // a second entry would have no effect.
        if (!seen.insert({ch.inputId, ch.infreq}).second)
            ObjectReader::fail(path, "input " + std::to_string(ch.inputId) + " lists " + std::to_string(ch.infreq)
                                         + " twice");
        site.onAir.push_back(ch);
    }
    r.finish();
    return site;
}

} // namespace

// A fixed offset of -1, 0 or 1 that repeats every 3000 kHz: 474000 gives 474 % 3 - 1 = -1, 475000
// gives 0 and 476000 gives 1.
int responseRipple(int freqKhz)
{
    return (freqKhz / 1000) % 3 - 1;
}

// Both values must match exactly. The result points into onAir, so it holds only until that list
// changes; it is null when nothing matches.
const OnAirChannel *UnitSite::find(int inputId, int infreq) const
{
    for (const OnAirChannel &c : onAir)
        if (c.inputId == inputId && c.infreq == infreq)
            return &c;
    return nullptr;
}

double UnitSite::outputLevel(const UnitSection &section, const UnitSlot &slot) const
{
    // A disabled slot, or one whose input carries nothing at its infreq, gives just the noise
    // floor.
    const OnAirChannel *carried = slot.enabled ? find(slot.inputID, slot.infreq) : nullptr;
    if (!carried)
        return noiseFloor;
    // The channel's regulation holds the output near the set level over the input's window,
    // off by agcTracking per dB from the window's middle; outside the window it follows the
    // input dB for dB (too weak: out of gain; too strong: overdriven).
    double low = 45, high = 85;
    // The window of 45 to 85 stays in force when the slot's input is not in this section or has no
    // positive levelRange.
    for (const UnitInput &in : section.inputs) {
        if (in.id == slot.inputID && in.levelRange > 0) {
            low = in.levelStart;
            high = in.levelStart + in.levelRange;
        }
    }
    const double middle = (low + high) / 2;
    const double input = carried->level;
    // With the window 45 to 85 the middle is 65. At an agcTracking of 0.1, an input of 75 gives an
    // error of 1. An input of 95 is first clamped to 85, which gives 2, and the 10 above the
    // window are then added for 12; an input of 35 gives -12 in the same way.
    double error = agcTracking * (std::clamp(input, low, high) - middle);
    if (input < low)
        error -= low - input;
    else if (input > high)
        error += input - high;
    const double out = section.level + slot.level + error + responseRipple(slot.infreq);
    // The floor is applied last, so it wins should maxOutput be set below noiseFloor.
    return std::max(std::min(out, maxOutput), noiseFloor);
}

// Counts the set bits among the lowest three: mask 5 gives 2, mask 7 gives 3.
int UnitInput::dcOptionCount() const
{
    return std::popcount(unsigned(dcTypeMask & 7));
}

// Gives back a complete model or throws; syntax errors are turned into OperationError too, so
// callers handle one kind.
UnitModel UnitModel::fromJson(const QByteArray &text)
{
    Json doc;
    try {
        doc = parseJson(text);
    } catch (const JsonSyntaxError &e) {
        throw OperationError(QStringLiteral("not valid JSON: %1").arg(e.reason()));
    }

    ObjectReader r(doc, "");
    UnitModel m;
    m.modelName = r.text("modelName");
    // These four must be present but may be empty, unlike the model name and the country.
    m.softVersion = r.text("softVersion", true);
    m.broadcomVersion = r.text("broadcomVersion", true);
    m.hardVersion = r.text("hardVersion", true);
    m.serialNumber = r.text("serialNumber", true);
    m.country = r.text("country");

    {
        ObjectReader usb(r.value("usb"), "usb");
        m.vid = usb.usbId("vid");
        m.pid = usb.usbId("pid");
        m.usbSerial = usb.text("serial");
        // The serial is a field of the port entry "PATH@VID:PID:SERIAL" and of a
        // comma-separated list of such entries.
        for (const QChar c : m.usbSerial) {
            if (c == u'@' || c == u':' || c == u',' || c.isSpace())
                ObjectReader::fail("usb.serial", "must not contain '@', ':', ',' or spaces");
        }
        usb.finish();
    }
    {
        ObjectReader t(r.value("temperature"), "temperature");
        m.currTemp = t.integer("currTemp", -128, 255);
        m.maxResTemp = t.integer("maxResTemp", -128, 255);
        m.alarmTemp = t.integer("alarmTemp", -128, 255);
        if (m.maxResTemp < m.currTemp)
            ObjectReader::fail("temperature.maxResTemp", "must not be below currTemp");
        t.finish();
    }

    const Json &sections = r.array("sections");
    // Checked before the loop, so that an empty or oversized list is refused as a whole.
    if (sections.empty() || sections.size() > 255)
        ObjectReader::fail("sections", "a unit has 1 to 255 sections");
    for (size_t i = 0; i < sections.size(); ++i)
        m.sections.push_back(readSection(sections[i], indexed("", "sections", i)));
    if (r.has("site"))
        m.site = readSite(r.value("site"));
    // Has to follow the site query above, or a document with a site would be refused for an
    // unknown key.
    r.finish();

    // Channels name their input by id, so ids must be unique across the unit.
    std::set<int> ids;
    // First pass: collect the ids of all sections. A slot may name an input of a later section, so
    // slots can be checked only after this loop is done.
    for (size_t si = 0; si < m.sections.size(); ++si) {
        const auto &inputs = m.sections[si].inputs;
        for (size_t ii = 0; ii < inputs.size(); ++ii) {
            if (!ids.insert(inputs[ii].id).second)
                ObjectReader::fail(indexed(indexed("", "sections", si), "inputs", ii) + ".id",
                                   std::to_string(inputs[ii].id) + " is used twice");
        }
    }
    for (size_t si = 0; si < m.sections.size(); ++si) {
        const auto &channelSlots = m.sections[si].channelSlots;
        for (size_t k = 0; k < channelSlots.size(); ++k) {
            // Slots that are not enabled may carry an id that no input has.
            if (channelSlots[k].enabled && !ids.count(channelSlots[k].inputID))
                ObjectReader::fail(indexed(indexed("", "sections", si), "slots", k) + ".inputID",
                                   std::to_string(channelSlots[k].inputID) + " is not the id of an input");
        }
    }
    return m;
}

namespace {

QByteArray readModelFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw OperationError(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
    return file.readAll();
}

// A file with "base" names another model file (relative to its own folder) and replaces
// some of its keys: a site for a shipped unit without a copy of the unit.
QByteArray resolveBase(const QString &path, const QByteArray &text)
{
    Json doc;
    try {
        doc = parseJson(text);
    } catch (const JsonSyntaxError &) {
        return text; // fromJson names the fault
    }
    // A text that is not an object also passes through unchanged, and fromJson then complains
    // about it.
    if (!doc.is_object() || !doc.contains("base"))
        return text;
    if (!doc["base"].is_string())
        throw OperationError(QStringLiteral("base: must be a file name"));
    // Resolved against the folder of the naming file, not the current directory; an absolute name
    // is used as it is.
    const QString basePath =
        QFileInfo(path).dir().filePath(QString::fromStdString(doc["base"].get<std::string>()));
    Json merged;
    try {
        merged = parseJson(readModelFile(basePath));
    } catch (const JsonSyntaxError &e) {
        throw OperationError(QStringLiteral("base %1: not valid JSON: %2").arg(basePath, e.reason()));
    }
    // Only one level is allowed, so files cannot name each other in a circle.
    if (!merged.is_object() || merged.contains("base"))
        throw OperationError(QStringLiteral("base %1: must be a unit model without a base of its own").arg(basePath));
    // Whole top-level keys are replaced, not merged: a site in this file drops the base's entire
    // site, even the values it does not repeat. The base key itself is left out, as fromJson would
    // refuse it as unknown.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "base")
            merged[it.key()] = it.value();
    // Written back to text so that the merged model goes through the same checks in fromJson as a
    // plain one.
    return QByteArray::fromStdString(merged.dump());
}

} // namespace

UnitModel UnitModel::fromJsonFile(const QString &path)
{
    try {
        return fromJson(resolveBase(path, readModelFile(path)));
    } catch (const OperationError &e) {
        // An unreadable file is already reported with its path in front; other complaints gain it
        // below, as in "unit.json: usb.vid: missing".
        if (e.text().startsWith(path))
            throw;
        throw OperationError(QStringLiteral("%1: %2").arg(path, e.text()));
    }
}

QByteArray UnitModel::defaultModelJson()
{
    return QByteArray(sim::defaultUnitModelJson);
}

// Parsed afresh at each call and held to the same rules as a model from a file.
UnitModel UnitModel::defaultModel()
{
    return fromJson(defaultModelJson());
}

// Both ids are written as four hex digits padded with zeros: path "COM3", vid 1155, pid 10 and
// serial "S1" give "COM3@0483:000a:S1".
QString UnitModel::portEntry(const QString &path) const
{
    return QStringLiteral("%1@%2:%3:%4")
        .arg(path)
        .arg(vid, 4, 16, QLatin1Char('0'))
        .arg(pid, 4, 16, QLatin1Char('0'))
        .arg(usbSerial);
}

} // namespace kestova
