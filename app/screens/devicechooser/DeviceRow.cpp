#include "screens/devicechooser/DeviceRow.h"

#include "gui/Retranslate.h"
#include "core/Assets.h"
#include "gui/Theme.h"

#include <QCache>
#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace kestova {
namespace {

// The card starts this far right of the row's edge, so the picture overlaps its left part.
constexpr int cardIndent = 30;
constexpr int textGap = 16;
constexpr int columnGap = 18;
constexpr QColor shadowColor{0, 0, 0, 70};
constexpr QPointF shadowOffset{0, 2};
constexpr qreal shadowBlur = 6;
constexpr int shadowRoom = 6;

} // namespace

QPixmap devicePicture(const QString &imagePath, QSize box, qreal dpr)
{
    if (imagePath.isEmpty() || box.isEmpty())
        return {};
    static QCache<QString, QPixmap> cache(32);
    const QString key = QStringLiteral("%1|%2x%3@%4").arg(imagePath).arg(box.width()).arg(box.height()).arg(dpr);
    if (const QPixmap *hit = cache.object(key))
        return *hit;
    const QString path = assets::filePath(imagePath);
    const QSize px = (QSizeF(box) * dpr).toSize();
    QImage img;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        QSizeF drawn = renderer.defaultSize();
        drawn.scale(QSizeF(px), Qt::KeepAspectRatio);
        img = QImage(drawn.toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p);
    } else {
        QImageReader reader(path);
        img = reader.read();
        if (img.isNull())
            return {};
        img = img.scaled(px, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pm = QPixmap::fromImage(img);
    pm.setDevicePixelRatio(dpr);
    cache.insert(key, new QPixmap(pm));
    return pm;
}

DeviceRow::DeviceRow(SupportedDevice supportedDevice, qreal textScale, QWidget *parent)
    : QWidget(parent), m_device(std::move(supportedDevice))
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(m_device.modelName);
    setMinimumHeight(minimumHeight);
    // Not Fixed: a fixed row is capped at its size hint, which words wrapped at the label's
    // guessed width, not at the width the list gives it; the list sizes it by height for width.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    m_picture = new QLabel(this);
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFixedSize(pictureSize);
    const QPixmap pm = devicePicture(m_device.imagePath, pictureSize, devicePixelRatioF());
    if (!pm.isNull())
        m_picture->setPixmap(pm);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(pictureSize.width() + textGap, 12 + shadowRoom, 16 + shadowRoom, 12 + shadowRoom);
    row->setSpacing(columnGap);

    auto *name = new QLabel(m_device.modelName, this);
    name->setTextFormat(Qt::PlainText);
    theme::applyTextStyle(name, theme::TextRole::DisplayLarge, textScale);
    row->addWidget(name, 0, Qt::AlignTop);

    auto *heading = new QLabel(this);
    //: Heading of a supported model's list of features in the model chooser.
    setTrText(heading, QT_TRANSLATE_NOOP("Screens", "Features:"));
    heading->setTextFormat(Qt::PlainText);
    theme::applyTextStyle(heading, theme::TextRole::DisplaySmall, textScale);
    row->addWidget(heading, 0, Qt::AlignTop);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->setContentsMargins(0, 0, 0, 0);
    for (const QString &feature : m_device.features) {
        // The catalogue's English, shown translated (the texts are listed in CatalogueTexts.cpp).
        auto *line = new QLabel(this);
        setTrText(line, feature.toUtf8().constData());
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        theme::applyTextStyle(line, theme::TextRole::DisplaySmall, textScale);
        lines->addWidget(line);
        m_features.append(line);
    }
    lines->addStretch(1);
    row->addLayout(lines, 1);

    for (QLabel *l : findChildren<QLabel *>())
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_picture->raise();
}

bool DeviceRow::hasPicture() const { return m_picture->pixmap().isNull() == false; }

QStringList DeviceRow::featureLines() const
{
    QStringList out;
    for (const QLabel *l : m_features)
        out.append(l->text());
    return out;
}

QRectF DeviceRow::cardRect() const
{
    return QRectF(rect()).adjusted(cardIndent, shadowRoom, -shadowRoom, -shadowRoom);
}

void DeviceRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    theme::paintBoxShadow(p, card, radius, shadowColor, shadowOffset, shadowBlur);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::color(theme::ColorRole::PageBackground));
    p.drawRoundedRect(card, radius, radius);
    if (m_hovered || hasFocus()) {
        QColor tint = theme::color(theme::ColorRole::Accent);
        tint.setAlphaF(hoverTint);
        p.setBrush(tint);
        p.drawRoundedRect(card, radius, radius);
    }
}

void DeviceRow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The picture sits at the left edge, level with the model name.
    m_picture->move(0, 0);
}

void DeviceRow::apply()
{
    emit pressed();
}

void DeviceRow::mousePressEvent(QMouseEvent *e)
{
    // At pointer down, not at release.
    if (e->button() == Qt::LeftButton) {
        e->accept();
        apply();
        return;
    }
    QWidget::mousePressEvent(e);
}

void DeviceRow::keyPressEvent(QKeyEvent *e)
{
    const int k = e->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space || k == Qt::Key_Select) && !e->isAutoRepeat()) {
        e->accept();
        apply();
        return;
    }
    QWidget::keyPressEvent(e);
}

void DeviceRow::enterEvent(QEnterEvent *e)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(e);
}

void DeviceRow::leaveEvent(QEvent *e)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(e);
}

void DeviceRow::focusInEvent(QFocusEvent *e)
{
    update();
    QWidget::focusInEvent(e);
}

void DeviceRow::focusOutEvent(QFocusEvent *e)
{
    update();
    QWidget::focusOutEvent(e);
}

} // namespace kestova
