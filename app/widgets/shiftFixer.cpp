#include "widgets/shiftFixer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kestova {
namespace {

// Letters as typed without Shift: Shift inverts the case (with Caps Lock on as well).
QString unshifted(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c.isUpper())
            c = c.toLower();
        else if (c.isLower())
            c = c.toUpper();
    }
    return out;
}

} // namespace

ShiftRightFixer::ShiftRightFixer(QWidget *child, QWidget *parent) : QWidget(parent), m_child(child)
{
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child)
        layout->addWidget(child);
    // Key events go to the focused widget first; the application's filter sees them before it.
    qApp->installEventFilter(this);
}

ShiftRightFixer::~ShiftRightFixer()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ShiftRightFixer::isRightShift(const QKeyEvent &event)
{
    if (event.key() != Qt::Key_Shift)
        return false;
    const quint32 vk = event.nativeVirtualKey();
    const quint32 sc = event.nativeScanCode();
#if defined(Q_OS_WIN)
    return vk == 0xA1 /* VK_RSHIFT */ || sc == 0x36;
#elif defined(Q_OS_MACOS)
    return vk == 0x3C; // kVK_RightShift
#else
    // X11 and Wayland: keysym Shift_R, or the XKB keycode of the evdev key KEY_RIGHTSHIFT.
    return vk == 0xffe2 || (vk == 0 && sc == 62);
#endif
}

bool ShiftRightFixer::inside(QObject *receiver) const
{
    auto *w = qobject_cast<QWidget *>(receiver);
    return w && (w == this || isAncestorOf(w));
}

bool ShiftRightFixer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_forwarding || (type != QEvent::KeyPress && type != QEvent::KeyRelease) || !inside(watched))
        return false;

    auto *key = static_cast<QKeyEvent *>(event);
    if (isRightShift(*key)) {
        m_rightDown = type == QEvent::KeyPress;
        event->accept();
        return true; // handled: travels no further
    }
    if (key->key() == Qt::Key_Shift) {
        m_leftDown = type == QEvent::KeyPress;
        return false;
    }
    if (!(key->modifiers() & Qt::ShiftModifier)) {
        // No Shift held at all: whatever release was missed, both are up now.
        m_rightDown = false;
        m_leftDown = false;
        return false;
    }
    if (!m_rightDown || m_leftDown)
        return false;

    // Only the swallowed right Shift is held: deliver the key as typed without it.
    QKeyEvent plain(type, key->key(), key->modifiers() & ~Qt::ShiftModifier, key->nativeScanCode(),
                    key->nativeVirtualKey(), key->nativeModifiers(), unshifted(key->text()), key->isAutoRepeat(),
                    quint16(key->count()), key->device());
    m_forwarding = true;
    QCoreApplication::sendEvent(watched, &plain);
    m_forwarding = false;
    event->setAccepted(plain.isAccepted());
    return true;
}

} // namespace kestova
