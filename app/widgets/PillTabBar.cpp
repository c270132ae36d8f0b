/*
 * Draws a row of tabs over a sliding pill and turns clicks and keys into tabChosen. The pill's
 * place is m_position, a fractional tab index that setCurrentIndex() sets directly or lets m_move
 * animate; painting derives the pill's rectangle and the labels' brightness from it. Drawing and
 * hit testing share tabRect(), whose widths follow from the texts and the text scale. Keys act on
 * m_focusTab, which can differ from the current tab until setCurrentIndex() or a new focus brings
 * them together.
 */
#include "widgets/PillTabBar.h"

#include "gui/Theme.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kestova {

namespace {
// Labels of the tabs that are not current.
const QColor idleColor(255, 255, 255, 165);
} // namespace

PillTabBar::PillTabBar(QList<Tab> tabs, QWidget *parent) : QWidget(parent), m_tabs(std::move(tabs))
{
    setObjectName(QStringLiteral("tabBar"));
    // Tab reaches the bar but a click does not take the focus from another widget.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_move.setDuration(moveMs);
    m_move.setEasingCurve(QEasingCurve::InCubic);
    connect(&m_move, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_position = v.toReal();
        update();
    });
}

void PillTabBar::setTextScale(qreal scale)
{
    m_textScale = scale;
    updateGeometry();
    update();
}

void PillTabBar::setTabText(int index, const QString &text)
{
    if (index < 0 || index >= count())
        return;
    m_tabs[index].text = text;
    updateGeometry();
    update();
}

void PillTabBar::setCurrentIndex(int index, bool animated)
{
    if (index < 0 || index >= count())
        return;
    const bool changed = index != m_current;
    m_current = index;
    m_focusTab = index;
    m_move.stop();
    // A glide starts from where the pill is now, so a change of target at 0.6 continues from 0.6
    // without a jump. Setting the index that is already current ends a running glide and puts the
    // pill in place at once.
    if (animated && changed) {
        m_move.setStartValue(m_position);
        m_move.setEndValue(qreal(index));
        m_move.start();
    } else {
        m_position = index;
    }
    update();
}

int PillTabBar::tabWidth(int index) const
{
    const QFontMetrics fm(theme::textStyle(theme::TextRole::DisplayLarge).font(m_textScale));
    // The fixed parts add up to 18 + 24 + 10 + 18 = 70, so a label 60 pixels wide makes a tab of
    // 130.
    return tabPadding + iconSize + iconGap + fm.horizontalAdvance(m_tabs.at(index).text) + tabPadding;
}

QRect PillTabBar::tabRect(int index) const
{
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += tabWidth(i);
    return QRect(x, 0, tabWidth(index), height());
}

QSize PillTabBar::sizeHint() const
{
    int w = 0;
    for (int i = 0; i < count(); ++i)
        w += tabWidth(i);
    // The 6 extra pixels leave 3 above and 3 below the pill, just enough for the focus ring: 2
    // pixels out plus half of its 2-pixel pen.
    return QSize(w, pillHeight + 6);
}

QRectF PillTabBar::pillFor(qreal position) const
{
    if (count() == 0)
        return {};
    // Position and width are blended between two neighbouring tabs. With widths 130 and 110,
    // position 0.25 gives x = 32.5 and a width of 125. At the last tab both neighbours are the
    // same tab. The clamp needs at least one tab, hence the early return above.
    const int from = std::clamp(int(std::floor(position)), 0, count() - 1);
    const int to = std::min(from + 1, count() - 1);
    const qreal f = position - from;
    const QRectF a = tabRect(from), b = tabRect(to);
    const qreal x = a.x() + (b.x() - a.x()) * f;
    const qreal w = a.width() + (b.width() - a.width()) * f;
    const qreal h = std::min<qreal>(pillHeight, height());
    return QRectF(x, (height() - h) / 2, w, h);
}

QRectF PillTabBar::pillRect() const { return pillFor(m_position); }

int PillTabBar::tabAt(QPoint pos) const
{
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(pos))
            return i;
    return -1;
}

void PillTabBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = pillRect();
    const qreal radius = pill.height() / 2;

    if (hasFocus() && m_keyboardFocus && m_focusTab >= 0 && m_focusTab < count()) {
        const QRectF f = pillFor(m_focusTab).adjusted(-2, -2, 2, 2);
        p.setPen(QPen(theme::color(theme::ColorRole::Focus), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(f, f.height() / 2, f.height() / 2);
    }

    QColor pillColor = theme::color(theme::ColorRole::Accent);
    pillColor.setAlphaF(0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(pillColor);
    p.drawRoundedRect(pill, radius, radius);

    const QFont font = theme::textStyle(theme::TextRole::DisplayLarge).font(m_textScale);
    p.setFont(font);
    const QFontMetrics fm(font);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        // A label turns white as the pill covers it.
        const qreal cover = std::clamp(1.0 - std::abs(m_position - i), 0.0, 1.0);
        QColor c = idleColor;
        // At position 0.25 tab 0 has a cover of 0.75 and tab 1 of 0.25, so their alphas are about
        // 0.91 and 0.74; tabs a full step or more away keep the idle 0.65.
        c.setAlphaF(idleColor.alphaF() + (1.0 - idleColor.alphaF()) * cover);
        // QRect::center() rounds down, which the + 1 makes up for: at height 48 it gives 23, and
        // 23 - 12 + 1 = 12 leaves 12 pixels above and below the icon.
        const QRect iconBox(r.x() + tabPadding, r.center().y() - iconSize / 2 + 1, iconSize, iconSize);
        theme::icon(m_tabs.at(i).iconName, c).paint(&p, iconBox);
        p.setPen(c);
        const QRect textBox(iconBox.right() + 1 + iconGap, r.y(), fm.horizontalAdvance(m_tabs.at(i).text) + 2, r.height());
        p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, m_tabs.at(i).text);
    }
}

void PillTabBar::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    m_pressed = tabAt(e->position().toPoint());
    e->accept();
}

void PillTabBar::mouseReleaseEvent(QMouseEvent *e)
{
    // A tab is chosen only if press and release hit the same one. The pressed tab is cleared
    // whatever button was released, so a right-button release in between cancels the click.
    const int pressed = m_pressed;
    m_pressed = -1;
    if (e->button() != Qt::LeftButton || pressed < 0 || tabAt(e->position().toPoint()) != pressed) {
        e->ignore();
        return;
    }
    e->accept();
    emit tabChosen(pressed);
}

void PillTabBar::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    // The arrows move just the ring and stop at the ends; nothing is chosen until Space or Enter.
    // Setting m_keyboardFocus shows the ring even if the focus did not come by Tab.
    case Qt::Key_Left:
        m_keyboardFocus = true;
        m_focusTab = std::max(0, m_focusTab - 1);
        update();
        return;
    case Qt::Key_Right:
        m_keyboardFocus = true;
        m_focusTab = std::min(count() - 1, m_focusTab + 1);
        update();
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (!e->isAutoRepeat())
            emit tabChosen(m_focusTab);
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void PillTabBar::focusInEvent(QFocusEvent *e)
{
    // The ring shows where keys act; focus that merely came back (after an overlay) shows none.
    m_keyboardFocus = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    // Keys start again at the current tab, dropping a ring that was moved earlier but not chosen.
    m_focusTab = m_current;
    QWidget::focusInEvent(e);
    update();
}

void PillTabBar::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    update();
}

} // namespace kestova
