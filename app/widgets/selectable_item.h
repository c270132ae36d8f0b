#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

namespace kestova {

// The animated tile of the channel grid. Selecting it fades white-with-accent-text into
// accent-with-white-text over 200 ms (and back when it is deselected); a tile that cannot be
// selected shows the disabled colour. The text is set in Bebas Neue.
class SelectableItem : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected)
    Q_PROPERTY(bool selectable READ isSelectable WRITE setSelectable)
public:
    static constexpr int animationMs = 200;
    static constexpr qreal margin = 1;
    static constexpr qreal radius = 4;
    static constexpr qreal borderWidth = 1;

    SelectableItem(const QString &text, const QColor &selectedColor, const QColor &disabledColor, bool selected,
                   bool selectable, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isSelected() const { return m_selected; }
    // Animates towards the new state when it differs.
    void setSelected(bool selected);
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool selectable);
    QColor selectedColor() const { return m_selectedColor; }
    // A corner mark in `color` (a channel to watch); an invalid colour: none.
    void setMark(const QColor &color);
    QColor mark() const { return m_mark; }
    QColor disabledColor() const { return m_disabledColor; }

    // The animation value (_controller): 0 not selected .. 1 selected.
    qreal animationValue() const { return m_value; }
    bool isAnimating() const { return m_animation.state() == QAbstractAnimation::Running; }
    // _colorAnimation and _colorAnimationText at the current animation value.
    QColor colorAnimation() const;
    QColor colorAnimationText() const;
    // The colours the tile is drawn with now.
    QColor backgroundColor() const;
    QColor textColor() const;
    QColor borderColor() const;

    QSize sizeHint() const override { return {44, 44}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return w; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    qreal eased() const;

    QString m_text;
    QColor m_selectedColor;
    QColor m_disabledColor;
    bool m_selected;
    bool m_selectable;
    QColor m_mark;
    qreal m_value;
    QVariantAnimation m_animation;
};

} // namespace kestova
