#pragma once

#include <QString>
#include <QStringList>

namespace kestova {

// The installer's manual: Markdown pages in one folder per language (en/ the source, the
// translations beside it), read by the window's help and by `kestova-cli help`.
namespace manual {

// The first folder holding en/index.md of: "<exe dir>/data/manual" (the Windows folder),
// "<exe dir>/../share/doc/kestova/manual" (the installed layout), the source tree's
// docs/manual. Empty when none does.
QString root();
void setRoot(const QString &dir); // empty: back to the default

// The pages, "index" first, then in the order the contents page lists them.
QStringList pages();

// The file of `page` ("levels" or "levels.md") in `language`, the English one where the
// language has none; empty for a name that is no page of the manual.
QString pagePath(const QString &language, const QString &page);

// A page's Markdown without the translation's source line (<!-- source: ... -->).
// Throws OperationError when the file cannot be read.
QString pageText(const QString &path);

// The first heading of a page's Markdown, without its marks.
QString title(const QString &markdown);

// The anchor that links use for a heading ("Linux permissions" -> "linux-permissions";
// letters of every script are kept, as the links of the translations write them).
QString headingAnchor(const QString &heading);

// The page as text for a terminal: headings underlined, links as their text, pictures
// left out, each table row as its first cell with the others indented under it.
QString plainText(const QString &markdown);

} // namespace manual
} // namespace kestova
