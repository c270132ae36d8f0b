#pragma once

#include <QObject>
#include <QProperty>
#include <functional>
#include <vector>

namespace kestova {

// Keeps a widget in step with observables of the core (Observable, ObservableList, QProperty):
// after any watched value changes, `refresh` runs once on the event loop, however many changes
// were made in that turn (a read that appends 32 channels rebuilds once). The watcher is a
// child of its owner, so the connections end with the widget and a pending refresh is dropped.
class Watcher : public QObject {
    Q_OBJECT
public:
    Watcher(QObject *owner, std::function<void()> refresh);

    // Watches one more source; anything with addNotifier(functor) -> QPropertyNotifier.
    template <typename Source>
    Watcher &watch(Source &source)
    {
        m_notifiers.push_back(source.addNotifier([this] { schedule(); }));
        return *this;
    }
    template <typename... Sources>
    Watcher &watchAll(Sources &...sources)
    {
        (watch(sources), ...);
        return *this;
    }

    // Drops every watched source (before watching the records of a new list, say).
    void unwatchAll();

    // Asks for a refresh on the event loop; repeated asks before it runs give one refresh.
    void schedule();
    // Runs the refresh now and cancels a pending one.
    void refreshNow();
    bool isPending() const { return m_pending; }
    int refreshCount() const { return m_refreshes; }

private:
    void fire();

    std::function<void()> m_refresh;
    std::vector<QPropertyNotifier> m_notifiers;
    bool m_pending = false;
    int m_refreshes = 0;
};

// watch(this, [this] { rebuild(); }, m_flow->configLoaded(), m_editor->sections())
template <typename... Sources>
Watcher *watch(QObject *owner, std::function<void()> refresh, Sources &...sources)
{
    auto *w = new Watcher(owner, std::move(refresh));
    w->watchAll(sources...);
    return w;
}

} // namespace kestova
