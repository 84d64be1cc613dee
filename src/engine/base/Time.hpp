#pragma once

#include <chrono>

namespace engine {

using namespace std::chrono_literals;

/// A span of engine time, or a moment counted from the start of the application.
using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;
/// A moment of the real world.
using WallTime = std::chrono::system_clock::time_point;

inline constexpr int ticksPerSecond = 60;
inline constexpr Millis tickLength{1000.0 / ticksPerSecond};

/// Whether `now` has reached `moment`. A tick is no round number of milliseconds, so rounding is forgiven.
constexpr bool hasReached(Millis now, Millis moment) { return now + Millis{1e-4} >= moment; }

}  // namespace engine
