/*
 * Tells whether one draw list begins with another, and cuts leading items off a list while keeping
 * its batches in step.
 */
#include "engine/render/DrawList.hpp"

#include <algorithm>

namespace engine {

bool DrawList::startsWith(const DrawList& earlier) const {
    const std::size_t shared = earlier.batches.size();
    if (batches.size() < shared || items.size() < earlier.items.size()) return false;
    // An added batch that starts earlier would take over some of the old items.
    if (batches.size() > shared && batches[shared].firstItem < earlier.items.size()) return false;
    return std::equal(earlier.batches.begin(), earlier.batches.end(), batches.begin()) &&
           std::equal(earlier.items.begin(), earlier.items.end(), items.begin());
}

DrawList DrawList::after(std::size_t count) const {
    DrawList rest{.batches = {}, .items = {items.begin() + static_cast<std::ptrdiff_t>(count), items.end()}};
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (endOf(i) <= count) continue;
        rest.batches.push_back(batches[i]);
        // With batches starting at 0 and 5 and a count of 7, the first is dropped and the second
        // starts at max(5, 7) - 7 = 0.
        rest.batches.back().firstItem = std::max(batches[i].firstItem, count) - count;
    }
    return rest;
}

}  // namespace engine
