#include "core/Log.h"

#include <QMutex>
#include <QMutexLocker>
#include <cstdio>

namespace kestova {
namespace {
QMutex sinkMutex;
LogSink &sink()
{
    static LogSink s;
    return s;
}
} // namespace

void logLine(const QString &line)
{
    QMutexLocker lock(&sinkMutex);
    if (sink()) {
        sink()(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setLogSink(LogSink s)
{
    QMutexLocker lock(&sinkMutex);
    sink() = std::move(s);
}

} // namespace kestova
