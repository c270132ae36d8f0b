#include "widgets/ZoomDrawer.h"

#include "gui/Theme.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace kestova {

// The shrunken main screen: its picture, clipped to rounded corners; a click closes the drawer.
class ZoomedScreen : public QWidget {
public:
    explicit ZoomedScreen(ZoomDrawer *drawer) : QWidget(drawer), m_drawer(drawer)
    {
        setObjectName(QStringLiteral("zoomedMainScreen"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    void setPicture(const QPixmap &picture)
    {
        m_picture = picture;
        update();
    }
    void setRadius(qreal radius)
    {
        m_radius = radius;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        p.setClipPath(clip);
        p.drawPixmap(QRectF(rect()), m_picture, QRectF(m_picture.rect()));
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        e->accept();
        if (e->button() == Qt::LeftButton)
            m_drawer->close();
    }

private:
    ZoomDrawer *m_drawer;
    QPixmap m_picture;
    qreal m_radius = 0;
};

ZoomDrawer::ZoomDrawer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("drawer"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_zoomed = new ZoomedScreen(this);
    m_zoomed->hide();
    m_animation.setDuration(durationMs);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { apply(v.toReal()); });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] { apply(m_target); });
}

ZoomDrawer::~ZoomDrawer() = default;

QWidget *ZoomDrawer::zoomedScreen() const { return m_zoomed; }

void ZoomDrawer::setMainScreen(QWidget *main)
{
    m_main = main;
    main->setParent(this);
    main->setGeometry(rect());
    main->show();
    m_zoomed->raise();
}

void ZoomDrawer::setMenuScreen(QWidget *menu)
{
    m_menu = menu;
    menu->setParent(this);
    menu->setGeometry(rect());
    menu->setVisible(m_openness > 0);
    menu->lower();
}

void ZoomDrawer::bind(DrawerHandle &controller)
{
    QPointer<ZoomDrawer> self(this);
    controller.open = [self] {
        if (self)
            self->open();
    };
    controller.close = [self] {
        if (self)
            self->close();
    };
    controller.isOpen = [self] { return self && self->isOpen(); };
}

void ZoomDrawer::open() { animateTo(1); }
void ZoomDrawer::close() { animateTo(0); }

void ZoomDrawer::toggle()
{
    if (isOpen())
        close();
    else
        open();
}

void ZoomDrawer::animateTo(qreal target)
{
    if (target == m_target && (isAnimating() || m_openness == target))
        return;
    const bool opening = target > 0.5;
    m_target = target;
    if (opening && m_openness <= 0)
        refreshSnapshot();
    m_animation.stop();
    m_animation.setStartValue(m_openness);
    m_animation.setEndValue(target);
    m_animation.setDuration(int(durationMs * std::abs(target - m_openness)));
    emit openChanged(opening);
    m_animation.start();
}

QRectF ZoomDrawer::mainRect(qreal openness) const
{
    const qreal scale = 1.0 - scaleReduction * openness;
    const qreal w = width() * scale, h = height() * scale;
    const qreal slide = width() * slideShare * openness;
    return QRectF((width() - w) / 2 - slide, (height() - h) / 2, w, h);
}

void ZoomDrawer::refreshSnapshot()
{
    if (!m_main)
        return;
    if (m_main->layout())
        m_main->layout()->activate();
    m_zoomed->setPicture(m_main->grab());
}

void ZoomDrawer::apply(qreal openness)
{
    m_openness = openness;
    const bool closed = openness <= 0 && !isAnimating();
    if (m_menu) {
        const bool wasVisible = m_menu->isVisible();
        m_menu->setVisible(!closed);
        if (!wasVisible && !closed && m_target > 0.5)
            m_menu->setFocus(Qt::OtherFocusReason);
    }
    if (m_main) {
        if (closed) {
            m_zoomed->hide();
            m_main->show();
        } else {
            if (m_main->isVisible() && m_main->isAncestorOf(focusWidget()))
                setFocus(Qt::OtherFocusReason);
            m_main->hide();
            m_zoomed->setGeometry(mainRect(openness).toAlignedRect());
            m_zoomed->setRadius(cornerRadius * openness);
            m_zoomed->show();
            m_zoomed->raise();
        }
    }
    emit opennessChanged(openness);
}

void ZoomDrawer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(theme::drawerPageRgb));
}

void ZoomDrawer::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (m_main)
        m_main->setGeometry(rect());
    if (m_menu)
        m_menu->setGeometry(rect());
    if (m_openness > 0) {
        refreshSnapshot();
        m_zoomed->setGeometry(mainRect(m_openness).toAlignedRect());
    }
}

} // namespace kestova
