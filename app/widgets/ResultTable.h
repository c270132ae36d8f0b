#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTableWidget>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace kestova {

class TextButton;

// The pieces the site operations' dialogs are built of, in the question dialog's text scale.
namespace resultdialog {
qreal textScale();
// The dialog's column with its title at the top.
QVBoxLayout *column(QWidget *dialog, const QString &title, qreal scale);
// A wrapping status line; wide enough that the dialog does not jump as its text changes.
QLabel *statusLine(QWidget *dialog, qreal scale);
// A thin bar in the accent colour, busy until given a range.
QProgressBar *progressLine(QWidget *dialog);
// A text button of the dialog's action row in the accent colour.
TextButton *actionButton(const QString &text, qreal scale, QWidget *dialog);
} // namespace resultdialog

// A read-only table of a site operation's results in the tab's fonts and colours; a row can
// carry a mark colour (its text drawn in it) and a column can be painted per cell.
class ResultTable : public QTableWidget {
public:
    ResultTable(const QStringList &headers, qreal textScale, QWidget *parent = nullptr);

    struct Row {
        QStringList cells;
        QColor mark;              // invalid: the normal text colour
        int markedColumn = -1;    // -1: the whole row takes the mark
    };
    void setRows(const QList<Row> &rows);
    // The cells' texts of a row, for tests and pictures.
    QStringList rowTexts(int row) const;
    QColor rowMark(int row) const;

    // Rows shown before the table scrolls (fewer, down to three, in a short window).
    void setVisibleRows(int rows);

    // As wide as its columns' titles and cells: a longer language widens the dialog rather
    // than cut the last column.
    QSize minimumSizeHint() const override;
};

} // namespace kestova
