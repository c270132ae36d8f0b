// kestova-cli in the installer's language: its machine-readable output (list, raw, read)
// against kestova-sim is the same byte for byte whatever language and locale the system
// speaks, while its messages for people (usage errors, --help, errors, the check's report)
// follow KESTOVA_LANGUAGE or the system's locale, and stay exactly English under C and en.
#include "support/SimProcess.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

using kestova::testing::SimProcess;

// Standard output stays as bytes so that runs can be compared byte for byte, while standard error
// is decoded as UTF-8 to be matched against translated text.
struct Outcome {
    // Stays -1 unless the process ended normally, so a crash or a timeout cannot match the exit
    // codes 0, 1 and 2 that the tests expect.
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// kestova-cli under exactly these locale variables (nothing of the caller's).
Outcome run(const QStringList &args, const QList<std::pair<const char *, QString>> &locale, const QString &port = {},
            const QString &home = QDir::tempPath() + QStringLiteral("/kestova-cli-languages-home"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed first and then set from `locale`, so a variable that a test does not list is unset
    // rather than inherited. Dropping the virtual ports also keeps the caller's simulated units
    // out of the tests that expect "Device not found".
    for (const char *name : {"LANG", "LC_ALL", "LC_NUMERIC", "LC_TIME", "LANGUAGE", "LC_MESSAGES", "KESTOVA_LANGUAGE",
                             "KESTOVA_VIRTUAL_PORTS", "KESTOVA_PROFILES"})
        env.remove(QString::fromLatin1(name));
    // insert() replaces, so a name listed twice ends with its last value.
    for (const auto &[name, value] : locale)
        env.insert(QString::fromLatin1(name), value);
    // The unit comes in through the environment here, not through --port, so the arguments are the
    // same with and without one.
    if (!port.isEmpty())
        env.insert(QStringLiteral("KESTOVA_VIRTUAL_PORTS"), port);
    // The default home is one fixed folder under the temporary directory, shared by the runs that
    // name no other. A test whose command stores something passes a home of its own, as
    // checkReportTranslated() does.
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KESTOVA_CLI), QStringList{QStringLiteral("--assets"), QStringLiteral(KESTOVA_ASSETS)} + args);
    Outcome o;
    // waitForFinished() collects both streams while it waits, so long output such as the help
    // cannot block the child on a full pipe. After 90 seconds the child is killed and waited for
    // once more, so that the QProcess is not destroyed while it still runs.
    if (!p.waitForFinished(90000)) {
        p.kill();
        p.waitForFinished();
        o.err = QStringLiteral("timed out");
        return o;
    }
    o.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = p.readAllStandardOutput();
    o.err = QString::fromUtf8(p.readAllStandardError());
    return o;
}

QList<std::pair<const char *, QString>> systemLocale(const QString &locale)
{
    // LC_ALL overrides LANG and the other LC_ variables. LANGUAGE gets the part before the
    // underscore: de_DE.UTF-8 gives de, while C has no underscore and stays C.
    return {{"LANG", locale}, {"LC_ALL", locale}, {"LANGUAGE", locale.section(QLatin1Char('_'), 0, 0)}};
}

QByteArray machineOutput(const QStringList &args, const QString &port, const QString &locale)
{
    auto env = systemLocale(locale);
    // Asks for the language in the tool's own variable too, so both the system's locale and
    // KESTOVA_LANGUAGE press for a translation that must not reach this output.
    env.append({"KESTOVA_LANGUAGE", locale.section(QLatin1Char('_'), 0, 0)});
    const Outcome o = run(args, env, port);
    // The exit code becomes the first line, so one comparison covers code and bytes. Standard
    // error is left out because its messages may be translated.
    return QByteArray::number(o.exitCode) + '\n' + o.out;
}

// The English that the tool has always printed, and that the other suites match.
const QString englishUsageError = QStringLiteral("CODE must be a number from 0 to 255: 300\n"
                                                 "Usage: kestova-cli [--port PATH@VID:PID:SERIAL]... [--assets DIR] "
                                                 "[--profiles DIR] [--verbose] COMMAND [ARGS]\n");

} // namespace

// The tests start the CLI anew through run() for each environment, so no language setting carries
// over from one run to the next. A simulator is started only where the command needs a unit; the
// tests of the language choice, the usage text and the manual do without.
class TestCliLanguages : public QObject {
    Q_OBJECT
private slots:
    void machineOutputIsTheSameInEveryLanguage()
    {
        // One simulator serves all 32 runs, four commands under C and seven locales each, so the
        // runs differ in their environment and not in their unit.
        SimProcess sim({QStringLiteral("--unit"), QStringLiteral(KESTOVA_SIM_UNITS "/CA-3432.json")});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        const QList<QStringList> commands{
            {QStringLiteral("list")},
            {QStringLiteral("raw"), QStringLiteral("read"), QStringLiteral("0")},
            {QStringLiteral("raw"), QStringLiteral("read"), QStringLiteral("5")},
            {QStringLiteral("read"), QStringLiteral("--description"), QStringLiteral("Dach 1,5 km")},
        };
        // All seven write decimals with a comma, so a number formatted by the locale would come
        // out as 1,5 instead of 1.5 and break the comparison.
        const QStringList locales{QStringLiteral("lt_LT.UTF-8"), QStringLiteral("de_DE.UTF-8"), QStringLiteral("pl_PL.UTF-8"),
                                  QStringLiteral("it_IT.UTF-8"), QStringLiteral("es_ES.UTF-8"), QStringLiteral("fr_FR.UTF-8"),
                                  QStringLiteral("cs_CZ.UTF-8")};
        for (const QStringList &command : commands) {
            const QByteArray english = machineOutput(command, sim.entry(), QStringLiteral("C"));
            // Guards the comparison below, where runs that all failed alike would be equal. "0\n"
            // is two bytes, so a size above 3 means that the command succeeded and printed at
            // least two bytes of its own.
            QVERIFY2(english.startsWith("0\n") && english.size() > 3, qPrintable(command.join(QLatin1Char(' '))));
            for (const QString &locale : locales)
                QVERIFY2(machineOutput(command, sim.entry(), locale) == english,
                         qPrintable(QStringLiteral("%1 under %2").arg(command.join(QLatin1Char(' ')), locale)));
        }
    }

    // The language: KESTOVA_LANGUAGE first, else the system's message locale (LANGUAGE before
    // LC_ALL / LC_MESSAGES / LANG), English under C and POSIX and for a language not shipped.
    void languageFollowsTheEnvironment()
    {
        const QString english = QStringLiteral("Error: Device not found\n");
        const QString german = QStringLiteral("Fehler: Gerät nicht gefunden\n");
        const QString lithuanian = QStringLiteral("Klaida: Įrenginys nerastas\n");
        const QString polish = QStringLiteral("Błąd: Nie znaleziono urządzenia\n");
        // LANGUAGE counts only beside a real locale: de alone, or with C.UTF-8, still gives
        // English. From ja:pl:de the tool passes over ja, which it does not ship, and takes pl. A
        // KESTOVA_LANGUAGE that is not shipped does not force English either: xx with
        // LANG=de_DE.UTF-8 falls back to German.
        const struct {
            const char *what;
            QList<std::pair<const char *, QString>> env;
            // The whole of standard error, compared for equality, so an additional line fails the
            // row too.
            QString err;
        } cases[] = {
            {"nothing set", {}, english},
            {"C", {{"LC_ALL", QStringLiteral("C")}}, english},
            {"LANGUAGE without a locale", {{"LANGUAGE", QStringLiteral("de")}}, english},
            {"C.UTF-8 with a LANGUAGE", {{"LC_ALL", QStringLiteral("C.UTF-8")}, {"LANGUAGE", QStringLiteral("de")}}, english},
            {"POSIX over LANG", {{"LC_MESSAGES", QStringLiteral("POSIX")}, {"LANG", QStringLiteral("de_DE.UTF-8")}}, english},
            {"LANG", {{"LANG", QStringLiteral("de_DE.UTF-8")}}, german},
            {"LC_MESSAGES over LANG", {{"LC_MESSAGES", QStringLiteral("lt_LT.UTF-8")}, {"LANG", QStringLiteral("en_GB.UTF-8")}}, lithuanian},
            {"LANGUAGE's first shipped", {{"LANG", QStringLiteral("de_DE.UTF-8")}, {"LANGUAGE", QStringLiteral("ja:pl:de")}}, polish},
            {"a language not shipped", {{"LANG", QStringLiteral("ja_JP.UTF-8")}}, english},
            {"KESTOVA_LANGUAGE over the locale", {{"LANG", QStringLiteral("de_DE.UTF-8")}, {"KESTOVA_LANGUAGE", QStringLiteral("lt")}}, lithuanian},
            {"KESTOVA_LANGUAGE=en", {{"LC_ALL", QStringLiteral("de_DE.UTF-8")}, {"KESTOVA_LANGUAGE", QStringLiteral("en")}}, english},
            {"KESTOVA_LANGUAGE not shipped", {{"LANG", QStringLiteral("de_DE.UTF-8")}, {"KESTOVA_LANGUAGE", QStringLiteral("xx")}}, german},
        };
        for (const auto &c : cases) {
            // No unit anywhere: the core's own failure, translated.
            const Outcome o = run({QStringLiteral("info")}, c.env);
            // The code is the same in every row; only the message changes with the language, so
            // scripts can rely on it.
            QCOMPARE(o.exitCode, 1);
            QVERIFY2(o.err == c.err && o.out.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what), o.err)));
        }
    }

    // Usage errors and --help, translated in German and Lithuanian, exactly today's English
    // under C and en; the columns of the help stay aligned.
    void usageAndHelpTranslated()
    {
        // Two ways into English and two into a translation: C through the locale, en through
        // KESTOVA_LANGUAGE against a German LANG, German through the locale alone, and Lithuanian
        // through KESTOVA_LANGUAGE with no locale set.
        const QList<std::pair<const char *, QString>> c{{"LC_ALL", QStringLiteral("C")}};
        const QList<std::pair<const char *, QString>> en{{"LANG", QStringLiteral("de_DE.UTF-8")}, {"KESTOVA_LANGUAGE", QStringLiteral("en")}};
        const QList<std::pair<const char *, QString>> de{{"LANG", QStringLiteral("de_DE.UTF-8")}};
        const QList<std::pair<const char *, QString>> lt{{"KESTOVA_LANGUAGE", QStringLiteral("lt")}};
        // 300 does not fit the 0 to 255 of CODE, so the command line itself is refused with exit
        // 2, and no unit has to be there.
        const QStringList badByte{QStringLiteral("raw"), QStringLiteral("read"), QStringLiteral("300")};

        const Outcome englishError = run(badByte, c);
        QCOMPARE(englishError.exitCode, 2);
        // Only the first lines are pinned to the constant; the next check then holds the complete
        // text under en to the one under C.
        QVERIFY2(englishError.err.startsWith(englishUsageError), qPrintable(englishError.err));
        QCOMPARE(run(badByte, en).err, englishError.err);
        const Outcome germanError = run(badByte, de);
        QCOMPARE(germanError.exitCode, 2);
        QVERIFY2(germanError.err.startsWith(QStringLiteral("CODE muss eine Zahl von 0 bis 255 sein: 300\nAufruf: kestova-cli ")),
                 qPrintable(germanError.err));
        QVERIFY2(run(badByte, lt).err.startsWith(QStringLiteral("CODE turi būti skaičius nuo 0 iki 255: 300\nNaudojimas: kestova-cli ")),
                 qPrintable(run(badByte, lt).err));
        // The mistyped command is repeated as it was given, and only the words around it are
        // translated.
        const Outcome unknown = run({QStringLiteral("frobnicate")}, de);
        QVERIFY2(unknown.exitCode == 2 && unknown.err.startsWith(QStringLiteral("Unbekannter Befehl: frobnicate\n")),
                 qPrintable(unknown.err));

        // Help that was asked for is a result: it goes to standard output with exit 0, while the
        // usage text after a mistake goes to standard error with exit 2.
        const Outcome englishHelp = run({QStringLiteral("--help")}, c);
        QCOMPARE(englishHelp.exitCode, 0);
        QCOMPARE(run({QStringLiteral("--help")}, en).out, englishHelp.out);
        QVERIFY(englishHelp.out.contains("\n  list                                     one line per supported unit: port, VID, PID, serial "
                                         "number, model\n"));
        // Shows the column that the loop below measures by: the indent and "--port
        // PATH@VID:PID:SERIAL" take 28 characters, and 15 blanks bring the help text to index 43.
        QVERIFY(englishHelp.out.contains("\nOptions:\n  --port PATH@VID:PID:SERIAL               a virtual unit to look for too"));
        // Pairs an environment with the pieces its help must contain. A leading line break in a
        // piece ties it to the start of a line.
        for (const auto &[language, words] :
             QList<std::pair<QList<std::pair<const char *, QString>>, QStringList>>{
                 {de, {QStringLiteral("Aufruf: kestova-cli "), QStringLiteral("\n  oder: kestova-cli --help"),
                       QStringLiteral("\nBefehle:\n"), QStringLiteral("eine Zeile je unterstütztem Gerät"), QStringLiteral("\nOptionen:\n")}},
                 {lt, {QStringLiteral("Naudojimas: kestova-cli "), QStringLiteral("\n  arba:     kestova-cli --help"),
                       QStringLiteral("\nKomandos:\n"), QStringLiteral("\nParinktys:\n")}}}) {
            const Outcome help = run({QStringLiteral("--help")}, language);
            QCOMPARE(help.exitCode, 0);
            // Decoded before it is split, because columns are counted in characters: ü takes two
            // bytes in UTF-8 but one place in a QString.
            const QString text = QString::fromUtf8(help.out);
            for (const QString &w : words)
                QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" in:\n") + text));
            // Same lines as in English, each help text in the column where the English one starts.
            const QStringList lines = text.split(QLatin1Char('\n'));
            const QStringList englishLines = QString::fromUtf8(englishHelp.out).split(QLatin1Char('\n'));
            // Has to hold before the loop, which uses one index for both lists.
            QCOMPARE(lines.size(), englishLines.size());
            for (qsizetype i = 0; i < lines.size(); ++i) {
                // Picks the English lines that carry a help text: an indent of two blanks, a blank
                // at index 42 and text from index 43. Headings fall through. On the translated
                // line the first 43 characters must be identical, so commands and options keep
                // their names, and the text must start at the same index.
                if (englishLines[i].size() > 43 && englishLines[i].startsWith(QLatin1String("  ")) && englishLines[i].at(42) == QLatin1Char(' ')
                    && englishLines[i].at(43) != QLatin1Char(' '))
                    QVERIFY2(lines[i].left(43) == englishLines[i].left(43) && lines[i].at(43) != QLatin1Char(' '),
                             qPrintable(lines[i]));
            }
        }
    }

    // A human report: the check's lines in the installer's language, its table and grade words
    // as scripts read them; in English exactly as before.
    void checkReportTranslated()
    {
        SimProcess sim({QStringLiteral("--unit"), QStringLiteral(KESTOVA_SIM_UNITS "/sites/CA-1108.json")});
        QVERIFY2(sim.ok(), qPrintable(sim.error()));
        // The report says that the loss is remembered for SIM1108, so this test gets a home of its
        // own, which its two runs share and other tests do not see.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // 0:0 gives the best and the worst outlet loss in dB, as the report's line repeats. Both
        // runs pass it, so neither depends on a remembered value.
        const QStringList check{QStringLiteral("check"), QStringLiteral("--loss"), QStringLiteral("0:0")};
        const Outcome english = run(check, {{"LC_ALL", QStringLiteral("C")}}, sim.entry(), home.path());
        // Exit 1 is the verdict here, not a breakdown: the report still goes to standard output,
        // and the last error line says which requirement was not met.
        QCOMPARE(english.exitCode, 1);
        QVERIFY2(english.out.contains("\nOutlet loss: best 0 dB, worst 0 dB (given, remembered for SIM1108)\n"), english.out.constData());
        QVERIFY(english.out.contains("\nResult: fail\n"));
        QVERIFY2(english.err.endsWith(QStringLiteral("Error: the installation does not meet en60728-1\n")), qPrintable(english.err));

        const Outcome german = run(check, {{"LANG", QStringLiteral("de_DE.UTF-8")}}, sim.entry(), home.path());
        QCOMPARE(german.exitCode, 1);
        const QString text = QString::fromUtf8(german.out);
        for (const QString &w : {QStringLiteral("Vorgabensatz: en60728-1 ("), QStringLiteral("\nDämpfung bis zur Dose: beste 0 dB, schlechteste 0 dB (angegeben, gemerkt für SIM1108)\n"),
                                 QStringLiteral("\nErgebnis: fail\n"), QStringLiteral("\nSchräglage: "),
                                 QStringLiteral("\nEigene Werte des Programms, ohne veröffentlichte Quelle: Warnung 3 dB innerhalb jedes Fensters;")})
            QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" in:\n") + text));
        // Only the end is compared, so other messages may come before the verdict.
        QVERIFY2(german.err.endsWith(QStringLiteral("Fehler: die Anlage erfüllt en60728-1 nicht\n")), qPrintable(german.err));
        // The table between the report's lines stays as scripts read it: its header, channels,
        // grade words and signal types (the levels are measured anew, so they may differ by a step).
        const auto table = [](const QByteArray &out) {
            QList<QByteArray> rows;
            for (const QByteArray &line : out.split('\n')) {
                const QList<QByteArray> f = line.split('\t');
                // The count of nine tab-separated fields tells table rows from the report's
                // sentences. Fields 0, 1, 2, 6 and 8 are kept, which the header calls channel,
                // section, MHz, grade and signal. Fields 3 to 5 are dropped, and field 7, the
                // reason, is checked separately below.
                if (f.size() == 9)
                    rows.append(f[0] + '\t' + f[1] + '\t' + f[2] + '\t' + f[6] + '\t' + f[8]);
            }
            return rows;
        };
        // The header and at least one channel: two empty tables would compare as equal, and
        // first() needs a row to return.
        QVERIFY(table(english.out).size() > 1);
        QCOMPARE(table(english.out).first(), QByteArray("channel\tsection\tMHz\tgrade\tsignal"));
        QCOMPARE(table(german.out), table(english.out));
        // The reasons in the table are the core's English sentences, worded from what they say.
        QByteArray reasons;
        // Taken from the German run, since that is where a translated reason would show up.
        for (const QByteArray &line : german.out.split('\n'))
            if (const QList<QByteArray> f = line.split('\t'); f.size() == 9)
                reasons += f[7] + '\n';
        // Either wording is enough, because the reasons depend on the levels measured in this run.
        QVERIFY2(reasons.contains(" dBuV at the ") || reasons.contains(" from its neighbour "), reasons.constData());
        // Dose is German for outlet, as in the loss line of the German report, and Nachbar for
        // neighbour; neither may appear in a reason.
        QVERIFY2(!reasons.contains("Dose") && !reasons.contains("Nachbar"), reasons.constData());
    }

    // help: the manual's topics and a page as text, in the terminal's language; only the
    // manual's own pages.
    void helpPrintsTheManual()
    {
        // Topic names such as levels stay the same in every language, while their titles are
        // translated. An unknown topic exits 2, and ../en/levels gets the same answer although it
        // reads like the path of a page.
        const struct {
            QStringList args;
            QString language;
            int exitCode;
            // Each entry must equal a whole line, blanks included, so the entries also fix the
            // indent of the topic list and the length of an underline: nine dashes below the nine
            // letters of Entzerrer.
            QStringList out; // lines the output holds
            QString err;     // the start of standard error
        } cases[] = {
            {{QStringLiteral("help")}, QStringLiteral("C"), 0,
             {QStringLiteral("Topics of the manual (kestova-cli help TOPIC):"),
              QStringLiteral("  levels              Levels, equalizer and DC supply")}, {}},
            {{QStringLiteral("help")}, QStringLiteral("de_DE.UTF-8"), 0,
             {QStringLiteral("Themen des Handbuchs (kestova-cli help TOPIC):"),
              QStringLiteral("  levels              Pegel, Entzerrer und Fernspeisung")}, {}},
            {{QStringLiteral("help"), QStringLiteral("levels")}, QStringLiteral("de_DE.UTF-8"), 0,
             {QStringLiteral("Pegel, Entzerrer und Fernspeisung"), QStringLiteral("================================="),
              QStringLiteral("Entzerrer"), QStringLiteral("---------")}, {}},
            {{QStringLiteral("help"), QStringLiteral("troubleshooting")}, QStringLiteral("C"), 0,
             {QStringLiteral("Device not found"), QStringLiteral("    Where: window, kestova-cli")}, {}},
            {{QStringLiteral("help"), QStringLiteral("nonsense")}, QStringLiteral("lt_LT.UTF-8"), 2, {},
             QStringLiteral("Vadove nėra temos nonsense\nVadovo temos")},
            {{QStringLiteral("help"), QStringLiteral("../en/levels")}, QStringLiteral("C"), 2, {},
             QStringLiteral("No topic ../en/levels in the manual\n")},
        };
        for (const auto &c : cases) {
            const QString what = c.args.join(QLatin1Char(' ')) + QStringLiteral(" under ") + c.language;
            // Sets the system's locale but not KESTOVA_LANGUAGE, and names no unit: the manual has
            // to be readable with nothing connected.
            const Outcome o = run(c.args, systemLocale(c.language));
            QVERIFY2(o.exitCode == c.exitCode, qPrintable(what + QStringLiteral(": ") + o.err));
            QVERIFY2(o.err.startsWith(c.err), qPrintable(what + QStringLiteral(": ") + o.err));
            const QStringList lines = QString::fromUtf8(o.out).split(QLatin1Char('\n'));
            for (const QString &line : c.out)
                QVERIFY2(lines.contains(line), qPrintable(what + QStringLiteral(": no line ") + line));
            // Nothing of the Markdown is left: no source line, link targets or table rules.
            for (const char *mark : {"<!--", "](", "|---", "**"})
                QVERIFY2(!o.out.contains(mark), qPrintable(what + QStringLiteral(": ") + QString::fromLatin1(mark)));
        }
    }
};

// A QCoreApplication is enough for tests that only start processes, so this also runs without a
// display.
QTEST_GUILESS_MAIN(TestCliLanguages)
#include "tst_cli_languages.moc"
