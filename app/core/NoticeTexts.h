#pragma once

#include <QString>

namespace kestova {

// A notice's title or text as the core wrote it (English, the texts that tests and logs
// match), in the language installed (the window's notices, kestova-cli's error lines): a
// whole text of the core's table, or one of its texts followed by a detail ("Failed to read
// Section 2", "Error - Delete"), whose detail stays as it is. Texts the table does not hold
// are shown as they are.
QString noticeText(const QString &english);

} // namespace kestova
