#include "ProfileCommands.h"

#include "Session.h"

#include "Controllers/ProductController.h"
#include "Services/fileManagment.h"
#include "core/Json.h"
#include "core/OperationError.h"

#include <cstdio>

namespace kestova::cli {

namespace {

// The document goes out byte for byte, with no line break added, so that standard output
// and --output carry the same bytes.
void writeStdout(const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const size_t n = std::fwrite(bytes.constData() + done, 1, size_t(bytes.size() - done), stdout);
        if (n == 0)
            throw OperationError("Cannot write to standard output");
        done += qsizetype(n);
    }
    if (std::fflush(stdout) != 0)
        throw OperationError("Cannot write to standard output");
}

// One row per line, fields split by tabs: a tab or line break inside a field would
// split it, so those (and the backslash that escapes them) are written escaped.
QString field(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}

Json decodeDocument(const QString &path)
{
    const QByteArray bytes = FileManager::readProfileBytes(path);
    Json document;
    try {
        document = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const Json::parse_error &e) {
        throw OperationError(QStringLiteral("%1 is not JSON (invalid at byte %2)").arg(path).arg(e.byte));
    }
    if (!document.is_object())
        throw OperationError(QStringLiteral("%1 is not a profile document: it holds a JSON %2, not an object")
                                 .arg(path, QString::fromUtf8(document.type_name())));
    return document;
}

} // namespace

QCoro::Task<int> readProfile(Context ctx)
{
    QString output;
    QString description;
    bool hasOutput = false;
    for (qsizetype i = 0; i < ctx.args.size(); ++i) {
        const QString &a = ctx.args[i];
        const bool isOutput = a == QLatin1String("--output");
        if (!isOutput && a != QLatin1String("--description"))
            throw UsageError{QStringLiteral("read takes only --output FILE and --description TEXT: %1").arg(a)};
        if (i + 1 >= ctx.args.size())
            throw UsageError{QStringLiteral("%1 needs a value").arg(a)};
        (isOutput ? output : description) = ctx.args[++i];
        hasOutput = hasOutput || isOutput;
    }
    if (hasOutput && output.isEmpty())
        throw UsageError{QStringLiteral("--output needs a file name")};

    ProductController &product = startSession(ctx);
    const bool read = co_await readUnit(&product);
    if (!read)
        co_return Failed;
    const QString document = co_await product.saveDeviceProfile(description);
    if (!hasOutput) {
        writeStdout(document.toUtf8());
        co_return Ok;
    }
    try {
        FileManager::writeFileAtomically(output, document.toUtf8());
    } catch (const OperationError &e) {
        throw OperationError(QStringLiteral("Cannot write %1: %2").arg(output, e.text()));
    }
    co_return Ok;
}

QCoro::Task<int> writeProfile(Context ctx)
{
    if (ctx.args.size() != 1 || ctx.args[0].isEmpty())
        throw UsageError{QStringLiteral("write needs one profile file, e.g. write living_room.json")};
    // The file is checked before any controller or unit is touched.
    Json document = decodeDocument(ctx.args[0]);

    ProductController &product = startSession(ctx);
    const bool applied = co_await product.loadDevicefromJson(std::move(document));
    if (!applied)
        co_return Failed;
    // The process ends after the write: the plan load that the apply started must not be
    // cut off midway.
    co_await product.profilePlanLoaded();
    // The document is the configuration: the write's own presence check selects the unit.
    const bool written = co_await product.writeConfigToDevice(false);
    co_return written ? Ok : Failed;
}

QCoro::Task<int> listProfiles(Context ctx)
{
    if (!ctx.args.isEmpty())
        throw UsageError{QStringLiteral("profiles takes no arguments")};
    startSession(ctx);
    FileManager &store = FileManager::to();
    const bool listed = co_await store.findAllFiles();
    for (const auto &row : store.files)
        out(QStringList{field(row->name), field(row->date), field(row->description)}.join(QLatin1Char('\t')));
    co_return listed ? Ok : Failed;
}

} // namespace kestova::cli
