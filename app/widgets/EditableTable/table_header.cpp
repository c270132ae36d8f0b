#include "widgets/EditableTable/table_header.h"

#include <QPainter>
#include <cmath>

namespace kestova {

namespace {
constexpr int headerPaddingV = 6;
constexpr int headerPaddingH = 4;
} // namespace

EditableColumn EditableColumn::fromMap(const QVariantMap &description)
{
    EditableColumn c;
    c.title = description.value(QStringLiteral("title")).toString();
    c.key = description.value(QStringLiteral("key")).toString();
    bool ok = false;
    const qreal factor = description.value(QStringLiteral("widthFactor")).toReal(&ok);
    // A factor that is missing, not a number or not positive gives the default width.
    if (ok && std::isfinite(factor) && factor > 0)
        c.widthFactor = factor;
    const QVariant editable = description.value(QStringLiteral("editable"));
    if (editable.isValid())
        c.editable = editable.toBool();
    return c;
}

int EditableColumn::widthFor(int windowWidth) const { return qMax(1, qRound(windowWidth * widthFactor)); }

THeader::THeader(const QList<EditableColumn> &columns, int index, const theme::TextStyle &style, qreal textScale,
                 QWidget *parent)
    : QWidget(parent)
    , m_index(index)
    , m_title(columns.value(index).title)
    , m_widthFactor(columns.value(index).widthFactor)
    , m_color(style.color)
{
    setFont(style.font(textScale));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void THeader::setWindowWidth(int windowWidth)
{
    const int w = qMax(1, qRound(windowWidth * m_widthFactor));
    if (w == m_width)
        return;
    m_width = w;
    setFixedWidth(w);
    updateGeometry();
}

QSize THeader::sizeHint() const
{
    return QSize(m_width, fontMetrics().height() + 2 * headerPaddingV);
}

void THeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(m_color);
    p.setFont(font());
    const QRect box = rect().adjusted(headerPaddingH, 0, -headerPaddingH, 0);
    p.drawText(box, Qt::AlignCenter, fontMetrics().elidedText(m_title, Qt::ElideRight, box.width()));
}

} // namespace kestova
