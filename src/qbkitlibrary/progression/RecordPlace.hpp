#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Json.hpp"
#include "qbkitlibrary/storage/tables/TableBackend.hpp"

namespace qb {

/// Where a manager keeps its record: in a table of its own if that has a name, otherwise in the settings.
struct RecordPlace {
    std::string settingsKey;
    std::optional<std::string> filename;

    /// The stored object; an empty one when there is none.
    engine::Json read() const;
    /// The same, and whether a lock or an I/O error hides what is stored. Defaults must not be written over it then.
    ReadStatus readInto(engine::Json& record) const;
    /// Saves at once, and says whether the record reached its file; the settings keep one until they can save it.
    bool write(const engine::Json& record) const;
    /// Changes the stored object and saves. Blocked settings run `change` again later, so it captures by value; a
    /// blocked table is left as it is, which gives false, as does a change that could not be saved.
    bool edit(std::function<void(engine::Json& record)> change) const;
};

}  // namespace qb
