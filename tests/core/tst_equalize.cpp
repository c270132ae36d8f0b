// Equalizer offsets and channel plan building: pure, no unit involved.

#include "Controllers/ChannelsController.h"
#include "Controllers/SectionsController.h"
#include "Services/functions.h"
#include "core/Assets.h"
#include "core/ControllerRegistry.h"
#include "core/Log.h"
#include "core/OperationError.h"
#include "core/Sync.h"
#include "models/Channel.h"
#include "models/Section.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestova;

namespace {
// Checks two pure computations: the equalizer offsets given to a list of channels, and the channel
// plan built from JSON files for a country. Data slots supply rows of input and expected lists,
// and the slot of the same name without the suffix runs once per row and compares whole lists. The
// offset tests through the controllers share a registry that is rebuilt before each row, while the
// plan tests write a small asset folder of their own or use the real one. Global state, meaning
// the registry, the asset root and the log sink, is put back after each row.
constexpr int keptEq = 99;     // an offset equalize must not touch
constexpr int keptAdjust = 11; // an adjustment equalize must not touch
} // namespace

class TestEqualize : public QObject {
    Q_OBJECT

private:
    // Both pointers are borrowed: the registry owns the controllers, so they are valid only from
    // init() until the reset in cleanup().
    SectionsController *m_sections = nullptr;
    ChannelsController *m_channels = nullptr;

    // The id is the position in the list, so the first call makes section 0 and the second section
    // 1. The argument is the equalizer value, not the id.
    void addSection(int eq)
    {
        Section::Values v;
        v.id = int(m_sections->sections.size());
        v.maxChannelCnt = 10;
        auto s = std::make_shared<Section>(v);
        s->eqValue.setValue(eq);
        m_sections->sections.append(s);
    }

    static void writeFile(const QString &path, const QByteArray &body)
    {
        QDir().mkpath(QFileInfo(path).path());
        // The file is closed, and so flushed, when f goes out of scope, which puts the body on
        // disk before the caller loads the plan.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(body);
    }

private slots:
    void init()
    {
        // Qt Test calls init() before each data row, so the reset gives each row empty section and
        // channel lists instead of those the previous row filled.
        ControllerRegistry::reset();
        m_sections = blockingWait(ControllerRegistry::put(std::make_unique<SectionsController>()));
        m_channels = blockingWait(ControllerRegistry::put(std::make_unique<ChannelsController>()));
    }
    // Runs even when a check has returned early from a test, so neither a deleted temporary folder
    // as asset root nor a sink pointing at a local list is carried into the next test.
    void cleanup()
    {
        ControllerRegistry::reset();
        assets::setRoot({});
        setLogSink({});
    }

    // The rows follow one rule, with E the section's value. Lower band channels get -(E + 3). UHF
    // channels climb from -E at the first one in the list to 0 at the last, one unit per step S =
    // (last - first) / E. When recompute is set, the adjustment becomes level minus offset: for
    // E=3 and level 1 the lower band gives -6 and 1 - (-6) = 7.
    void equalize_data()
    {
        QTest::addColumn<int>("eq");
        QTest::addColumn<bool>("recompute");
        QTest::addColumn<QList<int>>("freqs");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QList<int>>("expectedEq");
        QTest::addColumn<QList<int>>("expectedAdjust");

        // With E=0 there is no slope to spread, so dividing the span by E has to be avoided and
        // both UHF channels get 0.
        QTest::newRow("E=0: lower band -3, UHF flat 0")
            << 0 << true << QList<int>{177500, 474000, 778000} << QList<int>{0, 2, -1} //
            << QList<int>{-3, 0, 0} << QList<int>{3, 2, -1};
        // One UHF channel gives no span between a first and a last, so it keeps both of its marker
        // values even though recompute is true.
        QTest::newRow("single UHF channel: only the lower band changes")
            << 3 << true << QList<int>{177500, 474000} << QList<int>{1, 5} //
            << QList<int>{-6, keptEq} << QList<int>{7, keptAdjust};
        QTest::newRow("no UHF channel") << 2 << true << QList<int>{50500, 226500} << QList<int>{0, 1} //
                                        << QList<int>{-5, -5} << QList<int>{5, 6};
        // S is (778000 - 474000) / 4 = 76000. The middle channel lies 38000 above the first,
        // exactly half a step, which counts as one: -4 + 1 = -3.
        QTest::newRow("E=4: S=76000, 512000 rounds half up")
            << 4 << false << QList<int>{474000, 512000, 778000} << QList<int>{0, 0, 0} //
            << QList<int>{-4, -3, 0} << QList<int>{keptAdjust, keptAdjust, keptAdjust};
        // The span of 3000 over 5 would give a step of 600 and end at 0. The expected -2 means
        // only three units were climbed, which fits a step of 1000.
        QTest::newRow("E=5: step raised to minStepBW")
            << 5 << true << QList<int>{474000, 477000} << QList<int>{0, 0} //
            << QList<int>{-5, -2} << QList<int>{5, 2};
        // 300000 comes before 474000 in the list, so if it counted as UHF it would be the start of
        // the slope and 474000 would no longer get -2.
        QTest::newRow("300000 belongs to neither band, 299999 is lower band")
            << 2 << true << QList<int>{299999, 300000, 474000, 482000} << QList<int>{0, 0, 0, 0}
            << QList<int>{-5, keptEq, -2, 0} << QList<int>{5, keptAdjust, 2, 0};
        QTest::newRow("recompute false keeps every adjustment")
            << 1 << false << QList<int>{177500, 474000, 482000} << QList<int>{9, 9, 9} //
            << QList<int>{-4, -1, 0} << QList<int>{keptAdjust, keptAdjust, keptAdjust};
        // The slope starts at the first UHF entry in list order, 482000, not at the lowest
        // frequency. 474000 lies below that start and is left alone, while 490000 ends the slope
        // at 0.
        QTest::newRow("list order: a UHF channel below the first one keeps its offset")
            << 2 << true << QList<int>{482000, 474000, 490000} << QList<int>{1, 1, 1} //
            << QList<int>{-2, keptEq, 0} << QList<int>{3, keptAdjust, 1};
        // The span is zero, so neither channel is any step above the first and both stay at -3.
        QTest::newRow("first and last at the same frequency") //
            << 3 << true << QList<int>{474000, 474000} << QList<int>{0, 0} //
            << QList<int>{-3, -3} << QList<int>{3, 3};
    }

    void equalize()
    {
        QFETCH(int, eq);
        QFETCH(bool, recompute);
        QFETCH(QList<int>, freqs);
        QFETCH(QList<int>, levels);
        QFETCH(QList<int>, expectedEq);
        QFETCH(QList<int>, expectedAdjust);

        addSection(0); // equalize must read the addressed section, not the first
        addSection(eq);
        // The rows' lists run in parallel: levels is read with the index of freqs, so a row must
        // give both the same length.
        for (qsizetype i = 0; i < freqs.size(); ++i) {
            Channel::Values v;
            v.infreq = v.outfreq = freqs[i];
            v.level = levels[i];
            auto ch = std::make_shared<Channel>(v);
            // Both fields start at values the rows never expect from a calculation, so a channel
            // that was skipped can be told from one that was set to 0.
            ch->eqlvl.setValue(keptEq);
            ch->adjustlvl.setValue(keptAdjust);
            m_channels->channels.append(ch);
        }

        m_channels->equalize(1, recompute);

        QList<int> gotEq, gotAdjust;
        for (const auto &ch : m_channels->channels) {
            gotEq << ch->eqlvl.value();
            gotAdjust << ch->adjustlvl.value();
        }
        QCOMPARE(gotEq, expectedEq);
        QCOMPARE(gotAdjust, expectedAdjust);
    }

    void equalizeWarnsOfLargeAdjustment()
    {
        QStringList log;
        // The sink holds a reference to the local list, so it must not be used after this test
        // returns; cleanup() removes it.
        setLogSink([&](const QString &line) { log << line; });
        Section section;
        Channel::Values v;
        v.infreq = v.outfreq = 177500;
        v.level = 18; // 18 - (-3) = 21
        const QList<std::shared_ptr<Channel>> channels{std::make_shared<Channel>(v)};

        // Called directly with a section and a list, so the controllers filled by init() play no
        // part. The expected -3 is the lower band offset for an equalizer value of 0, which the
        // default section must therefore have.
        Utils::equalize(section, channels, true);
        QCOMPARE(channels.at(0)->adjustlvl.value(), 21);
        // Compares the whole list, so a second line or any other log output during the call fails
        // too.
        QCOMPARE(log, QStringList{"Houston we have a problem"});
    }

    void equalizeMissingSectionFails()
    {
        // Creates section 0 only, so index 1 below is the first one past the end.
        addSection(1);
        QVERIFY_THROWS_EXCEPTION(OperationError, m_channels->equalize(1, false));
    }

    void channelPlan_data()
    {
        QTest::addColumn<QByteArray>("countries");
        QTest::addColumn<QString>("planFile");
        QTest::addColumn<QByteArray>("planBody");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("freqs");
        QTest::addColumn<QList<int>>("bandwidths");
        QTest::addColumn<QString>("error"); // part of the failure text; empty: success

        const QByteArray countries = R"({"IT": {"name": "Italy", "tvPlan": "italy"}, "XX": {"name": "x"}})";
        const QByteArray uhf = R"({"21": 474, "22": 482, "23": 490})";
        const QStringList uhfLabels{"21", "22", "23"};
        const QList<int> uhfFreqs{474000, 482000, 490000};
        const QList<int> uhfBw{8000, 8000, 8000};

        QTest::newRow("empty country: general")
            << countries << "general" << uhf << "" << uhfLabels << uhfFreqs << uhfBw << "";
        QTest::newRow("unknown country: general")
            << countries << "general" << uhf << "ZZ" << uhfLabels << uhfFreqs << uhfBw << "";
        QTest::newRow("country without tvPlan: general")
            << countries << "general" << uhf << "XX" << uhfLabels << uhfFreqs << uhfBw << "";
        QTest::newRow("path-like country code: general")
            << countries << "general" << uhf << "../IT" << uhfLabels << uhfFreqs << uhfBw << "";
        // Only italy.json is written for this row, so falling back to the general plan would find
        // no file and fail.
        QTest::newRow("country's own plan")
            << countries << "italy" << uhf << "IT" << uhfLabels << uhfFreqs << uhfBw << "";
        // The limit is inclusive at 790000 kHz. The dropped entry does not serve as a neighbour
        // either: "c" gets bandwidth 0, not the 1 kHz to "d", and the 307500 kHz down to "b" is
        // not taken as a channel width.
        QTest::newRow("790 kept, 790.001 dropped, 474.5 exact")
            << countries << "general" << QByteArray(R"({"a": 474.5, "b": 482.5, "c": 790, "d": 790.001})") << ""
            << QStringList{"a", "b", "c"} << QList<int>{474500, 482500, 790000} << QList<int>{8000, 8000, 0} << "";
        QTest::newRow("halves of MHz in band III")
            << countries << "general" << QByteArray(R"({"E5": 177.5, "E6": 184.5, "E7": 191.5})") << ""
            << QStringList{"E5", "E6", "E7"} << QList<int>{177500, 184500, 191500} << QList<int>{7000, 7000, 7000}
            << "";
        // Channel 21 takes the 8000 to its upper neighbour, not the 293000 down to E6. The labels
        // also fix the order: sorted by key, "21" would come ahead of "E5".
        QTest::newRow("band gap resets the bandwidth")
            << countries << "general" << QByteArray(R"({"E5": 174, "E6": 181, "21": 474, "22": 482})") << ""
            << QStringList{"E5", "E6", "21", "22"} << QList<int>{174000, 181000, 474000, 482000}
            << QList<int>{7000, 7000, 8000, 8000} << "";
        // The distance between 22 and 22b is 0, which must not replace the 8000 already known.
        QTest::newRow("repeated frequency keeps the bandwidth")
            << countries << "general" << QByteArray(R"({"21": 474, "22": 482, "22b": 482, "23": 490})") << ""
            << QStringList{"21", "22", "22b", "23"} << QList<int>{474000, 482000, 482000, 490000}
            << QList<int>{8000, 8000, 8000, 8000} << "";
        // Numbers written as text are accepted, with trailing zeros or an exponent: "4.9e2" is 490
        // MHz. The upper limit applies to text as well, so "x" is dropped.
        QTest::newRow("text values")
            << countries << "general" << QByteArray(R"({"21": "474", "22": "482.000", "x": "790.001", "23": "4.9e2"})")
            << "" << uhfLabels << uhfFreqs << uhfBw << "";
        // 482.0019 MHz is 482001.9 kHz and is cut to 482001, not rounded to 482002. Bandwidths
        // come from the cut values, hence 8001.
        QTest::newRow("fractions of a kHz are cut")
            << countries << "general" << QByteArray(R"({"a": 474.0009, "b": "482.0019"})") << ""
            << QStringList{"a", "b"} << QList<int>{474000, 482001} << QList<int>{8001, 8001} << "";
        QTest::newRow("decimal digits read exactly") // 1.005 * 1000 in binary floating point is 1004.99...
            << countries << "general" << QByteArray(R"({"a": 1.005})") << "" << QStringList{"a"} << QList<int>{1005}
            << QList<int>{0} << "";
        // One bad value fails the whole plan; the valid entry for 21 is not returned on its own.
        QTest::newRow("non-numeric text") << countries << "general" << QByteArray(R"({"21": "474", "22": "abc"})")
                                          << "" << QStringList{} << QList<int>{} << QList<int>{}
                                          << "not a decimal number";
        QTest::newRow("boolean value") << countries << "general" << QByteArray(R"({"21": true})") << ""
                                       << QStringList{} << QList<int>{} << QList<int>{} << "not a decimal number";
        // The country names the italy plan but only general.json exists. A named plan that is
        // absent is an error that gives its path, not a reason to fall back.
        QTest::newRow("missing plan file") << countries << "general" << uhf << "IT" << QStringList{} << QList<int>{}
                                           << QList<int>{} << "tvPlans/italy.json";
        QTest::newRow("plan is not an object") << countries << "general" << QByteArray("[474, 482]") << ""
                                               << QStringList{} << QList<int>{} << QList<int>{}
                                               << "not a JSON object";
        // The body is 11 bytes long, so byte 12 is the position just after its end, where the next
        // key was expected.
        QTest::newRow("plan is malformed") << countries << "general" << QByteArray(R"({"21": 474,)") << ""
                                           << QStringList{} << QList<int>{} << QList<int>{} << "is not JSON (invalid at byte 12)";
        QTest::newRow("country list is not an object")
            << QByteArray(R"(["IT"])") << "general" << uhf << "IT" << QStringList{} << QList<int>{} << QList<int>{}
            << "not a JSON object";
        // This path would lead to countries.json, which does exist in the test's root, so the
        // failure has to come from checking the name and not from a missing file.
        QTest::newRow("plan name climbing out")
            << QByteArray(R"({"XX": {"tvPlan": "../countries"}})") << "general" << uhf << "XX" << QStringList{}
            << QList<int>{} << QList<int>{} << "not a plain name";
        QTest::newRow("plan name with a folder")
            << QByteArray(R"({"XX": {"tvPlan": "sub/general"}})") << "general" << uhf << "XX" << QStringList{}
            << QList<int>{} << QList<int>{} << "not a plain name";
    }

    void channelPlan()
    {
        QFETCH(QByteArray, countries);
        QFETCH(QString, planFile);
        QFETCH(QByteArray, planBody);
        QFETCH(QString, country);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, freqs);
        QFETCH(QList<int>, bandwidths);
        QFETCH(QString, error);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        writeFile(root.filePath("countries.json"), countries);
        writeFile(root.filePath("tvPlans/" + planFile + ".json"), planBody);
        // A file the plan name must not reach.
        writeFile(root.filePath("tvPlans/sub/general.json"), R"({"99": 474})");
        assets::setRoot(root.path());

        if (!error.isEmpty()) {
            try {
                blockingWait(Utils::getChannelPlan(country));
                // QFAIL returns from the slot without throwing, so the handler below does not
                // catch it. An exception of another type is not caught here either and fails the
                // test.
                QFAIL("the plan loaded");
            } catch (const OperationError &e) {
                QVERIFY2(e.text().contains(error), qPrintable(e.text()));
            }
            // Rows that expect an error end here, so their empty lists are not compared with
            // anything.
            return;
        }

        const auto plan = blockingWait(Utils::getChannelPlan(country));
        QStringList gotLabels;
        QList<int> gotFreqs, gotBw;
        for (qsizetype i = 0; i < plan.size(); ++i) {
            const auto &ch = plan[i];
            gotLabels << ch->label;
            gotFreqs << ch->infreq;
            gotBw << ch->bandwidth;
            // Indexes count the channels that were kept. In the "text values" row "x" is dropped,
            // so 23 has index 2 and not 3.
            QCOMPARE(ch->index, int(i));
            QCOMPARE(ch->outfreq, ch->infreq);
            QCOMPARE(ch->enabled, 1);
            QCOMPARE(ch->inputID, 0);
            QCOMPARE(ch->level, 0);
        }
        QCOMPARE(gotLabels, labels);
        QCOMPARE(gotFreqs, freqs);
        QCOMPARE(gotBw, bandwidths);
    }

    void shippedPlans_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<int>("firstFreq");
        QTest::addColumn<QString>("lastLabel");
        QTest::addColumn<int>("lastFreq");

        // CCIR: E2-E12 and UHF 21-60 (61 lies above 790 MHz).
        QTest::newRow("LT general") << "LT" << 51 << "E2" << 50500 << "60" << 786000;
        QTest::newRow("IT italy") << "IT" << 50 << "A" << 56000 << "60" << 786000;
        // Labels 2 to 51 make 50 channels. The frequencies are channel centres: channel 2 spans 54
        // to 60 MHz, which gives 57000.
        QTest::newRow("US americas") << "US" << 50 << "2" << 57000 << "51" << 695000;
    }

    void shippedPlans()
    {
        QFETCH(QString, country);
        QFETCH(int, count);
        QFETCH(QString, firstLabel);
        QFETCH(int, firstFreq);
        QFETCH(QString, lastLabel);
        QFETCH(int, lastFreq);

        assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
        const auto plan = blockingWait(Utils::getChannelPlan(country));
        // A wrong count returns here, so first() and last() are not reached with an empty plan.
        QCOMPARE(plan.size(), count);
        QCOMPARE(plan.first()->label, firstLabel);
        QCOMPARE(plan.first()->infreq, firstFreq);
        QCOMPARE(plan.last()->label, lastLabel);
        QCOMPARE(plan.last()->infreq, lastFreq);
        for (const auto &ch : plan) {
            QVERIFY(ch->infreq <= 790000);
            // Every channel ends up with the distance to a neighbour in its own band.
            QVERIFY2(ch->bandwidth > 0 && ch->bandwidth <= 64000,
                     qPrintable(ch->label + ": " + QString::number(ch->bandwidth)));
        }
    }
};

QTEST_GUILESS_MAIN(TestEqualize)
#include "tst_equalize.moc"
