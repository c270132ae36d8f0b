#pragma once

#include <QString>
#include <functional>

namespace kestova {

// The diagnostic log: standard output unless a front end routes it elsewhere
// (the command-line tool keeps standard output for its results).
using LogSink = std::function<void(const QString &line)>;

void logLine(const QString &line);
void setLogSink(LogSink sink); // an empty sink restores standard output

} // namespace kestova
