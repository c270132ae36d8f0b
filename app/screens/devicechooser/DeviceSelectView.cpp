#include "screens/devicechooser/DeviceSelectView.h"

#include "gui/Retranslate.h"
#include "gui/Platform.h"
#include "gui/TaskRunner.h"
#include "gui/Theme.h"
#include "gui/Watcher.h"
#include "gui/WindowMetrics.h"
#include "widgets/Card.h"
#include "screens/devicechooser/DeviceRow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kestova {
namespace {

constexpr int shadowRoom = 10;
constexpr int listMargin = 12;
constexpr int rowSpacing = 8;

constexpr bool touchPlatform = !isDesktopPlatform;

qreal pageTextScale()
{
    return touchPlatform ? theme::clampedTextScale(1.15, 1.35) : theme::clampedTextScale(1.2, 1.35);
}

} // namespace

DeviceSelectView::DeviceSelectView(const CoreSession &core, QWidget *parent) : QWidget(parent), m_model(core)
{
    const qreal scale = pageTextScale();
    m_card = new Card(this, radius, theme::color(theme::ColorRole::Card));
    m_card->setShadow(QColor(0, 0, 0, 90), QPointF(0, 3), 10, shadowRoom);
    // Everything inside is drawn on the card's white.
    QPalette pal = m_card->palette();
    pal.setColor(QPalette::Window, theme::color(theme::ColorRole::Card));
    pal.setColor(QPalette::Base, theme::color(theme::ColorRole::Card));
    m_card->setPalette(pal);

    auto *column = new QVBoxLayout(m_card);
    column->setSpacing(0);

    // Pinned: the header stays while the list under it scrolls.
    m_header = new QWidget(m_card);
    m_header->setFixedHeight(headerHeight);
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(16, 0, 16, 0);
    auto *titleLabel = new QLabel(m_header);
    setTrText(titleLabel, QT_TRANSLATE_NOOP("Screens", "Select Device"));
    titleLabel->setTextFormat(Qt::PlainText);
    theme::applyTextStyle(titleLabel, theme::TextRole::DisplayMedium, scale);
    headerRow->addWidget(titleLabel, 0, Qt::AlignVCenter | Qt::AlignLeft);
    headerRow->addStretch(1);
    column->addWidget(m_header);

    m_scroller = new QScrollArea(m_card);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QColor accent = theme::color(theme::ColorRole::Accent);
    m_scroller->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: 8px; background: transparent; margin: 2px 2px 8px 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 30px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
            .arg(accent.name()));
    m_list = new QWidget;
    m_list->setAutoFillBackground(false);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(listMargin, 0, listMargin, listMargin);
    m_listLayout->setSpacing(rowSpacing);
    m_listLayout->addStretch(1);
    m_scroller->setWidget(m_list);
    m_scroller->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroller, 1);

    m_watcher = watch(this, [this] { rebuild(); }, m_model.devices());
    rebuild();
    // The card follows the window's size, not only this view's.
    WindowMetrics::follow(this, [this](QSize) {
        updateGeometry();
        placeCard();
    });
}

QScrollBar *DeviceSelectView::scrollController() const { return m_scroller->verticalScrollBar(); }

void DeviceSelectView::refreshNow() { m_watcher->refreshNow(); }

void DeviceSelectView::rebuild()
{
    const qreal scale = pageTextScale();
    for (DeviceRow *row : std::as_const(m_rows))
        delete row;
    m_rows.clear();
    const auto devices = m_model.devices().value();
    int at = 0;
    for (const auto &device : devices) {
        auto *row = new DeviceRow(*device, scale, m_list);
        // Not waited for: on success the home page swaps this view for the configuration.
        connect(row, &DeviceRow::pressed, row,
                [this, row] { runTask(row, m_model.applyDefaultProfile(row->supportedDevice().profilePath)); });
        m_listLayout->insertWidget(at++, row);
        m_rows.append(row);
    }
}

QSize DeviceSelectView::largestCard() const
{
    const QSize windowSize = window()->size();
    if (touchPlatform)
        return QSize(int(windowSize.width() * 0.9), int(windowSize.height() * 0.9) - 50);
    return QSize(int(windowSize.width() * widthShare), int(windowSize.height() * heightShare));
}

QSize DeviceSelectView::sizeHint() const { return largestCard(); }

void DeviceSelectView::placeCard()
{
    const QSize s = largestCard().boundedTo(size());
    m_card->setGeometry((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
}

void DeviceSelectView::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeCard();
}

} // namespace kestova
