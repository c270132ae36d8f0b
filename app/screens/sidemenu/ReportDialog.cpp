/*
 * Two modal dialogs around the writing of a report: one collects two free texts beforehand, the
 * other shows where the file lies afterwards. ReportDialog::ask() creates and opens the first,
 * suspends until it closes and turns the outcome into an optional pair of texts. ReportSavedDialog
 * makes file URLs from its path and hands them to one replaceable function, held once for the
 * whole process, which by default passes them to the desktop.
 */
#include "screens/sidemenu/ReportDialog.h"

#include "gui/Theme.h"
#include "widgets/Buttons.h"
#include "widgets/QuestionDialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kestova {
namespace {

// The free texts end up on a printed page: long enough for a name or an address, not a letter.
constexpr int maxTextLength = 200;

QLineEdit *field(const QString &text, const QString &hint, qreal scale, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setPlaceholderText(hint);
    // The limit also cuts a text that is already set: of 230 characters passed in, the first 200
    // stay.
    edit->setMaxLength(maxTextLength);
    edit->setFont(theme::textStyle(theme::TextRole::TitleMedium).font(scale));
    // Border plus padding is the same with and without focus (1 + 5 = 2 + 4 vertically, 1 + 4 = 2
    // + 3 horizontally), so the text does not jump when the border thickens. Change one pair and
    // the other has to follow.
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #B0BEBE; border-radius: 6px; padding: 5px 4px;"
                                       " background: white; color: #2D3838; }"
                                       "QLineEdit:focus { border: 2px solid %1; padding: 4px 3px; }")
                            .arg(theme::color(theme::ColorRole::Accent).name()));
    edit->setMinimumWidth(360);
    return edit;
}

// Handed out by reference, so setOpener() can assign through it. The static is built on the first
// call and a replacement stays until the next one.
std::function<bool(const QUrl &)> &opener()
{
    static std::function<bool(const QUrl &)> open = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return open;
}

} // namespace

ReportDialog::ReportDialog(const QString &installer, const QString &site, QWidget *host) : ModalDialog(host)
{
    setCornerRadius(10);
    const qreal scale = theme::clampedTextScale(QuestionDialog::minTextScale, QuestionDialog::maxTextScale);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 10, 24, 8);
    layout->setSpacing(8);
    auto *title = new QLabel(this);
    theme::setStyledText(title, tr("Export report"), theme::TextRole::HeadlineMedium, scale);
    layout->addWidget(title);
    auto *hint = new QLabel(this);
    theme::setStyledText(hint, tr("The unit is read and its levels measured for the report."),
                         theme::TextRole::TitleSmall, scale);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    m_installer = field(installer, tr("Installer"), scale, this);
    m_site = field(site, //: The installation site (address or name) printed on the report.
                    tr("Site"), scale, this);
    layout->addWidget(m_installer);
    layout->addWidget(m_site);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    m_cancel = new TextButton(tr("Cancel"), theme::TextRole::HeadlineSmall, plainTextButtonStyle(), scale, this);
    m_export = new TextButton(tr("Export"), theme::TextRole::HeadlineSmall, plainTextButtonStyle(), scale, this);
    const QColor accent = theme::color(theme::ColorRole::Accent);
    m_cancel->setTextColor(accent);
    m_export->setTextColor(accent);
    actions->addWidget(m_cancel);
    actions->addWidget(m_export);
    layout->addLayout(actions);

    connect(m_cancel, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(m_export, &QAbstractButton::clicked, this, [this] { accept(); });
    // Enter in the first field moves on to the second, and Enter there accepts just as the Export
    // button does. The texts are not checked, so empty ones are accepted too. setFocus is
    // overloaded; qOverload<> picks the form without arguments.
    connect(m_installer, &QLineEdit::returnPressed, m_site, qOverload<>(&QWidget::setFocus));
    connect(m_site, &QLineEdit::returnPressed, this, [this] { accept(); });
}

// The strings are taken by value so that they live in the coroutine's own frame and do not depend
// on the caller's once it has suspended.
QCoro::Task<std::optional<ReportDialog::Answer>> ReportDialog::ask(QString installer, QString site, QWidget *host)
{
    auto *dialog = new ReportDialog(installer, site, host);
    // Taken as it closes: the dialog may be gone by the time this resumes.
    auto answer = std::make_shared<std::optional<Answer>>();
    // Connected before open(), so that no acceptance can be missed. The handler and the coroutine
    // share ownership of the answer, which therefore outlives whichever of them ends first.
    connect(dialog, &ModalDialog::accepted, dialog, [dialog, answer] {
        *answer = Answer{dialog->m_installer->text(), dialog->m_site->text()};
    });
    dialog->open();
    dialog->installerField()->setFocus(Qt::OtherFocusReason);
    const int result = co_await dialog->closed();
    // Decided by the result code alone; past this point the dialog pointer is not touched, only
    // the shared answer.
    if (result != Accepted)
        co_return std::nullopt;
    co_return *answer;
}

} // namespace kestova

namespace kestova {

ReportSavedDialog::ReportSavedDialog(const QString &path, QWidget *host) : ModalDialog(host)
{
    setCornerRadius(10);
    const qreal scale = theme::clampedTextScale(QuestionDialog::minTextScale, QuestionDialog::maxTextScale);
    const QColor accent = theme::color(theme::ColorRole::Accent);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 10, 24, 8);
    layout->setSpacing(8);
    auto *title = new QLabel(this);
    theme::setStyledText(title, tr("Report saved"), theme::TextRole::HeadlineMedium, scale);
    layout->addWidget(title);
    m_path = new QLabel(this);
    theme::setStyledText(m_path, QDir::toNativeSeparators(path), theme::TextRole::TitleSmall, scale);
    m_path->setWordWrap(true);
    m_path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_path->setMinimumWidth(420);
    layout->addWidget(m_path);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch(1);
    //: Button: opens the folder that holds the report just saved.
    m_folder = new TextButton(tr("Open folder"), theme::TextRole::HeadlineSmall, plainTextButtonStyle(), scale, this);
    //: Button: opens the report just saved (PDF).
    m_open = new TextButton(tr("Open report"), theme::TextRole::HeadlineSmall, plainTextButtonStyle(), scale, this);
    m_close = new TextButton(tr("Close"), theme::TextRole::HeadlineSmall, plainTextButtonStyle(), scale, this);
    for (TextButton *b : {m_folder, m_open, m_close}) {
        b->setTextColor(accent);
        actions->addWidget(b);
    }
    layout->addLayout(actions);

    // Made absolute here because fromLocalFile() gives a URL without the file scheme for a
    // relative path. The handlers capture this copy, as `path` is only a reference that need not
    // outlive the constructor.
    const QString file = QFileInfo(path).absoluteFilePath();
    connect(m_open, &QAbstractButton::clicked, this, [this, file] {
        opener()(QUrl::fromLocalFile(file));
        accept();
    });
    connect(m_folder, &QAbstractButton::clicked, this, [this, file] {
        // The folder is the path without its last part: /home/user/report.pdf opens /home/user.
        opener()(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
        accept();
    });
    connect(m_close, &QAbstractButton::clicked, this, [this] { reject(); });
}

// Reaches dialogs that are already open as well, since their buttons look the function up at each
// click. An empty function would throw std::bad_function_call there.
void ReportSavedDialog::setOpener(std::function<bool(const QUrl &)> open) { opener() = std::move(open); }

} // namespace kestova
