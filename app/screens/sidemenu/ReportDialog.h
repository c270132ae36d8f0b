#pragma once

#include "widgets/ModalDialog.h"

#include <QCoroTask>
#include <QString>
#include <optional>

class QLineEdit;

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

} // namespace kestova
