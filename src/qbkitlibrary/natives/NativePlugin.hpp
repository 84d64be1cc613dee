#pragma once

#include "engine/base/Console.hpp"
#include "engine/native/Plugins.hpp"

namespace qb {

/// The plug-in that a bridge stands in front of; null, with a printed line, when the build lacks it.
/// A bridge asks once, when it is built, and without its plug-in does nothing.
template <class Interface>
Interface* takePlugin(std::string_view name) {
    auto* plugin = engine::findPlugin<Interface>(name);
    if (!plugin) engine::print("Hostkit Enterprise: {} missing.", name);
    return plugin;
}

}  // namespace qb
