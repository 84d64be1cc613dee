#pragma once

#include <functional>
#include <span>

/// Ready-made easing functions for the engine's tweens, and combinators that build new ones from others.
namespace qb::QBEasing {

/// The value at `time` of a move by `deltaX` from `fromX` that takes `maxTime`.
using Function = std::function<double(double time, double maxTime, double fromX, double deltaX)>;
/// An easing whose start and change are already fixed.
using Function1D = std::function<double(double time, double maxTime)>;

/// A triangle: at the end value at half time, back at the start in the end.
double continuousLoop(double time, double maxTime, double fromX, double deltaX);
/// Stays at the start value.
double constantFrom(double time, double maxTime, double fromX, double deltaX);

/// Always the given value.
Function constant(double value);
/// Follows the Bezier curve of the control points, which are shares of the change.
Function bezier1D(std::span<const double> controlPoints);

/// The easing forward at double speed, then backward.
Function loopEasing(const Function& easing);
/// The easing started `phase` into its duration, wrapping round.
Function phaseEasing(Function easing, double phase);
/// The easing started a share of the way into its duration, wrapping round.
Function phaseFracEasing(Function easing, double phaseFrac);
/// The easing played backward in time.
Function reverseEasing(Function easing);
/// The easing's shape, from the end value to the start value.
Function mirrorEasing(Function easing);
/// A stretch of the easing, scaled to cover the whole duration and the whole change.
Function chopEasing(Function easing, double startFrac, double endFrac);
/// The same cut, worked out once for a known duration, start and change.
Function1D chopEasing1D(Function easing, double startFrac, double endFrac, double maxTime, double fromX, double deltaX);
/// Out with the first easing, back with the second one reversed.
Function zigZagEasings(Function out, Function back);
/// The first easing for a share of the duration, then the second, each over the whole change.
Function concatEasingsFrac(Function first, Function second, double fraction = 0.5);

}  // namespace qb::QBEasing
