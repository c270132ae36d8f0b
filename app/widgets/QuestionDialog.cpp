#include "widgets/QuestionDialog.h"

#include "gui/Theme.h"
#include "widgets/Buttons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace kestova {
namespace {

QLabel *styledLabel(const QString &text, theme::TextRole role, qreal scale, const QMargins &margins, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setContentsMargins(margins);
    theme::setStyledText(label, text, role, scale);
    label->setWordWrap(true);
    // Wide enough for the longest line of the text, as long as the window allows.
    const QFontMetrics fm(label->font());
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    label->setMinimumWidth(qMin(widest + 2, 520) + margins.left() + margins.right());
    return label;
}

} // namespace

QuestionDialog::QuestionDialog(const QString &title, const QString &content, std::function<void()> onConfirm,
                               QWidget *host)
    : ModalDialog(host), m_title(title), m_content(content), m_onConfirm(std::move(onConfirm))
{
    setCornerRadius(10);
    const qreal scale = theme::clampedTextScale(minTextScale, maxTextScale);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The core asks in English; the table's texts are shown in the window's language (a text
    // that comes translated already has no entry and stays as it is).
    m_titleLabel = styledLabel(tr(title.toUtf8().constData()), theme::TextRole::HeadlineMedium, scale, QMargins(25, 10, 24, 0), this);
    layout->addWidget(m_titleLabel);

    m_contentLabel = styledLabel(tr(content.toUtf8().constData()), theme::TextRole::TitleMedium, scale, QMargins(25, 10, 60, 10), this);
    layout->addWidget(m_contentLabel);

    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(8, 0, 8, 8);
    actions->setSpacing(8);
    actions->addStretch(1);
    m_no = new TextButton(tr("No"), theme::TextRole::HeadlineSmall, plainTextButtonStyle(), scale, this);
    m_yes = new TextButton(tr("Yes"), theme::TextRole::HeadlineSmall, plainTextButtonStyle(), scale, this);
    const QColor accent = theme::color(theme::ColorRole::Accent);
    m_no->setTextColor(accent);
    m_yes->setTextColor(accent);
    actions->addWidget(m_no);
    actions->addWidget(m_yes);
    layout->addLayout(actions);

    setMinimumWidth(280);

    connect(m_no, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(m_yes, &QAbstractButton::clicked, this, [this] {
        // The confirm action decides whether the question closes.
        if (m_onConfirm)
            m_onConfirm();
    });
}

QuestionText QuestionDialog::text(Question question)
{
    switch (question) {
    case Question::Overwrite:
        //: Title of the question before a profile file is replaced.
        return {QStringLiteral(QT_TR_NOOP("Overwrite")), QStringLiteral(QT_TR_NOOP("Do you realy want to overwrite this profile?"))};
    case Question::Delete:
        //: Title of the question before a profile file is deleted.
        return {QStringLiteral(QT_TR_NOOP("Delete")), QStringLiteral(QT_TR_NOOP("Do you realy want to delete this profile?"))};
    case Question::Close:
        //: Title of the question before the profile manager closes with edited cells.
        return {QStringLiteral(QT_TR_NOOP("Close")), QStringLiteral(QT_TR_NOOP("There is edited fields, \ndo you realy want to close?"))};
    case Question::Exit:
        //: Title of the question before the program ends.
        return {QStringLiteral(QT_TR_NOOP("Exit")), QStringLiteral(QT_TR_NOOP("Do you realy want to exit?"))};
    case Question::DeviceConnection:
        //: Title of the question when a unit has been plugged in.
        return {QStringLiteral(QT_TR_NOOP("Device Connection")),
                QStringLiteral(QT_TR_NOOP("New connection established, \ndo you want to load parameters?"))};
    }
    return {};
}

QList<QuestionText> QuestionDialog::table()
{
    QList<QuestionText> out;
    for (Question q : {Question::Overwrite, Question::Delete, Question::Close, Question::Exit, Question::DeviceConnection})
        out.append(text(q));
    return out;
}

QuestionText QuestionDialog::byTitle(const QString &title)
{
    for (const QuestionText &q : table()) {
        if (q.title == title)
            return q;
    }
    return {};
}

QuestionDialog *QuestionDialog::create(Question question, std::function<void()> onConfirm, QWidget *host)
{
    const QuestionText t = text(question);
    return new QuestionDialog(t.title, t.content, std::move(onConfirm), host);
}

QCoro::Task<bool> QuestionDialog::ask(QString title, QString content, QWidget *host)
{
    auto *dialog = new QuestionDialog(title, content, {}, host);
    QPointer<QuestionDialog> guard(dialog);
    dialog->setOnConfirm([guard] {
        if (guard)
            guard->accept();
    });
    dialog->open();
    const int result = co_await dialog->closed();
    co_return result == Accepted;
}

QCoro::Task<bool> QuestionDialog::ask(Question question, QWidget *host)
{
    const QuestionText t = text(question);
    const bool yes = co_await ask(t.title, t.content, host);
    co_return yes;
}

} // namespace kestova
