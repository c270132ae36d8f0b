#pragma once

#include <QList>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

namespace kestova {

// The home page's tab bar: tabs with an icon and a label; the current tab sits on a rounded
// pill in the accent colour at 80 % that glides to a newly current tab in 400 ms (ease-in
// cubic). Choosing a tab (click, or Space/Enter on the focused tab) only reports it: the
// page decides when the tab becomes current.
class PillTabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int moveMs = 400;
    static constexpr int iconSize = 24;
    static constexpr int iconGap = 10;
    static constexpr int tabPadding = 18;  // left and right of a tab's content
    static constexpr int pillHeight = 42;

    struct Tab {
        QString iconName;
        QString text;
    };

    explicit PillTabBar(QList<Tab> tabs, QWidget *parent = nullptr);

    int count() const { return int(m_tabs.size()); }
    int currentIndex() const { return m_current; }
    // Makes a tab current; the pill glides there (or jumps, without animation).
    void setCurrentIndex(int index, bool animated = true);
    void setTextScale(qreal scale);
    void setTabText(int index, const QString &text);
    qreal textScale() const { return m_textScale; }

    // Where the pill is drawn now, and a tab's rectangle.
    QRectF pillRect() const;
    QRect tabRect(int index) const;
    QString tabText(int index) const { return index >= 0 && index < m_tabs.size() ? m_tabs.at(index).text : QString(); }
    bool isMoving() const { return m_move.state() == QAbstractAnimation::Running; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void tabChosen(int index);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    int tabAt(QPoint pos) const;
    int tabWidth(int index) const;
    QRectF pillFor(qreal position) const;

    QList<Tab> m_tabs;
    int m_current = 0;
    int m_focusTab = 0;
    int m_pressed = -1;
    bool m_keyboardFocus = false;
    qreal m_position = 0; // the pill's place in tabs (0 .. count-1), fractional while moving
    qreal m_textScale = 1;
    QVariantAnimation m_move;
};

} // namespace kestova
