/*
 * Keeps a bounded ring of frame times and turns it into figures, a line of text and a colour.
 * Times go in through `add`; `figures` reads the ring, and its result can be formatted without
 * touching the ring again.
 */
#include "qbkitlibrary/diagnostics/FrameTimes.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

namespace qb {

using engine::Millis;

namespace {

// Times under 1 ms count as 1 ms, so a zero time gives 1000 rather than a division by zero.
double framesPerSecond(Millis frameTime) { return 1000 / std::max(frameTime.count(), 1.0); }

/// Rounds down, but keeps a sixtieth of a second from reading as 59 frames.
int wholeFigure(double value) { return static_cast<int>(value + 1e-6); }

}  // namespace

std::string FrameFigures::text(bool asFramesPerSecond) const {
    const auto figure = [&](Millis time) {
        return wholeFigure(asFramesPerSecond ? framesPerSecond(time) : time.count());
    };
    return fmt::format("{:02}/{:02}/{:02} {}", figure(current), figure(slowest), figure(average),
                       asFramesPerSecond ? "fps" : "ms");
}

engine::Color frameTimeColor(Millis frameTime) {
    constexpr double saturation = 0.9;
    constexpr double value = 0.9;
    // Full speed gives sector 2, where green stays at 0.9 while red and blue drop to 0.09; near
    // sector 0 red alone stays at 0.9.
    const double sector = framesPerSecond(frameTime) / engine::ticksPerSecond / 3 * 6;
    const auto channel = [sector](double offset) {
        const double position = std::fmod(sector + offset, 6);
        return value * (1 - saturation * std::clamp(std::min(position, 4 - position), 0.0, 1.0));
    };
    return {channel(5), channel(3), channel(1)};
}

void FrameTimes::add(Millis frameTime, int capacity) {
    const auto limit = static_cast<std::size_t>(std::max(capacity, 1));
    latest_ = times_.empty() ? 0 : (latest_ + 1) % limit;
    // `latest_` is below `limit`, so the bounds are in order. The ring grows by one slot until it
    // is full, and a lowered capacity cuts it at once.
    times_.resize(std::clamp(times_.size(), latest_ + 1, limit));
    times_[latest_] = frameTime;
}

FrameFigures FrameTimes::figures() const {
    const Millis total = std::accumulate(times_.begin(), times_.end(), Millis());
    return {times_.at(latest_), std::ranges::max(times_), total / static_cast<double>(times_.size())};
}

}  // namespace qb
