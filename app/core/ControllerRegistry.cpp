#include "core/ControllerRegistry.h"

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
} // namespace

void ControllerRegistry::store(std::type_index type, std::unique_ptr<Controller> controller)
{
    auto &r = registry();
    auto it = r.byType.find(type);
    if (it != r.byType.end()) {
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
    r.byType.clear();
    while (!r.owned.empty())
        r.owned.pop_back();
}

} // namespace kestova
