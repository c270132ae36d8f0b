#include "CliContext.h"

#include "Controllers/CoreRoot.h"
#include "core/NoticeTexts.h"

#include <QCoreApplication>

#include <cstdio>

namespace kestova::cli {

namespace {
void writeLine(FILE *to, const QString &line)
{
    const QByteArray b = line.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), to);
    std::fputc('\n', to);
    std::fflush(to);
}
} // namespace

void out(const QString &line) { writeLine(stdout, line); }

namespace {
bool g_errorPrinted = false;
}

void err(const QString &line) { writeLine(stderr, line); }

void error(const QString &message)
{
    g_errorPrinted = true;
    //: A failure on the terminal; the reason follows.
    writeLine(stderr, QCoreApplication::translate("kestova-cli", "Error: %1").arg(noticeText(message)));
}

bool errorPrinted() { return g_errorPrinted; }

void diagnostic(const QString &line) { writeLine(stderr, line); }

USBAPI &link(const Context &ctx) { return ctx.root->link(); }

} // namespace kestova::cli
