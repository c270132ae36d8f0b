#pragma once

#include "gui/Theme.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QWidget>

namespace kestova {

// How one column of an Editable looks and behaves.
struct EditableColumn {
    static constexpr qreal defaultWidthFactor = 0.2;

    QString title;      // header text
    QString key;        // the row value shown in the column
    qreal widthFactor = defaultWidthFactor; // share of the window's width
    bool editable = true;

    // From a description map: "title", "key", and optionally "widthFactor" and "editable".
    static EditableColumn fromMap(const QVariantMap &description);

    // Width in pixels for a window of the given width.
    int widthFor(int windowWidth) const;
};

// One header cell: the column's title centred in a box as wide as the column.
class THeader : public QWidget {
    Q_OBJECT
public:
    THeader(const QList<EditableColumn> &columns, int index, const theme::TextStyle &style, qreal textScale,
            QWidget *parent = nullptr);

    int index() const { return m_index; }
    QString title() const { return m_title; }
    qreal widthFactor() const { return m_widthFactor; }
    void setWindowWidth(int windowWidth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int m_index;
    QString m_title;
    qreal m_widthFactor;
    QColor m_color;
    int m_width = 0;
};

} // namespace kestova
