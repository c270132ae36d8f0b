/*
 * Reads the machine, subsystem, imported DLL names and numbered resources out of a 64-bit Windows
 * executable held in memory, and turns a version resource into a tree of nodes. The image parser
 * goes from the MZ header to the PE headers, then the section table, which it needs to turn the
 * addresses in the import and resource tables into file offsets. The version parser is separate
 * and takes the bytes of one resource. Both read through a bounds-checked reader and report
 * failure as an empty optional plus an error text.
 */
#include "PeResources.h"

#include <QtEndian>

namespace {

// Little-endian reads that fail instead of reading past the end.
class Reader {
public:
    explicit Reader(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    bool has(qint64 offset, qint64 length) const
    {
        // Offsets are 64-bit, so sums of 32-bit values from the file cannot wrap round and pass
        // this test.
        return offset >= 0 && length >= 0 && offset + length <= m_bytes.size();
    }
    std::optional<quint16> u16(qint64 offset) const
    {
        if (!has(offset, 2))
            return std::nullopt;
        return qFromLittleEndian<quint16>(m_bytes.constData() + offset);
    }
    std::optional<quint32> u32(qint64 offset) const
    {
        if (!has(offset, 4))
            return std::nullopt;
        return qFromLittleEndian<quint32>(m_bytes.constData() + offset);
    }
    std::optional<QByteArray> bytes(qint64 offset, qint64 length) const
    {
        if (!has(offset, length))
            return std::nullopt;
        return m_bytes.mid(offset, length);
    }
    std::optional<QByteArray> cString(qint64 offset) const
    {
        if (!has(offset, 1))
            return std::nullopt;
        // A string that runs to the end of the data without a zero byte counts as unreadable, not
        // as a shorter string.
        const qsizetype end = m_bytes.indexOf('\0', offset);
        if (end < 0)
            return std::nullopt;
        return m_bytes.mid(offset, end - offset);
    }

private:
    // A reference, not a copy: the byte array must outlive the reader.
    const QByteArray &m_bytes;
};

struct Section {
    quint32 virtualAddress;
    quint32 virtualSize;
    quint32 rawOffset;
    quint32 rawSize;
};

// Turns an address in the loaded image into a position in the file. With a section at address
// 0x1000 stored at 0x400, address 0x1010 gives 0x410. An address past the section's raw data has
// no bytes in the file and gives nothing.
std::optional<qint64> fileOffset(const QList<Section> &sections, quint32 rva)
{
    for (const Section &s : sections) {
        const quint32 size = std::max(s.virtualSize, s.rawSize);
        if (rva >= s.virtualAddress && rva - s.virtualAddress < size && rva - s.virtualAddress < s.rawSize)
            return qint64(s.rawOffset) + (rva - s.virtualAddress);
    }
    return std::nullopt;
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

std::optional<PeImage> PeImage::parse(const QByteArray &file, QString *error)
{
    const Reader in(file);
    PeImage image;

    // The field at 0x3c is four bytes long, so 64 bytes are just enough to read it.
    if (!in.has(0, 64) || file.left(2) != "MZ") {
        fail(error, QStringLiteral("not an MZ executable"));
        return std::nullopt;
    }
    const auto peOffset = in.u32(0x3c);
    // An empty optional differs from any value, so a signature cut off by the end of the file
    // fails here too. The length is given because the text contains zero bytes.
    if (!peOffset || in.bytes(*peOffset, 4) != QByteArray("PE\0\0", 4)) {
        fail(error, QStringLiteral("no PE signature"));
        return std::nullopt;
    }
    const qint64 coff = *peOffset + 4;
    const auto machine = in.u16(coff);
    const auto sectionCount = in.u16(coff + 2);
    const auto optionalSize = in.u16(coff + 16);
    const qint64 optional = coff + 20;
    const auto magic = in.u16(optional);
    // The fixed offsets used below into the optional header hold only for the PE32+ layout, so
    // other images must be turned away first.
    if (!machine || !sectionCount || !optionalSize || magic != quint16(0x20b)) {
        fail(error, QStringLiteral("not a PE32+ (64-bit) image"));
        return std::nullopt;
    }
    image.machine = *machine;
    image.subsystem = in.u16(optional + 68).value_or(0);
    // A count that cannot be read becomes 0, which makes every directory look absent.
    const quint32 directoryCount = in.u32(optional + 108).value_or(0);
    auto directory = [&](quint32 index) -> std::pair<quint32, quint32> {
        if (index >= directoryCount)
            return {0, 0};
        // Each entry is an address and a size of four bytes each: index 2 has its address at
        // optional + 128 and its size at optional + 132.
        return {in.u32(optional + 112 + 8 * index).value_or(0), in.u32(optional + 116 + 8 * index).value_or(0)};
    };

    QList<Section> sections;
    // The optional header varies in length, so the section table is found from the size the file
    // states.
    const qint64 sectionTable = optional + *optionalSize;
    for (int i = 0; i < *sectionCount; ++i) {
        const qint64 at = sectionTable + 40 * i;
        const auto virtualSize = in.u32(at + 8);
        const auto virtualAddress = in.u32(at + 12);
        const auto rawSize = in.u32(at + 16);
        const auto rawOffset = in.u32(at + 20);
        if (!virtualSize || !virtualAddress || !rawSize || !rawOffset) {
            fail(error, QStringLiteral("section table cut short"));
            return std::nullopt;
        }
        sections.append({*virtualAddress, *virtualSize, *rawOffset, *rawSize});
    }

    // Imports: one 20-byte descriptor per DLL, ended by an empty one.
    const auto [importRva, importSize] = directory(1);
    if (importRva) {
        const auto table = fileOffset(sections, importRva);
        // The -1 is never read: without a table the condition ends the loop at once.
        for (qint64 at = table.value_or(-1); table && in.has(at, 20); at += 20) {
            const quint32 nameRva = in.u32(at + 12).value_or(0);
            if (!nameRva)
                break;
            const auto nameAt = fileOffset(sections, nameRva);
            const auto name = nameAt ? in.cString(*nameAt) : std::nullopt;
            if (!name) {
                fail(error, QStringLiteral("damaged import table"));
                return std::nullopt;
            }
            image.importedDlls.append(QString::fromLatin1(*name));
        }
    }

    // Resources: type, name and language directories, then the data entries.
    const auto [resourceRva, resourceSize] = directory(2);
    // An image without resources is valid and keeps the imports found so far.
    if (!resourceRva)
        return image;
    const auto root = fileOffset(sections, resourceRva);
    if (!root) {
        fail(error, QStringLiteral("resource directory outside the file"));
        return std::nullopt;
    }
    struct Entry {
        quint32 id;
        bool isDirectory;
        quint32 offset;
    };
    // Lists one directory level. Offsets count from the resource root, not from the parent
    // directory; a 16-byte header comes before the 8-byte entries.
    auto entries = [&](quint32 directoryOffset) -> std::optional<QList<Entry>> {
        const qint64 at = *root + directoryOffset;
        const auto named = in.u16(at + 12);
        const auto numbered = in.u16(at + 14);
        if (!named || !numbered)
            return std::nullopt;
        QList<Entry> list;
        for (int i = 0; i < *named + *numbered; ++i) {
            const auto name = in.u32(at + 16 + 8 * i);
            const auto target = in.u32(at + 20 + 8 * i);
            if (!name || !target)
                return std::nullopt;
            if (*name & 0x80000000u)
                continue; // named entries: this program uses numbers only
            // The top bit of the target marks a subdirectory and the rest is its offset:
            // 0x80000018 is a directory at 0x18.
            list.append({*name, (*target & 0x80000000u) != 0, *target & 0x7fffffffu});
        }
        return list;
    };
    const auto types = entries(0);
    if (!types) {
        fail(error, QStringLiteral("damaged resource directory"));
        return std::nullopt;
    }
    for (const Entry &type : *types) {
        const auto names = type.isDirectory ? entries(type.offset) : std::nullopt;
        if (!names) {
            fail(error, QStringLiteral("damaged resource type %1").arg(type.id));
            return std::nullopt;
        }
        for (const Entry &name : *names) {
            const auto languages = name.isDirectory ? entries(name.offset) : std::nullopt;
            // Only the first numbered language of a resource is kept, and it must lead straight to
            // a data entry.
            if (!languages || languages->isEmpty() || languages->first().isDirectory) {
                fail(error, QStringLiteral("damaged resource %1/%2").arg(type.id).arg(name.id));
                return std::nullopt;
            }
            // The data entry is found by an offset from the root, but the address inside it is an
            // image address and has to go through the sections.
            const qint64 leaf = *root + languages->first().offset;
            const auto dataRva = in.u32(leaf);
            const auto dataSize = in.u32(leaf + 4);
            const auto dataAt = dataRva ? fileOffset(sections, *dataRva) : std::nullopt;
            const auto data = dataAt && dataSize ? in.bytes(*dataAt, *dataSize) : std::nullopt;
            if (!data) {
                fail(error, QStringLiteral("resource %1/%2 outside the file").arg(type.id).arg(name.id));
                return std::nullopt;
            }
            image.resources.insert({type.id, name.id}, *data);
            image.resourceLanguages.insert({type.id, name.id}, languages->first().id);
        }
    }
    Q_UNUSED(importSize);
    Q_UNUSED(resourceSize);
    return image;
}

const VersionNode *VersionNode::child(const QString &childKey) const
{
    // Looks at direct children only and compares case-sensitively; the first match wins. The
    // pointer goes into this node's own list, so it is valid only while that list is unchanged.
    for (const VersionNode &node : children) {
        if (node.key == childKey)
            return &node;
    }
    return nullptr;
}

namespace {

qint64 align4(qint64 offset)
{
    // Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8.
    return (offset + 3) & ~qint64(3);
}

// wLength, wValueLength, wType, the key (UTF-16, ended by 0), padding, the value, padding,
// then children up to wLength.
std::optional<VersionNode> parseVersionNode(const Reader &in, qint64 start, qint64 limit, QString *error)
{
    const auto length = in.u16(start);
    const auto valueLength = in.u16(start + 2);
    const auto type = in.u16(start + 4);
    // The minimum of 6 covers the three header fields and also makes each child move the loop
    // below forward, so a zero length cannot keep it running forever.
    if (!length || !valueLength || !type || *length < 6 || start + *length > limit) {
        fail(error, QStringLiteral("version node at %1 is damaged").arg(start));
        return std::nullopt;
    }
    const qint64 end = start + *length;
    VersionNode node;
    node.isText = *type == 1;
    qint64 at = start + 6;
    for (;;) {
        const auto unit = in.u16(at);
        // The key's closing zero must lie inside this node, even if the data goes on after it.
        if (!unit || at + 2 > end) {
            fail(error, QStringLiteral("version key at %1 is not ended").arg(start));
            return std::nullopt;
        }
        at += 2;
        if (*unit == 0)
            break;
        node.key.append(QChar(*unit));
    }
    at = align4(at);
    if (*valueLength > 0) {
        // Text values are counted in UTF-16 units, binary ones in bytes: a length of 5 means 10
        // bytes of text.
        const qint64 bytes = node.isText ? 2 * qint64(*valueLength) : *valueLength;
        const auto value = at + bytes <= end ? in.bytes(at, bytes) : std::nullopt;
        if (!value) {
            fail(error, QStringLiteral("version value of %1 is cut short").arg(node.key));
            return std::nullopt;
        }
        if (node.isText) {
            QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(value->constData()), value->size() / 2);
            // Cuts the text at its first zero, or keeps it whole if there is none.
            node.textValue = text.left(text.indexOf(QChar(0)) < 0 ? text.size() : text.indexOf(QChar(0)));
        } else {
            node.binaryValue = *value;
        }
        at = align4(at + bytes);
    }
    while (at < end) {
        // This node's end is the child's limit, so a child cannot reach into its parent's
        // siblings. A damaged child fails the whole tree, with its own error text.
        auto child = parseVersionNode(in, at, end, error);
        if (!child)
            return std::nullopt;
        // A child's length leaves out the padding after it: one at 40 with length 30 ends at 70,
        // and the next starts at 72.
        at = align4(at + in.u16(at).value_or(0));
        node.children.append(*child);
    }
    return node;
}

} // namespace

std::optional<VersionNode> parseVersionResource(const QByteArray &data, QString *error)
{
    const Reader in(data);
    // The root node may be shorter than the data; bytes after it are ignored.
    return parseVersionNode(in, 0, data.size(), error);
}
