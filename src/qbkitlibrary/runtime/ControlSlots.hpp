#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace qb {

/// Names one of an object's timers or tweens: a name of the caller's choice, or the position that a start returned.
using ControlId = std::variant<int, std::string>;

/// The timers or tweens of one object. A handle is true until it has ended, and is let go of some time after that.
template <class Handle>
class ControlSlots {
public:
    struct Entry {
        ControlId id;
        Handle handle;
    };

    /// One past the run of positions 1, 2, ... in use. A position falls out of use when its handle is forgotten, or
    /// some time after that has ended; a later start may then take it again.
    int nextPosition() {
        if (inOrder_.size() >= sweepAt_) dropEnded();
        return freePositions_.empty() ? static_cast<int>(byPosition_.size()) + 1 : *freePositions_.begin();
    }

    void add(ControlId id, const Handle& handle) {
        if (inOrder_.size() >= sweepAt_) dropEnded();
        const Held held{.serial = ++lastSerial_, .handle = handle};
        inOrder_.push_back({.id = id, .held = held});
        // A position that is free needs no index entry, which keeps a long run of them cheap.
        if (const int* position = std::get_if<int>(&id); position && *position >= 1 && claimPosition(*position)) {
            byPosition_[*position - 1] = held;
            return;
        }
        byId_.emplace(std::move(id), held);
    }

    /// The handles under the id, as a copy: acting on one may run callbacks that change the slots.
    std::vector<Handle> find(const ControlId& id) const {
        std::vector<Handle> found;
        if (const auto* slot = positionSlot(id); slot && *slot) found.push_back(slot->handle);
        for (auto [entry, last] = byId_.equal_range(id); entry != last; ++entry) found.push_back(entry->second.handle);
        return found;
    }

    /// Lets go of the handles under the id, which have ended, so that `find` no longer gives them.
    void forget(const ControlId& id) {
        byId_.erase(id);
        if (auto* slot = positionSlot(id)) {
            *slot = Held();
            freePositions_.insert(std::get<int>(id));
        }
    }

    /// Hands the handles under the id over, oldest first, and forgets them, whether they have ended or not; unlike
    /// `forget`, it also takes them out of `all`.
    std::vector<Handle> take(const ControlId& id) {
        std::vector<Held> taken;
        if (const auto* slot = positionSlot(id); slot && slot->serial) taken.push_back(*slot);
        for (auto [entry, last] = byId_.equal_range(id); entry != last; ++entry) taken.push_back(entry->second);
        std::ranges::sort(taken, {}, &Held::serial);
        std::vector<Handle> handles;
        for (const Held& held : taken) {
            // The log is in the order of the serials. Its entry stays, empty, until the next sweep.
            const auto logged = std::ranges::lower_bound(inOrder_, held.serial, {},
                                                         [](const Logged& entry) { return entry.held.serial; });
            if (logged != inOrder_.end() && logged->held.serial == held.serial) {
                logged->held.handle = Handle();
                logged->isTaken = true;
            }
            handles.push_back(held.handle);
        }
        forget(id);
        return handles;
    }

    /// Every handle, oldest first, as a copy.
    std::vector<Handle> all() const {
        std::vector<Handle> handles;
        for (const Logged& entry : inOrder_) {
            if (!entry.isTaken) handles.push_back(entry.held.handle);
        }
        return handles;
    }

    /// Hands every handle over with its id, oldest first, and forgets them.
    std::vector<Entry> takeAll() {
        byId_.clear();
        byPosition_.clear();
        freePositions_.clear();
        std::vector<Entry> entries;
        for (Logged& entry : std::exchange(inOrder_, {})) {
            if (!entry.isTaken) entries.push_back({.id = std::move(entry.id), .handle = std::move(entry.held.handle)});
        }
        return entries;
    }

private:
    /// A handle, with the number of the `add` that brought it, which tells it from others under the same id.
    struct Held {
        std::uint64_t serial = 0;  // 0: none.
        Handle handle;

        explicit operator bool() const { return static_cast<bool>(handle); }
    };

    struct Logged {
        ControlId id;
        Held held;
        bool isTaken = false;
    };

    const Held* positionSlot(const ControlId& id) const { return slotOf(*this, id); }
    Held* positionSlot(const ControlId& id) { return slotOf(*this, id); }

    template <class Self>
    static auto* slotOf(Self& self, const ControlId& id) {
        const int* position = std::get_if<int>(&id);
        const bool isHeld = position && *position >= 1 && std::cmp_less_equal(*position, self.byPosition_.size());
        return isHeld ? &self.byPosition_[*position - 1] : nullptr;
    }

    /// Takes the position unless a handle that has not ended holds it.
    bool claimPosition(int position) {
        const auto index = static_cast<std::size_t>(position - 1);
        if (index < byPosition_.size() && byPosition_[index]) return false;
        for (std::size_t gap = byPosition_.size(); gap < index; ++gap) freePositions_.insert(static_cast<int>(gap) + 1);
        if (index >= byPosition_.size()) byPosition_.resize(index + 1);
        freePositions_.erase(position);
        return true;
    }

    void dropEnded() {
        std::erase_if(inOrder_, [](const Logged& entry) { return !entry.held; });
        std::erase_if(byId_, [](const auto& entry) { return !entry.second; });
        for (std::size_t index = 0; index < byPosition_.size(); ++index) {
            const int position = static_cast<int>(index) + 1;
            if (byPosition_[index] || byId_.contains(position)) continue;
            byPosition_[index] = Held();
            freePositions_.insert(position);
        }
        while (!byPosition_.empty() && freePositions_.erase(static_cast<int>(byPosition_.size())))
            byPosition_.pop_back();
        sweepAt_ = 2 * inOrder_.size() + 8;
    }

    /// Every handle in the order of its serial.
    std::vector<Logged> inOrder_;
    /// The handle at each position, from 1 on; one that is empty or has ended leaves its position free.
    std::vector<Held> byPosition_;
    std::set<int> freePositions_;
    /// Named handles, and those that came to a position that was held.
    std::unordered_multimap<ControlId, Held> byId_;
    std::size_t sweepAt_ = 0;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace qb
