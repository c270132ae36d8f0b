#pragma once

#include <QString>

class QTextDocument;

namespace kestova {

// Pictures wider than `width` shrunk to it, keeping their proportions (the manual's pictures
// are the window at its full size).
void fitPictures(QTextDocument &doc, qreal width);

// The whole manual in `language` (English for a page it lacks), every page on new paper, as
// one A4 PDF. Throws OperationError when the manual is missing or the file cannot be written.
void writeManualPdf(const QString &language, const QString &path);

} // namespace kestova
