// Writes the seed corpus of every fuzz target under the folder given (fuzz/corpus): inputs
// the tool itself makes or ships. The virtual units answer a full read and a full write,
// giving reply lines and payloads; the assets give catalogue, country list, plans and
// profiles; the profile a unit reads is saved as the tool saves it.
//
//   fuzz_seeds OUT_FOLDER

#include "FuzzCommon.h"

#include "Services/CommandFrame.h"
#include "VirtualUnit.h"
#include "core/Assets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cstdio>

using namespace kestova;

namespace {

QString g_out;
int g_written = 0;

void seed(const QString &target, const QByteArray &bytes)
{
    const QString folder = g_out + QLatin1Char('/') + target;
    QDir().mkpath(folder);
    const QString name = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    QFile f(folder + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    ++g_written;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The reply line a unit sends to `request`.
QByteArray answer(VirtualUnit &unit, const QByteArray &request)
{
    unit.receiveFromHost(request);
    QByteArray line;
    while (!line.endsWith('\n')) {
        const QByteArray chunk = unit.takeForHost(1000);
        if (chunk.isEmpty())
            break;
        line += chunk;
    }
    return line;
}

void readSeeds(VirtualUnit &unit, int code, const QList<int> &data, const char *payloadTarget)
{
    const QByteArray line = answer(unit, frame::createCmd(code, data));
    if (line.isEmpty())
        return;
    if (code == 2 && data == QList<int>{0, 3})
        for (char mode : {char(0), char(2), char(14)})
            seed(QStringLiteral("reply"), QByteArray(1, mode) + line);
    const auto bytes = frame::hexToBytes(line.chopped(2));
    if (bytes && payloadTarget)
        seed(QString::fromLatin1(payloadTarget), bytes->mid(1 + data.size()));
}

void unitSeeds(const QString &modelFile)
{
    VirtualUnit unit(UnitModel::fromJsonFile(modelFile));
    const UnitModel m = unit.model();
    readSeeds(unit, 0, {}, "payload_mainInfo");
    readSeeds(unit, 5, {}, "payload_temperature");
    for (int s = 0; s < int(m.sections.size()); ++s) {
        readSeeds(unit, 1, {s}, "payload_section");
        readSeeds(unit, 4, {s}, "payload_sectionParams");
        const UnitSection &section = m.sections[size_t(s)];
        for (int i = 0; i < int(section.inputs.size()); ++i) {
            readSeeds(unit, 6, {s, i}, "payload_input");
            readSeeds(unit, 7, {s, i}, "payload_value");
        }
        for (int slot = 0; slot < int(section.channelSlots.size()) && slot < 4; ++slot) {
            readSeeds(unit, 2, {s, slot}, "payload_channel");
            readSeeds(unit, 3, {s, slot}, "payload_value");
        }
    }
    // Acknowledgements, accepted and refused, as the write's reply.
    const QByteArray accepted = answer(unit, frame::createCmd(20, {}));
    seed(QStringLiteral("reply"), QByteArray(1, char(1)) + accepted);
    const QByteArray refused = answer(unit, frame::createCmd(20, {}, QByteArray("\x00", 1)));
    seed(QStringLiteral("reply"), QByteArray(1, char(3)) + refused);
}

} // namespace

int main(int argc, char **argv)
{
    fuzz::initialise(&argc, &argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT_FOLDER\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);

    for (const QString &model : QDir(QStringLiteral(KESTOVA_SIM_UNITS)).entryList({QStringLiteral("*.json")}))
        unitSeeds(QStringLiteral(KESTOVA_SIM_UNITS) + QLatin1Char('/') + model);

    const QByteArray catalogue = assets::read(QStringLiteral("assets/supportedDevices.json"));
    seed(QStringLiteral("catalogue"), catalogue);

    const QByteArray countries = assets::read(QStringLiteral("assets/countries.json"));
    for (const char *country : {"LT", "IT", "GB", "US", "XX"})
        seed(QStringLiteral("countries"), QByteArray(country) + countries);

    const QString plans = assets::filePath(QStringLiteral("assets/tvPlans"));
    for (const QString &plan : QDir(plans).entryList({QStringLiteral("*.json")}))
        seed(QStringLiteral("plan"), fileBytes(plans + QLatin1Char('/') + plan));

    const QString profiles = assets::filePath(QStringLiteral("assets/profiles"));
    for (const QString &profile : QDir(profiles).entryList({QStringLiteral("*.json")})) {
        const QByteArray document = fileBytes(profiles + QLatin1Char('/') + profile);
        seed(QStringLiteral("profile"), document);
        seed(QStringLiteral("profile_listing"), document);
    }
    seed(QStringLiteral("profile_listing"), R"(["description", "sections", "mainInfo", "channels"])");
    seed(QStringLiteral("profile_listing"), R"({"description": "x"})");

    const QList<QList<QByteArray>> commandLines = {
        {"list"},
        {"raw", "read", "0"},
        {"raw", "read", "2", "0", "0x03"},
        {"raw", "write", "16", "0100e2ce80e2ce80cd1f4001", "0", "3"},
        {"raw", "write", "20", "-"},
        {"--port", "/dev/pts/5@0483:5701:SIM2216", "info"},
        {"--verbose", "--assets", "/usr/share/kestova/assets", "levels"},
        {"read", "--output", "living_room.json", "--description", "Roof"},
        {"write", "living_room.json"},
        {"country", "IT"},
        {"profiles"},
        {"--help"},
    };
    for (const QList<QByteArray> &line : commandLines) {
        QByteArray joined;
        for (const QByteArray &arg : line)
            joined += (joined.isEmpty() ? QByteArray() : QByteArray(1, '\0')) + arg;
        seed(QStringLiteral("cli_args"), joined);
    }

    std::printf("%d seeds written under %s\n", g_written, qPrintable(g_out));
    return 0;
}
