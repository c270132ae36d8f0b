#include "widgets/EditableTable/editable.h"

#include "gui/Retranslate.h"
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace kestova {

namespace {

constexpr qreal createBoxRadius = 6;
constexpr int scrollBarExtent = 8;
constexpr int sectionSpacing = 4;

// Text on the white of the dialogs the table sits in.
const QColor tableTextColor = QColor::fromRgba(0xE1414650);

theme::TextStyle defaultHeaderStyle() { return {theme::TextRole::TitleMedium, 18, 700, tableTextColor, 0}; }
theme::TextStyle defaultCellStyle() { return {theme::TextRole::TitleMedium, 16, 400, tableTextColor, 0}; }

QString scrollBarSheet()
{
    const QString accent = theme::color(theme::ColorRole::Accent).name();
    return QStringLiteral(
               "QScrollBar { background: transparent; margin: 0; }"
               "QScrollBar:vertical { width: %1px; }"
               "QScrollBar:horizontal { height: %1px; }"
               "QScrollBar::handle { background: %2; border-radius: %3px; }"
               "QScrollBar::handle:vertical { min-height: 24px; }"
               "QScrollBar::handle:horizontal { min-width: 24px; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
        .arg(scrollBarExtent)
        .arg(accent)
        .arg(scrollBarExtent / 2);
}

QScrollArea *makeScrollArea(Qt::Orientation scrolls, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    if (scrolls == Qt::Horizontal) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    area->horizontalScrollBar()->setStyleSheet(scrollBarSheet());
    area->verticalScrollBar()->setStyleSheet(scrollBarSheet());
    return area;
}

QWidget *transparentWidget(QWidget *parent = nullptr)
{
    auto *w = new QWidget(parent);
    w->setAutoFillBackground(false);
    return w;
}

} // namespace

// CreateButton ------------------------------------------------------------------------------

CreateButton::CreateButton(QWidget *parent)
    : InkButton(parent), m_icon(theme::icon(QStringLiteral("add"), theme::color(theme::ColorRole::Accent)))
{
    setFixedSize(sizeHint());
    //: The profile table's button that saves the configuration as a new profile.
    setTrToolTip(this, QT_TRANSLATE_NOOP("Screens", "New"));
    ButtonStyle style = plainTextButtonStyle();
    style.radius = createBoxRadius;
    setButtonStyle(style);
}

QSize CreateButton::sizeHint() const { return QSize(boxSize + 2 * shadowRoom, boxSize + 2 * shadowRoom); }

QRectF CreateButton::box() const { return QRectF(shadowRoom, shadowRoom, boxSize, boxSize); }

QPainterPath CreateButton::inkShape() const
{
    QPainterPath path;
    path.addRoundedRect(box(), createBoxRadius, createBoxRadius);
    return path;
}

qreal CreateButton::splashRadius() const { return boxSize * 0.75; }

void CreateButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    theme::paintBoxShadow(p, box(), createBoxRadius, QColor(0, 0, 0, 45), QPointF(0, 1), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(box(), createBoxRadius, createBoxRadius);
    paintInk(p);
    const QRect iconRect(QPoint(0, 0), QSize(iconSize, iconSize));
    m_icon.paint(&p, iconRect.translated(box().center().toPoint() - iconRect.center()), Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

// Editable ----------------------------------------------------------------------------------

Editable::Editable(QWidget *parent) : QWidget(parent)
{
    m_look.evenColor = Qt::white;
    m_look.oddColor = QColor(0xF2, 0xF5, 0xF5);
    m_look.ruleColor = theme::color(theme::ColorRole::Disabled);
    m_look.border = EditingBorder{theme::color(theme::ColorRole::Accent), 1, 3};
    m_look.textStyle = defaultCellStyle();
    m_headerStyle = defaultHeaderStyle();

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Everything scrolls sideways together when the columns are wider than the space.
    m_hScroll = makeScrollArea(Qt::Horizontal, this);
    outer->addWidget(m_hScroll);
    m_content = transparentWidget();
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(sectionSpacing);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    m_createButton = new CreateButton(m_content);
    m_createButton->setObjectName(QStringLiteral("createButton"));
    connect(m_createButton, &QAbstractButton::clicked, this, [this] {
        // The table adds nothing itself: the owner rebuilds it with the new row.
        if (m_onCreate)
            m_onCreate();
    });
    top->addWidget(m_createButton);
    top->addStretch(1);
    column->addLayout(top);

    m_tableHeaders = transparentWidget(m_content);
    m_tableHeaders->setObjectName(QStringLiteral("_tableHeaders"));
    m_headerLayout = new QHBoxLayout(m_tableHeaders);
    m_headerLayout->setContentsMargins(0, 0, 0, 0);
    m_headerLayout->setSpacing(0);
    m_iconColumn = transparentWidget(m_tableHeaders);
    m_iconColumn->setObjectName(QStringLiteral("iconColumn"));
    m_headerLayout->addWidget(m_iconColumn);
    m_headerLayout->addStretch(1);
    column->addWidget(m_tableHeaders, 0, Qt::AlignLeft);

    m_vScroll = makeScrollArea(Qt::Vertical, m_content);
    m_tableRows = transparentWidget();
    m_tableRows->setObjectName(QStringLiteral("_tableRows"));
    m_rowsLayout = new QVBoxLayout(m_tableRows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->addStretch(1);
    m_vScroll->setWidget(m_tableRows);
    column->addWidget(m_vScroll, 1, Qt::AlignLeft);

    m_hScroll->setWidget(m_content);
    applyWidths();
}

Editable::~Editable() = default;

void Editable::setColumns(const QList<EditableColumn> &columns)
{
    m_columns = columns;
    dropRows(); // cells follow the columns; none of the old ones fits
    buildHeaders();
    rebuild();
}

void Editable::setColumns(const QList<QVariantMap> &descriptions)
{
    QList<EditableColumn> columns;
    for (const QVariantMap &d : descriptions)
        columns.append(EditableColumn::fromMap(d));
    setColumns(columns);
}

void Editable::setRows(const QList<Json> &rows)
{
    m_rowData = rows;
    rebuild();
}

void Editable::setOnCellChanged(CellChanged onCellChanged)
{
    m_onCellChanged = std::move(onCellChanged);
    for (const Row &row : std::as_const(m_rows))
        for (RowBuilder *cell : row.cells)
            cell->setOnCellChanged(m_onCellChanged);
}

void Editable::setStripeColors(const QColor &even, const QColor &odd)
{
    m_look.evenColor = even;
    m_look.oddColor = odd;
    rebuild();
}

void Editable::setRuleColor(const QColor &color)
{
    m_look.ruleColor = color;
    rebuild();
}

void Editable::setEditingBorder(const EditingBorder &border)
{
    m_look.border = border;
    rebuild();
}

void Editable::setHeaderTextStyle(const theme::TextStyle &style)
{
    m_headerStyle = style;
    buildHeaders();
}

void Editable::setCellTextStyle(const theme::TextStyle &style)
{
    m_look.textStyle = style;
    rebuild();
}

void Editable::setTextScale(qreal scale)
{
    m_look.textScale = scale;
    buildHeaders();
    rebuild();
}

void Editable::setWindowWidth(int width)
{
    m_fixedWindowWidth = qMax(0, width);
    applyWidths();
}

int Editable::windowWidth() const
{
    if (m_fixedWindowWidth > 0)
        return m_fixedWindowWidth;
    const QWidget *w = window();
    if (w && w != this)
        return w->width();
    // On its own, before it is placed in a window: as wide as a window of the screen would be.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1024;
}

CellLook Editable::look() const { return m_look; }

QString Editable::valueText(const Json &row, const QString &key)
{
    if (!row.is_object())
        return {};
    const auto it = row.find(toStd(key));
    if (it == row.end() || it->is_null())
        return {};
    if (it->is_string())
        return toQString(it->get<std::string>());
    return toQString(it->dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString Editable::cellIdentity(int column, const Json &row)
{
    return QString::number(column) + valueText(row, QStringLiteral("uniqueId"));
}

void Editable::buildHeaders()
{
    qDeleteAll(m_headers);
    m_headers.clear();
    for (int c = 0; c < m_columns.size(); ++c) {
        auto *h = new THeader(m_columns, c, m_headerStyle, m_look.textScale, m_tableHeaders);
        m_headerLayout->insertWidget(c, h);
        m_headers.append(h);
    }
    applyWidths();
}

void Editable::dropRows()
{
    for (const Row &row : std::as_const(m_rows)) {
        row.widget->hide();
        row.widget->deleteLater();
    }
    m_rows.clear();
    m_order.clear();
}

void Editable::rebuild()
{
    const CellLook lk = look();
    QHash<QString, Row> previous;
    previous.swap(m_rows);
    const QList<QString> previousOrder = m_order;
    m_order.clear();

    for (int i = 0; i < m_rowData.size(); ++i) {
        const Json &data = m_rowData.at(i);
        // The row's identity; a row without one, or repeating one, gets one of its own.
        QString id = valueText(data, QStringLiteral("uniqueId"));
        if (id.isEmpty() || m_rows.contains(id))
            id += QStringLiteral("#%1").arg(i);

        Row row = previous.take(id);
        if (!row.widget) {
            row.widget = transparentWidget(m_tableRows);
            auto *line = new QHBoxLayout(row.widget);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(0);
            for (const EditableColumn &column : std::as_const(m_columns)) {
                auto *cell = new RowBuilder(valueText(data, column.key), column.widthFactor, column.editable, i,
                                            column.key, lk, m_onCellChanged, row.widget);
                line->addWidget(cell);
                row.cells.append(cell);
            }
            row.actionSlot = transparentWidget(row.widget);
            row.actionSlot->setFixedHeight(RowBuilder::cellHeight);
            auto *slotLayout = new QHBoxLayout(row.actionSlot);
            slotLayout->setContentsMargins(0, 0, 0, 0);
            slotLayout->setSpacing(0);
            line->addWidget(row.actionSlot);
            line->addStretch(1);
        } else {
            for (int c = 0; c < row.cells.size(); ++c)
                row.cells.at(c)->rebuild(valueText(data, m_columns.at(c).key), i, lk);
        }

        QWidget *action = m_actionBuilder ? m_actionBuilder(i) : nullptr;
        if (action != row.action.data()) {
            if (row.action) {
                row.action->hide();
                row.action->deleteLater(); // it may be the sender of what caused this rebuild
            }
            row.action = action;
            if (action) {
                action->setParent(row.actionSlot);
                row.actionSlot->layout()->addWidget(action);
                action->show();
            }
        }
        if (action) {
            const QSize wanted = action->sizeHint().expandedTo(action->minimumSize()).boundedTo(action->maximumSize());
            m_actionWidth = qMax(m_actionWidth, wanted.width());
        }

        m_rows.insert(id, row);
        m_order.append(id);
    }

    for (const Row &gone : std::as_const(previous)) {
        gone.widget->hide();
        gone.widget->deleteLater();
    }

    // Display order: take the rows out (the stretch stays last) and put them back in order.
    if (m_order != previousOrder) {
        while (m_rowsLayout->count() > 1)
            delete m_rowsLayout->takeAt(0);
        for (int i = 0; i < m_order.size(); ++i) {
            QWidget *w = m_rows.value(m_order.at(i)).widget;
            m_rowsLayout->insertWidget(i, w);
            w->show();
        }
    }

    applyWidths();
    ++m_rebuilds;
    emit rebuilt();
}

void Editable::ensureRowVisible(int row)
{
    if (row < 0 || row >= m_order.size())
        return;
    QPointer<QWidget> target = m_rows.value(m_order.at(row)).widget;
    // The rows are placed when their layout runs, which is after this turn.
    QTimer::singleShot(0, this, [this, target] {
        if (!target)
            return;
        m_tableRows->layout()->activate();
        m_vScroll->ensureWidgetVisible(target, 0, 0);
    });
}

void Editable::applyWidths()
{
    const int ww = windowWidth();
    int total = 0;
    for (THeader *h : std::as_const(m_headers))
        h->setWindowWidth(ww);
    for (const EditableColumn &c : std::as_const(m_columns))
        total += c.widthFor(ww);
    total += m_actionWidth;
    m_iconColumn->setFixedSize(m_actionWidth, 1);
    for (const Row &row : std::as_const(m_rows)) {
        for (RowBuilder *cell : row.cells)
            cell->setWindowWidth(ww);
        row.actionSlot->setFixedWidth(m_actionWidth);
    }
    m_tableHeaders->setFixedWidth(total);
    m_tableRows->setMinimumWidth(total);
    // Room for the list's scroll bar beside the rows, so it never covers a cell.
    m_vScroll->setFixedWidth(total + scrollBarExtent);
    m_content->setMinimumWidth(total + scrollBarExtent);
}

void Editable::watchWindow()
{
    QWidget *w = window();
    if (w == m_watchedWindow.data())
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = (w && w != this) ? w : nullptr;
    if (m_watchedWindow)
        m_watchedWindow->installEventFilter(this);
}

bool Editable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow.data() && event->type() == QEvent::Resize)
        applyWidths();
    return QWidget::eventFilter(watched, event);
}

bool Editable::event(QEvent *e)
{
    // Dialogs are moved into the window when they open: the window is known once shown.
    if (e->type() == QEvent::Show || e->type() == QEvent::ParentChange) {
        watchWindow();
        applyWidths();
    }
    return QWidget::event(e);
}

CellField *Editable::field(int row, int column) const
{
    RowBuilder *c = cell(row, column);
    return c ? c->field() : nullptr;
}

RowBuilder *Editable::cell(int row, int column) const
{
    if (row < 0 || row >= m_order.size())
        return nullptr;
    const auto it = m_rows.constFind(m_order.at(row));
    return it == m_rows.cend() ? nullptr : it->cells.value(column);
}

QWidget *Editable::actionCell(int row) const
{
    if (row < 0 || row >= m_order.size())
        return nullptr;
    const auto it = m_rows.constFind(m_order.at(row));
    return it == m_rows.cend() ? nullptr : it->action.data();
}

} // namespace kestova
