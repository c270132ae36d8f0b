/*
 * Stores a widget's English source in dynamic properties and shows its translation, at once and
 * again on each language change. The setters first make the widget followed, then store the
 * source, then apply it. Nothing is kept outside the widget, so there is no list to clean up when
 * it dies.
 */
#include "gui/Retranslate.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace kestova {
namespace {

constexpr const char *context = "Screens";
constexpr const char *textKey = "kestovaTrText";
constexpr const char *tipKey = "kestovaTrToolTip";

void showText(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setPlaceholderText(text);
}

void apply(QWidget *widget)
{
    const QVariant text = widget->property(textKey);
    // A widget may carry only one of the two properties; the one that was not set is invalid and
    // its text is left alone.
    if (text.isValid())
        showText(widget, QCoreApplication::translate(context, text.toByteArray().constData()));
    const QVariant tip = widget->property(tipKey);
    if (tip.isValid())
        widget->setToolTip(QCoreApplication::translate(context, tip.toByteArray().constData()));
}

// Each widget with such a text hears the language change itself, wherever it sits.
class Follower : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched->isWidgetType())
            apply(static_cast<QWidget *>(watched));
        // False lets the event go on, so the widget still does its own handling of the language
        // change.
        return false;
    }
};

void follow(QWidget *widget)
{
    static Follower follower;
    // Either property means the filter is already installed. This has to run before setProperty(),
    // or a new widget would look followed and never hear a language change.
    if (!widget->property(textKey).isValid() && !widget->property(tipKey).isValid())
        widget->installEventFilter(&follower);
}

} // namespace

void setTrText(QWidget *widget, const char *source)
{
    follow(widget);
    widget->setProperty(textKey, QByteArray(source));
    apply(widget);
}

void setTrToolTip(QWidget *widget, const char *source)
{
    follow(widget);
    widget->setProperty(tipKey, QByteArray(source));
    apply(widget);
}

void retranslateTree(QWidget *root)
{
    apply(root);
    for (QWidget *w : root->findChildren<QWidget *>())
        apply(w);
}

} // namespace kestova
