#pragma once

#include <set>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// Records which tokens hold an object. A token that is destroyed stops counting.
class QBTracker {
public:
    /// Records the token. Doing so twice is an error in debug builds.
    void tracker_track(const Owner& token);
    /// Forgets the token. An unknown one is an error in debug builds.
    void tracker_untrack(const Owner& token);

    /// Whether any token holds the object.
    bool tracker_isTracked() const;
    /// Whether this token holds the object.
    bool tracker_isTrackedBy(const Owner& token) const { return trackers_.contains(token.lifetime()); }

private:
    std::set<Lifetime, std::owner_less<>> trackers_;
};

}  // namespace qb
