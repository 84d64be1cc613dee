/*
 * Builds modules on first demand and hands out the same instance afterwards. A map answers
 * lookups, while a list in order of completion owns the modules.
 */
#include "engine/base/ModuleTable.hpp"

#include <cstdlib>
#include <string>

#include <cxxabi.h>

#include "engine/base/Error.hpp"

namespace engine {
namespace {

std::string demangled(const char* name) {
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                           std::free);
    // Demangling gives null on failure, and then the raw name has to do.
    return text ? text.get() : name;
}

}  // namespace

void* ModuleTable::find(TypeId type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

void* ModuleTable::require(TypeId type, const char* mangledName, Builder build) {
    if (void* module = find(type)) return module;
    if (!build) throw Error(fmt::format("ERROR : require - nobody has provided {}", demangled(mangledName)));
    // The null entry marks a build in progress: find() passes over it, so a module that requires
    // itself, even through others, fails here instead of recursing forever.
    if (!byType_.emplace(type, nullptr).second) {
        throw Error(fmt::format("ERROR : require - loop or previous error loading module {}", demangled(mangledName)));
    }
    try {
        add(type, build());
    } catch (...) {
        // Without this the mark would stay and block a later attempt.
        byType_.erase(type);
        throw;
    }
    return find(type);
}

void ModuleTable::add(TypeId type, std::shared_ptr<void> module) {
    byType_[type] = module.get();
    inOrder_.push_back({type, std::move(module)});
}

void ModuleTable::clear() {
    while (!inOrder_.empty()) {
        // Holding the entry until the end of the pass lets a module's destructor still find those
        // completed before it.
        const Entry last = std::move(inOrder_.back());
        inOrder_.pop_back();
        byType_.erase(last.type);
    }
}

}  // namespace engine
