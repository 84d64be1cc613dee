#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.hpp"
#include "engine/base/Time.hpp"

namespace qb {

struct FrameFigures {
    engine::Millis current{};
    engine::Millis slowest{};
    engine::Millis average{};

    /// The three figures, as in "25/25/41 fps" or "40/40/24 ms".
    std::string text(bool asFramesPerSecond) const;
};

/// Green for a frame at full speed, through yellow to red for a stall.
engine::Color frameTimeColor(engine::Millis frameTime);

/// A ring of the latest frame times.
class FrameTimes {
public:
    /// Stores the time in place of the oldest once there are `capacity` of them.
    void add(engine::Millis frameTime, int capacity);
    /// The figures of the stored times, of which there must be one.
    FrameFigures figures() const;

private:
    std::vector<engine::Millis> times_;
    std::size_t latest_ = 0;
};

}  // namespace qb
