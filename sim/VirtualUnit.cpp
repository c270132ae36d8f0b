/*
 * Answers hex command lines from a host the way a unit would, using a UnitModel held in memory.
 * receiveFromHost collects bytes into lines, and handleLine checks each one, reads from or writes
 * to the model and queues a reply, which takeForHost hands out later, possibly from another
 * thread. Faults added beforehand are consulted at fixed points along that path and can suppress,
 * damage, delay or split a reply. One mutex guards the model, the faults and both queues: the
 * public methods take it, and the private helpers expect it to be held already.
 */
#include "VirtualUnit.h"

#include "Services/CommandFrame.h"
#include "core/OperationError.h"

#include <QRegularExpression>
#include <cstdio>
#include <cmath>
#include <limits>
#include <msgpack.hpp>
#include <variant>

namespace kestova {

namespace {

using namespace frame;

// Data bytes each command carries; -1 for codes the unit does not know.
int dataByteCount(int code)
{
    // The count is used in three ways: a read must carry exactly this many bytes to get a payload,
    // a write must carry at least this many and the rest is its MessagePack payload, and
    // Fault::parse takes -1 to mean that an @CODE is invalid.
    switch (code) {
    case ReadMainInfo: case ReadTemperature: case ResetTemperature: return 0;
    case ReadSection: case ReadSectionParams: case WriteSectionParams: return 1;
    case ReadChannel: case ReadLevel: case ReadInput: case ReadDcValue:
    case WriteChannel: case WriteDcValue: return 2;
    default: return -1;
    }
}

// Depends on the numeric order of the command codes: everything from WriteChannel upwards goes to
// applyWrite, everything below it to answerRead. A new code has to be numbered on the right side
// of that line.
bool isWrite(int code)
{
    return code >= WriteChannel;
}

using Value = std::variant<long long, std::string>;

// Every MessagePack value of a payload; none when a byte does not belong to an integer or
// a text (nil, another type, a value cut short).
std::optional<std::vector<Value>> decodeAll(const QByteArray &payload)
{
    // An empty payload gives an empty list, not a failure; ResetTemperature relies on this, as it
    // accepts a write only when no values came with it.
    std::vector<Value> values;
    const char *data = payload.constData();
    const size_t size = size_t(payload.size());
    size_t offset = 0;
    try {
        while (offset < size) {
            // unpack moves offset past the value it has read, which is what ends the loop. It
            // throws when the bytes run out inside a value, and the catch below turns that into a
            // refused payload.
            const msgpack::object_handle handle = msgpack::unpack(data, size, offset);
            const msgpack::object &o = handle.get();
            switch (o.type) {
            case msgpack::type::POSITIVE_INTEGER:
                if (o.via.u64 > uint64_t(std::numeric_limits<long long>::max()))
                    return std::nullopt;
                values.emplace_back((long long)o.via.u64);
                break;
            case msgpack::type::NEGATIVE_INTEGER:
                values.emplace_back((long long)o.via.i64);
                break;
            case msgpack::type::STR:
                // The text is copied because the object only points at its characters, and the
                // handle that keeps them alive ends with this pass of the loop.
                values.emplace_back(std::string(o.via.str.ptr, o.via.str.size));
                break;
            default:
                return std::nullopt;
            }
        }
    } catch (const std::exception &) {
        return std::nullopt;
    }
    return values;
}

// Integer `i` of `values` when it is one and lies within min..max.
std::optional<int> intAt(const std::vector<Value> &values, size_t i, long long min, long long max)
{
    // An index past the end counts as a missing value, so applyWrite can ask for every field of a
    // short payload before it looks at the number of values.
    if (i >= values.size() || !std::holds_alternative<long long>(values[i]))
        return std::nullopt;
    const long long v = std::get<long long>(values[i]);
    if (v < min || v > max)
        return std::nullopt;
    // The cast loses nothing as long as callers pass bounds that fit an int, as those in
    // applyWrite do.
    return int(v);
}

constexpr long long kIntMax = std::numeric_limits<int>::max();

// Collects the values of one reply as consecutive MessagePack items with no enclosing array, the
// same layout that decodeAll reads for writes.
class Packer {
public:
    Packer &operator<<(int v)
    {
        m_packer.pack(v); // msgpack-cxx picks the shortest integer form
        return *this;
    }
    Packer &operator<<(const QString &s)
    {
        m_packer.pack(s.toStdString());
        return *this;
    }
    QByteArray bytes() const { return QByteArray(m_buffer.data(), qsizetype(m_buffer.size())); }

private:
    msgpack::sbuffer m_buffer;
    // Declared after m_buffer because members are initialised in order of declaration and the
    // packer is bound to that buffer.
    msgpack::packer<msgpack::sbuffer> m_packer{m_buffer};
};

} // namespace

// ---- Fault -------------------------------------------------------------------------------

namespace {
struct KindName {
    Fault::Kind kind;
    const char *name;
};
// Shared by parse and toString. A kind without an entry here cannot be parsed and prints with an
// empty name.
constexpr KindName kKindNames[] = {
    {Fault::Kind::NoAnswer, "noanswer"}, {Fault::Kind::BadCrc, "badcrc"}, {Fault::Kind::NonHex, "nonhex"},
    {Fault::Kind::Cut, "cut"},           {Fault::Kind::Refuse, "refuse"}, {Fault::Kind::Slow, "slow"},
    {Fault::Kind::Chunks, "chunks"},     {Fault::Kind::Unplug, "unplug"}, {Fault::Kind::Drop, "drop"},
};
} // namespace

Fault Fault::parse(const QString &text)
{
    // Anchored at both ends, so trailing text is an error. For example, slow:300@5x2 gives kind
    // slow, argument 300, code 5 and count 2.
    static const QRegularExpression form(
        QStringLiteral("^([a-z]+)(?::([a-z0-9]+))?(?:@([0-9]{1,3}))?(?:x([0-9]{1,9}))?$"));
    const auto match = form.match(text.trimmed());
    auto bad = [&](const QString &why) {
        return OperationError(QStringLiteral("bad fault \"%1\": %2").arg(text, why));
    };
    if (!match.hasMatch())
        throw bad(QStringLiteral("expected KIND[:ARG][@CODE][xCOUNT], e.g. noanswer@5x2"));

    Fault f;
    const QString kind = match.captured(1);
    bool known = false;
    for (const auto &k : kKindNames) {
        if (kind == QLatin1String(k.name)) {
            f.kind = k.kind;
            known = true;
        }
    }
    if (!known)
        throw bad(QStringLiteral("unknown kind; one of noanswer, badcrc, nonhex, cut, refuse, drop, slow, chunks, unplug"));

    const QString arg = match.captured(2);
    // Also rejects a missing argument, since an empty text does not convert. That makes the
    // argument compulsory for slow, chunks and unplug, while drop tests for an empty one first and
    // falls back to 0.
    auto number = [&](int min) {
        bool ok = false;
        const int v = arg.toInt(&ok);
        if (!ok || v < min)
            throw bad(QStringLiteral("%1 needs a number of at least %2 after ':'").arg(kind).arg(min));
        return v;
    };
    switch (f.kind) {
    case Kind::Slow: f.arg = number(0); break;
    // At least 1, because takeForHost reads a chunk size of 0 as "send the answer whole".
    case Kind::Chunks: f.arg = number(1); break;
    case Kind::Unplug: f.arg = number(0); break;
    case Kind::Drop: f.arg = arg.isEmpty() ? 0 : number(0); break;
    case Kind::Cut:
        if (arg.isEmpty() || arg == QLatin1String("half"))
            f.arg = 0;
        else if (arg == QLatin1String("noeol"))
            f.arg = 1;
        else
            throw bad(QStringLiteral("cut takes half or noeol"));
        break;
    default:
        if (!arg.isEmpty())
            throw bad(QStringLiteral("%1 takes no argument").arg(kind));
    }

    if (match.hasCaptured(3)) {
        const int code = match.captured(3).toInt();
        if (dataByteCount(code) < 0)
            throw bad(QStringLiteral("%1 is not a command code").arg(code));
        f.code = code;
    }
    if (match.hasCaptured(4)) {
        // The pattern allows nine digits at most, so the largest count, 999999999, still fits an
        // int. Without a count, remaining stays unset and the fault does not wear out.
        f.remaining = match.captured(4).toInt();
        if (*f.remaining < 1)
            throw bad(QStringLiteral("the count must be at least 1"));
    }
    // addFault turns an unplug into a threshold on the number of answers and does not put it in
    // the fault list, so there would be nowhere to keep a code or a count.
    if (f.kind == Kind::Unplug && (f.code || f.remaining))
        throw bad(QStringLiteral("unplug counts every answer; it takes no @CODE or xCOUNT"));
    return f;
}

QString Fault::toString() const
{
    QString s;
    for (const auto &k : kKindNames) {
        if (k.kind == kind)
            s = QLatin1String(k.name);
    }
    switch (kind) {
    case Kind::Slow: case Kind::Chunks: case Kind::Unplug: s += QStringLiteral(":%1").arg(arg); break;
    case Kind::Drop:
        // Zero is left out because parse reads a bare drop as drop with argument 0.
        if (arg)
            s += QStringLiteral(":%1").arg(arg);
        break;
    case Kind::Cut: s += arg ? QStringLiteral(":noeol") : QStringLiteral(":half"); break;
    default: break;
    }
    if (code)
        s += QStringLiteral("@%1").arg(*code);
    if (remaining)
        s += QStringLiteral("x%1").arg(*remaining);
    return s;
}

// ---- VirtualUnit -------------------------------------------------------------------------

VirtualUnit::VirtualUnit(UnitModel model) : m_model(std::move(model))
{
    // Seeding from the model makes the noise repeatable: the same seed and the same sequence of
    // level reads give the same measurements.
    if (m_model.site)
        m_noise.seed(m_model.site->seed);
}

std::shared_ptr<VirtualUnit> VirtualUnit::fromJson(const QByteArray &text)
{
    return std::make_shared<VirtualUnit>(UnitModel::fromJson(text));
}

std::shared_ptr<VirtualUnit> VirtualUnit::fromJsonFile(const QString &path)
{
    return std::make_shared<VirtualUnit>(UnitModel::fromJsonFile(path));
}

std::shared_ptr<VirtualUnit> VirtualUnit::defaultUnit()
{
    return std::make_shared<VirtualUnit>(UnitModel::defaultModel());
}

void VirtualUnit::addFault(const Fault &fault)
{
    std::lock_guard lock(m_mutex);
    // Counted from now, not from the start: with 5 answers given, unplug:2 sets the threshold to
    // 7, and unplug:0 takes the unit away at once. A second unplug replaces the first.
    if (fault.kind == Fault::Kind::Unplug)
        m_unplugAfter = m_answered + fault.arg;
    else
        m_faults.push_back(fault);
}

void VirtualUnit::clearFaults()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
    m_unplugAfter.reset();
}

void VirtualUnit::setConnected(bool connected)
{
    std::lock_guard lock(m_mutex);
    m_forcedOff = !connected;
    if (connected) {
        // The answer count does not go back, so a threshold already reached would keep the unit
        // unplugged even after it is connected again.
        m_unplugAfter.reset();
    } else {
        // Unread answers and a half-received line are lost with the connection, so nothing stale
        // turns up after the next one.
        m_outbox.clear();
        m_inbox.clear();
    }
    m_ready.notify_all();
}

void VirtualUnit::setVerbose(bool verbose)
{
    std::lock_guard lock(m_mutex);
    m_verbose = verbose;
}

UnitModel VirtualUnit::model() const
{
    std::lock_guard lock(m_mutex);
    return m_model;
}

void VirtualUnit::setCurrentTemperature(int celsius)
{
    std::lock_guard lock(m_mutex);
    m_model.currTemp = celsius;
    // The maximum only rises here; a ResetTemperature write brings it back down to the current
    // value.
    m_model.maxResTemp = std::max(m_model.maxResTemp, celsius);
}

int VirtualUnit::answeredCount() const
{
    std::lock_guard lock(m_mutex);
    return m_answered;
}

QString VirtualUnit::portEntry(const QString &path) const
{
    std::lock_guard lock(m_mutex);
    return m_model.portEntry(path);
}

// Takes no lock itself, because the methods that call it already hold m_mutex.
bool VirtualUnit::unpluggedLocked() const
{
    return m_forcedOff || (m_unplugAfter && m_answered >= *m_unplugAfter);
}

// With unplug:1 the threshold is reached as soon as the answer is queued, yet this stays true
// until takeForHost has removed its last piece. setConnected(false) takes effect at once.
bool VirtualUnit::isConnected() const
{
    std::lock_guard lock(m_mutex);
    // An unplug fault lets its last answer reach the host before the unit vanishes.
    return !unpluggedLocked() || (!m_forcedOff && !m_outbox.empty());
}

void VirtualUnit::trace(const char *what, const QByteArray &text) const
{
    if (m_verbose)
        std::fprintf(stderr, "kestova-sim: %s %s\n", what, text.constData());
}

void VirtualUnit::receiveFromHost(const QByteArray &bytes)
{
    std::lock_guard lock(m_mutex);
    if (unpluggedLocked())
        return;
    m_inbox.append(bytes);
    qsizetype end;
    // Bytes may arrive in pieces of any size: one call can complete several lines or none, and an
    // unfinished tail waits in m_inbox for the next call.
    while ((end = m_inbox.indexOf('\r')) >= 0) {
        const QByteArray line = m_inbox.left(end);
        m_inbox.remove(0, end + 1);
        handleLine(line);
    }
    // A host that never ends its line must not make the unit hoard memory.
    if (m_inbox.size() > 64 * 1024) {
        trace("dropped an endless line of", QByteArray::number(m_inbox.size()) + " bytes");
        m_inbox.clear();
    }
}

bool VirtualUnit::takesFault(Fault::Kind kind, int code, Fault *out)
{
    // The first matching fault in the order added decides. Spent faults stay in the list with a
    // count of 0 and are skipped.
    for (Fault &f : m_faults) {
        if (f.kind != kind || (f.code && *f.code != code) || (f.remaining && *f.remaining < 1))
            continue;
        // With drop:2@17x1, the first two code 17 writes that get here lower the argument from 2
        // to 0 and go through, and the third is dropped and uses up the count. Letting a write
        // through does not touch the count.
        if (f.kind == Fault::Kind::Drop && f.arg > 0) {
            --f.arg; // one of the writes let through before the drop
            return false;
        }
        if (f.remaining)
            --*f.remaining;
        if (out)
            *out = f;
        return true;
    }
    return false;
}

void VirtualUnit::handleLine(QByteArray line)
{
    line = line.trimmed(); // a stray LF from a terminal
    // Checked again for each line, because an earlier line from the same batch may have produced
    // the last answer before an unplug.
    if (line.isEmpty() || unpluggedLocked())
        return;
    // Checked digit by digit: a pattern match gives up on long lines.
    const std::optional<QByteArray> decoded = frame::hexToBytes(line);
    if (!decoded) {
        trace("dropped, not hex:", line);
        return;
    }
    const QByteArray &bytes = *decoded;
    // The shortest valid frame is three bytes: a code and a two-byte checksum. Bad frames get no
    // reply at all, so the host sees a timeout and not an error.
    if (bytes.size() < 3 || !frame::checkCrc16(bytes)) {
        trace("dropped, bad checksum:", line);
        return;
    }
    const int code = quint8(bytes.at(0));
    const int dataCount = dataByteCount(code);
    if (dataCount < 0) {
        trace("dropped, unknown command:", line);
        return;
    }
    trace("<-", line);
    // Taken before the command is carried out, so a write that gets no answer also leaves the
    // model unchanged, and it does not count towards an unplug.
    if (takesFault(Fault::Kind::NoAnswer, code)) {
        trace("no answer (fault) to", line);
        return;
    }

    // Strips the code in front and the checksum behind: a 20-byte WriteChannel frame leaves 17
    // bytes, 2 of data and 15 of payload.
    const QByteArray body = bytes.mid(1, bytes.size() - 3);
    QByteArray reply;
    if (isWrite(code)) {
        bool accepted = false;
        // The order matters for the counts: a refuse fault is used up even by a write that is too
        // short, while a drop fault is consulted only for writes that pass both tests.
        if (!takesFault(Fault::Kind::Refuse, code) && body.size() >= dataCount) {
            if (takesFault(Fault::Kind::Drop, code)) {
                // Acknowledged and forgotten: only reading it back shows.
                trace("dropped a write (fault):", line);
                accepted = true;
            } else {
                accepted = applyWrite(code, body.left(dataCount), body.mid(dataCount));
            }
        }
        if (!accepted)
            trace("refused:", line);
        // A write is answered by this single status byte, 0 for accepted and 1 for refused, with
        // no code or checksum. That is why the badcrc fault applies to reads only.
        reply.append(char(accepted ? 0 : 1));
    } else {
        // A read has no payload: whatever follows the code stands as its data bytes.
        reply = answerRead(code, body);
        if (takesFault(Fault::Kind::BadCrc, code))
            reply[reply.size() - 1] = char(reply.at(reply.size() - 1) ^ 0x5A);
    }

    QByteArray text = reply.toHex() + "\r\n";
    if (takesFault(Fault::Kind::NonHex, code))
        text.replace(0, 2, "zz");
    Fault f;
    // Half of the hex digits are kept and the line end is lost: a 5-byte reply of 10 digits is cut
    // to 5 characters, and a write's 2 digits to 1. With noeol only the CR LF goes.
    if (takesFault(Fault::Kind::Cut, code, &f))
        text = f.arg == 1 ? text.chopped(2) : text.left(std::max<qsizetype>(1, (text.size() - 2) / 2));

    Outgoing out{text, Clock::now(), 0};
    if (takesFault(Fault::Kind::Slow, code, &f))
        out.readyAt += std::chrono::milliseconds(f.arg);
    if (takesFault(Fault::Kind::Chunks, code, &f))
        out.chunk = f.arg;
    trace("->", text.trimmed());
    m_outbox.push_back(std::move(out));
    ++m_answered;
    m_ready.notify_all();
}

QByteArray VirtualUnit::takeForHost(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    for (;;) {
        const auto now = Clock::now();
        // Tested before the deadline, so a timeout of 0 still collects an answer that is ready.
        // Only the front is looked at, so a slow answer also holds back those queued behind it and
        // the order is kept.
        if (!m_outbox.empty() && m_outbox.front().readyAt <= now)
            break;
        if (now >= deadline)
            return {};
        // Wakes at whichever comes first, the deadline or the moment the front answer is due. An
        // answer delayed by 300 ms outlives a 100 ms timeout: that call returns empty and a later
        // one gets it.
        const auto until = m_outbox.empty() ? deadline : std::min(deadline, m_outbox.front().readyAt);
        m_ready.wait_until(lock, until);
    }
    Outgoing &front = m_outbox.front();
    // One piece per call: 12 bytes with a chunk of 5 go out as 5, 5 and 2. The last piece takes
    // the path below, which removes the entry.
    if (front.chunk > 0 && front.bytes.size() > front.chunk) {
        QByteArray piece = front.bytes.left(front.chunk);
        front.bytes.remove(0, front.chunk);
        return piece;
    }
    QByteArray all = std::move(front.bytes);
    m_outbox.pop_front();
    return all;
}

QByteArray VirtualUnit::answerRead(int code, const QByteArray &data)
{
    QByteArray reply;
    reply.append(char(code));
    reply.append(data);

    auto section = [&]() -> const UnitSection * {
        const int s = quint8(data.at(0));
        return s < int(m_model.sections.size()) ? &m_model.sections[size_t(s)] : nullptr;
    };
    auto index = [&](int i) { return int(quint8(data.at(i))); };

    Packer p;
    bool any = false;
    // Must come before the section and index helpers are used, as they read data bytes without
    // checking that they exist. A request of the wrong length still gets its code and data echoed,
    // with an empty payload.
    if (data.size() == dataByteCount(code)) {
        any = true;
        switch (code) {
        case ReadMainInfo:
            p << m_model.modelName << m_model.softVersion << m_model.broadcomVersion << m_model.hardVersion
              << m_model.serialNumber << int(m_model.sections.size()) << m_model.country;
            break;
        case ReadSection:
            if (const UnitSection *s = section()) {
                p << int(s->inputs.size()) << int(s->channelSlots.size()) << s->levelStart << s->levelRange
                  << (s->availableEQ ? 1 : 0) << s->frequecyRange << s->lteFiltersFreq1 << s->lteFiltersFreq2;
            } else {
                any = false;
            }
            break;
        case ReadChannel:
            if (const UnitSection *s = section();
                s && index(1) < int(s->channelSlots.size()) && !s->channelSlots[size_t(index(1))].blank) {
                const UnitSlot &c = s->channelSlots[size_t(index(1))];
                p << c.enabled << c.inputID << c.infreq << c.outfreq << c.bandwidth << c.level;
            } else {
                any = false;
            }
            break;
        case ReadLevel:
            if (const UnitSection *s = section())
                p << measuredLevel(*s, index(1));
            else
                any = false;
            break;
        case ReadSectionParams:
            if (const UnitSection *s = section())
                p << s->level << (s->lte ? 0 : 1) << (s->lte ? 1 : 0) << s->eq;
            else
                any = false;
            break;
        case ReadTemperature:
            p << m_model.currTemp << m_model.maxResTemp << m_model.alarmTemp;
            break;
        case ReadInput:
            if (const UnitSection *s = section(); s && index(1) < int(s->inputs.size())) {
                const UnitInput &in = s->inputs[size_t(index(1))];
                p << in.title << in.id << in.maxChannelCnt << in.dcTypeMask << in.channelsType << in.frequecyRange
                  << in.levelStart << in.levelRange;
            } else {
                any = false;
            }
            break;
        case ReadDcValue:
            if (const UnitSection *s = section(); s && index(1) < int(s->inputs.size())
                                                  && s->inputs[size_t(index(1))].dcTypeMask > 0)
                p << s->inputs[size_t(index(1))].dcValue;
            else
                any = false;
            break;
        default:
            any = false;
        }
    }
    if (any)
        reply.append(p.bytes());
    else
        trace("nothing there; empty payload for", reply.toHex());

    // Computed over code, data and payload together, so it has to come after the payload is
    // appended. The high byte goes first.
    const quint16 crc = frame::crc16(reply);
    reply.append(char(crc >> 8));
    reply.append(char(crc & 0xFF));
    return reply;
}

int VirtualUnit::measuredLevel(const UnitSection &section, int position)
{
    const UnitSlot *measured = nullptr;
    int seen = 0;
    for (const UnitSlot &slot : section.channelSlots) {
        // The position counts enabled slots only: with slots 0, 3 and 4 enabled, position 1 is
        // slot 3. The counter moves only when the slot is enabled, because && stops before it
        // otherwise.
        if (slot.enabled && seen++ == position) {
            measured = &slot;
            break;
        }
    }
    if (!m_model.site) {
        if (!measured)
            return std::max(0, section.level);
        // For example, a section level of 100, a slot offset of -3 and a ripple of 1 measure 98.
        return std::max(0, section.level + measured->level + responseRipple(measured->infreq));
    }
    const UnitSite &site = *m_model.site;
    double level = measured ? site.outputLevel(section, *measured) : site.noiseFloor;
    if (site.noise > 0) {
        // Uniform within +-noise from the engine's own output, the same on every platform.
        const double u = double(m_noise()) / double(std::mt19937::max()) - 0.5;
        // u runs from -0.5 to 0.5, so a noise of 2 adds between -2 and 2 dB. Each such read draws
        // one number, so repeated reads of the same slot can differ.
        level += 2 * site.noise * u;
    }
    return std::max(0, int(std::lround(level)));
}

bool VirtualUnit::applyWrite(int code, const QByteArray &data, const QByteArray &payload)
{
    // Each case below checks all its values before it stores any, so a refused write leaves the
    // model as it was.
    const auto values = decodeAll(payload);
    if (!values) {
        trace("refused, payload does not decode:", payload.toHex());
        return false;
    }
    const std::vector<Value> &v = *values;
    UnitSection *section = nullptr;
    // Only a command without data bytes leaves section null; among the writes that is
    // ResetTemperature, whose case does not use it.
    if (!data.isEmpty()) {
        const int s = quint8(data.at(0));
        if (s >= int(m_model.sections.size())) {
            trace("refused, no such section:", QByteArray::number(s));
            return false;
        }
        section = &m_model.sections[size_t(s)];
    }

    switch (code) {
    case WriteChannel: {
        const int slot = quint8(data.at(1));
        if (slot >= int(section->channelSlots.size()) || v.size() != 6)
            return false;
        const auto enabled = intAt(v, 0, 0, 1);
        const auto inputID = intAt(v, 1, 0, 255);
        const auto infreq = intAt(v, 2, 0, kIntMax);
        const auto outfreq = intAt(v, 3, 0, kIntMax);
        const auto bandwidth = intAt(v, 4, 0, kIntMax);
        const auto level = intAt(v, 5, -128, 127);
        if (!enabled || !inputID || !infreq || !outfreq || !bandwidth || !level)
            return false;
        // The whole slot is replaced, which also sets blank back to false, so a slot that was
        // empty answers reads from now on.
        section->channelSlots[size_t(slot)] = UnitSlot{*enabled, *inputID, *infreq, *outfreq, *bandwidth, *level};
        return true;
    }
    case WriteSectionParams: {
        // With a start of 80 and a range of 40, levels 80 to 120 are accepted. A negative range
        // counts as 0 and leaves the start as the only valid level.
        const int top = section->levelStart + std::max(0, section->levelRange);
        const auto level = intAt(v, 0, section->levelStart, top);
        const auto lteOff = intAt(v, 1, 0, 1);
        const auto lteOn = intAt(v, 2, 0, 1);
        const auto eq = intAt(v, 3, 0, 5);
        // The off and on flags must differ, so 0 1 and 1 0 pass while 0 0 and 1 1 are refused. The
        // size test comes first and keeps v[4] within the list.
        if (v.size() != 5 || !level || !lteOff || !lteOn || !eq || *lteOff == *lteOn
            || !std::holds_alternative<std::string>(v[4]))
            return false;
        const std::string &country = std::get<std::string>(v[4]);
        if (country.empty() || country.size() > 16)
            return false;
        section->level = *level;
        section->lte = *lteOn == 1;
        section->eq = *eq;
        // The country belongs to the whole unit: a write to one section changes what ReadMainInfo
        // reports for all.
        m_model.country = QString::fromStdString(country);
        return true;
    }
    case WriteDcValue: {
        const int i = quint8(data.at(1));
        if (i >= int(section->inputs.size()) || v.size() != 2)
            return false;
        UnitInput &input = section->inputs[size_t(i)];
        // The value is a position among the options on offer, not a mask bit: with two options, 0
        // and 1 are accepted and 2 is refused.
        const auto dc = intAt(v, 0, 0, input.dcOptionCount() - 1);
        if (input.dcTypeMask == 0 || !dc || !intAt(v, 1, std::numeric_limits<int>::min(), kIntMax))
            return false;
        input.dcValue = *dc;
        return true;
    }
    case ResetTemperature:
        if (!v.empty())
            return false;
        // The record starts again from what the sensor reads now.
        m_model.maxResTemp = m_model.currTemp;
        return true;
    default:
        return false;
    }
}

} // namespace kestova
