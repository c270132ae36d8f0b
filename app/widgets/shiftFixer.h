#pragma once

#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace kestova {

// Wraps a child so that the right Shift key never reaches it: its presses and releases are
// swallowed, and keys typed while only the right Shift is held arrive as if no Shift were
// held (letters in their unshifted case). The left Shift and every other key pass as usual.
// The fixer itself never takes the focus.
class ShiftRightFixer : public QWidget {
    Q_OBJECT
public:
    explicit ShiftRightFixer(QWidget *child, QWidget *parent = nullptr);
    ~ShiftRightFixer() override;

    QWidget *child() const { return m_child; }

    // Whether a key event is the right Shift key (by the platform's native key codes).
    static bool isRightShift(const QKeyEvent &event);
    bool rightShiftHeld() const { return m_rightDown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inside(QObject *receiver) const;

    QPointer<QWidget> m_child;
    bool m_rightDown = false;
    bool m_leftDown = false;
    bool m_forwarding = false;
};

} // namespace kestova
