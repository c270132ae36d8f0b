// The manual's viewer: a page in the window's language with its pictures and without the
// translation's source line, a link followed with the mouse and back and forward again, every
// link's anchor found on its page in every language, and English where a page is missing.
#include "core/Assets.h"
#include "core/Manual.h"
#include "gui/Theme.h"
#include "screens/help/ManualViewer.h"
#include "widgets/Buttons.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextFragment>

using namespace kestova;

namespace {

// The position of the first link to `href` on the page shown.
int linkPosition(const QTextDocument *doc, const QString &href)
{
    // The value returned is one past the fragment's start, so a cursor set there stands behind the
    // link's first character, inside the drawn link. A hit is therefore at least 1, which is why
    // the caller tests for more than 0.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href)
                return it.fragment().position() + 1;
    return -1;
}

// Counts image fragments whose picture really loaded. A page that names a missing file still has
// the image fragment, but the document's resource for that name gives a null QImage and is not
// counted.
int pictures(const QTextDocument *doc)
{
    int loaded = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()
                && !doc->resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name())).value<QImage>().isNull())
                ++loaded;
        }
    return loaded;
}

// QVERIFY returns from this helper alone, so it has to be a void function. The QFile closes as it
// goes out of scope, so the text is on disk before a viewer reads it.
void write(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

// The slots run in the order they are declared and share the window and the two roots set in
// initTestCase. The roots are global, so a test that points the manual elsewhere has to put it
// back before the next one.
class TestManualViewer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
        manual::setRoot(QStringLiteral(KESTOVA_ASSETS "/../docs/manual"));
        m_window.resize(1024, 480);
        m_window.show();
        // The link test clicks at a point taken from the laid out text, so the window has to be on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    void showsAPageFollowsALinkAndGoesBack()
    {
        auto *viewer = new ManualViewer(QStringLiteral("de"), QStringLiteral("index"), &m_window);
        viewer->open();
        QTextBrowser *browser = viewer->browser();
        // Of the window's 1024 pixels the viewer has to take more than 900, so it covers nearly
        // the full width.
        QVERIFY(viewer->geometry().width() > 900);
        QCOMPARE(viewer->page(), QStringLiteral("index"));
        QCOMPARE(browser->document()->firstBlock().text(), QStringLiteral("Kestova – Handbuch für Installateure"));
        QVERIFY(!browser->toPlainText().contains(QStringLiteral("sha256")));
        QCOMPARE(pictures(browser->document()), 1);
        QVERIFY(!viewer->backButton()->isEnabled());

        // A click on the link, where it is drawn.
        QTextCursor cursor(browser->document());
        const int at = linkPosition(browser->document(), QStringLiteral("levels.md"));
        QVERIFY(at > 0);
        cursor.setPosition(at);
        browser->ensureCursorVisible();
        browser->setTextCursor(cursor);
        // Scrolls to the cursor just set. This has to come before cursorRect, which answers in
        // viewport coordinates: a later scroll would move the link away from the point clicked.
        browser->ensureCursorVisible();
        const QPoint point = browser->cursorRect(cursor).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
        QTRY_COMPARE(viewer->page(), QStringLiteral("levels"));
        QVERIFY(browser->document()->firstBlock().text().startsWith(QStringLiteral("Pegel")));
        QVERIFY(pictures(browser->document()) > 0);

        // The history is now index, then levels. Back shows index, forward shows levels again, and
        // the contents button leads to index from there.
        QVERIFY(viewer->backButton()->isEnabled());
        QTest::mouseClick(viewer->backButton(), Qt::LeftButton);
        QCOMPARE(viewer->page(), QStringLiteral("index"));
        QTest::mouseClick(viewer->forwardButton(), Qt::LeftButton);
        QCOMPARE(viewer->page(), QStringLiteral("levels"));
        QTest::mouseClick(viewer->contentsButton(), Qt::LeftButton);
        QCOMPARE(viewer->page(), QStringLiteral("index"));
        QTest::mouseClick(viewer->closeButton(), Qt::LeftButton);
        // Still reads through the plain pointer, so the viewer must outlive the click that closes
        // it.
        QVERIFY(!viewer->isOpen());
    }

    // Every link to a heading of another page lands on that heading, in every language.
    void everyLinkedAnchorIsAHeading()
    {
        ManualViewer viewer(QStringLiteral("en"), QStringLiteral("index"), nullptr);
        // Captures the page and the anchor: "(levels.md#alarm)" would give "levels" and "alarm".
        // Links without an anchor and links inside the same page do not match.
        static const QRegularExpression link(QStringLiteral(R"(\]\(([a-z-]+)\.md#([^)]+)\))"));
        int checked = 0;
        QDirIterator files(QStringLiteral(KESTOVA_ASSETS "/../docs/manual"), {QStringLiteral("*.md")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The folder a page lies in names its language: ".../manual/de/levels.md" gives "de".
            // Files directly in the manual's root give "manual" and are skipped.
            const QString language = QFileInfo(path).dir().dirName();
            if (language == QLatin1String("manual"))
                continue;
            for (auto it = link.globalMatch(manual::pageText(path)); it.hasNext();) {
                const auto m = it.next();
                ManualViewer target(language, m.captured(1), nullptr);
                QVERIFY2(target.browser()->headingAnchors().contains(m.captured(2)),
                         qPrintable(QStringLiteral("%1: %2#%3").arg(path, m.captured(1), m.captured(2))));
                ++checked;
            }
        }
        // Without this the test would pass with nothing checked, for instance when the folder is
        // not found. At least nine links have to be seen.
        QVERIFY(checked > 8);
    }

    // A page the language does not have yet is shown in English, its source line left out.
    void missingPageInEnglish()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("en"));
        QDir(dir.path()).mkpath(QStringLiteral("de"));
        write(dir.filePath(QStringLiteral("en/index.md")), "# Contents\n\n[Levels](levels.md)\n");
        write(dir.filePath(QStringLiteral("en/levels.md")), "# Levels\n\nThe level.\n");
        write(dir.filePath(QStringLiteral("de/index.md")),
              "<!-- source: en/index.md sha256:00 -->\n# Inhalt\n\n[Pegel](levels.md)\n");
        manual::setRoot(dir.path());
        ManualViewer viewer(QStringLiteral("de"), QStringLiteral("index"), nullptr);
        // The German index exists, so it is used: the heading and the link's text, each a block of
        // its own, and nothing of the source comment.
        QCOMPARE(viewer.browser()->toPlainText().trimmed(), QStringLiteral("Inhalt\nPegel"));
        QVERIFY(viewer.openPage(QStringLiteral("levels")));
        // The German folder has no levels page, so the heading is the English "Levels".
        QCOMPARE(viewer.browser()->document()->firstBlock().text(), QStringLiteral("Levels"));
        // Only the manual's own pages open.
        QVERIFY(!viewer.openPage(QStringLiteral("../en/levels")));
        // The root is shared by the whole process, and the temporary folder is deleted when this
        // test returns.
        manual::setRoot(QStringLiteral(KESTOVA_ASSETS "/../docs/manual"));
    }

private:
    QWidget m_window;
};

QTEST_MAIN(TestManualViewer)
#include "tst_manual_viewer.moc"
