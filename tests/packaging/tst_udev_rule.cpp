// The udev rule made from the catalogue gives the logged-in user exactly the ports that the
// tool recognises: every id of every model, and nothing else. The rule text is evaluated by
// a small matcher of udev's match syntax (KEY=="glob|glob"), which refuses any key it does
// not know, so a rule that relies on more than it can check fails here.
#include "Controllers/SupportedDevicesController.h"
#include "core/Json.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <fnmatch.h>

using namespace kestova;

namespace {

// A tty whose USB parent has these ids, as udev sees it while it runs the rules.
struct Port {
    QString subsystem;
    QString idVendor;
    QString idProduct;
};

Port ttyPort(int vid, int pid, const QString &subsystem = QStringLiteral("tty"))
{
    // sysfs writes the ids as four lower-case hex digits.
    return {subsystem, QStringLiteral("%1").arg(vid, 4, 16, QChar(u'0')), QStringLiteral("%1").arg(pid, 4, 16, QChar(u'0'))};
}

struct Assignment {
    QString key;
    QString op;
    QString value;
};

struct RuleLine {
    QList<std::pair<QString, QString>> matches; // key, pattern (all with ==)
    QList<Assignment> assignments;
};

bool globMatches(const QString &patterns, const QString &value)
{
    for (const QString &p : patterns.split(u'|')) {
        if (::fnmatch(p.toUtf8().constData(), value.toUtf8().constData(), 0) == 0)
            return true;
    }
    return false;
}

class Rules {
public:
    // Fails the test on a line that is not a plain list of KEY op "VALUE".
    static std::optional<Rules> parse(const QByteArray &text, QString *error)
    {
        static const QRegularExpression token(QStringLiteral(R"re(^\s*([A-Z_]+(?:\{[^}]*\})?)\s*(==|!=|\+=|-=|:=|=)\s*"([^"]*)"\s*(,|$))re"));
        Rules rules;
        for (const QString &raw : QString::fromUtf8(text).split(u'\n')) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            RuleLine rule;
            QString rest = line;
            while (!rest.trimmed().isEmpty()) {
                const QRegularExpressionMatch m = token.match(rest);
                if (!m.hasMatch()) {
                    *error = QStringLiteral("cannot read rule text \"%1\"").arg(rest);
                    return std::nullopt;
                }
                const QString key = m.captured(1);
                const QString op = m.captured(2);
                if (op == QLatin1String("==") || op == QLatin1String("!=")) {
                    static const QSet<QString> known {QStringLiteral("SUBSYSTEM"), QStringLiteral("ATTRS{idVendor}"),
                                                      QStringLiteral("ATTRS{idProduct}")};
                    if (!known.contains(key) || op != QLatin1String("==")) {
                        *error = QStringLiteral("match the test does not evaluate: %1%2").arg(key, op);
                        return std::nullopt;
                    }
                    rule.matches.append({key, m.captured(3)});
                } else {
                    rule.assignments.append({key, op, m.captured(3)});
                }
                rest = rest.mid(m.capturedLength());
            }
            rules.m_lines.append(rule);
        }
        return rules;
    }

    // The assignments of every line whose matches all hold.
    QList<Assignment> apply(const Port &port) const
    {
        QList<Assignment> out;
        for (const RuleLine &rule : m_lines) {
            bool all = true;
            for (const auto &[key, pattern] : rule.matches) {
                const QString value = key == QLatin1String("SUBSYSTEM") ? port.subsystem
                    : key == QLatin1String("ATTRS{idVendor}")           ? port.idVendor
                                                                        : port.idProduct;
                all = all && globMatches(pattern, value);
            }
            if (all)
                out += rule.assignments;
        }
        return out;
    }

    bool grantsAccess(const Port &port) const
    {
        const QList<Assignment> a = apply(port);
        return std::any_of(a.begin(), a.end(), [](const Assignment &x) {
            return x.key == QLatin1String("TAG") && x.op == QLatin1String("+=") && x.value == QLatin1String("uaccess");
        });
    }

    qsizetype size() const { return m_lines.size(); }

private:
    QList<RuleLine> m_lines;
};

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return f.readAll();
}

// Every id a port can have under the catalogue's vendors and a few vendors around them:
// the rule grants access exactly where the tool's own lookup finds a model.
void compareWithLookup(const Rules &rules, const SupportedDevicesController &catalogue, int *granted)
{
    QSet<int> vendors {0x0000, 0x1d6b, 0xffff};
    for (const auto &d : catalogue.suportedDevices.value()) {
        vendors << d->vendorId << ((d->vendorId + 1) & 0xffff) << ((d->vendorId + 0xffff) & 0xffff);
    }
    *granted = 0;
    for (int vid : vendors) {
        for (int pid = 0; pid <= 0xffff; ++pid) {
            const bool known = catalogue.findDevice(vid, pid) != nullptr;
            const Port port = ttyPort(vid, pid);
            if (rules.grantsAccess(port) != known)
                QFAIL(qPrintable(QStringLiteral("%1:%2 %3 by the rule but %4 by the catalogue")
                                     .arg(port.idVendor, port.idProduct,
                                          known ? QStringLiteral("left out") : QStringLiteral("granted"),
                                          known ? QStringLiteral("supported") : QStringLiteral("unknown"))));
            *granted += known;
        }
    }
    // Only the serial port of a unit, not its other USB interfaces or device nodes.
    for (const auto &d : catalogue.suportedDevices.value()) {
        if ((d->deviceIdMask & 0xff) == 0)
            QVERIFY(!rules.grantsAccess(ttyPort(d->vendorId, d->deviceIdMask, QStringLiteral("usb"))));
    }
}

// Runs the generator on a catalogue text; the rule text, or empty after a failure.
QByteArray generate(const QByteArray &catalogueText, QString *log)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("supportedDevices.json")));
    if (!f.open(QIODevice::WriteOnly) || f.write(catalogueText) != catalogueText.size())
        return {};
    f.close();
    QProcess p;
    p.start(QStringLiteral(KESTOVA_CMAKE),
            {QStringLiteral("-DCATALOGUE=") + f.fileName(), QStringLiteral("-DRULES=") + dir.filePath(QStringLiteral("out.rules")),
             QStringLiteral("-P"), QStringLiteral(KESTOVA_RULES_GENERATOR)});
    p.waitForFinished(60000);
    *log = QString::fromUtf8(p.readAllStandardError());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    QFile out(dir.filePath(QStringLiteral("out.rules")));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

QByteArray catalogueEntry(const QString &model, int vid, int mask)
{
    Json j = Json::object();
    j["modelName"] = model.toStdString();
    j["deviceIdMask"] = mask;
    j["vendorId"] = vid;
    j["imagePath"] = "assets/images/devices/x.svg";
    j["profilePath"] = "assets/profiles/x.json";
    j["features"] = "[]";
    j["compatibleDevices"] = "[\"" + model.toStdString() + "\"]";
    return QByteArray::fromStdString(j.dump());
}

} // namespace

class TestUdevRule : public QObject {
    Q_OBJECT
private slots:
    // The rule installed by the package, against the catalogue it ships.
    void shippedRuleMatchesTheCatalogue()
    {
        const QByteArray text = readFile(QStringLiteral(KESTOVA_UDEV_RULES));
        QString error;
        const auto rules = Rules::parse(text, &error);
        QVERIFY2(rules, qPrintable(error));

        SupportedDevicesController catalogue;
        QVERIFY(catalogue.loadFromText(readFile(QStringLiteral(KESTOVA_CATALOGUE))));
        QVERIFY(catalogue.suportedDevices.size() > 0);
        QCOMPARE(rules->size(), catalogue.suportedDevices.size());
        int granted = 0;
        compareWithLookup(*rules, catalogue, &granted);
        QCOMPARE(granted, 256 * int(catalogue.suportedDevices.size())); // the models' ranges do not overlap

        // Every model's whole range by name, so a failure says which model lost its units.
        for (const auto &d : catalogue.suportedDevices.value()) {
            for (int low : {0x00, 0x01, 0x7f, 0xff})
                QVERIFY2(rules->grantsAccess(ttyPort(d->vendorId, d->deviceIdMask | low)), qPrintable(d->modelName));
        }
    }

    // The generator on catalogues the shipped one does not show: two vendors, a model whose
    // mask has a low byte (the tool never matches it), the same ids twice, adjacent masks.
    void generatorFollowsTheLookup_data()
    {
        QTest::addColumn<QByteArray>("catalogue");
        QTest::addColumn<int>("lines");
        const auto list = [](std::initializer_list<QByteArray> entries) {
            QByteArray out = "[";
            for (const QByteArray &e : entries)
                out += (out.size() > 1 ? "," : "") + e;
            return out + "]";
        };
        QTest::newRow("two vendors") << list({catalogueEntry(QStringLiteral("A"), 0x0483, 0x5700),
                                              catalogueEntry(QStringLiteral("B"), 0x10c4, 0xea00)})
                                     << 2;
        QTest::newRow("mask with a low byte") << list({catalogueEntry(QStringLiteral("A"), 0x0483, 0x1234),
                                                       catalogueEntry(QStringLiteral("B"), 0x0483, 0x1300)})
                                              << 1;
        QTest::newRow("same ids twice") << list({catalogueEntry(QStringLiteral("A"), 0x0483, 0x5700),
                                                 catalogueEntry(QStringLiteral("A2"), 0x0483, 0x5700)})
                                        << 1;
        QTest::newRow("edges of the id space") << list({catalogueEntry(QStringLiteral("A"), 0x0001, 0x0000),
                                                        catalogueEntry(QStringLiteral("B"), 0xffff, 0xff00),
                                                        catalogueEntry(QStringLiteral("C"), 0xffff, 0xfe00)})
                                               << 3;
        QTest::newRow("empty") << QByteArray("[]") << 0;
    }

    void generatorFollowsTheLookup()
    {
        QFETCH(QByteArray, catalogue);
        QFETCH(int, lines);
        QString log;
        const QByteArray text = generate(catalogue, &log);
        QVERIFY2(!text.isEmpty(), qPrintable(log));
        QString error;
        const auto rules = Rules::parse(text, &error);
        QVERIFY2(rules, qPrintable(error));
        QCOMPARE(rules->size(), lines);
        SupportedDevicesController lookup;
        QVERIFY(lookup.loadFromText(catalogue));
        int granted = 0;
        compareWithLookup(*rules, lookup, &granted);
        QCOMPARE(granted, 256 * lines);
    }

    void generatorRefusesABrokenCatalogue_data()
    {
        QTest::addColumn<QByteArray>("catalogue");
        QTest::newRow("not JSON") << QByteArray("[{");
        QTest::newRow("vendor out of range") << ("[" + catalogueEntry(QStringLiteral("A"), 0x10000, 0x5700) + "]");
        QTest::newRow("no vendor") << QByteArray(R"([{"modelName": "A", "deviceIdMask": 22272}])");
    }

    void generatorRefusesABrokenCatalogue()
    {
        QFETCH(QByteArray, catalogue);
        QString log;
        QVERIFY(generate(catalogue, &log).isEmpty());
        QVERIFY(!log.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUdevRule)
#include "tst_udev_rule.moc"
