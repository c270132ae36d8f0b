#pragma once

#include "widgets/DrawerHandle.h"

#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace kestova {

class ZoomedScreen;

// A zooming side drawer that opens from the right: the main screen slides left by a share of
// the width and shrinks (about its centre) with rounded corners, uncovering the menu screen
// on the drawer panel behind it. A click on the shrunken main screen closes the drawer.
//
// While the drawer is not closed the main screen is shown as a picture of itself (taken when
// opening starts, and again on refreshSnapshot()); the real one takes input again once closed.
class ZoomDrawer : public QWidget {
    Q_OBJECT
public:
    static constexpr int durationMs = 250;
    static constexpr qreal slideShare = 0.2;     // of the width (0.4 on tablets)
    static constexpr qreal scaleReduction = 0.2; // the open main screen is 80 % of its size
    static constexpr qreal cornerRadius = 16;

    explicit ZoomDrawer(QWidget *parent = nullptr);
    ~ZoomDrawer() override;

    // The widgets take this drawer as their parent.
    void setMainScreen(QWidget *main);
    void setMenuScreen(QWidget *menu);
    QWidget *mainScreen() const { return m_main; }
    QWidget *menuScreen() const { return m_menu; }

    void open();
    void close();
    void toggle();
    // Open or opening.
    bool isOpen() const { return m_target > 0.5; }
    // Fully closed, the real main screen in place.
    bool isClosed() const { return m_openness <= 0 && !isAnimating(); }
    bool isAnimating() const { return m_animation.state() == QAbstractAnimation::Running; }
    // 0 closed .. 1 open.
    qreal openness() const { return m_openness; }
    // Where the main screen is drawn at an openness.
    QRectF mainRect(qreal openness) const;
    QWidget *zoomedScreen() const;

    // Binds the drawer's operations (the side menu closes the drawer through them).
    void bind(DrawerHandle &controller);

    // Takes a new picture of the main screen (after it changed while the drawer is open).
    void refreshSnapshot();

signals:
    void openChanged(bool open);
    void opennessChanged(qreal openness);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void animateTo(qreal target);
    void apply(qreal openness);

    QPointer<QWidget> m_main;
    QPointer<QWidget> m_menu;
    ZoomedScreen *m_zoomed = nullptr;
    QVariantAnimation m_animation;
    qreal m_openness = 0;
    qreal m_target = 0;
};

} // namespace kestova
