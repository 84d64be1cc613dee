#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.hpp"
#include "engine/base/Owner.hpp"
#include "engine/base/Time.hpp"
#include "qbkitlibrary/core/QBPausableTimer.hpp"

namespace qb {

/// When a change reaches the disk.
enum class Save {
    now,
    later,  ///< With the next save, at the latest when the application is suspended or exits.
};

/// One JSON object, held in memory and saved whole through the table store, also on suspend and exit.
///
/// When a lock or an I/O error keeps the stored object from being read, the one in memory is provisional: it is never
/// saved as it is, but the edits made to it are made again on the stored object as soon as that can be read. That is
/// tried again at most every three seconds, as a lock may hold the frame, and on suspend and exit.
/// A change that cannot be saved, for a full disk or a lock, is kept in memory and saved again now and then; one that
/// is still unsaved at exit is told to the user.
class StoredTable : public engine::Owner {
public:
    /// May run a second time, much later, so it captures by value.
    using Edit = std::function<void(engine::Json& table)>;

    /// Reads the logical file of that name in the documents directory; absent or undecodable content starts empty.
    explicit StoredTable(std::string fileName);
    ~StoredTable() override;
    StoredTable(const StoredTable&) = delete;
    StoredTable& operator=(const StoredTable&) = delete;

    /// The object in memory.
    const engine::Json& get();
    /// Changes the object.
    void edit(Edit change, Save when = Save::now);
    /// Writes the object, unless the stored one still cannot be read, and says whether it is now on the disk.
    bool save();
    /// Whether the stored object has yet to be read.
    bool isProvisional() const { return blockedAt_.has_value(); }
    /// Whether a change has yet to reach the disk.
    bool isUnsaved() const { return isUnsaved_; }

private:
    void load();
    bool isDueForRead() const;
    bool write();

    std::string fileName_;
    std::unique_ptr<engine::Json> table_;
    std::optional<engine::Millis> blockedAt_;
    std::vector<Edit> provisionalEdits_;
    bool isUnsaved_ = false;
    /// Why the latest write failed, or the latest read that blocked it, as the table stores noted it.
    std::optional<std::string> whyUnsaved_;
    PausableTimer retry_;
};

}  // namespace qb
