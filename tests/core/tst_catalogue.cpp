#include "Controllers/SupportedDevicesController.h"
#include "core/Assets.h"
#include "core/ControllerRegistry.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/Sync.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <optional>

using namespace kestova;

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

QByteArray listText(const QStringList &items)
{
    Json arr = Json::array();
    for (const QString &s : items)
        arr.push_back(s.toStdString());
    return QByteArray::fromStdString(arr.dump());
}

Json entry(const QString &name, int vid, int mask, const QStringList &compatible = {})
{
    Json j = Json::object();
    j["modelName"] = name.toStdString();
    j["deviceIdMask"] = mask;
    j["vendorId"] = vid;
    j["imagePath"] = "assets/images/devices/" + name.toStdString() + ".svg";
    j["profilePath"] = "assets/profiles/" + name.toStdString() + ".json";
    j["features"] = listText({QStringLiteral("8 channel filters")}).toStdString();
    j["compatibleDevices"] = listText(compatible.isEmpty() ? QStringList{name} : compatible).toStdString();
    return j;
}

QByteArray catalogueText(std::initializer_list<Json> entries)
{
    Json arr = Json::array();
    for (const Json &e : entries)
        arr.push_back(e);
    return QByteArray::fromStdString(arr.dump());
}

// A catalogue under a private asset root.
struct AssetRoot {
    QTemporaryDir dir;

    AssetRoot() { assets::setRoot(dir.path()); }

    void write(const QByteArray &text)
    {
        QFile f(dir.filePath(QStringLiteral("supportedDevices.json")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
};

QString nameOf(const std::shared_ptr<SupportedDevice> &d)
{
    return d ? d->modelName : QString();
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void shippedCatalogue();
    void shippedPictures();

    void findDevice_data();
    void findDevice();
    void deviceSupported_data();
    void deviceSupported();

    void loadNothing_data();
    void loadNothing();
    void loadRejects_data();
    void loadRejects();
    void loadTwiceAppends();

    void jsonRoundTrip();

    void onInitSurvivesBadCatalogue_data();
    void onInitSurvivesBadCatalogue();
};

void TestCatalogue::cleanup()
{
    ControllerRegistry::reset();
    setLogSink({});
    assets::setRoot(QString());
}

void TestCatalogue::shippedCatalogue()
{
    assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
    SupportedDevicesController c;
    QVERIFY(blockingWait(c.loadSupportedDevices()));

    const QStringList expected{QStringLiteral("CA-2216"), QStringLiteral("CA-1108"), QStringLiteral("CA-3432")};
    QCOMPARE(c.suportedDevices.size(), expected.size());
    const int masks[] = {0x5700, 0x5800, 0x5900};
    for (int i = 0; i < expected.size(); ++i) {
        const auto &d = c.suportedDevices.at(i);
        QCOMPARE(d->modelName, expected[i]);
        QCOMPARE(d->vendorId, 0x0483);
        QCOMPARE(d->deviceIdMask, masks[i]);
        QCOMPARE(d->profilePath, QStringLiteral("assets/profiles/%1.json").arg(d->modelName));
        QVERIFY2(!d->features.isEmpty(), qPrintable(d->modelName));
        QVERIFY2(QFileInfo(assets::filePath(d->imagePath)).isFile(), qPrintable(d->imagePath));
        // Each model takes its own configurations, and a port of that model finds it.
        QVERIFY(c.deviceSupported(d->vendorId, d->deviceIdMask | 0x01, d->modelName));
        QCOMPARE(c.findDevice(d->vendorId, d->deviceIdMask | 0xFF).get(), d.get());
    }
    // A mask that cannot match, or a vendor and mask shared with an earlier entry, would
    // make an entry unreachable.
    for (int i = 0; i < c.suportedDevices.size(); ++i) {
        QCOMPARE(c.suportedDevices.at(i)->deviceIdMask & 0xFF, 0);
        for (int j = 0; j < i; ++j)
            QVERIFY(c.suportedDevices.at(i)->deviceIdMask != c.suportedDevices.at(j)->deviceIdMask
                    || c.suportedDevices.at(i)->vendorId != c.suportedDevices.at(j)->vendorId);
    }
}

// The pictures are drawn by the model cards: well-formed SVG, self-contained.
void TestCatalogue::shippedPictures()
{
    assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
    SupportedDevicesController c;
    QVERIFY(blockingWait(c.loadSupportedDevices()));
    for (const auto &d : c.suportedDevices) {
        QFile f(assets::filePath(d->imagePath));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(d->imagePath));
        QXmlStreamReader xml(&f);
        bool root = true;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (root) {
                QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
                QVERIFY(!xml.attributes().value(QLatin1String("viewBox")).isEmpty());
                root = false;
            }
            QVERIFY2(xml.name() != QLatin1String("image"), qPrintable(d->imagePath));
            for (const QXmlStreamAttribute &a : xml.attributes()) {
                if (a.name() == QLatin1String("href"))
                    QVERIFY2(a.value().startsWith(QLatin1Char('#')), qPrintable(d->imagePath));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(d->imagePath + QStringLiteral(": ") + xml.errorString()));
        QVERIFY(!root);
    }
}

void TestCatalogue::findDevice_data()
{
    QTest::addColumn<std::optional<int>>("vid");
    QTest::addColumn<std::optional<int>>("pid");
    QTest::addColumn<QString>("expected");

    const std::optional<int> st = 0x0483, other = 0x1111, none;
    QTest::newRow("low byte ignored") << st << std::optional<int>(0x1234) << "A";
    QTest::newRow("low byte 00") << st << std::optional<int>(0x1200) << "A";
    QTest::newRow("low byte FF") << st << std::optional<int>(0x12FF) << "A";
    QTest::newRow("next mask") << st << std::optional<int>(0x1334) << "B";
    QTest::newRow("no mask of this vendor") << st << std::optional<int>(0x1434) << "";
    QTest::newRow("other vendor") << other << std::optional<int>(0x1434) << "E";
    QTest::newRow("other vendor, mask of first") << other << std::optional<int>(0x1334) << "";
    QTest::newRow("unknown vendor") << std::optional<int>(0x0484) << std::optional<int>(0x1234) << "";
    QTest::newRow("no vid") << none << std::optional<int>(0x1234) << "";
    QTest::newRow("no pid") << st << none << "";
    QTest::newRow("neither") << none << none << "";
}

void TestCatalogue::findDevice()
{
    QFETCH(std::optional<int>, vid);
    QFETCH(std::optional<int>, pid);
    QFETCH(QString, expected);

    // "C" comes first and would claim 0x1234 if its low byte counted; "D" repeats "A".
    SupportedDevicesController c;
    QVERIFY(c.loadFromText(catalogueText({entry("C", 0x0483, 0x1234), entry("A", 0x0483, 0x1200),
                                          entry("B", 0x0483, 0x1300), entry("D", 0x0483, 0x1200),
                                          entry("E", 0x1111, 0x1400)})));
    QCOMPARE(nameOf(c.findDevice(vid, pid)), expected);
}

void TestCatalogue::deviceSupported_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("supported");

    QTest::newRow("listed") << 0x1201 << "CA-1108" << true;
    QTest::newRow("second listed") << 0x1201 << "CA-1108 Pro" << true;
    QTest::newRow("letter case") << 0x1201 << "ca-1108" << false;
    QTest::newRow("trailing space") << 0x1201 << "CA-1108 " << false;
    QTest::newRow("prefix") << 0x1201 << "CA-11" << false;
    QTest::newRow("empty") << 0x1201 << "" << false;
    QTest::newRow("other entry's list") << 0x1301 << "CA-1108" << false;
    QTest::newRow("unknown port") << 0x1401 << "CA-1108" << false;
}

void TestCatalogue::deviceSupported()
{
    QFETCH(int, pid);
    QFETCH(QString, model);
    QFETCH(bool, supported);

    SupportedDevicesController c;
    QVERIFY(c.loadFromText(catalogueText({
        entry("X", 0x0483, 0x1200, {QStringLiteral("CA-1108"), QStringLiteral("CA-1108 Pro")}),
        entry("Y", 0x0483, 0x1300, {QStringLiteral("CA-2216")})})));
    QCOMPARE(c.deviceSupported(0x0483, pid, model), supported);
    QVERIFY(!c.deviceSupported(std::nullopt, pid, model));
    QVERIFY(!c.deviceSupported(0x0483, std::nullopt, model));
}

void TestCatalogue::loadNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("blank") << QByteArray(" \r\n\t") << false;
    QTest::newRow("null") << QByteArray("null") << false;
    QTest::newRow("empty array") << QByteArray("[]") << true;
}

void TestCatalogue::loadNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, loaded);

    AssetRoot root;
    SupportedDevicesController c;
    root.write(catalogueText({entry("A", 0x0483, 0x1200)}));
    QVERIFY(blockingWait(c.loadSupportedDevices()));
    const auto first = c.suportedDevices.at(0);

    root.write(text);
    QCOMPARE(blockingWait(c.loadSupportedDevices()), loaded);
    QCOMPARE(c.suportedDevices.size(), 1);
    QCOMPARE(c.suportedDevices.at(0).get(), first.get());
}

void TestCatalogue::loadRejects_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("not JSON") << QByteArray("[{\"modelName\": ");
    QTest::newRow("trailing garbage") << catalogueText({entry("A", 0x0483, 0x1200)}) + "]";
    QTest::newRow("top level object") << QByteArray::fromStdString(entry("A", 0x0483, 0x1200).dump());
    QTest::newRow("top level text") << QByteArray("\"CA-1108\"");
    QTest::newRow("element not object") << QByteArray("[1]");
    QTest::newRow("element is array") << QByteArray("[[]]");

    const char *keys[] = {"modelName", "deviceIdMask", "vendorId", "imagePath", "profilePath", "features",
                          "compatibleDevices"};
    for (const char *key : keys) {
        Json e = entry("A", 0x0483, 0x1200);
        e.erase(key);
        QTest::addRow("missing %s", key) << catalogueText({e});
    }

    auto with = [](const char *key, Json value) {
        Json e = entry("A", 0x0483, 0x1200);
        e[key] = std::move(value);
        return catalogueText({e});
    };
    QTest::newRow("modelName number") << with("modelName", 2216);
    QTest::newRow("modelName null") << with("modelName", nullptr);
    QTest::newRow("deviceIdMask text") << with("deviceIdMask", "22272");
    QTest::newRow("deviceIdMask fraction") << with("deviceIdMask", 22272.5);
    QTest::newRow("deviceIdMask beyond int") << with("deviceIdMask", std::uint64_t(0x100005700));
    QTest::newRow("vendorId below int") << with("vendorId", std::int64_t(-0x100000000) + 0x0483);
    QTest::newRow("vendorId boolean") << with("vendorId", true);
    QTest::newRow("imagePath number") << with("imagePath", 1);
    QTest::newRow("profilePath object") << with("profilePath", Json::object());
    QTest::newRow("features plain array") << with("features", Json::array({"8 channel filters"}));
    QTest::newRow("features text of a text") << with("features", "\"8 channel filters\"");
    QTest::newRow("features text of an object") << with("features", "{}");
    QTest::newRow("features text not JSON") << with("features", "8 channel filters");
    QTest::newRow("features empty text") << with("features", "");
    QTest::newRow("compatibleDevices plain array") << with("compatibleDevices", Json::array({"A"}));
    QTest::newRow("compatibleDevices of numbers") << with("compatibleDevices", "[1108]");

    Json bad = entry("B", 0x0483, 0x1300);
    bad.erase("vendorId");
    QTest::newRow("second element bad") << catalogueText({entry("C", 0x0483, 0x1400), bad});
}

void TestCatalogue::loadRejects()
{
    QFETCH(QByteArray, text);

    AssetRoot root;
    SupportedDevicesController c;
    root.write(catalogueText({entry("A", 0x0483, 0x1200)}));
    QVERIFY(blockingWait(c.loadSupportedDevices()));
    const auto first = c.suportedDevices.at(0);
    int notified = 0;
    auto watch = c.suportedDevices.addNotifier([&] { ++notified; });

    root.write(text);
    QVERIFY_THROWS_EXCEPTION(OperationError, blockingWait(c.loadSupportedDevices()));
    QCOMPARE(c.suportedDevices.size(), 1);
    QCOMPARE(c.suportedDevices.at(0).get(), first.get());
    QCOMPARE(notified, 0);
}

void TestCatalogue::loadTwiceAppends()
{
    AssetRoot root;
    SupportedDevicesController c;

    // A missing asset is a failure, not an empty catalogue.
    QVERIFY_THROWS_EXCEPTION(OperationError, blockingWait(c.loadSupportedDevices()));
    QVERIFY(c.suportedDevices.isEmpty());

    root.write(catalogueText({entry("A", 0x0483, 0x1200), entry("B", 0x0483, 0x1300)}));
    int notified = 0;
    auto watch = c.suportedDevices.addNotifier([&] { ++notified; });
    QVERIFY(blockingWait(c.loadSupportedDevices()));
    QVERIFY(notified > 0);
    QVERIFY(blockingWait(c.loadSupportedDevices()));

    QStringList names;
    for (const auto &d : c.suportedDevices)
        names << d->modelName;
    QCOMPARE(names, (QStringList{"A", "B", "A", "B"}));
    // The copies loaded later never shadow the first ones.
    QCOMPARE(c.findDevice(0x0483, 0x1301).get(), c.suportedDevices.at(1).get());
}

void TestCatalogue::jsonRoundTrip()
{
    SupportedDevice d;
    d.modelName = QStringLiteral("CA-2216");
    d.deviceIdMask = 0x5700;
    d.vendorId = 0x0483;
    d.imagePath = QStringLiteral("assets/images/devices/CA-2216.svg");
    d.profilePath = QStringLiteral("assets/profiles/CA-2216.json");
    d.features = QStringList{QStringLiteral("Output level up to 120 dBµV"), QStringLiteral("Says \"hi\", [ok]"),
                             QStringLiteral("back\\slash")};
    d.compatibleDevices = QStringList{QStringLiteral("CA-2216"), QStringLiteral("CA-2216 rev B")};

    const Json j = d.toJson();
    QStringList keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys << toQString(it.key());
    QCOMPARE(keys, (QStringList{"modelName", "deviceIdMask", "vendorId", "imagePath", "profilePath", "features",
                                "compatibleDevices"}));
    QVERIFY(j.at("deviceIdMask").is_number_integer());
    QCOMPARE(j.at("deviceIdMask").get<int>(), 0x5700);
    QVERIFY(j.at("features").is_string());
    QVERIFY(j.at("compatibleDevices").is_string());
    QCOMPARE(toQString(j.at("compatibleDevices").get<std::string>()), QStringLiteral("[\"CA-2216\",\"CA-2216 rev B\"]"));

    // Through text too, as the catalogue file carries it.
    for (const Json &source : {j, Json::parse(j.dump())}) {
        const SupportedDevice back = SupportedDevice::fromJson(source);
        QCOMPARE(back.modelName, d.modelName);
        QCOMPARE(back.deviceIdMask, d.deviceIdMask);
        QCOMPARE(back.vendorId, d.vendorId);
        QCOMPARE(back.imagePath, d.imagePath);
        QCOMPARE(back.profilePath, d.profilePath);
        QCOMPARE(back.features, d.features);
        QCOMPARE(back.compatibleDevices, d.compatibleDevices);
        QCOMPARE(toQString(back.toJson().dump()), toQString(j.dump()));
    }

    SupportedDevice empty = SupportedDevice::fromJson(j);
    empty.features.clear();
    empty.compatibleDevices.clear();
    const Json e = empty.toJson();
    QCOMPARE(toQString(e.at("features").get<std::string>()), QStringLiteral("[]"));
    QVERIFY(SupportedDevice::fromJson(e).compatibleDevices.isEmpty());
}

void TestCatalogue::onInitSurvivesBadCatalogue_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("not JSON") << true << QByteArray("[{");
    QTest::newRow("not an array") << true << QByteArray("{}");
    QTest::newRow("bad entry") << true << QByteArray("[{\"modelName\": \"CA-1108\"}]");
}

void TestCatalogue::onInitSurvivesBadCatalogue()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, text);

    AssetRoot root;
    if (present)
        root.write(text);
    QStringList log;
    setLogSink([&log](const QString &line) { log << line; });

    SupportedDevicesController *c = nullptr;
    try {
        c = blockingWait(ControllerRegistry::put(std::make_unique<SupportedDevicesController>()));
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QCOMPARE(&SupportedDevicesController::to(), c);
    QVERIFY(c->suportedDevices.isEmpty());
    QVERIFY(!c->findDevice(0x0483, 0x5701));
    QCOMPARE(log.size(), 1);
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
