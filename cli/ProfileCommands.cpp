#include "ProfileCommands.h"

#include "Session.h"

#include "jobs/SendJob.h"
#include "Controllers/CoreRoot.h"
#include "Controllers/ProductController.h"
#include "Controllers/ProfileFiles.h"
#include "Services/fileManagment.h"
#include "core/Files.h"
#include "core/Json.h"
#include "core/OperationError.h"

#include <cstdio>
#include <QCoreApplication>

namespace kestova::cli {

namespace {

// The document goes out byte for byte, with no line break added, so that standard output
// and --output carry the same bytes.
void writeStdout(const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const size_t n = std::fwrite(bytes.constData() + done, 1, size_t(bytes.size() - done), stdout);
        if (n == 0)
            throw OperationError(QCoreApplication::translate("ProfileCommands", "Cannot write to standard output"));
        done += qsizetype(n);
    }
    if (std::fflush(stdout) != 0)
        throw OperationError(QCoreApplication::translate("ProfileCommands", "Cannot write to standard output"));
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


} // namespace

Json decodeDocument(const std::filesystem::path &path)
{
    const QByteArray bytes = files::readRegularFile(path, FileManager::maxProfileBytes);
    const QString name = files::displayName(path);
    Json document;
    try {
        document = parseJson(bytes);
    } catch (const JsonSyntaxError &e) {
        //: %1 is a file name, %2 what is wrong with its JSON (in English).
        throw OperationError(QCoreApplication::translate("ProfileCommands", "%1 is not JSON (%2)").arg(name, e.reason()));
    }
    if (!document.is_object())
        //: %1 is a file name, %2 a JSON type (array, string, number...).
        throw OperationError(QCoreApplication::translate("ProfileCommands", "%1 is not a profile document: it holds a JSON %2, not an object")
                                 .arg(name, QString::fromUtf8(document.type_name())));
    return document;
}

QCoro::Task<int> readProfile(Context ctx)
{
    const ReadOptions options = parseReadOptions(ctx.args, ctx.rawArgs);

    ProductController &product = startSession(ctx);
    const bool read = co_await readUnit(&product);
    if (!read)
        co_return Failed;
    const QString document = co_await ctx.root->profiles().documentText(options.description);
    if (!options.output) {
        writeStdout(document.toUtf8());
        co_return Ok;
    }
    // The name exactly as given, not as text makes it; a pipe or a device named there is
    // written into, not replaced.
    try {
        files::writeFile(files::fromBytes(*options.output), document.toUtf8(), files::SpecialTarget::WriteInto);
    } catch (const OperationError &e) {
        //: %1 is the file name and the reason.
        throw OperationError(QCoreApplication::translate("ProfileCommands", "Cannot write %1").arg(e.text()));
    }
    co_return Ok;
}

QCoro::Task<int> writeProfile(Context ctx)
{
    // --verify: the full write is read back and compared; plain write sends the write alone.
    bool verify = false;
    for (qsizetype i = ctx.args.size() - 1; i >= 0; --i) {
        if (ctx.args[i] == QLatin1String("--verify")) {
            verify = true;
            ctx.args.removeAt(i);
            ctx.rawArgs.removeAt(i);
        }
    }
    const QByteArray file = parseWriteFile(ctx.args, ctx.rawArgs);
    // The file is checked before any controller or unit is touched.
    Json document = decodeDocument(files::fromBytes(file));

    jobs::SendJob send(startSession(ctx), verify);
    // The document is the configuration: the write's own presence check selects the unit.
    send.applyFirst(std::move(document), ctx.root->profiles());
    const jobs::SendResult result = co_await send.run();
    if (!result.written)
        co_return Failed; // the apply or the write said why
    if (const QString problem = result.visitProblem(Wording::Translated); !problem.isEmpty())
        error(problem);
    if (!result.ok())
        error(result.summary(Wording::Translated));
    co_return result.ok() ? Ok : Failed;
}

QCoro::Task<int> listProfiles(Context ctx)
{
    if (!ctx.args.isEmpty())
        throw UsageError{QCoreApplication::translate("ProfileCommands", "profiles takes no arguments")};
    startSession(ctx);
    FileManager &store = ctx.root->profileStore();
    const bool listed = co_await store.findAllFiles();
    for (const auto &row : store.files)
        out(QStringList{field(row->name), field(row->date), field(row->description)}.join(QLatin1Char('\t')));
    co_return listed ? Ok : Failed;
}

} // namespace kestova::cli
