#pragma once

#include "core/Json.h"
#include "gui/Theme.h"
#include "widgets/Buttons.h"
#include "widgets/EditableTable/table_body.h"
#include "widgets/EditableTable/table_header.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace kestova {

// The plus button above the table: a small white box with rounded corners and a faint shadow.
class CreateButton : public InkButton {
    Q_OBJECT
public:
    static constexpr int boxSize = 34;
    static constexpr int shadowRoom = 4;
    static constexpr int iconSize = 22;

    explicit CreateButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    QPainterPath inkShape() const override;
    qreal splashRadius() const override;
    void paintEvent(QPaintEvent *e) override;

private:
    QRectF box() const;
    QIcon m_icon;
};

// A table of text cells, some editable in place, with a create button and a last column whose
// content the owner builds per row. The table holds no copy of the data: the owner gives it
// columns and rows, hears every typed change through onCellChanged, and gives it the rows
// anew whenever they change. Text fields are kept per cell identity (column index and the
// row's "uniqueId"), so a rebuild while a cell is being edited keeps its text and cursor, and
// a row's fields stay with it when rows before it come or go.
class Editable : public QWidget {
    Q_OBJECT
public:
    using CellChanged = RowBuilder::CellChanged;
    // The content of row i's last cell. The table takes it over; handing back the widget that
    // the row shows already keeps it as it is.
    using ActionBuilder = std::function<QWidget *(int row)>;

    explicit Editable(QWidget *parent = nullptr);
    ~Editable() override;

    void setColumns(const QList<EditableColumn> &columns);
    void setColumns(const QList<QVariantMap> &descriptions);
    QList<EditableColumn> columns() const { return m_columns; }
    // Rebuilds the table with these rows.
    void setRows(const QList<Json> &rows);
    const QList<Json> &rows() const { return m_rowData; }

    void setOnCreate(std::function<void()> onCreate) { m_onCreate = std::move(onCreate); }
    void setOnCellChanged(CellChanged onCellChanged);
    void setActionBuilder(ActionBuilder builder) { m_actionBuilder = std::move(builder); }
    void setStripeColors(const QColor &even, const QColor &odd);
    void setRuleColor(const QColor &color);
    void setEditingBorder(const EditingBorder &border);
    // Without these, headers are bold 18 and cells 16, in the dark text of the dialogs.
    void setHeaderTextStyle(const theme::TextStyle &style);
    void setCellTextStyle(const theme::TextStyle &style);
    void setTextScale(qreal scale);
    // The width that column widths are shares of; 0 (default): the window's width.
    void setWindowWidth(int width);
    int windowWidth() const;

    // Builds the table again from the rows it was given last.
    void rebuild();
    // Scrolls the list so that row `row` shows (once the rows have been laid out).
    void ensureRowVisible(int row);

    // The value of a row under a key, as a cell shows it.
    static QString valueText(const Json &row, const QString &key);
    // The identity of a cell: the column index followed by the row's "uniqueId".
    static QString cellIdentity(int column, const Json &row);

    // Parts, for the owner and for tests.
    InkButton *createButton() const { return m_createButton; }
    QWidget *tableHeaders() const { return m_tableHeaders; }
    QWidget *tableRows() const { return m_tableRows; }
    QWidget *iconColumn() const { return m_iconColumn; }
    QScrollArea *horizontalArea() const { return m_hScroll; }
    QScrollArea *verticalArea() const { return m_vScroll; }
    int rowCount() const { return int(m_order.size()); }
    int columnCount() const { return int(m_columns.size()); }
    THeader *header(int column) const { return m_headers.value(column); }
    RowBuilder *cell(int row, int column) const;
    CellField *field(int row, int column) const;
    QWidget *actionCell(int row) const;
    int rebuildCount() const { return m_rebuilds; }

signals:
    void rebuilt();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *e) override;

private:
    struct Row {
        QWidget *widget = nullptr;
        QList<RowBuilder *> cells;
        QWidget *actionSlot = nullptr;
        QPointer<QWidget> action;
    };

    void buildHeaders();
    void dropRows();
    void applyWidths();
    void watchWindow();
    CellLook look() const;

    QList<EditableColumn> m_columns;
    QList<Json> m_rowData;
    std::function<void()> m_onCreate;
    CellChanged m_onCellChanged;
    ActionBuilder m_actionBuilder;
    CellLook m_look;
    theme::TextStyle m_headerStyle;
    int m_fixedWindowWidth = 0;
    int m_actionWidth = 0;
    int m_rebuilds = 0;

    QPointer<QWidget> m_watchedWindow;
    QScrollArea *m_hScroll = nullptr;
    QWidget *m_content = nullptr;
    InkButton *m_createButton = nullptr;
    QWidget *m_tableHeaders = nullptr;
    QHBoxLayout *m_headerLayout = nullptr;
    QList<THeader *> m_headers;
    QWidget *m_iconColumn = nullptr;
    QScrollArea *m_vScroll = nullptr;
    QWidget *m_tableRows = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QHash<QString, Row> m_rows; // by row identity
    QList<QString> m_order;     // row identities in display order
};

} // namespace kestova
