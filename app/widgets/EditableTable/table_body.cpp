#include "widgets/EditableTable/table_body.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace kestova {

namespace {
constexpr int fieldTextMargin = 8;
constexpr int labelPadding = 6;
} // namespace

// CellField ---------------------------------------------------------------------------------

CellField::CellField(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(fieldTextMargin, 0, fieldTextMargin, 0);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void CellField::setFill(const QColor &fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, fill);
    setPalette(pal);
    update();
}

void CellField::setBorder(const EditingBorder &border)
{
    m_border = border;
    update();
}

void CellField::paintEvent(QPaintEvent *e)
{
    {
        QPainter p(this);
        p.fillRect(rect(), m_fill);
    }
    QLineEdit::paintEvent(e);
    if (!borderShown())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_border.color, m_border.width));
    p.setBrush(Qt::NoBrush);
    const qreal h = m_border.width / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(h, h, -h, -h), m_border.radius, m_border.radius);
}

// RowBuilder --------------------------------------------------------------------------------

RowBuilder::RowBuilder(const QString &value, qreal widthFactor, bool editable, int rowIndex, const QString &key,
                       const CellLook &look, CellChanged onCellChanged, QWidget *parent)
    : QWidget(parent)
    , m_value(value)
    , m_widthFactor(widthFactor)
    , m_row(rowIndex)
    , m_key(key)
    , m_look(look)
    , m_onCellChanged(std::move(onCellChanged))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(cellHeight);
    if (editable) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_field = new CellField(this);
        m_field->setText(value); // before the connection: only what the user types is reported
        m_field->setCursorPosition(0);
        m_field->setFixedHeight(cellHeight);
        layout->addWidget(m_field);
        connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (m_onCellChanged)
                m_onCellChanged(m_key, m_row, text);
        });
        setFocusProxy(m_field);
    } else {
        setFocusPolicy(Qt::NoFocus);
        setToolTip(value);
    }
    applyLook();
}

QString RowBuilder::text() const { return m_field ? m_field->text() : m_value; }

QColor RowBuilder::stripe() const { return m_row % 2 == 0 ? m_look.evenColor : m_look.oddColor; }

void RowBuilder::rebuild(const QString &value, int rowIndex, const CellLook &look)
{
    // Rebuilds come with every keystroke: only what changed is touched.
    const bool restyle = !(look == m_look) || (rowIndex % 2) != (m_row % 2);
    m_row = rowIndex;
    if (restyle) {
        m_look = look;
        applyLook();
    }
    bool repaint = restyle;
    if (!m_field && value != m_value) {
        m_value = value;
        setToolTip(value);
        repaint = true;
    }
    if (repaint)
        QWidget::update();
}

void RowBuilder::applyLook()
{
    const QFont font = m_look.textStyle.font(m_look.textScale);
    setFont(font);
    if (!m_field)
        return;
    m_field->setFont(font);
    QPalette pal = m_field->palette();
    pal.setColor(QPalette::Text, m_look.textStyle.color);
    m_field->setPalette(pal);
    m_field->setFill(stripe());
    m_field->setBorder(m_look.border);
}

void RowBuilder::setWindowWidth(int windowWidth)
{
    const int w = qMax(1, qRound(windowWidth * m_widthFactor));
    if (w == m_width)
        return;
    m_width = w;
    setFixedWidth(w);
    updateGeometry();
}

QSize RowBuilder::sizeHint() const { return QSize(m_width, cellHeight); }

void RowBuilder::paintEvent(QPaintEvent *)
{
    if (m_field)
        return; // the field draws the whole cell
    QPainter p(this);
    p.fillRect(rect(), stripe());
    p.setPen(m_look.textStyle.color);
    p.setFont(font());
    const QRect box = rect().adjusted(labelPadding, 0, -labelPadding, 0);
    p.drawText(box, Qt::AlignCenter, fontMetrics().elidedText(m_value, Qt::ElideRight, box.width()));
    if (m_look.ruleColor.isValid()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_look.ruleColor, ruleWidth));
        const qreal x0 = ruleWidth / 2;
        const qreal x1 = width() - ruleWidth / 2;
        p.drawLine(QPointF(x0, 0), QPointF(x0, cellHeight));
        p.drawLine(QPointF(x1, 0), QPointF(x1, cellHeight));
    }
}

} // namespace kestova
