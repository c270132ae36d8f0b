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

void err(const QString &line) { writeLine(stderr, line); }

int parseByte(const QString &text, const char *what)
{
    bool ok = false;
    const int v = text.toInt(&ok, 0);
    if (!ok || v < 0 || v > 255)
        throw UsageError{QStringLiteral("%1 must be a number from 0 to 255: %2").arg(QLatin1String(what), text)};
    return v;
}

USBAPI &link(const Context &ctx) { return ctx.root->link(); }

} // namespace kestova::cli
