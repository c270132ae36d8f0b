#pragma once

#include "gui/Theme.h"

#include <QColor>
#include <QLineEdit>
#include <QWidget>
#include <functional>

namespace kestova {

// The line drawn around an editable cell while it has the keyboard focus.
struct EditingBorder {
    QColor color;
    qreal width = 1;
    qreal radius = 3;
    bool operator==(const EditingBorder &o) const { return color == o.color && width == o.width && radius == o.radius; }
};

// What every body cell of a table shares.
struct CellLook {
    QColor evenColor;  // stripe of rows 0, 2, ...
    QColor oddColor;   // stripe of rows 1, 3, ...
    QColor ruleColor;  // side rules of cells that cannot be edited
    EditingBorder border;
    theme::TextStyle textStyle;
    qreal textScale = 1.0;

    bool operator==(const CellLook &o) const
    {
        return evenColor == o.evenColor && oddColor == o.oddColor && ruleColor == o.ruleColor && border == o.border
            && textStyle.size == o.textStyle.size && textStyle.weight == o.textStyle.weight
            && textStyle.color == o.textStyle.color && textScale == o.textScale;
    }
};

// The text field of an editable cell: filled with its row's stripe, no frame, the editing
// border while it has the focus.
class CellField : public QLineEdit {
    Q_OBJECT
public:
    explicit CellField(QWidget *parent = nullptr);

    void setFill(const QColor &fill);
    QColor fill() const { return m_fill; }
    void setBorder(const EditingBorder &border);
    // Whether the editing border is drawn now.
    bool borderShown() const { return hasFocus() && m_border.color.isValid() && m_border.width > 0; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor m_fill;
    EditingBorder m_border;
};

// One body cell: the row's value as text, either in a text field that reports every change
// or, for a column that cannot be edited, centred between two thin rules.
class RowBuilder : public QWidget {
    Q_OBJECT
public:
    static constexpr int cellHeight = 40;
    static constexpr qreal ruleWidth = 0.5;

    using CellChanged = std::function<void(const QString &key, int row, const QString &text)>;

    RowBuilder(const QString &value, qreal widthFactor, bool editable, int rowIndex, const QString &key,
               const CellLook &look, CellChanged onCellChanged, QWidget *parent = nullptr);

    bool isEditable() const { return m_field != nullptr; }
    int rowIndex() const { return m_row; }
    QString key() const { return m_key; }
    // The text shown: the field's text for an editable cell.
    QString text() const;
    QColor stripe() const;
    CellField *field() const { return m_field; }

    // A rebuild of the table: the row's new place and value. An editable cell keeps what is
    // typed in it; only a cell that cannot be edited shows the new value.
    void rebuild(const QString &value, int rowIndex, const CellLook &look);
    void setWindowWidth(int windowWidth);
    void setOnCellChanged(CellChanged onCellChanged) { m_onCellChanged = std::move(onCellChanged); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void applyLook();

    QString m_value;
    qreal m_widthFactor;
    int m_row;
    QString m_key;
    CellLook m_look;
    CellChanged m_onCellChanged;
    CellField *m_field = nullptr;
    int m_width = 0;
};

} // namespace kestova
