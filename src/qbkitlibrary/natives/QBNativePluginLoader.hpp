#pragma once

#include <fmt/format.h>

#include "engine/base/Console.hpp"
#include "engine/native/Plugins.hpp"

namespace qb {

/// The base of a class that stands in for a missing plug-in: each of its operations calls `printCall`.
class PluginSubstitute {
public:
    explicit PluginSubstitute(std::string pluginName) : pluginName_(std::move(pluginName)) {}

protected:
    /// Prints the operation's name and its arguments, separated by tabs.
    void printCall(std::string_view operation, const auto&... arguments) const {
        engine::printLine(
            (fmt::format("{}: Calling method '{}': ", pluginName_, operation) + ... + fmt::format("\t{}", arguments)));
    }

private:
    std::string pluginName_;
};

namespace QBNativePluginLoader {

/// Prints that the plug-in could not be loaded; a debug build on a device sends that as an error hit instead.
void reportMissing(const std::string& pluginName);

/// The plug-in of that name or, after reporting its absence, a `Substitute` built from the name.
template <class Interface, std::derived_from<Interface> Substitute>
std::shared_ptr<Interface> loadPlugin(const std::string& pluginName) {
    if (auto* plugin = engine::findPlugin<Interface>(pluginName)) {
        return {engine::require<engine::Plugins>().byName.at(pluginName), plugin};
    }
    reportMissing(pluginName);
    return std::make_shared<Substitute>(pluginName);
}

}  // namespace QBNativePluginLoader

}  // namespace qb
