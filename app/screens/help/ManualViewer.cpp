#include "screens/help/ManualViewer.h"

#include "core/Manual.h"
#include "gui/Theme.h"
#include "report/ManualPdf.h"
#include "widgets/Buttons.h"

#include "Languages.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QVBoxLayout>

namespace kestova {

namespace {

constexpr int documentMargin = 18;
constexpr int barIconSize = 26;
constexpr int paragraphSpace = 8;

QString pageOf(const QUrl &url)
{
    QString name = url.fileName();
    if (name.endsWith(QStringLiteral(".md")))
        name.chop(3);
    return name;
}

} // namespace

// ManualBrowser ---------------------------------------------------------------------------

ManualBrowser::ManualBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("manualBrowser"));
    setOpenExternalLinks(true);
    setFrameShape(QFrame::NoFrame);
    document()->setUndoRedoEnabled(false);
    document()->setDocumentMargin(documentMargin);
    // The theme's face at a reading weight: its body styles are set for short labels.
    setFont(theme::kanit(400, 15));
    const QColor accent = theme::color(theme::ColorRole::Accent);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, theme::color(theme::ColorRole::Card));
    pal.setColor(QPalette::Text, QColor(0x21, 0x21, 0x21));
    pal.setColor(QPalette::Link, accent);
    pal.setColor(QPalette::LinkVisited, accent);
    pal.setColor(QPalette::Highlight, accent);
    setPalette(pal);
    verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 8px; background: transparent; }"
                                                      "QScrollBar::handle:vertical { background: %1; border-radius: 4px;"
                                                      " min-height: 32px; }"
                                                      "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                                                      "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
                                           .arg(accent.name()));
    connect(this, &QTextBrowser::sourceChanged, this, &ManualBrowser::dressPage);
}

QVariant ManualBrowser::loadResource(int type, const QUrl &name)
{
    if (!name.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    QString path = name.toLocalFile();
    if (type == QTextDocument::MarkdownResource || path.endsWith(QStringLiteral(".md"))) {
        // A page not yet translated is read in English; its links and pictures resolve alike.
        if (!QFileInfo(path).isFile())
            path = manual::pagePath(QStringLiteral("en"), pageOf(name));
        if (path.isEmpty())
            return {};
        try {
            return manual::pageText(path);
        } catch (const std::exception &) {
            return {};
        }
    }
    if (type == QTextDocument::ImageResource) {
        QImage picture(path);
        if (!picture.isNull())
            return picture;
    }
    return QTextBrowser::loadResource(type, name);
}

QStringList ManualBrowser::headingAnchors() const
{
    QStringList anchors;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0)
            anchors << b.begin().fragment().charFormat().anchorNames().value(0);
    return anchors;
}

void ManualBrowser::dressPage(const QUrl &url)
{
    const QColor accent = theme::color(theme::ColorRole::Accent);
    const int pictureWidth = qMax(200, viewport()->width() - 2 * documentMargin - 4);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        // Links name headings as GitHub writes their anchors; Qt gives headings none.
        if (b.blockFormat().headingLevel() > 0) {
            QTextCharFormat heading;
            heading.setAnchor(true);
            heading.setAnchorNames({manual::headingAnchor(b.text())});
            heading.setForeground(accent);
            heading.setFontWeight(QFont::DemiBold);
            cursor.setPosition(b.position());
            cursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(heading);
        }
        if (b.blockFormat().headingLevel() == 0 && !b.textList() && b.blockFormat().bottomMargin() < paragraphSpace) {
            QTextBlockFormat paragraph;
            paragraph.setBottomMargin(paragraphSpace);
            cursor.setPosition(b.position());
            cursor.mergeBlockFormat(paragraph);
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Links in the theme's colour (the importer takes the application's link colour).
            if (f.charFormat().isAnchor() && !f.charFormat().anchorHref().isEmpty()) {
                QTextCharFormat link;
                link.setForeground(accent);
                cursor.setPosition(f.position());
                cursor.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(link);
            }
        }
    }
    cursor.endEditBlock();
    // Pictures of the window at its full size: shrunk to the page's width.
    fitPictures(*document(), pictureWidth);
    if (!url.fragment().isEmpty())
        scrollToAnchor(url.fragment());
}

// ManualViewer ----------------------------------------------------------------------------

ManualViewer::ManualViewer(const QString &language, const QString &page, QWidget *host)
    : ModalDialog(host), m_language(language)
{
    setObjectName(QStringLiteral("manualViewer"));
    setInsets(QMargins(16, 12, 16, 12));
    setBarrierDismissible(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme::color(theme::ColorRole::Background));
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 4, 10, 10);
    layout->setSpacing(4);
    auto *bar = new QHBoxLayout;
    bar->setSpacing(2);
    const QColor white(Qt::white);
    m_back = new IconButton(QStringLiteral("arrow_back"), white, barIconSize, theme::IconStyle::Filled, this);
    m_forward = new IconButton(QStringLiteral("arrow_forward"), white, barIconSize, theme::IconStyle::Filled, this);
    m_contents = new IconButton(QStringLiteral("help"), white, barIconSize, theme::IconStyle::Filled, this);
    m_close = new IconButton(QStringLiteral("close"), white, barIconSize, theme::IconStyle::Filled, this);
    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    theme::applyTextStyle(m_title, theme::TextRole::TitleLarge);
    QPalette titlePal = m_title->palette();
    titlePal.setColor(QPalette::WindowText, white);
    m_title->setPalette(titlePal);
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_contents);
    bar->addSpacing(8);
    bar->addWidget(m_title, 1);
    bar->addWidget(m_close);
    layout->addLayout(bar);
    m_browser = new ManualBrowser(this);
    layout->addWidget(m_browser, 1);

    connect(m_back, &QAbstractButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAbstractButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_contents, &QAbstractButton::clicked, this, [this] { openPage(QStringLiteral("index")); });
    connect(m_close, &QAbstractButton::clicked, this, &ModalDialog::reject);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &ManualViewer::refreshBar);
    connect(m_browser, &QTextBrowser::historyChanged, this, &ManualViewer::refreshBar);
    retranslate();
    if (!openPage(page) && !openPage(QStringLiteral("index"))) {
        //: Shown in the help window when the manual's files cannot be found.
        m_browser->setPlainText(tr("The manual was not found beside the program."));
    }
    refreshBar();
}

ManualViewer *ManualViewer::openIn(const QWidget *widget)
{
    QWidget *window = widget ? widget->window() : nullptr;
    if (!window)
        return nullptr;
    for (ManualViewer *v : window->findChildren<ManualViewer *>())
        if (v->isOpen())
            return v;
    return nullptr;
}

ManualViewer *ManualViewer::showPage(const QString &page, QWidget *host)
{
    if (ManualViewer *open = openIn(host))
        return open;
    auto *viewer = new ManualViewer(i18n::current(), page, host);
    viewer->open();
    // Pictures fit the page's width, known now that the viewer is placed.
    viewer->m_browser->reload();
    return viewer;
}

QString ManualViewer::page() const
{
    return m_browser->source().isEmpty() ? QString() : pageOf(m_browser->source());
}

bool ManualViewer::openPage(const QString &page)
{
    const QString name = page.section(QLatin1Char('#'), 0, 0);
    const QString anchor = page.section(QLatin1Char('#'), 1);
    if (manual::pagePath(m_language, name).isEmpty())
        return false;
    // The language's folder even where the page is English only: its links stay in the language.
    QUrl url = QUrl::fromLocalFile(manual::root() + QLatin1Char('/') + m_language + QLatin1Char('/') +
                                   manual::pagePath(m_language, name).section(QLatin1Char('/'), -1));
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    m_browser->setSource(url, QTextDocument::MarkdownResource);
    return true;
}

QSize ManualViewer::maximumDialogSize(const QSize &windowSize) const
{
    return QSize(windowSize.width() - 32, windowSize.height() - 24);
}

// As large as the window allows: the page needs the room.
QSize ManualViewer::sizeHint() const { return QSize(4096, 4096); }

void ManualViewer::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    ModalDialog::changeEvent(e);
}

void ManualViewer::keyPressEvent(QKeyEvent *e)
{
    if (e->modifiers() & Qt::AltModifier) {
        if (e->key() == Qt::Key_Left) {
            m_browser->backward();
            return;
        }
        if (e->key() == Qt::Key_Right) {
            m_browser->forward();
            return;
        }
    }
    ModalDialog::keyPressEvent(e);
}

void ManualViewer::retranslate()
{
    const std::pair<IconButton *, QString> names[] = {
        //: The help window's button: the page shown before.
        {m_back, tr("Back")},
        //: The help window's button: the page shown after, once gone back.
        {m_forward, tr("Forward")},
        //: The help window's button: the manual's first page, with every page listed.
        {m_contents, tr("Contents")},
        {m_close, tr("Close")},
    };
    for (const auto &[button, text] : names) {
        button->setToolTip(text);
        button->setAccessibleName(text);
    }
    m_browser->setAccessibleName(tr("Manual"));
}

void ManualViewer::refreshBar()
{
    m_back->setEnabled(m_browser->isBackwardAvailable());
    m_forward->setEnabled(m_browser->isForwardAvailable());
    const QTextBlock first = m_browser->document()->firstBlock();
    QString title;
    for (QTextBlock b = first; b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0) {
            title = b.text();
            break;
        }
    m_title->setText(title);
}

} // namespace kestova
