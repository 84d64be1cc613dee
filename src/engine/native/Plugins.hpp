#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Runtime.hpp"

namespace engine {

/// Base of the abstract class by which a caller describes an optional native plug-in.
class Plugin {
public:
    virtual ~Plugin() = default;
};

/// The plug-ins of this build, by name. There are none unless the platform or a test provides them.
struct Plugins {
    std::map<std::string, std::shared_ptr<Plugin>, std::less<>> byName;
};

/// The plug-in of that name; null when there is none, or when it is no `Interface`.
template <std::derived_from<Plugin> Interface>
Interface* findPlugin(std::string_view name) {
    const auto* plugins = findModule<Plugins>();
    if (!plugins) return nullptr;
    const auto found = plugins->byName.find(name);
    return found == plugins->byName.end() ? nullptr : dynamic_cast<Interface*>(found->second.get());
}

/// Builds a plug-in and registers it under `name` for the rest of the run.
template <std::derived_from<Plugin> Actual, class... Args>
Actual& providePlugin(std::string name, Args&&... args) {
    const auto plugin = std::make_shared<Actual>(std::forward<Args>(args)...);
    require<Plugins>().byName[std::move(name)] = plugin;
    return *plugin;
}

}  // namespace engine
