/*
 * Reads the manual's Markdown pages one by one into a scratch document, copies each into a single
 * book and prints that to a PDF. Pictures are loaded while their page's folder is known, and
 * shrunk once the whole book is put together. The writer is set up first, because the book's page
 * size comes from its paper, margins and resolution.
 */
#include "ManualPdf.h"

#include "core/Manual.h"
#include "core/OperationError.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace kestova {

void fitPictures(QTextDocument &doc, qreal width)
{
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = f.charFormat().toImageFormat();
            const QImage picture = doc.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            // A picture that isn't among the document's resources comes back null and keeps its
            // format.
            if (picture.isNull() || picture.width() <= width)
                continue;
            image.setWidth(width);
            // Height follows from the picture's own size: 1200 x 800 at a width of 600 gives 800 *
            // 600 / 1200 = 400.
            image.setHeight(qreal(picture.height()) * width / picture.width());
            cursor.setPosition(f.position());
            cursor.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
    cursor.endEditBlock();
}

void writeManualPdf(const QString &language, const QString &path)
{
    const QStringList pages = manual::pages();
    if (pages.isEmpty())
        throw OperationError(QStringLiteral("The manual is not installed"));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The resolution the document lays its fonts out at: the page and the text at one scale.
    writer.setResolution(96);
    writer.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Kestova"));
    writer.setCreator(QStringLiteral("Kestova"));
    // Read after the margins and resolution are set, since both go into it: 210 mm less 2 x 18 mm
    // at 96 dpi is about 658 pixels wide.
    const QRectF paper = writer.pageLayout().paintRectPixels(writer.resolution());

    QTextDocument book;
    // With a page height set, print() keeps this pagination instead of laying the text out again
    // with its own margins.
    book.setPageSize(paper.size());
    QFont font = book.defaultFont();
    font.setPointSizeF(10);
    book.setDefaultFont(font);
    QTextCursor end(&book);
    bool first = true;
    for (const QString &page : pages) {
        const QString file = manual::pagePath(language, page);
        // Each page read with its own folder as the base of its picture links.
        QTextDocument one;
        one.setDefaultFont(font);
        // The closing slash matters: without it, resolving a relative link would replace the
        // folder's own name.
        one.setBaseUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath() + QLatin1Char('/')));
        one.setMarkdown(manual::pageText(file));
        for (QTextBlock b = one.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QString name = it.fragment().charFormat().toImageFormat().name();
                    const QUrl url = one.baseUrl().resolved(QUrl(name));
                    // Stored under the name as written, not the resolved path, because the copied
                    // text and fitPictures() look it up by that name.
                    book.addResource(QTextDocument::ImageResource, QUrl(name), QImage(url.toLocalFile()));
                }
        // A block inserted before the first page would leave an empty one at the start of the
        // book.
        if (!first) {
            QTextBlockFormat newPaper;
            newPaper.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            end.insertBlock(newPaper);
        }
        first = false;
        end.insertFragment(QTextDocumentFragment(&one));
    }
    fitPictures(book, paper.width() * 0.9);
    book.print(&writer);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        throw OperationError(QStringLiteral("Cannot write %1").arg(path));
}

} // namespace kestova
