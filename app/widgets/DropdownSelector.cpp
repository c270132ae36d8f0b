#include "widgets/DropdownSelector.h"

#include <QAbstractItemView>
#include <QListView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace kestova {
namespace {
constexpr int textGap = 2; // between the text and the arrow

// The rows of the open list, drawn alike whether current, hovered or not: the platform's
// delegates indent the current row, and style sheets reach only some of the rows.
class OptionDelegate : public QStyledItemDelegate {
public:
    static constexpr int padding = 12;

    OptionDelegate(QColor text, QColor accent, QObject *parent)
        : QStyledItemDelegate(parent), m_text(text), m_marked(accent)
    {
        m_marked.setAlpha(64);
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        p->save();
        const bool marked = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        p->fillRect(option.rect, marked ? m_marked : QColor(Qt::white));
        p->setFont(option.widget ? option.widget->font() : option.font);
        p->setPen(m_text);
        p->drawText(option.rect.adjusted(padding, 0, -padding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(Qt::DisplayRole).toString());
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QFontMetrics fm(option.font);
        return {fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * padding, fm.height() + 6};
    }

private:
    QColor m_text;
    QColor m_marked;
};
}

DropdownSelector::DropdownSelector(QStringList options, const QString &value, theme::TextRole textRole,
                                   qreal textScale, QWidget *parent)
    : QComboBox(parent)
{
    const theme::TextStyle &style = theme::textStyle(textRole);
    m_textColor = style.color;
    setFont(style.font(textScale));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    addItems(options);

    // The list that opens: white, the value's font, the accent marking the hovered entry.
    auto *view = new QListView(this);
    view->setFont(font());
    const QColor accent = theme::color(theme::ColorRole::Accent);
    view->setStyleSheet(QStringLiteral("QListView { background: white; color: %1; border: none; outline: 0; }"
                                       "QScrollBar:vertical { background: white; width: 6px; margin: 0; }"
                                       "QScrollBar::handle:vertical { background: rgb(%2, %3, %4); border-radius: 3px;"
                                       " min-height: 20px; }"
                                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                            .arg(m_textColor.name(QColor::HexRgb))
                            .arg(accent.red())
                            .arg(accent.green())
                            .arg(accent.blue()));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A list popup, not the style's menu-like one: that one ignores the row limit, grows past
    // a 480-pixel window and indents the current value for its check mark.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setView(view);
    view->setItemDelegate(new OptionDelegate(m_textColor, accent, view));
    setMaxVisibleItems(8);
    // Never narrower than its widest value with the item padding and the scroll bar.
    int widest = 0;
    for (const QString &option : std::as_const(options))
        widest = qMax(widest, QFontMetrics(view->font()).horizontalAdvance(option));
    view->setMinimumWidth(widest + 2 * OptionDelegate::padding + 6 + 4);

    setValue(value);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (index < 0)
            return;
        m_value = itemText(index);
        update();
        emit chosen(m_value);
    });
}

QStringList DropdownSelector::options() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void DropdownSelector::setValue(const QString &value)
{
    m_value = value;
    setCurrentIndex(findText(value, Qt::MatchExactly));
    update();
}

QSize DropdownSelector::sizeHint() const
{
    const QFontMetrics fm(font());
    int widest = fm.horizontalAdvance(m_value);
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, fm.horizontalAdvance(itemText(i)));
    const int height = qMax(fm.height(), arrowSize) + 4 + underlineWidth;
    return {widest + textGap + arrowSize, height};
}

QSize DropdownSelector::minimumSizeHint() const { return sizeHint(); }

void DropdownSelector::wheelEvent(QWheelEvent *e) { e->ignore(); }

void DropdownSelector::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = theme::color(theme::ColorRole::Accent);
    const QRect area = rect().adjusted(0, 0, 0, -underlineWidth);

    if (hasFocus()) {
        QColor focus = accent;
        focus.setAlphaF(0.12f);
        p.fillRect(area, focus);
    }

    const QRect arrowRect(area.right() + 1 - arrowSize, area.center().y() - arrowSize / 2, arrowSize, arrowSize);
    const QIcon arrow = theme::icon(QStringLiteral("arrow_drop_down"), accent);
    arrow.paint(&p, arrowRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);

    p.setFont(font());
    QColor text = m_textColor;
    if (!isEnabled())
        text.setAlphaF(0.38f);
    p.setPen(text);
    const QRect textRect = area.adjusted(0, 0, -(arrowSize + textGap), 0);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(m_value, Qt::ElideRight, textRect.width()));

    p.fillRect(QRect(0, height() - underlineWidth, width(), underlineWidth), accent);
}

} // namespace kestova
