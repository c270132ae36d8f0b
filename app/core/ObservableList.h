#pragma once

#include <QList>
#include "core/Observable.h"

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
    // Every mutation notifies, also one that leaves the same pointers (a refresh).
    void set(List l)
    {
        m_list.assign(std::move(l));
    }

    Observable<List> m_list;
};

} // namespace kestova
