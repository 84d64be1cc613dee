#pragma once

#include "engine/base/Time.hpp"

namespace qb {

/// One occurrence of a registered notification.
struct Occurrence {
    bool scheduled = true;     ///< Whether it may be scheduled.
    bool rescheduled = false;  ///< Whether it was moved into its window.
    engine::Seconds secondsFromNow{};

    bool operator==(const Occurrence&) const = default;
};

/// The hours of the local day in which a notification may arrive.
struct TimeWindow {
    int from = 0;
    int to = 24;  ///< Not included.
    /// Refuses an occurrence outside the window instead of moving it.
    bool dontReschedule = false;

    /// The occurrence that long after `now`, moved to the window's next opening if it falls outside.
    Occurrence admit(engine::WallTime now, engine::Seconds delay) const;
};

}  // namespace qb
