#pragma once

#include "core/Failures.h"
#include "core/OverlayScope.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace kestova {

// How a screen's operation runs.
struct TaskOptions {
    enum class Failure {
        // An error that escapes the operation becomes the notice "Error" and a log line.
        Notice,
        // Nothing more is shown: the operation has logged its failure and shows what the user
        // must see itself (the unit check's "Device not found", the write's notices).
        Quiet,
    };
    // The loading overlay shows while the operation runs (only where the runner starts it).
    bool overlay = false;
    Failure failure = Failure::Notice;
    // Runs when the operation ends, however it ends, before `then` and before a failure is
    // shown; also when the owner is gone.
    std::function<void()> finally = {};
};

namespace detail {

template <typename T>
struct ThenOf {
    using type = std::function<void(const T &)>;
};
template <>
struct ThenOf<void> {
    using type = std::function<void()>;
};
template <typename T>
using Then = typename ThenOf<T>::type;

// `overlay`: shown by the caller, hidden here as soon as the operation ends.
template <typename T>
QCoro::Task<> awaitFor(QPointer<QObject> owner, QCoro::Task<T> task, TaskOptions options, Then<T> then,
                       std::shared_ptr<OverlayScope> overlay)
{
    auto report = [&options](const std::exception *e) {
        if (options.failure == TaskOptions::Failure::Quiet)
            return;
        if (e)
            reportEscapedError(*e);
        else
            reportEscapedError();
    };
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            overlay.reset();
            if (options.finally)
                options.finally();
            if (owner && then)
                then();
        } else {
            const T value = co_await task;
            overlay.reset();
            if (options.finally)
                options.finally();
            if (owner && then)
                then(value);
        }
        co_return;
    } catch (const std::exception &e) {
        overlay.reset();
        if (options.finally)
            options.finally();
        report(&e);
    } catch (...) {
        overlay.reset();
        if (options.finally)
            options.finally();
        report(nullptr);
    }
}

} // namespace detail

// Runs an operation that a screen started, without waiting and without a nested event loop:
//
//   runTask(this, m_flow->read());
//   runTask(this, model.deleteFile(name), [this](bool ok) { ... });
//   runTask(this, [flow = *m_flow, index] { return flow.send(index); }, {.overlay = true});
//
// The operation always runs to its end, since controllers outlive screens and must hide their
// overlays. `then` runs only while `owner` is still alive. How a failure is shown, and whether
// the overlay covers the window meanwhile, are the options'. A task is already running when it
// is handed over (QCoro tasks run eagerly up to their first wait): for the overlay to come
// first, hand over what starts it instead. Never hand it a coroutine lambda with captures: the
// captures die with the lambda object.
template <typename T>
void runTask(QObject *owner, QCoro::Task<T> task, TaskOptions options = {}, detail::Then<T> then = {})
{
    auto overlay = options.overlay ? std::make_shared<OverlayScope>() : nullptr;
    // Dropping the returned task detaches it; it frees itself when it ends.
    (void)detail::awaitFor<T>(QPointer<QObject>(owner), std::move(task), std::move(options), std::move(then),
                              std::move(overlay));
}

template <typename T, typename Then>
    requires(!std::same_as<std::decay_t<Then>, TaskOptions>)
void runTask(QObject *owner, QCoro::Task<T> task, Then &&then)
{
    runTask<T>(owner, std::move(task), TaskOptions{}, detail::Then<T>(std::forward<Then>(then)));
}

// The same for an operation started here, after the overlay (when asked for) is shown.
template <typename Start>
    requires std::invocable<Start &>
void runTask(QObject *owner, Start &&start, TaskOptions options,
             detail::Then<typename std::invoke_result_t<Start &>::value_type> then = {})
{
    using T = typename std::invoke_result_t<Start &>::value_type;
    auto overlay = options.overlay ? std::make_shared<OverlayScope>() : nullptr;
    (void)detail::awaitFor<T>(QPointer<QObject>(owner), start(), std::move(options), std::move(then),
                              std::move(overlay));
}

} // namespace kestova
