#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <type_traits>

namespace kestova {

// What a screen does with an error that escaped the operation it started: a notice titled
// "Error" with the error's text, and a line in the diagnostic log.
void reportEscapedError(const std::exception &error);
void reportEscapedError();

namespace detail {
template <typename T>
QCoro::Task<> awaitFor(QPointer<QObject> owner, QCoro::Task<T> task, std::function<void(const T &)> then)
{
    try {
        const T value = co_await task;
        if (owner && then)
            then(value);
    } catch (const std::exception &e) {
        reportEscapedError(e);
    } catch (...) {
        reportEscapedError();
    }
}

inline QCoro::Task<> awaitFor(QPointer<QObject> owner, QCoro::Task<> task, std::function<void()> then)
{
    try {
        co_await task;
        if (owner && then)
            then();
    } catch (const std::exception &e) {
        reportEscapedError(e);
    } catch (...) {
        reportEscapedError();
    }
}
} // namespace detail

// Runs an operation that a widget started, without waiting and without a nested event loop:
//
//   runTask(this, ProductController::to().readConfigFromDevice());
//   runTask(this, FileManager::to().deleteFile(name), [this](bool ok) { ... });
//
// The operation (already started: QCoro tasks run eagerly up to their first wait) always runs
// to its end, since controllers outlive screens and must hide their overlays. `then` runs only
// while `owner` is still alive. An error that escapes the operation becomes a notice.
// Never hand it a coroutine lambda with captures: the captures die with the lambda object.
template <typename T>
void runTask(QObject *owner, QCoro::Task<T> task)
{
    // Dropping the returned task detaches it; it frees itself when it ends.
    if constexpr (std::is_void_v<T>)
        (void)detail::awaitFor(QPointer<QObject>(owner), std::move(task), std::function<void()>());
    else
        (void)detail::awaitFor<T>(QPointer<QObject>(owner), std::move(task), std::function<void(const T &)>());
}

template <typename T, typename Then>
void runTask(QObject *owner, QCoro::Task<T> task, Then &&then)
{
    if constexpr (std::is_void_v<T>)
        (void)detail::awaitFor(QPointer<QObject>(owner), std::move(task), std::function<void()>(std::forward<Then>(then)));
    else
        (void)detail::awaitFor<T>(QPointer<QObject>(owner), std::move(task),
                                  std::function<void(const T &)>(std::forward<Then>(then)));
}

} // namespace kestova
