#include "CliContext.h"

#include "Controllers/CoreRoot.h"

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

void err(const QString &line)
{
    if (line.startsWith(QLatin1String("Error: ")))
        g_errorPrinted = true;
    writeLine(stderr, line);
}

bool errorPrinted() { return g_errorPrinted; }

void diagnostic(const QString &line) { writeLine(stderr, line); }

USBAPI &link(const Context &ctx) { return ctx.root->link(); }

} // namespace kestova::cli
