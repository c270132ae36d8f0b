#pragma once

#include "core/OperationError.h"

#include <QCoroTask>
#include <QString>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace kestova {

// Base of every controller: one instance per type for the whole run.
class Controller {
public:
    virtual ~Controller() = default;
    // Start-up, run once when the instance is registered.
    virtual QCoro::Task<> onInit() { co_return; }
};

class ControllerRegistry {
public:
    // Registers the instance, then runs its start-up; the instance is reachable through
    // find() while its start-up runs.
    template <typename T>
    static QCoro::Task<T *> put(std::unique_ptr<T> controller)
    {
        T *raw = controller.get();
        store(typeid(T), std::move(controller));
        co_await raw->onInit();
        logInitialized(typeid(T));
        co_return raw;
    }

    // Registers the instance without its start-up (start() runs it), so that every controller
    // can be in place before anything uses one.
    template <typename T>
    static T &add(std::unique_ptr<T> controller)
    {
        T &instance = *controller;
        store(typeid(T), std::move(controller));
        return instance;
    }

    // Runs the start-up of an instance registered with add().
    template <typename T>
    static QCoro::Task<> start(T &controller)
    {
        co_await controller.onInit();
        logInitialized(typeid(T));
    }

    template <typename T>
    static T *find()
    {
        return static_cast<T *>(lookup(typeid(T)));
    }

    // The registered instance; a missing one is a programming error.
    template <typename T>
    static T &get()
    {
        T *c = find<T>();
        if (!c)
            throw OperationError(QStringLiteral("Controller not registered: %1").arg(typeid(T).name()));
        return *c;
    }

    // Drops every instance, newest first (tests).
    static void reset();

    // Log lines for registrations and start-ups (the window turns them on; off by default).
    static void setLogging(bool on);
    static bool logging();
    // The type's readable name, "ProductController".
    static QString typeName(std::type_index type);

private:
    static void store(std::type_index type, std::unique_ptr<Controller> controller);
    static void logInitialized(std::type_index type);
    static Controller *lookup(std::type_index type);
};

} // namespace kestova
