/*
 * Shows a row of labelled radio dots and reports which label was chosen. Clicks on a dot or its
 * label, and keys on a dot, all reach RadioButtonGroup::choose(), which tells the owner first and
 * then calls build() to set the dots. The choice is held as label text in m_selected, and a value
 * in m_picked overrides it at each build(). Dots, label widgets and label texts share one index.
 */
#include "widgets/RadioButton.h"

#include "gui/Retranslate.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace kestova {
namespace {
const QColor inactiveRing(0, 0, 0, 138); // black at 54 %, an unchosen radio on a white card

// Lets a click on a button's label choose it too.
class LabelClick : public QObject {
public:
    LabelClick(QObject *parent, std::function<void()> onClick) : QObject(parent), m_onClick(std::move(onClick)) {}

protected:
    // Other events pass through to the label. After the callback no member is touched, because the
    // choice may lead the owner to delete the group along with this filter.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            m_onClick();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_onClick;
};
} // namespace

QString toString(GroupedButtonsOrientation orientation)
{
    switch (orientation) {
    case GroupedButtonsOrientation::HORIZONTAL:
        return QStringLiteral("GroupedButtonsOrientation.HORIZONTAL");
    }
    return {};
}

// RadioDot ------------------------------------------------------------------------------------

RadioDot::RadioDot(QWidget *parent) : QAbstractButton(parent), m_active(theme::color(theme::ColorRole::Accent))
{
    setCheckable(true);
    // build() alone decides which dot is checked. With auto-exclusive on, Qt refuses to uncheck
    // the checked button, so build() could not clear the row when no label matches.
    setAutoExclusive(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

void RadioDot::setActiveColor(const QColor &color)
{
    m_active = color;
    update();
}

void RadioDot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    if (hasFocus() || underMouse()) {
        QColor halo = isChecked() ? m_active : QColor(0, 0, 0);
        // Focus wins over hover when both apply, giving the stronger halo.
        halo.setAlphaF(hasFocus() ? 0.12 : 0.06);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, 15.5, 15.5);
    }
    QColor ring = isChecked() ? m_active : inactiveRing;
    // This replaces the colour's alpha rather than scaling it, and the inner dot below uses the
    // same colour, so both fade together.
    if (!isEnabled())
        ring.setAlphaF(0.38);
    p.setPen(QPen(ring, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 9, 9);
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        p.drawEllipse(c, 4.5, 4.5);
    }
}

void RadioDot::keyPressEvent(QKeyEvent *e)
{
    // click() sends these keys down the same path as the mouse, through clicked to choose().
    // Auto-repeat is left out so a held key chooses once.
    if ((e->key() == Qt::Key_Select || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

// RadioButtonGroup ----------------------------------------------------------------------------

RadioButtonGroup::RadioButtonGroup(QStringList labels, std::optional<QString> picked, OnChange onChange,
                                   theme::TextRole labelStyle, GroupedButtonsOrientation orientation,
                                   QMargins rowMargin, qreal textScale, QWidget *parent)
    : QWidget(parent),
      m_labels(std::move(labels)),
      m_picked(std::move(picked)),
      m_onChange(std::move(onChange)),
      m_orientation(orientation),
      m_selected(m_picked.value_or(QString()))
{
    // Always a row: HORIZONTAL is the only orientation.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(rowMargin);
    row->setSpacing(0);
    for (int i = 0; i < m_labels.size(); ++i) {
        auto *dot = new RadioDot(this);
        auto *text = new QLabel(this);
        // The label stays the choice's key; it is shown in the window's language.
        setTrText(text, m_labels.at(i).toUtf8().constData());
        theme::applyTextStyle(text, labelStyle, textScale);
        text->setCursor(Qt::PointingHandCursor);
        // The label is the filter's parent, so the filter is deleted with it.
        text->installEventFilter(new LabelClick(text, [this, i] { choose(i); }));
        connect(dot, &QAbstractButton::clicked, this, [this, i] { choose(i); });
        row->addWidget(dot);
        row->addWidget(text);
        if (i + 1 < m_labels.size())
            row->addSpacing(4);
        m_buttons.append(dot);
        m_labelWidgets.append(text);
    }
    row->addStretch(1);
    build();
}

// Without a value the last selection stays and later clicks stick by themselves. Neither the
// callback nor changed() is triggered here.
void RadioButtonGroup::setPicked(std::optional<QString> picked)
{
    m_picked = std::move(picked);
    build();
}

// Gives -1 when no label matches, which leaves all dots unchecked. Of equal labels the first is
// found, whichever was clicked.
int RadioButtonGroup::checkedPosition() const { return int(m_labels.indexOf(m_selected)); }

void RadioButtonGroup::choose(int position)
{
    if (position < 0 || position >= m_labels.size())
        return;
    // This holds only if m_picked is empty or the owner updates it. With "A" picked, a click on
    // "B" reports "B", 1; unless the owner calls setPicked("B"), build() goes back to "A".
    m_selected = m_labels.at(position);
    // The owner hears of the choice before the group shows it, so an owner that stores the
    // choice and hands it back as `picked` sees it shown at once.
    const QString label = m_labels.at(position);
    // The callback or a slot of changed() may delete the group, so this is checked after each of
    // them before members are used again.
    QPointer<RadioButtonGroup> alive(this);
    if (m_onChange)
        m_onChange(label, position);
    if (!alive)
        return; // the owner rebuilt itself without this group
    emit changed(label, position);
    // Needed even when the choice is unchanged: a click on the checked dot has just toggled it
    // off, and build() checks it again.
    if (alive)
        build();
}

void RadioButtonGroup::build()
{
    if (m_picked)
        m_selected = *m_picked;
    const int chosen = checkedPosition();
    // setChecked() does not emit clicked, so this cannot lead back into choose().
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(i == chosen);
}

} // namespace kestova
