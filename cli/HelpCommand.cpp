#include "HelpCommand.h"

#include "core/Manual.h"
#include "core/OperationError.h"

#include "Languages.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace kestova::cli {

namespace {

void listTopics(FILE *to, const QString &language)
{
    const QStringList pages = manual::pages();
    qsizetype width = 0;
    for (const QString &p : pages)
        width = std::max(width, p.size());
    //: Heading of `kestova-cli help`: the manual's pages follow, one per line.
    QString text = QCoreApplication::translate("kestova-cli", "Topics of the manual (kestova-cli help TOPIC):") + QLatin1Char('\n');
    for (const QString &p : pages) {
        QString title;
        try {
            title = manual::title(manual::pageText(manual::pagePath(language, p)));
        } catch (const OperationError &) {
        }
        text += QStringLiteral("  %1  %2\n").arg(p, -int(width)).arg(title);
    }
    std::fputs(text.toUtf8().constData(), to);
}

} // namespace

QCoro::Task<int> help(Context ctx)
{
    if (ctx.args.size() > 1)
        throw UsageError{QCoreApplication::translate("kestova-cli", "help takes at most one topic")};
    if (manual::root().isEmpty()) {
        error(QCoreApplication::translate("kestova-cli", "The manual is not installed"));
        co_return Failed;
    }
    const QString language = i18n::current();
    if (ctx.args.isEmpty()) {
        listTopics(stdout, language);
        co_return Ok;
    }
    const QString path = manual::pagePath(language, ctx.args.first());
    if (path.isEmpty()) {
        //: %1 is what was typed after "help".
        err(QCoreApplication::translate("kestova-cli", "No topic %1 in the manual").arg(ctx.args.first()));
        listTopics(stderr, language);
        co_return Usage;
    }
    std::fputs(manual::plainText(manual::pageText(path)).toUtf8().constData(), stdout);
    co_return Ok;
}

} // namespace kestova::cli
