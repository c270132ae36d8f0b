#include "gui/Watcher.h"

#include <QMetaObject>

namespace kestova {

Watcher::Watcher(QObject *owner, std::function<void()> refresh) : QObject(owner), m_refresh(std::move(refresh)) {}

void Watcher::unwatchAll() { m_notifiers.clear(); }

void Watcher::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    // Queued on this object: dropped if the owner (and so the watcher) goes first.
    QMetaObject::invokeMethod(this, &Watcher::fire, Qt::QueuedConnection);
}

void Watcher::refreshNow()
{
    m_pending = false;
    ++m_refreshes;
    if (m_refresh)
        m_refresh();
}

void Watcher::fire()
{
    if (!m_pending)
        return; // refreshed meanwhile
    refreshNow();
}

} // namespace kestova
