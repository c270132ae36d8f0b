#pragma once

#include "gui/Theme.h"

#include <QComboBox>
#include <QStringList>

namespace kestova {

// A drop-down list drawn flat: the chosen text, an accent drop-down arrow and a 2-pixel accent
// underline. The shown value may lie outside the options (a level a unit reported but no
// longer offers): it is shown as it is, and no option is marked as chosen.
class DropdownSelector : public QComboBox {
    Q_OBJECT
public:
    static constexpr int underlineWidth = 2;
    static constexpr int arrowSize = 24;

    DropdownSelector(QStringList options, const QString &value, theme::TextRole textRole = theme::TextRole::TitleMedium,
                     qreal textScale = 1.0, QWidget *parent = nullptr);

    QStringList options() const;
    // The value shown, whether or not it is an option.
    QString value() const { return m_value; }
    void setValue(const QString &value);
    bool valueIsOption() const { return currentIndex() >= 0; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose an option (also when it is the one shown).
    void chosen(const QString &value);

protected:
    void paintEvent(QPaintEvent *e) override;
    // A closed list passes the wheel on to what holds it, so scrolling the page over a list
    // never changes its value; the open list scrolls by itself.
    void wheelEvent(QWheelEvent *e) override;

private:
    QString m_value;
    QColor m_textColor;
};

} // namespace kestova
