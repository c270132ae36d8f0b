// Renders the manual in its in-window viewer to PNG files at the window's real size
// (1024 x 480), over a stand-in for the home page, in the languages given (default en de lt):
//   QT_QPA_PLATFORM=offscreen build/tests/gui/manual_pictures OUTPUT_DIR [LANG...]
// Writes manual-LANG-index.png (the contents), manual-LANG-levels.png (a page with a picture)
// and manual-LANG-connecting-anchor.png (a link's anchor on another page).
#include "Languages.h"
#include "core/Assets.h"
#include "gui/Theme.h"
#include "screens/help/ManualViewer.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

using namespace kestova;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: manual_pictures OUTPUT_DIR [LANG...]\n");
        return 2;
    }
    assets::setRoot(QStringLiteral(KESTOVA_ASSETS));
    theme::install(app);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    QStringList languages;
    for (int i = 2; i < argc; ++i)
        languages << QString::fromLocal8Bit(argv[i]);
    if (languages.isEmpty())
        languages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("lt")};
    for (const QString &language : languages) {
        i18n::apply(language);
        QWidget window;
        window.resize(1024, 480);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, theme::color(theme::ColorRole::PageBackground));
        window.setPalette(pal);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        ManualViewer *viewer = ManualViewer::showPage(QStringLiteral("index"), &window);
        const auto save = [&](const QString &name) {
            QTest::qWait(80);
            const QString path = QDir(dir).filePath(QStringLiteral("manual-%1-%2.png").arg(language, name));
            if (!window.grab().save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return false;
            }
            std::printf("%s\n", qPrintable(path));
            return true;
        };
        bool ok = save(QStringLiteral("index"));
        viewer->openPage(QStringLiteral("levels"));
        viewer->browser()->verticalScrollBar()->setValue(viewer->browser()->verticalScrollBar()->maximum() / 3);
        ok = ok && save(QStringLiteral("levels"));
        // The first anchor a page links to on connecting.md, as the language writes it.
        viewer->openPage(QStringLiteral("installing-linux"));
        const QString text = viewer->browser()->toMarkdown();
        const qsizetype at = text.indexOf(QStringLiteral("connecting.md#"));
        if (at >= 0)
            viewer->openPage(text.mid(at, text.indexOf(QLatin1Char(')'), at) - at).remove(QStringLiteral(".md")));
        ok = ok && save(QStringLiteral("connecting-anchor"));
        viewer->reject();
        if (!ok)
            return 1;
    }
    return 0;
}
