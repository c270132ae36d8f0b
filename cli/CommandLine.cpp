#include "CommandLine.h"

#include "core/Files.h"

#include <QFile>
#include <QCoreApplication>

namespace kestova::cli {

namespace {

bool isOption(const QByteArray &a, const char *name) { return a == QByteArray(name); }

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A long argument shown in a message is shortened: the message is for a person.
QString excerpt(const QString &text)
{
    constexpr qsizetype kMax = 80;
    return text.size() > kMax ? text.left(kMax) + QStringLiteral("...") : text;
}

} // namespace

CommandLine parseCommandLine(const QList<QByteArray> &argv)
{
    CommandLine line;
    for (qsizetype i = 0; i < argv.size(); ++i) {
        const QByteArray &a = argv[i];
        if (isOption(a, "--port") || isOption(a, "--assets") || isOption(a, "--profiles")) {
            if (i + 1 >= argv.size())
                //: %1 is an option (--port, --assets, --profiles...).
                throw UsageError{QCoreApplication::translate("CommandLine", "%1 needs a value").arg(QString::fromLatin1(a))};
            const QByteArray &value = argv[++i];
            if (isOption(a, "--port")) {
                line.portEntries.append(QFile::decodeName(value));
            } else {
                // Folders are kept as text; a name that text cannot carry would name
                // another folder.
                if (!files::roundTrips(value))
                    //: %1 is the option (--assets, --profiles), %2 the folder name given.
                    throw UsageError{QCoreApplication::translate("CommandLine", "%1: the folder name %2 is not valid in the system's encoding")
                                         .arg(QString::fromLatin1(a), files::displayName(files::fromBytes(value)))};
                if (value.isEmpty() && isOption(a, "--profiles"))
                    throw UsageError{QCoreApplication::translate("CommandLine", "--profiles needs a folder")};
                (isOption(a, "--assets") ? line.assetsDir : line.profilesDir) = QFile::decodeName(value);
            }
        } else if (isOption(a, "--verbose") || isOption(a, "-v")) {
            line.verbose = true;
        } else if (isOption(a, "--help") || isOption(a, "-h")) {
            line.help = true;
            return line;
        } else if (isOption(a, "--version")) {
            line.version = true;
            return line;
        } else if (a.startsWith("--")) {
            throw UsageError{QCoreApplication::translate("CommandLine", "Unknown option: %1").arg(excerpt(QFile::decodeName(a)))};
        } else {
            line.command = QFile::decodeName(a);
            line.rawArgs = argv.mid(i + 1);
            for (const QByteArray &rest : std::as_const(line.rawArgs))
                line.args.append(QFile::decodeName(rest));
            break;
        }
    }
    return line;
}

int parseByte(const QString &text, const char *what)
{
    bool ok = false;
    const int v = text.toInt(&ok, 0);
    if (!ok || v < 0 || v > 255)
        //: %1 is what the number stands for (CODE, DATABYTE), %2 the text given.
        throw UsageError{QCoreApplication::translate("CommandLine", "%1 must be a number from 0 to 255: %2").arg(QLatin1String(what), excerpt(text))};
    return v;
}

QByteArray parseHexPayload(const QString &text)
{
    if (text == QLatin1String("-"))
        return {};
    // Digit by digit: a pattern match gives up on long payloads and would call them not hex.
    QByteArray bytes;
    bool ok = !text.isEmpty() && text.size() % 2 == 0;
    if (ok) {
        bytes.reserve(text.size() / 2);
        for (qsizetype i = 0; ok && i < text.size(); i += 2) {
            const int hi = hexValue(text.at(i));
            const int lo = hexValue(text.at(i + 1));
            ok = hi >= 0 && lo >= 0;
            bytes.append(char(hi * 16 + lo));
        }
    }
    if (!ok)
        throw UsageError{
            QCoreApplication::translate("CommandLine", "HEXPAYLOAD must be pairs of hex digits, or - for none: %1").arg(excerpt(text))};
    return bytes;
}

RawRequest parseRaw(const QStringList &a)
{
    RawRequest r;
    if (a.size() >= 2 && a[0] == QLatin1String("read")) {
        r.code = parseByte(a[1], "CODE");
        for (const QString &b : a.mid(2))
            r.dataBytes << parseByte(b, "DATABYTE");
        return r;
    }
    if (a.size() >= 3 && a[0] == QLatin1String("write")) {
        r.write = true;
        r.code = parseByte(a[1], "CODE");
        r.payload = parseHexPayload(a[2]);
        for (const QString &b : a.mid(3))
            r.dataBytes << parseByte(b, "DATABYTE");
        return r;
    }
    throw UsageError{QCoreApplication::translate("CommandLine", "raw needs: read CODE [DATABYTE...] | write CODE HEXPAYLOAD [DATABYTE...]")};
}

ReadOptions parseReadOptions(const QStringList &args, const QList<QByteArray> &rawArgs)
{
    ReadOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool isOutput = a == QLatin1String("--output");
        if (!isOutput && a != QLatin1String("--description"))
            throw UsageError{QCoreApplication::translate("CommandLine", "read takes only --output FILE and --description TEXT: %1").arg(excerpt(a))};
        if (i + 1 >= args.size())
            throw UsageError{QCoreApplication::translate("CommandLine", "%1 needs a value").arg(a)};
        ++i;
        if (isOutput)
            options.output = rawArgs.value(i);
        else
            options.description = args[i];
    }
    if (options.output && options.output->isEmpty())
        throw UsageError{QCoreApplication::translate("CommandLine", "--output needs a file name")};
    return options;
}

QByteArray parseWriteFile(const QStringList &args, const QList<QByteArray> &rawArgs)
{
    if (args.size() != 1 || rawArgs.value(0).isEmpty())
        throw UsageError{QCoreApplication::translate("CommandLine", "write needs one profile file, e.g. write living_room.json")};
    return rawArgs.first();
}

} // namespace kestova::cli
