#include "CliContext.h"

#include "Controllers/CoreRoot.h"
#include "core/NoticeTexts.h"

#include <QCoreApplication>

#include <cstdio>
#ifdef Q_OS_WIN
#  include <io.h>
#  include <windows.h>
#endif

namespace kestova::cli {

namespace {
void writeLine(FILE *to, const QString &line)
{
#ifdef Q_OS_WIN
    // A console shows its own code page, not UTF-8: the translated texts (and names of
    // profiles and sites) go to it as UTF-16. Redirected output stays UTF-8.
    const HANDLE handle = HANDLE(_get_osfhandle(_fileno(to)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        std::fflush(to);
        const QString text = line + QLatin1Char('\n');
        DWORD written = 0;
        if (WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written, nullptr))
            return;
    }
#endif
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
