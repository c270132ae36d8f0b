#pragma once

#include "widgets/ModalDialog.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <functional>

class QLabel;

namespace kestova {

class TextButton;

// The questions the tool asks, with their exact texts.
enum class Question { Overwrite, Delete, Close, Exit, DeviceConnection };

struct QuestionText {
    QString title;
    QString content;
};

// The yes-or-no question that guards destructive or far-reaching actions. "No" closes it and
// does nothing else; "Yes" runs onConfirm, and closing the question is onConfirm's job (the
// question stays open otherwise). Closing it any other way (Escape, the back action) counts
// as "No". Neither button has the focus when it opens.
class QuestionDialog : public ModalDialog {
    Q_OBJECT
public:
    // Smallest and largest text scale of its texts.
    static constexpr qreal minTextScale = 1.15;
    static constexpr qreal maxTextScale = 1.35;

    QuestionDialog(const QString &title, const QString &content, std::function<void()> onConfirm, QWidget *host);

    static QuestionText text(Question question);
    static QList<QuestionText> table(); // every question, in the order of the enum
    // The question by title ("Exit"); empty texts for a title that is no question of the table.
    static QuestionText byTitle(const QString &title);

    // A question of the table; opened by the caller.
    static QuestionDialog *create(Question question, std::function<void()> onConfirm, QWidget *host);

    // Opens the question and completes with true for "Yes" (which closes it), false for "No"
    // or any other way of closing it. No nested event loop.
    static QCoro::Task<bool> ask(QString title, QString content, QWidget *host);
    static QCoro::Task<bool> ask(Question question, QWidget *host);

    QString title() const { return m_title; }
    QString content() const { return m_content; }
    void setOnConfirm(std::function<void()> onConfirm) { m_onConfirm = std::move(onConfirm); }

    TextButton *noButton() const { return m_no; }
    TextButton *yesButton() const { return m_yes; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }

private:
    QString m_title;
    QString m_content;
    std::function<void()> m_onConfirm;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    TextButton *m_no = nullptr;
    TextButton *m_yes = nullptr;
};

} // namespace kestova
