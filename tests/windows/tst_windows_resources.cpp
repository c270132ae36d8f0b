// The resources and header facts of the cross-built Kestova.exe, read from the file.
#include "PeResources.h"

#include <QFile>
#include <QTest>
#include <QXmlStreamReader>
#include <QtEndian>

namespace {

// Standard Win32 resource type numbers. Each serves as the first half of a {type, id} key into the
// parsed resources; the language is compared separately.
constexpr quint32 kIcon = 3;
constexpr quint32 kGroupIcon = 14;
constexpr quint32 kVersion = 16;
constexpr quint32 kManifest = 24;
constexpr quint32 kUsEnglish = 0x0409;

// Reads at any byte offset, aligned or not, and gives the same result on a host of either byte
// order. There is no bounds check, so a caller must establish the array's size first.
quint16 u16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}
quint32 u32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

} // namespace

// Qt Test runs initTestCase before the other slots and skips them if it fails, so each test can
// rely on m_image being filled. The tests only read that shared image, and none depends on another
// having run.
class TestWindowsResources : public QObject {
    Q_OBJECT

    PeImage m_image;

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(KESTOVA_WINDOWS_STAGE "/Kestova.exe"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + ": " + file.errorString()));
        QString error;
        auto image = PeImage::parse(file.readAll(), &error);
        // QVERIFY2 returns from the function on failure, which keeps the dereference below from
        // touching an empty result.
        QVERIFY2(image, qPrintable(error));
        m_image = *image;
    }

    void isA64BitGraphicalProgramLinkingBothLibraries()
    {
        // 0x8664 is the PE machine number for x86-64. Subsystem 2 is the graphical one; a console
        // program would carry 3.
        QCOMPARE(m_image.machine, quint16(0x8664));
        QCOMPARE(m_image.subsystem, quint16(2));
        QStringList imported;
        // Windows ignores case in DLL names, so the names are lowered before the case-sensitive
        // comparisons.
        for (const QString &dll : m_image.importedDlls)
            imported.append(dll.toLower());
        QVERIFY2(imported.contains("kestova_engine.dll"), qPrintable(imported.join(' ')));
        QVERIFY2(imported.contains("kestova_serial_plugin.dll"), qPrintable(imported.join(' ')));
        // The toolchain's own runtime is linked in: nothing else to ship beside it.
        for (const QString &dll : imported)
            QVERIFY2(!dll.startsWith("libstdc++") && !dll.startsWith("libgcc") && !dll.startsWith("libwinpthread"),
                     qPrintable(dll));
    }

    void iconGroup101HoldsOne64PixelImageOf32Bits()
    {
        const QByteArray group = m_image.resources.value({kGroupIcon, 101});
        QVERIFY2(!group.isEmpty(), "no icon group 101");
        // GRPICONDIR: reserved, type 1 (icon), count; then 14-byte entries.
        QCOMPARE(group.size(), 6 + 14);
        QCOMPARE(u16(group, 0), quint16(0));
        QCOMPARE(u16(group, 2), quint16(1));
        QCOMPARE(u16(group, 4), quint16(1));
        QCOMPARE(quint8(group[6]), quint8(64)); // width
        QCOMPARE(quint8(group[7]), quint8(64)); // height
        // Offsets are the 6-byte header plus the field's place in the entry: planes at 10, bits at
        // 12, image size at 14 and image id at 18, which ends exactly at byte 20.
        QCOMPARE(u16(group, 6 + 4), quint16(1));  // planes
        QCOMPARE(u16(group, 6 + 6), quint16(32)); // bits per pixel
        const quint32 imageSize = u32(group, 6 + 8);
        const quint16 imageId = u16(group, 6 + 12);

        // The group holds no pixels. Its entry gives the id of a separate icon resource, whose
        // length must match the size the entry states.
        const QByteArray icon = m_image.resources.value({kIcon, imageId});
        QCOMPARE(quint32(icon.size()), imageSize);
        // A bitmap image: BITMAPINFOHEADER with the height of colour and mask together.
        QVERIFY(icon.size() >= 40);
        QCOMPARE(u32(icon, 0), quint32(40));
        QCOMPARE(qint32(u32(icon, 4)), 64);
        QCOMPARE(qint32(u32(icon, 8)), 128);
        QCOMPARE(u16(icon, 14), quint16(32));
        // 40 header bytes, 16384 of colour and 512 of mask make 16936. A mask row of 64 bits takes
        // 8 bytes, already a multiple of four, so no row padding is added.
        QCOMPARE(quint32(icon.size()), quint32(40 + 64 * 64 * 4 + 64 * 64 / 8));
    }

    void versionBlockNamesTheProgram()
    {
        QCOMPARE(m_image.resourceLanguages.value({kVersion, 1}), kUsEnglish);
        QString error;
        const auto root = parseVersionResource(m_image.resources.value({kVersion, 1}), &error);
        QVERIFY2(root, qPrintable(error));
        QCOMPARE(root->key, QStringLiteral("VS_VERSION_INFO"));
        // VS_FIXEDFILEINFO: signature, structure version, file version (MS, LS), product version.
        const QByteArray fixed = root->binaryValue;
        QCOMPARE(fixed.size(), 52);
        QCOMPARE(u32(fixed, 0), quint32(0xfeef04bd));
        // The high word is the major number and the low word the minor, so 0x00010000 followed by
        // a zero low half reads as 1.0.0.0.
        QCOMPARE(u32(fixed, 8), quint32(0x00010000));
        QCOMPARE(u32(fixed, 12), quint32(0));
        QCOMPARE(u32(fixed, 16), quint32(0x00010000));
        QCOMPARE(u32(fixed, 20), quint32(0));

        const VersionNode *strings = root->child("StringFileInfo");
        QVERIFY(strings);
        // US English, code page 1252.
        const VersionNode *table = strings->child("040904e4");
        QVERIFY2(table, "no string table 040904e4");
        const QList<QPair<QString, QString>> expected{
            {"FileVersion", "1.0.0"},          {"ProductVersion", "1.0.0"},
            {"InternalName", "Kestova"},       {"ProductName", "Kestova"},
            {"OriginalFilename", "Kestova.exe"},
        };
        for (const auto &[key, value] : expected) {
            const VersionNode *entry = table->child(key);
            QVERIFY2(entry, qPrintable("no " + key));
            QVERIFY(entry->isText);
            QCOMPARE(entry->textValue, value);
        }

        const VersionNode *variables = root->child("VarFileInfo");
        QVERIFY(variables);
        const VersionNode *translation = variables->child("Translation");
        QVERIFY(translation);
        // Two 16-bit words, language then code page. They must agree with the string table's name:
        // 0409 is the language and 04e4 is 1252 in hexadecimal.
        QCOMPARE(translation->binaryValue.size(), 4);
        QCOMPARE(u16(translation->binaryValue, 0), quint16(0x0409));
        QCOMPARE(u16(translation->binaryValue, 2), quint16(1252));
    }

    void manifestAsksForNoElevationAndPerMonitorDpi()
    {
        const QByteArray manifest = m_image.resources.value({kManifest, 1});
        QVERIFY2(!manifest.isEmpty(), "no manifest resource 1");

        QXmlStreamReader xml(manifest);
        QString level, uiAccess, dpiAwareness;
        QStringList systems;
        while (!xml.atEnd()) {
            // Elements are matched by local name, so a namespace prefix in the manifest makes no
            // difference. An element that is missing leaves its string empty and fails the
            // comparison after the loop.
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"requestedExecutionLevel") {
                level = xml.attributes().value("level").toString();
                uiAccess = xml.attributes().value("uiAccess").toString();
            } else if (xml.name() == u"dpiAwareness") {
                dpiAwareness = xml.readElementText().trimmed();
            } else if (xml.name() == u"supportedOS") {
                systems.append(xml.attributes().value("Id").toString().toLower());
            }
        }
        // The loop also ends on malformed XML, because atEnd() turns true on an error. This check
        // tells a broken manifest from one read to its end.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(level, QStringLiteral("asInvoker"));
        QCOMPARE(uiAccess, QStringLiteral("false"));
        QCOMPARE(dpiAwareness, QStringLiteral("PerMonitorV2"));
        // Both lists are sorted so that the manifest's order is irrelevant, while a missing, extra
        // or repeated id still fails.
        systems.sort();
        QStringList expected{
            "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", // Windows 7
            "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", // Windows 8
            "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", // Windows 8.1
            "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", // Windows 10
        };
        expected.sort();
        QCOMPARE(systems, expected);
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestWindowsResources)
#include "tst_windows_resources.moc"
