/*
 * Keeps a set of weak marks for the tokens that hold an object, and reports doubled or unmatched
 * calls in debug mode only.
 */
#include "qbkitlibrary/runtime/QBTracker.hpp"

#include <algorithm>

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/tables/PrintTable.hpp"

namespace qb {
namespace {

void reportTrackerMisuse(const Owner& token, const char* message) {
    if (!configQB().debug) return;
    if (const auto* object = dynamic_cast<const DisplayObject*>(&token)) printTable(*object, {.maxDepth = 3});
    throw Error(message);
}

}  // namespace

void QBTracker::tracker_track(const Owner& token) {
    // Dead tokens are swept out here, which keeps the set from growing as holders come and go.
    std::erase_if(trackers_, std::mem_fn(&Lifetime::expired));
    if (trackers_.insert(token.lifetime()).second) return;
    reportTrackerMisuse(
        token, "ERROR : QBTracker : track : Cannot track - trackedObject are already tracked by this tracker.");
}

void QBTracker::tracker_untrack(const Owner& token) {
    if (trackers_.erase(token.lifetime()) > 0) return;
    reportTrackerMisuse(
        token, "ERROR : QBTracker : untrack : Cannot untrack - trackedObject are not tracked by this tracker.");
}

// Looks for a live token rather than a non-empty set, since dead ones stay until the next
// `tracker_track`; an empty set gives false.
bool QBTracker::tracker_isTracked() const { return !std::ranges::all_of(trackers_, &Lifetime::expired); }

}  // namespace qb
