#pragma once

#include "gui/Theme.h"

#include <QAbstractButton>
#include <QList>
#include <QMargins>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QHBoxLayout;

namespace kestova {

enum class GroupedButtonsOrientation { HORIZONTAL };
// "GroupedButtonsOrientation.HORIZONTAL"
QString toString(GroupedButtonsOrientation orientation);

// One round radio button, compact, drawn in the theme's accent colour when chosen.
class RadioDot : public QAbstractButton {
    Q_OBJECT
public:
    explicit RadioDot(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {32, 32}; }
    void setActiveColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void nextCheckState() override {} // the group decides what is chosen

private:
    QColor m_active;
};

// A row of labelled radio buttons. `picked`, when given, is the label shown as chosen and
// wins over the group's own memory at every build; without it the group remembers the
// user's last choice. The user's choice is reported through onChange(label, position).
class RadioButtonGroup : public QWidget {
    Q_OBJECT
public:
    using OnChange = std::function<void(const QString &label, int position)>;

    RadioButtonGroup(QStringList labels, std::optional<QString> picked = std::nullopt, OnChange onChange = {},
                     theme::TextRole labelStyle = theme::TextRole::TitleMedium,
                     GroupedButtonsOrientation orientation = GroupedButtonsOrientation::HORIZONTAL,
                     QMargins rowMargin = {}, qreal textScale = 1.0, QWidget *parent = nullptr);

    // The owner's new value for `picked` (or none); rebuilds.
    void setPicked(std::optional<QString> picked);
    std::optional<QString> picked() const { return m_picked; }
    void setOnChange(OnChange onChange) { m_onChange = std::move(onChange); }

    // The chosen label (_selected); empty when nothing was chosen or picked.
    QString selected() const { return m_selected; }
    // Position of the chosen label among the labels, -1 when it is not one of them.
    int checkedPosition() const;
    QStringList labels() const { return m_labels; }
    GroupedButtonsOrientation orientation() const { return m_orientation; }

    // What the user does by clicking the button at `position`.
    void choose(int position);

    RadioDot *button(int position) const { return m_buttons.value(position); }
    QLabel *label(int position) const { return m_labelWidgets.value(position); }

signals:
    void changed(const QString &label, int position);

private:
    void build();

    QStringList m_labels;
    std::optional<QString> m_picked;
    OnChange m_onChange;
    GroupedButtonsOrientation m_orientation;
    QString m_selected;
    QList<RadioDot *> m_buttons;
    QList<QLabel *> m_labelWidgets;
};

} // namespace kestova
