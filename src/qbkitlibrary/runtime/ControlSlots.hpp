#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace qb {

/// Names one of an object's timers or tweens: a name of the caller's choice, or the position that a start returned.
using ControlId = std::variant<int, std::string>;

/// The timers or tweens of one object. A handle is true until it has ended, and is forgotten some time after that.
template <class Handle>
class ControlSlots {
public:
    /// A position that has never been in use, so that a stale one cannot reach a newer handle.
    int nextPosition() {
        while (byId_.contains(++lastPosition_)) continue;
        return lastPosition_;
    }

    void add(ControlId id, const Handle& handle) {
        if (inOrder_.size() >= sweepAt_) dropEnded();
        // A fresh position needs no index: those rise with the order of the list.
        const bool isAppended = id == ControlId(lastPosition_) && lastPosition_ > lastAppended_;
        if (isAppended) lastAppended_ = lastPosition_;
        inOrder_.push_back({handle, lastAppended_, isAppended});
        if (isAppended) return;

        const auto [first, last] = byId_.equal_range(id);
        if (first != last && !first->second) byId_.erase(first);
        byId_.emplace(std::move(id), handle);
    }

    /// The handles under the id, as a copy: acting on one may run callbacks that change the slots.
    std::vector<Handle> find(const ControlId& id) const {
        std::vector<Handle> found;
        if (const int* position = std::get_if<int>(&id); position && *position <= lastAppended_) {
            const auto slot = std::ranges::lower_bound(inOrder_, *position, {}, &Slot::position);
            if (slot != inOrder_.end() && slot->position == *position && slot->isAppended)
                found.push_back(slot->handle);
        }
        for (auto [entry, last] = byId_.equal_range(id); entry != last; ++entry) found.push_back(entry->second);
        return found;
    }

    /// Every handle, oldest first, as a copy.
    std::vector<Handle> all() const {
        std::vector<Handle> handles;
        handles.reserve(inOrder_.size());
        for (const Slot& slot : inOrder_) handles.push_back(slot.handle);
        return handles;
    }

    /// Hands every handle over, oldest first, and forgets them.
    std::vector<Handle> takeAll() {
        std::vector<Handle> handles;
        handles.reserve(inOrder_.size());
        for (Slot& slot : inOrder_) handles.push_back(std::move(slot.handle));
        inOrder_.clear();
        byId_.clear();
        return handles;
    }

private:
    struct Slot {
        Handle handle;
        int position;  ///< Its own when it was appended, or else that of the last one that was.
        bool isAppended;
    };

    void dropEnded() {
        std::erase_if(inOrder_, [](const Slot& slot) { return !slot.handle; });
        std::erase_if(byId_, [](const auto& entry) { return !entry.second; });
        sweepAt_ = 2 * inOrder_.size() + 8;
    }

    std::vector<Slot> inOrder_;
    std::unordered_multimap<ControlId, Handle> byId_;
    std::size_t sweepAt_ = 0;
    int lastPosition_ = 0;
    int lastAppended_ = 0;
};

}  // namespace qb
