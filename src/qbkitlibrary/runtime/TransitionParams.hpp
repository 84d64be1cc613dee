#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A path that is followed without easing: at `t` into a pass the point is `curve(startT + t)`.
struct ParametrizedCurve {
    Millis startT{};
    std::function<Point(Millis)> curve;
};

/// A callback for the moment at which a share of each pass has gone by.
struct TransitionFraction {
    double fraction = 0;
    std::function<void()> listener;
};

enum class LoopDirection { forward, bounce };

/// What a tween of `QBTransitionImproved` changes, and how. The values that it starts from are read at once, not when
/// its delay is over.
struct TransitionParams {
    std::optional<double> x, y, width, height, xScale, yScale, rotation, alpha;
    std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
    std::optional<double> vx, vy;            ///< The velocity of an object with a physics body.
    std::optional<double> targetX, targetY;  ///< The target point of a joint.
    ParametrizedCurve parametrizedCurve;
    ParametrizedCurve parametrizedCurveTarget;

    Millis time = 500ms;  ///< Of one pass.
    Millis delay = 0ms;
    Easing easing = Easing::linear;
    std::optional<Easing> easingBounce;  ///< Of the backward passes; by default they retrace the forward ones.
    bool delta = false;                  ///< The values are changes, not goals.
    int loopCount = 0;                   ///< Passes after the first; below 0, until cancelled.
    LoopDirection loopDirection = LoopDirection::forward;

    std::function<void()> onStart;
    std::vector<TransitionFraction> onFrac;
    std::function<void()> onLoop;  ///< Between two passes.
    std::function<void()> onStop;  ///< At any end, before `onCancel` or `onComplete`.
    std::function<void()> onCancel;
    std::function<void()> onComplete;
};

}  // namespace qb
