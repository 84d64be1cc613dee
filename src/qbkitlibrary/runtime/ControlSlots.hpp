#pragma once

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
        inOrder_.push_back(handle);
        const auto [first, last] = byId_.equal_range(id);
        if (first != last && !first->second) byId_.erase(first);
        byId_.emplace(std::move(id), handle);
    }

    /// The handles under the id, as a copy: acting on one may run callbacks that change the slots.
    std::vector<Handle> find(const ControlId& id) const {
        std::vector<Handle> found;
        for (auto [entry, last] = byId_.equal_range(id); entry != last; ++entry) found.push_back(entry->second);
        return found;
    }

    /// Every handle, oldest first, as a copy.
    std::vector<Handle> all() const { return inOrder_; }

private:
    void dropEnded() {
        std::erase_if(inOrder_, [](const Handle& handle) { return !handle; });
        std::erase_if(byId_, [](const auto& entry) { return !entry.second; });
        sweepAt_ = 2 * inOrder_.size() + 8;
    }

    std::vector<Handle> inOrder_;
    std::unordered_multimap<ControlId, Handle> byId_;
    std::size_t sweepAt_ = 0;
    int lastPosition_ = 0;
};

}  // namespace qb
