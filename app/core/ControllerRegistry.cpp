#include "core/ControllerRegistry.h"

#include "core/Log.h"

#include <cxxabi.h>
#include <cstdlib>

namespace kestova {
namespace {
struct Registry {
    std::map<std::type_index, Controller *> byType;
    std::vector<std::unique_ptr<Controller>> owned; // registration order
};
Registry &registry()
{
    static Registry r;
    return r;
}
bool &loggingOn()
{
    static bool on = false;
    return on;
}
void registryLog(const QString &text)
{
    if (loggingOn())
        logLine(QStringLiteral("[Registry] ") + text);
}
} // namespace

void ControllerRegistry::setLogging(bool on) { loggingOn() = on; }
bool ControllerRegistry::logging() { return loggingOn(); }

QString ControllerRegistry::typeName(std::type_index type)
{
    int status = 0;
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
    const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

void ControllerRegistry::logInitialized(std::type_index type)
{
    registryLog(QStringLiteral("Instance \"%1\" has been initialized").arg(typeName(type)));
}

void ControllerRegistry::store(std::type_index type, std::unique_ptr<Controller> controller)
{
    auto &r = registry();
    auto it = r.byType.find(type);
    registryLog(QStringLiteral("Instance \"%1\" has been created").arg(typeName(type)));
    if (it != r.byType.end()) {
        registryLog(QStringLiteral("Instance \"%1\" replaced").arg(typeName(type)));
        // Replacing keeps one instance per type; the old one goes.
        auto old = std::find_if(r.owned.begin(), r.owned.end(),
                                [&](const auto &p) { return p.get() == it->second; });
        if (old != r.owned.end())
            r.owned.erase(old);
    }
    r.byType[type] = controller.get();
    r.owned.push_back(std::move(controller));
}

Controller *ControllerRegistry::lookup(std::type_index type)
{
    auto &r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

void ControllerRegistry::reset()
{
    auto &r = registry();
    if (!r.owned.empty())
        registryLog(QStringLiteral("Every instance deleted"));
    r.byType.clear();
    while (!r.owned.empty())
        r.owned.pop_back();
}

} // namespace kestova
