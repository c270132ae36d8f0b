#pragma once

#include "gui/Theme.h"

#include <QAbstractButton>
#include <QPainterPath>
#include <QVariantAnimation>

namespace kestova {

// A flat button with hover and press overlays and an ink splash that grows from the point
// of the press. The keyboard's Select key activates a focused button like a click.
class InkButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit InkButton(QWidget *parent = nullptr);

    void setButtonStyle(const ButtonStyle &style);
    const ButtonStyle &buttonStyleUsed() const { return m_style; }

protected:
    // The shape that overlays and splash fill.
    virtual QPainterPath inkShape() const;
    // Largest radius the splash reaches.
    virtual qreal splashRadius() const;
    // Where the splash of a press at `pos` starts.
    virtual QPointF splashOrigin(QPointF pos) const { return pos; }
    void paintInk(QPainter &p);

    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

    ButtonStyle m_style;

private:
    void startSplash(QPointF centre);

    bool m_hovered = false;
    QPointF m_splashCentre;
    qreal m_splashGrow = 0;  // 0..1 radius share
    qreal m_splashAlpha = 0; // 0..1 opacity share
    QVariantAnimation m_grow;
    QVariantAnimation m_fade;
};

// A text button: the label in a text style of the theme, flat, with ink.
class TextButton : public InkButton {
    Q_OBJECT
public:
    TextButton(const QString &text, theme::TextRole role, const ButtonStyle &style = plainTextButtonStyle(),
               qreal textScale = 1.0, QWidget *parent = nullptr);

    void setTextRole(theme::TextRole role, qreal textScale);
    void setTextColor(const QColor &color);
    QColor textColor() const { return m_color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor m_color;
};

// An icon button: a Material icon in one colour, a round ink splash, greyed when disabled.
class IconButton : public InkButton {
    Q_OBJECT
public:
    IconButton(const QString &iconName, const QColor &color, int iconSize = 24,
               theme::IconStyle style = theme::IconStyle::Filled, QWidget *parent = nullptr);

    // Space between icon and button edge (8 by default).
    void setPadding(int padding);
    // Radius of the round splash (by default half the button's diagonal extent).
    void setSplashRadius(qreal radius);
    void setIconName(const QString &name, theme::IconStyle style = theme::IconStyle::Filled);
    void setIconColor(const QColor &color);
    QString iconName() const { return m_iconName; }
    QColor iconColor() const { return m_color; }

    QSize sizeHint() const override;

protected:
    QPainterPath inkShape() const override;
    qreal splashRadius() const override;
    QPointF splashOrigin(QPointF) const override { return QRectF(rect()).center(); }
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_iconName;
    theme::IconStyle m_iconStyle;
    QColor m_color;
    int m_padding = 8;
    qreal m_splashRadius = 0;
};

} // namespace kestova
