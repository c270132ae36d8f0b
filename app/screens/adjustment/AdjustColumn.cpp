/*
 * Shows a channel's adjustment between two arrows. A click goes through step() to the model, which
 * changes the channel; the number follows only when adjustlvl notifies showValue(). Until bind()
 * has supplied both channel and model, clicks do nothing. fitWidth() can be called repeatedly, as
 * it starts from the full-size font each time.
 */
#include "screens/adjustment/AdjustColumn.h"

#include "screens/adjustment/AdjustModel.h"
#include "screens/adjustment/AdjustmentStyle.h"
#include "gui/Theme.h"
#include "models/Channel.h"
#include "widgets/Buttons.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kestova {
namespace {

constexpr int arrowSize = 30;
constexpr qreal arrowSplashRadius = 28;

} // namespace

using adjustment::pageTextScale;
using adjustment::smallestLabelPixels;

AdjustColumn::AdjustColumn(QWidget *parent) : QWidget(parent)
{
    const QColor accent = theme::color(theme::ColorRole::Accent);
    m_up = makeArrow(QStringLiteral("keyboard_arrow_up"), accent);
    m_down = makeArrow(QStringLiteral("keyboard_arrow_down"), accent);
    m_value = new QLabel(this);
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setTextFormat(Qt::PlainText);
    theme::applyTextStyle(m_value, theme::TextRole::TitleMedium, pageTextScale());
    m_baseFont = m_value->font();
    // Keeps its height when a crowded row shrinks the text.
    m_value->setFixedHeight(QFontMetrics(m_baseFont).height());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_up, 0, Qt::AlignHCenter);
    column->addWidget(m_value);
    column->addWidget(m_down, 0, Qt::AlignHCenter);

    connect(m_up, &QAbstractButton::clicked, this, [this] { step(true); });
    connect(m_down, &QAbstractButton::clicked, this, [this] { step(false); });
}

void AdjustColumn::bind(std::shared_ptr<Channel> channel, std::shared_ptr<AdjustModel> model)
{
    m_model = std::move(model);
    // The same channel keeps its notifier and names, but the model passed with it has already been
    // taken over.
    if (channel == m_channel)
        return;
    m_channel = std::move(channel);
    // Assigning the new notifier drops the one on the previous channel. It fires only on later
    // changes, so the current value is shown by hand below.
    m_notifier = m_channel->adjustlvl.addNotifier([this] { showValue(); });
    // Named after the channel, for screen readers (and the end-to-end test).
    m_up->setAccessibleName(m_channel->label + QStringLiteral(" up"));
    m_down->setAccessibleName(m_channel->label + QStringLiteral(" down"));
    m_value->setAccessibleName(m_channel->label + QStringLiteral(" adjustment"));
    showValue();
}

void AdjustColumn::fitWidth(int width)
{
    // Only the width gives way, between 12 and 30; the height stays, so arrows line up across
    // columns.
    const int side = qBound(12, width, arrowSize);
    for (IconButton *b : {m_up, m_down}) {
        b->setIconSize(QSize(side, side));
        b->setFixedSize(side, arrowSize);
    }
    QFont f = m_baseFont;
    // Measured on a fixed text, not the current value, so the size doesn't jump as the value
    // changes.
    const int widest = QFontMetrics(f).horizontalAdvance(QStringLiteral("-3"));
    // Scales the font to leave 2 pixels free: 16 pixels with a text 18 wide in a width of 14 gives
    // 16 * 12 / 18, cut to 10, unless the smallest label size is larger.
    if (widest > width - 2 && width > 2)
        f.setPixelSize(qMax(smallestLabelPixels, int(f.pixelSize() * (width - 2) / widest)));
    if (f != m_value->font())
        m_value->setFont(f);
}

IconButton *AdjustColumn::makeArrow(const QString &icon, const QColor &color)
{
    auto *b = new IconButton(icon, color, arrowSize, theme::IconStyle::Filled, this);
    b->setPadding(0);
    b->setFixedSize(arrowSize, arrowSize);
    b->setSplashRadius(arrowSplashRadius);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void AdjustColumn::step(bool up)
{
    if (!m_channel || !m_model)
        return;
    m_model->trim(*m_channel, up);
}

// Needs a bound channel; bind() sets it before the first call.
void AdjustColumn::showValue() { m_value->setText(QString::number(m_channel->adjustlvl.value())); }

} // namespace kestova
