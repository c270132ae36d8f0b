#pragma once

#include <QList>
#include <QProperty>
#include <algorithm>
#include <memory>

namespace kestova {

// A list of shared records whose every mutation notifies its observers.
template <typename T>
class ObservableList {
public:
    using Ptr = std::shared_ptr<T>;
    using List = QList<Ptr>;

    const List &value() const { return m_list.value(); }
    qsizetype size() const { return m_list.value().size(); }
    bool isEmpty() const { return m_list.value().isEmpty(); }
    const Ptr &at(qsizetype i) const { return m_list.value().at(i); }
    const Ptr &operator[](qsizetype i) const { return at(i); }
    auto begin() const { return m_list.value().cbegin(); }
    auto end() const { return m_list.value().cend(); }

    void append(Ptr item)
    {
        List l = m_list.value();
        l.append(std::move(item));
        set(std::move(l));
    }
    void append(const List &items)
    {
        List l = m_list.value();
        l.append(items);
        set(std::move(l));
    }
    void clear() { set({}); }
    void replace(List items) { set(std::move(items)); }
    // Notifies without a change, for edits made inside the records.
    void refresh() { m_list.notify(); }
    template <typename Pred>
    qsizetype removeIf(Pred pred)
    {
        List l = m_list.value();
        const qsizetype n = l.removeIf(pred);
        if (n)
            set(std::move(l));
        return n;
    }

    template <typename Functor>
    QPropertyNotifier addNotifier(Functor f) { return m_list.addNotifier(std::move(f)); }

private:
    void set(List l)
    {
        // Always notify: two lists holding the same pointers still mean a change to observers
        // (a replace with equal content is a refresh).
        const bool same = l == m_list.value();
        m_list.setValue(std::move(l));
        if (same)
            m_list.notify();
    }

    QProperty<List> m_list;
};

} // namespace kestova
