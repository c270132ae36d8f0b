#include "support/WireBytes.h"

#include "core/Log.h"
#include "core/ObservableList.h"
#include "core/OperationError.h"
#include "models/Channel.h"
#include "models/Input.h"
#include "models/MainInfo.h"
#include "models/Payload.h"
#include "models/Section.h"
#include "models/SectionParams.h"
#include "models/Temperature.h"

#include <QTest>
#include <stdexcept>

using namespace kestova;

namespace {

// Payloads are packed by the MessagePack library itself, independent of the writer under test.
using testing::mp;
using testing::Nil;

const QByteArray checksum = QByteArray::fromHex("c1ff"); // not valid MessagePack on its own

QByteArray mainInfoPayload(const char *country)
{
    return mp("TVA-8", "1.2", "3.4", "B", "SN123", 2, country);
}

// Runs one decoder by name and gives every field it decoded, as text; the table tests
// cover every record kind this way.
QString decode(const QString &kind, const QByteArray &payload)
{
    if (kind == "MainInfo") {
        const auto m = MainInfo::fromBinary(payload);
        return QStringList{m->modelName, m->softVersion, m->broadcomVersion, m->hardVersion, m->serialNumber,
                           QString::number(m->sectionCnt), m->country.value()}
            .join(u'|');
    }
    if (kind == "Section")
        return toQString(Section::fromBinary(payload, 0)->toJson().dump());
    if (kind == "SectionParams") {
        const auto p = SectionParams::fromBinary(payload);
        return QStringLiteral("%1|%2").arg(p->level).arg(p->eq);
    }
    if (kind == "Temperature") {
        const auto t = Temperature::fromBinary(payload);
        return QStringLiteral("%1|%2").arg(t->currTemp).arg(t->maxResTemp);
    }
    if (kind == "Channel")
        return toQString(Channel::fromBinary(payload, 0)->toJson().dump());
    if (kind == "Input")
        return toQString(Input::fromBinary(payload, 0, 0)->toJson().dump());
    throw std::logic_error("unknown record kind");
}

void decodeJson(const QString &kind, const Json &json)
{
    if (kind == "MainInfo")
        MainInfo::fromJson(json);
    else if (kind == "Section")
        Section::fromJson(json);
    else if (kind == "Channel")
        Channel::fromJson(json);
    else if (kind == "Input")
        Input::fromJson(json);
    else
        QFAIL("unknown record kind");
}

std::shared_ptr<Channel> planChannel(int index, int infreq)
{
    return std::make_shared<Channel>(Channel::Values{.enabled = 1, .index = index, .infreq = infreq, .outfreq = infreq,
                                                     .bandwidth = 8000, .label = QString::number(index)});
}

std::shared_ptr<Channel> unitChannel(int infreq, int inputID)
{
    return std::make_shared<Channel>(Channel::Values{.enabled = 1, .inputID = inputID, .infreq = infreq, .outfreq = infreq});
}

} // namespace

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { setLogSink({}); }

    // --- payloads -------------------------------------------------------------------

    void decoderFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("problem");

        QTest::newRow("MainInfo empty") << "MainInfo" << QByteArray() << "value 1 (modelName) is missing";
        QTest::newRow("MainInfo without country") << "MainInfo" << mp("M", "s", "b", "h", "n", 2) << "value 7 (country) is missing";
        QTest::newRow("MainInfo nil name") << "MainInfo" << mp(Nil{}, "s", "b", "h", "n", 2, "LT") << "(modelName) is nil";
        QTest::newRow("MainInfo integer as text") << "MainInfo" << mp("M", 1, "b", "h", "n", 2, "LT") << "(softVersion) is not a text";
        QTest::newRow("MainInfo text as count") << "MainInfo" << mp("M", "s", "b", "h", "n", "2", "LT") << "(sectionCnt) is not an integer";
        QTest::newRow("Section seven ints") << "Section" << mp(1, 2, 3, 4, 5, 6, 7) << "value 8 (lteFiltersFreq2) is missing";
        QTest::newRow("Section nil eq") << "Section" << mp(1, 2, 3, 4, Nil{}, 6, 7, 8) << "value 5 (availableEQ) is nil";
        QTest::newRow("Section text") << "Section" << mp(1, "2", 3, 4, 5, 6, 7, 8) << "(maxChannelCnt) is not an integer";
        QTest::newRow("SectionParams three ints") << "SectionParams" << mp(1, 2, 3) << "value 4 (eq) is missing";
        QTest::newRow("SectionParams float") << "SectionParams" << mp(1.5, 2, 3, 4) << "(level) is not an integer";
        QTest::newRow("SectionParams unkept nil") << "SectionParams" << mp(1, Nil{}, 3, 4) << "value 2";
        QTest::newRow("Temperature two ints") << "Temperature" << mp(30, 40) << "value 3 (third value) is missing";
        QTest::newRow("Temperature bool") << "Temperature" << mp(true, 40, 0) << "(currTemp) is not an integer";
        QTest::newRow("Channel five ints") << "Channel" << mp(1, 2, 3, 4, 5) << "value 6 (level) is missing";
        QTest::newRow("Channel nil level") << "Channel" << mp(1, 2, 3, 4, 5, Nil{}) << "(level) is nil";
        QTest::newRow("Input integer title") << "Input" << mp(1, 2, 3, 4, 5, 6, 7, 8) << "(title) is not a text";
        QTest::newRow("Input without levelRange") << "Input" << mp("IN1", 2, 3, 4, 5, 6, 7) << "(levelRange) is missing";
        QTest::newRow("Input text as id") << "Input" << mp("IN1", "2", 3, 4, 5, 6, 7, 8) << "(id) is not an integer";
        // A value cut short by the end of the data counts as missing, not as something else.
        QTest::newRow("truncated uint16") << "Temperature" << QByteArray::fromHex("01 02 cd 01") << "(third value) is missing";
        QTest::newRow("truncated text") << "MainInfo" << QByteArray::fromHex("a5 41 42") << "(modelName) is missing";
        QTest::newRow("reserved byte") << "Temperature" << QByteArray::fromHex("c1 01 02") << "(currTemp) is malformed";
        QTest::newRow("beyond int") << "Temperature" << QByteArray::fromHex("ce ff ff ff ff 01 02") << "(currTemp) is out of range";
        QTest::newRow("below int") << "Temperature" << QByteArray::fromHex("d3 ff ff ff fe ff ff ff ff 01 02") << "out of range";
        // A huge array header must fail cleanly, not reserve memory for its elements.
        QTest::newRow("huge array") << "Temperature" << QByteArray::fromHex("dd ff ff ff ff 01") << "(currTemp) is malformed";
    }

    void decoderFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, payload);
        QFETCH(QString, problem);
        try {
            decode(kind, payload);
            QFAIL("decoder accepted a bad payload");
        } catch (const OperationError &e) {
            QVERIFY2(e.text().startsWith(kind + " payload: "), qPrintable(e.text()));
            QVERIFY2(e.text().contains(problem), qPrintable(e.text()));
        }
    }

    void integerForms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("value");
        QTest::newRow("positive fixint") << QByteArray::fromHex("7f") << 127;
        QTest::newRow("negative fixint") << QByteArray::fromHex("e0") << -32;
        QTest::newRow("uint8") << QByteArray::fromHex("cc ff") << 255;
        QTest::newRow("uint16") << QByteArray::fromHex("cd 1b 58") << 7000;
        QTest::newRow("uint32") << QByteArray::fromHex("ce 00 07 3b 90") << 474000;
        QTest::newRow("uint64") << QByteArray::fromHex("cf 00 00 00 00 7f ff ff ff") << 2147483647;
        QTest::newRow("int8 positive") << QByteArray::fromHex("d0 05") << 5;
        QTest::newRow("int8") << QByteArray::fromHex("d0 80") << -128;
        QTest::newRow("int16") << QByteArray::fromHex("d1 fc 18") << -1000;
        QTest::newRow("int32") << QByteArray::fromHex("d2 80 00 00 00") << int(-2147483647 - 1);
        QTest::newRow("int64") << QByteArray::fromHex("d3 ff ff ff ff ff ff ff fd") << -3;
    }

    void integerForms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, value);
        // Through a record, with the form in first and last place.
        const auto t = Temperature::fromBinary(bytes + bytes + bytes + checksum);
        QCOMPARE(t->currTemp, value);
        QCOMPARE(t->maxResTemp, value);
    }

    void trailingChecksumIgnored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("MainInfo") << "MainInfo" << mainInfoPayload("LT");
        QTest::newRow("Section") << "Section" << mp(2, 8, 100, 20, 1, 0, 790, 0);
        QTest::newRow("SectionParams") << "SectionParams" << mp(110, 0, 0, 3);
        QTest::newRow("Temperature") << "Temperature" << mp(35, 60, 0);
        QTest::newRow("Channel") << "Channel" << mp(1, 2, 474000, 474000, 7000, 0);
        QTest::newRow("Input") << "Input" << mp("IN1", 1, 10, 7, 0, 1, 0, 0);
    }

    void trailingChecksumIgnored()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, payload);
        const QString bare = decode(kind, payload);
        QVERIFY(!bare.isEmpty());
        QCOMPARE(decode(kind, payload + checksum), bare);
        QCOMPARE(decode(kind, payload + QByteArray::fromHex("0102")), bare);
    }

    void mainInfoFromBinary()
    {
        const auto info = MainInfo::fromBinary(mainInfoPayload("LT") + checksum);
        QCOMPARE(info->modelName, QString("TVA-8"));
        QCOMPARE(info->softVersion, QString("1.2"));
        QCOMPARE(info->broadcomVersion, QString("3.4"));
        QCOMPARE(info->hardVersion, QString("B"));
        QCOMPARE(info->serialNumber, QString("SN123"));
        QCOMPARE(info->sectionCnt, 2);
        QCOMPARE(info->country.value(), QString("LT"));
    }

    void countryCut_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three letters") << "LTU" << "LT";
        QTest::newRow("two letters") << "LT" << "LT";
        QTest::newRow("one letter") << "L" << "L";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("two-byte characters") << QString::fromUtf8("ĄČŲ") << QString::fromUtf8("ĄČ");
        QTest::newRow("surrogate pairs") << QString::fromUtf8("🇱🇹x") << QString::fromUtf8("🇱🇹");
    }

    void countryCut()
    {
        QFETCH(QString, country);
        QFETCH(QString, expected);
        const QByteArray utf8 = country.toUtf8();
        QCOMPARE(MainInfo::fromBinary(mainInfoPayload(utf8.constData()))->country.value(), expected);

        Json j = MainInfo::fromBinary(mainInfoPayload("LT"))->toJson();
        j["country"] = utf8.toStdString();
        QCOMPARE(MainInfo::fromJson(j)->country.value(), expected);
    }

    void sectionFromBinary_data()
    {
        QTest::addColumn<int>("eqFlag");
        QTest::addColumn<bool>("availableEQ");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("7") << 7 << true;
    }

    void sectionFromBinary()
    {
        QFETCH(int, eqFlag);
        QFETCH(bool, availableEQ);
        const auto s = Section::fromBinary(mp(2, 8, 100, 20, eqFlag, 3, 790, 694) + checksum, 1);
        QCOMPARE(s->id, 1);
        QCOMPARE(s->inputCnt, 2);
        QCOMPARE(s->maxChannelCnt, 8);
        QCOMPARE(s->levelStart, 100);
        QCOMPARE(s->levelRange, 20);
        QCOMPARE(s->availableEQ, availableEQ);
        QCOMPARE(s->frequecyRange, 3);
        QCOMPARE(s->lteFiltersFreq1, 790);
        QCOMPARE(s->lteFiltersFreq2, 694);
        QCOMPARE(s->selectedLevelValue.value(), 0);
        QCOMPARE(s->eqValue.value(), 0);
    }

    void sectionParamsAndTemperature()
    {
        const auto p = SectionParams::fromBinary(mp(110, 7, 8, 3, 9));
        QCOMPARE(p->level, 110);
        QCOMPARE(p->eq, 3);
        const auto t = Temperature::fromBinary(mp(35, 61, 0) + checksum);
        QCOMPARE(t->currTemp, 35);
        QCOMPARE(t->maxResTemp, 61);
    }

    // --- section options -----------------------------------------------------------

    void levelOptions_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("range");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("range 3") << 100 << 3 << QStringList{"100", "101", "102", "103"};
        QTest::newRow("range 0") << 100 << 0 << QStringList{"100"};
        QTest::newRow("negative range") << 100 << -1 << QStringList{};
        QTest::newRow("negative start") << -2 << 2 << QStringList{"-2", "-1", "0"};
    }

    void levelOptions()
    {
        QFETCH(int, start);
        QFETCH(int, range);
        QFETCH(QStringList, options);
        const Section s(Section::Values{.levelStart = start, .levelRange = range});
        QCOMPARE(s.getLevelOptions(), options);
        for (int level = start - 2; level <= start + range + 2; ++level)
            QCOMPARE(s.isLevelOption(level), options.contains(QString::number(level)));
        QCOMPARE(s.getEQOptions(), (QStringList{"0", "1", "2", "3", "4", "5"}));
    }

    void eqOptionMatch()
    {
        QVERIFY(Section::isEQOption(0));
        QVERIFY(Section::isEQOption(5));
        QVERIFY(!Section::isEQOption(6));
        QVERIFY(!Section::isEQOption(-1));
    }

    // --- writing ---------------------------------------------------------------------

    void channelToBinary()
    {
        const Channel c(Channel::Values{.enabled = 1, .index = 4, .inputID = 2, .infreq = 474000, .outfreq = 474000,
                                        .bandwidth = 7000, .level = 0, .label = "21"});
        QCOMPARE(c.toBinary().toHex(' '), QByteArray("01 02 ce 00 07 3b 90 ce 00 07 3b 90 cd 1b 58 00"));

        const auto back = Channel::fromBinary(c.toBinary() + checksum, 4);
        QCOMPARE(back->enabled, 1);
        QCOMPARE(back->inputID, 2);
        QCOMPARE(back->infreq, 474000);
        QCOMPARE(back->outfreq, 474000);
        QCOMPARE(back->bandwidth, 7000);
        QCOMPARE(back->level, 0);
        QCOMPARE(back->index, 4);
        QCOMPARE(back->label, QString());
    }

    void writerShortestForms_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("127") << qint64(127) << QByteArray("7f");
        QTest::newRow("128") << qint64(128) << QByteArray("cc80");
        QTest::newRow("65535") << qint64(65535) << QByteArray("cdffff");
        QTest::newRow("65536") << qint64(65536) << QByteArray("ce00010000");
        QTest::newRow("-1") << qint64(-1) << QByteArray("ff");
        QTest::newRow("-32") << qint64(-32) << QByteArray("e0");
        QTest::newRow("-33") << qint64(-33) << QByteArray("d0df");
        QTest::newRow("-129") << qint64(-129) << QByteArray("d1ff7f");
    }

    void writerShortestForms()
    {
        QFETCH(qint64, value);
        QFETCH(QByteArray, hex);
        QCOMPARE(PayloadWriter().writeInt(value).data().toHex(), hex);
    }

    void writerText()
    {
        PayloadWriter w;
        w.writeText("LT").writeInt(0).writeText(QString::fromUtf8("Ą"));
        QCOMPARE(w.data().toHex(' '), QByteArray("a2 4c 54 00 a2 c4 84"));
        PayloadReader r(w.data(), "Test");
        QCOMPARE(r.readText("a"), QString("LT"));
        QCOMPARE(r.readInt("b"), 0);
        QCOMPARE(r.readText("c"), QString::fromUtf8("Ą"));
        QVERIFY(r.atEnd());
    }

    // --- JSON ------------------------------------------------------------------------

    void mainInfoJson()
    {
        const auto info = MainInfo::fromBinary(mainInfoPayload("LTU"));
        const Json j = info->toJson();
        QCOMPARE(QString::fromStdString(j.dump()),
                 QString(R"({"modelName":"TVA-8","softVersion":"--","broadcomVersion":"--","hardVersion":"--",)"
                         R"("serialNumber":"--","sectionCnt":2,"country":"LT"})"));
        const auto back = MainInfo::fromJson(j);
        QCOMPARE(back->modelName, QString("TVA-8"));
        QCOMPARE(back->sectionCnt, 2);
        QCOMPARE(back->country.value(), QString("LT"));
        QCOMPARE(back->softVersion, QString("--"));
        QCOMPARE(back->serialNumber, QString("--"));

        Json noCountry = j;
        noCountry.erase("country");
        QCOMPARE(MainInfo::fromJson(noCountry)->country.value(), QString());
        Json nullCountry = j;
        nullCountry["country"] = nullptr;
        QCOMPARE(MainInfo::fromJson(nullCountry)->country.value(), QString());
    }

    void recordJsonRoundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("json");
        QTest::newRow("Section") << "Section"
                                 << R"({"id":1,"inputCnt":2,"maxChannelCnt":8,"levelStart":100,"levelRange":20,)"
                                    R"("availableEQ":true,"frequecyRange":3,"lteFiltersFreq1":790,"lteFiltersFreq2":694,)"
                                    R"("selectedLevelValue":112,"eqValue":4})";
        QTest::newRow("Channel") << "Channel"
                                 << R"({"index":3,"inputID":2,"enabled":1,"infreq":474000,"outfreq":482000,)"
                                    R"("bandwidth":8000,"level":-2,"label":"21","adjustlvl":-1,"eqlvl":-1})";
        QTest::newRow("Input") << "Input"
                               << R"({"title":"VHF","id":5,"sectionId":1,"index":0,"maxChannelCnt":4,"dcTypeMask":5,)"
                                  R"("channelsType":2,"frequecyRange":1,"levelStart":60,"levelRange":30,"dcValue":1})";
    }

    void recordJsonRoundTrip()
    {
        QFETCH(QString, kind);
        QFETCH(QString, json);
        const Json in = Json::parse(json.toStdString());
        Json out;
        if (kind == "Section")
            out = Section::fromJson(in)->toJson();
        else if (kind == "Channel")
            out = Channel::fromJson(in)->toJson();
        else
            out = Input::fromJson(in)->toJson();
        QCOMPARE(QString::fromStdString(out.dump()), json);
    }

    void observablesInJson()
    {
        const auto s = Section::fromJson(Section(Section::Values{.id = 0}).toJson());
        s->selectedLevelValue = 104;
        s->eqValue = 2;
        QCOMPARE(s->toJson()["selectedLevelValue"].get<int>(), 104);
        QCOMPARE(s->toJson()["eqValue"].get<int>(), 2);
        Channel c;
        c.adjustlvl = 2;
        c.eqlvl = -4;
        QCOMPARE(c.toJson()["adjustlvl"].get<int>(), 2);
        QCOMPARE(c.toJson()["eqlvl"].get<int>(), -4);
        Input i;
        i.dcValue = 2;
        QCOMPARE(i.toJson()["dcValue"].get<int>(), 2);
    }

    void jsonFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("replacement"); // JSON text; empty: remove the key
        QTest::addColumn<QString>("problem");

        QTest::newRow("MainInfo count as text") << "MainInfo" << "sectionCnt" << R"("2")" << "is not an integer";
        QTest::newRow("MainInfo count as float") << "MainInfo" << "sectionCnt" << "2.5" << "is not an integer";
        QTest::newRow("MainInfo count too big") << "MainInfo" << "sectionCnt" << "4294967296" << "is out of range";
        QTest::newRow("MainInfo country number") << "MainInfo" << "country" << "5" << "is not a text";
        QTest::newRow("MainInfo version missing") << "MainInfo" << "hardVersion" << "" << "is missing";
        QTest::newRow("MainInfo model null") << "MainInfo" << "modelName" << "null" << "is not a text";
        QTest::newRow("Section EQ as integer") << "Section" << "availableEQ" << "1" << "is not a boolean";
        QTest::newRow("Section level as bool") << "Section" << "levelStart" << "true" << "is not an integer";
        QTest::newRow("Section eqValue missing") << "Section" << "eqValue" << "" << "is missing";
        QTest::newRow("Channel label number") << "Channel" << "label" << "21" << "is not a text";
        QTest::newRow("Channel adjustlvl missing") << "Channel" << "adjustlvl" << "" << "is missing";
        QTest::newRow("Channel infreq negative big") << "Channel" << "infreq" << "-3000000000" << "is out of range";
        QTest::newRow("Input dcValue null") << "Input" << "dcValue" << "null" << "is not an integer";
        QTest::newRow("Input title array") << "Input" << "title" << "[]" << "is not a text";
    }

    void jsonFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, replacement);
        QFETCH(QString, problem);

        Json j;
        if (kind == "MainInfo")
            j = MainInfo::fromBinary(mainInfoPayload("LT"))->toJson();
        else if (kind == "Section")
            j = Section().toJson();
        else if (kind == "Channel")
            j = Channel().toJson();
        else
            j = Input().toJson();
        decodeJson(kind, j); // the untouched object reads

        if (replacement.isEmpty())
            j.erase(key.toStdString());
        else
            j[key.toStdString()] = Json::parse(replacement.toStdString());
        try {
            decodeJson(kind, j);
            QFAIL("reader accepted a bad object");
        } catch (const OperationError &e) {
            QCOMPARE(e.text(), QString("%1 JSON: key \"%2\" %3").arg(kind, key, problem));
        }
    }

    void jsonNotAnObject()
    {
        for (const char *text : {"[]", "null", "3", R"("x")"}) {
            QVERIFY_THROWS_EXCEPTION(OperationError, MainInfo::fromJson(Json::parse(text)));
            QVERIFY_THROWS_EXCEPTION(OperationError, Channel::fromJson(Json::parse(text)));
        }
    }

    // --- channel and input operations ------------------------------------------------

    void dcOptions_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("0") << 0 << QStringList{};
        QTest::newRow("2") << 2 << QStringList{"On"};
        QTest::newRow("5") << 5 << QStringList{"Off", "Auto"};
        QTest::newRow("7") << 7 << QStringList{"Off", "On", "Auto"};
        QTest::newRow("higher bits ignored") << 8 + 1 << QStringList{"Off"};
    }

    void dcOptions()
    {
        QFETCH(int, mask);
        QFETCH(QStringList, options);
        QCOMPARE(Input(Input::Values{.dcTypeMask = mask}).getDCOptions(), options);
    }

    void inputFromBinary()
    {
        const auto in = Input::fromBinary(mp("UHF", 5, 10, 7, 2, 1, 60, 30) + checksum, 1, 2);
        QCOMPARE(in->title, QString("UHF"));
        QCOMPARE(in->id, 5);
        QCOMPARE(in->maxChannelCnt, 10);
        QCOMPARE(in->dcTypeMask, 7);
        QCOMPARE(in->channelsType, 2);
        QCOMPARE(in->frequecyRange, 1);
        QCOMPARE(in->levelStart, 60);
        QCOMPARE(in->levelRange, 30);
        QCOMPARE(in->index, 1);
        QCOMPARE(in->sectionId, 2);
        QCOMPARE(in->dcValue.value(), 0);
    }

    void adjustBounds()
    {
        Channel c;
        c.adjustlvl = 1;
        int notified = 0;
        const auto watch = c.adjustlvl.addNotifier([&] { ++notified; });
        QCOMPARE(c.adjust(true), 2);
        QCOMPARE(c.adjust(true), 3);
        QCOMPARE(c.adjust(true), 3);
        QCOMPARE(notified, 2);

        c.adjustlvl = -3;
        QCOMPARE(c.adjust(false), -3);
        QCOMPARE(c.adjust(true), -2);

        // The equalization may leave values outside the user's range; a step goes back towards it.
        c.adjustlvl = 5;
        QCOMPARE(c.adjust(true), 5);
        QCOMPARE(c.adjust(false), 4);
        c.adjustlvl = -5;
        QCOMPARE(c.adjust(false), -5);
    }

    void implausibleLevelLogged_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("150") << 150 << QStringList{};
        QTest::newRow("151") << 151 << QStringList{"klaida didele didele didele didele"};
    }

    void implausibleLevelLogged()
    {
        QFETCH(int, level);
        QFETCH(QStringList, lines);
        QStringList logged;
        setLogSink([&](const QString &line) { logged.append(line); });
        const auto c = Channel::fromBinary(mp(1, 0, 474000, 474000, 8000, level) + checksum, 0);
        QCOMPARE(c->level, level);
        QCOMPARE(logged, lines);
    }

    void getChIndexes()
    {
        const QList<std::shared_ptr<Channel>> plan{planChannel(0, 100), planChannel(1, 200), planChannel(2, 300),
                                                   planChannel(3, 300)};
        const QList<std::shared_ptr<Channel>> channels{
            unitChannel(200, 1), // the input's own
            unitChannel(300, 2),
            unitChannel(999, 2), // not in the plan
            unitChannel(300, 3), // same plan entry again
        };

        QCOMPARE(Input::getChIndexes(channels, {}, plan, 1, false), QList<int>{2});
        QCOMPARE(Input::getChIndexes(channels, {}, plan, 1, true), (QList<int>{1, 2}));
        // Extra channels are added without the input test, after the others.
        const QList<std::shared_ptr<Channel>> extra{plan.at(0), unitChannel(200, 1), unitChannel(555, 0)};
        QCOMPARE(Input::getChIndexes(channels, extra, plan, 1, false), (QList<int>{2, 0, 1}));
        QCOMPARE(Input::getChIndexes(channels, extra, plan, 1, true), (QList<int>{1, 2}));
        QCOMPARE(Input::getChIndexes({}, {}, plan, 1, true), QList<int>{});
    }

    void updateChannels()
    {
        QList<std::shared_ptr<Channel>> plan;
        for (int i = 0; i < 5; ++i)
            plan.append(planChannel(i, 100 * (i + 1)));

        ObservableList<Channel> channels;
        const auto other = unitChannel(250, 2);
        const auto foreign = unitChannel(50, 3);
        plan.at(3)->inputID = 1;
        channels.replace({plan.at(3), other, unitChannel(150, 1), foreign});
        int notified = 0;
        const auto watch = channels.addNotifier([&] { ++notified; });

        // Empty selection: the input's channels go, the others stay, sorted.
        auto result = Input::updateChannels(channels, {}, plan, 1);
        QCOMPARE(result, (QList<std::shared_ptr<Channel>>{foreign, other}));
        QCOMPARE(channels.value(), result);
        QCOMPARE(notified, 1);

        // Selected positions bring in the plan's own records; an unknown position is skipped.
        result = Input::updateChannels(channels, {4, 0, 9, 2}, plan, 1);
        QCOMPARE(result, (QList<std::shared_ptr<Channel>>{foreign, plan.at(0), other, plan.at(2), plan.at(4)}));
        for (int i : {0, 2, 4})
            QCOMPARE(plan.at(i)->inputID, 1);
        QCOMPARE(plan.at(1)->inputID, 0);
        QCOMPARE(notified, 2);

        // Reselecting replaces rather than duplicates.
        result = Input::updateChannels(channels, {2, 2}, plan, 1);
        QCOMPARE(result, (QList<std::shared_ptr<Channel>>{foreign, other, plan.at(2)}));
    }

    void updateChannelsMatchesPlanIndex()
    {
        // Entries are found by their index field, the first one winning.
        const auto first = planChannel(7, 300);
        const auto second = planChannel(7, 100);
        ObservableList<Channel> channels;
        Input::updateChannels(channels, {7}, {planChannel(1, 200), first, second}, 4);
        QCOMPARE(channels.value(), QList<std::shared_ptr<Channel>>{first});
        QCOMPARE(second->inputID, 0);
    }

    void updateChannelsNeverHoldsAnEntryTwice()
    {
        QList<std::shared_ptr<Channel>> plan{planChannel(0, 100), planChannel(1, 200)};
        ObservableList<Channel> channels;
        Input::updateChannels(channels, {1}, plan, 2);
        // Input 1 takes an entry that input 2 holds: it moves, the list keeps one reference.
        const auto result = Input::updateChannels(channels, {1, 0}, plan, 1);
        QCOMPARE(result, (QList<std::shared_ptr<Channel>>{plan.at(0), plan.at(1)}));
        QCOMPARE(plan.at(1)->inputID, 1);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
