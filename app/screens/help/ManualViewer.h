#pragma once

#include "widgets/ModalDialog.h"

#include <QTextBrowser>

class QLabel;

namespace kestova {

class IconButton;

// The manual's pages as QTextBrowser shows them, with what the pages need on top: a page
// missing in the language is read in English, the translation's source line is left out,
// headings carry the anchors that links name, pictures fit the width and the theme colours
// headings and links.
class ManualBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit ManualBrowser(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

    // The anchors the current page's headings carry, in order (empty for one without).
    QStringList headingAnchors() const;

private:
    void dressPage(const QUrl &url);
};

// The installer's manual inside the window, over everything else: back, forward, the
// contents page and close in a bar above the page. Opens in the window's language.
class ManualViewer : public ModalDialog {
    Q_OBJECT
public:
    // `page`: a page of the manual ("levels", "levels.md#the-lte-filter").
    ManualViewer(const QString &language, const QString &page, QWidget *host);

    // Opens the viewer at `page` in the window's language, unless one is open already.
    static ManualViewer *showPage(const QString &page, QWidget *host);
    // The viewer open in the window of `widget`, if any.
    static ManualViewer *openIn(const QWidget *widget);

    ManualBrowser *browser() const { return m_browser; }
    // The page shown ("levels"), empty when the manual was not found.
    QString page() const;
    QString language() const { return m_language; }
    IconButton *backButton() const { return m_back; }
    IconButton *forwardButton() const { return m_forward; }
    IconButton *contentsButton() const { return m_contents; }
    IconButton *closeButton() const { return m_close; }

    // Shows `page` of the manual (with an anchor after '#'); false when there is no such page.
    bool openPage(const QString &page);

protected:
    QSize maximumDialogSize(const QSize &windowSize) const override;
    QSize sizeHint() const override;
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void retranslate();
    void refreshBar();

    QString m_language;
    ManualBrowser *m_browser = nullptr;
    QLabel *m_title = nullptr;
    IconButton *m_back = nullptr;
    IconButton *m_forward = nullptr;
    IconButton *m_contents = nullptr;
    IconButton *m_close = nullptr;
};

} // namespace kestova
