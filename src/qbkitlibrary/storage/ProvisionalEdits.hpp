#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Runtime.hpp"
#include "engine/base/Guard.hpp"
#include "qbkitlibrary/storage/tables/TableBackend.hpp"

namespace qb {

/// What the owner of a stored table keeps until that table has been read: before the first read, after the owner has
/// let the table go, and while a lock or an I/O error keeps it from being read. The table in memory is then
/// provisional: it must not be saved as it is, and the edits made to it are kept, to be made again on the stored table
/// once that is read. A save reads it first, so that the whole table is written.
template <class Table>
class ProvisionalEdits {
public:
    /// May run a second time, much later, so it captures by value.
    using Edit = std::function<void(Table& table)>;

    /// Whether the stored table has yet to be read.
    bool isProvisional() const { return !isRead_; }
    /// Whether the last read of the stored table was blocked.
    bool isBlocked() const { return blockedAt_.has_value(); }
    /// Whether a save should read the stored table first: at once when no read was blocked, else only every few
    /// seconds, as waiting for a lock holds the frame.
    bool isDueForRead() const {
        constexpr std::chrono::seconds retryInterval{3};
        if (!blockedAt_) return !isRead_;
        return engine::now() - *blockedAt_ >= retryInterval;
    }

    /// Makes the change, and keeps it while the table is provisional.
    void edit(Table& table, Edit change) {
        change(table);
        if (isProvisional()) edits_.push_back(std::move(change));
    }

    /// Takes in a read of the stored table, and makes the kept edits on what it gave. A blocked read leaves the table
    /// provisional and the edits kept; after a complete one they are done with.
    void afterRead(ReadStatus status, Table& stored) {
        for (const Edit& change : edits_) engine::guarded([&] { change(stored); });
        blockedAt_ = status == ReadStatus::blocked ? std::optional(engine::now()) : std::nullopt;
        isRead_ = !isBlocked();
        if (isRead_) edits_.clear();
    }

    /// The owner has let the table in memory go: until the next read, edits are kept and nothing is saved.
    void afterUnload() {
        isRead_ = false;
        blockedAt_.reset();
    }

private:
    bool isRead_ = false;
    std::optional<engine::Millis> blockedAt_;
    std::vector<Edit> edits_;
};

}  // namespace qb
