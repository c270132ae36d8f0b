#pragma once

#include "widgets/ModalDialog.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QUrl;

namespace kestova {

class TextButton;

// The installer's name and the site for the installation report, asked inside the window
// before the file is chosen.
class ReportDialog : public ModalDialog {
    Q_OBJECT
public:
    struct Answer {
        QString installer;
        QString site;
    };

    ReportDialog(const QString &installer, const QString &site, QWidget *host);

    // Opens the dialog; completes with the texts for "Export", nothing for "Cancel" or any
    // other way of closing it. No nested event loop.
    static QCoro::Task<std::optional<Answer>> ask(QString installer, QString site, QWidget *host);

    QLineEdit *installerField() const { return m_installer; }
    QLineEdit *siteField() const { return m_site; }
    TextButton *exportButton() const { return m_export; }
    TextButton *cancelButton() const { return m_cancel; }

private:
    QLineEdit *m_installer = nullptr;
    QLineEdit *m_site = nullptr;
    TextButton *m_cancel = nullptr;
    TextButton *m_export = nullptr;
};

// After a report was written: where it lies, and the report or its folder opened by the
// desktop on request.
class ReportSavedDialog : public ModalDialog {
    Q_OBJECT
public:
    ReportSavedDialog(const QString &path, QWidget *host);

    QLabel *pathLabel() const { return m_path; }
    TextButton *openButton() const { return m_open; }
    TextButton *folderButton() const { return m_folder; }
    TextButton *closeButton() const { return m_close; }

    // What a button hands to the desktop; tests replace it.
    static void setOpener(std::function<bool(const QUrl &)> opener);

private:
    QLabel *m_path = nullptr;
    TextButton *m_open = nullptr;
    TextButton *m_folder = nullptr;
    TextButton *m_close = nullptr;
};

} // namespace kestova
