#pragma once

#include <QProperty>
#include <utility>

namespace kestova {

// An observable value that can also be notified without a change (a record edited in place).
// QProperty<T> keeps notify() to itself, so observers watch a revision counter instead.
template <typename T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T v) : m_value(std::move(v)) {}

    const T &value() const
    {
        (void)m_revision.value(); // registers the dependency inside bindings
        return m_value;
    }
    const T &operator()() const { return value(); }

    // Notifies when the value changed.
    void setValue(T v)
    {
        if (m_value == v)
            return;
        m_value = std::move(v);
        notify();
    }
    // Sets and notifies whether or not the value changed.
    void assign(T v)
    {
        m_value = std::move(v);
        notify();
    }
    void notify() { m_revision.setValue(m_revision.value() + 1); }

    template <typename Functor>
    QPropertyNotifier addNotifier(Functor f) { return m_revision.addNotifier(std::move(f)); }

private:
    T m_value{};
    QProperty<quint64> m_revision{0};
};

} // namespace kestova
