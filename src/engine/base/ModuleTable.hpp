#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/TypeId.hpp"

namespace engine {

/// Holds at most one instance of each module type, and destroys them in the reverse order of their completion.
class ModuleTable {
public:
    using Builder = std::shared_ptr<void> (*)();

    ModuleTable() = default;
    ModuleTable(const ModuleTable&) = delete;
    ModuleTable& operator=(const ModuleTable&) = delete;
    ~ModuleTable() { clear(); }

    /// The finished module of that type, or null.
    void* find(TypeId type) const;
    /// The module, built now if need be. Throws when its constructor does, or when it is needed to build itself.
    void* require(TypeId type, const char* mangledName, Builder build);
    /// Adds a module made elsewhere. It takes the place of an earlier one, which stays in memory for those who hold it.
    void add(TypeId type, std::shared_ptr<void> module);
    void clear();

private:
    struct Entry {
        TypeId type;
        std::shared_ptr<void> module;
    };

    std::unordered_map<TypeId, void*> byType_;  // Null while the module is being built.
    std::vector<Entry> inOrder_;
};

}  // namespace engine
