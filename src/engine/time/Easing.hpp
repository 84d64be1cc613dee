#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
/// The classic easing equations.
enum class Easing {
    linear,
    inQuad, outQuad, inOutQuad,
    inCubic, outCubic, inOutCubic,
    inQuart, outQuart, inOutQuart,
    inQuint, outQuint, inOutQuint,
    inExpo, outExpo, inOutExpo,
    inSine, outSine, inOutSine,
    inCirc, outCirc, inOutCirc,
    inElastic, outElastic, inOutElastic,
    inBack, outBack, inOutBack,
    inBounce, outBounce, inOutBounce,
};
// clang-format on

/// How much of a change is made when the fraction `progress` of its time has passed: exactly 0 at 0 and 1 at 1.
double ease(Easing easing, double progress);
/// The easing that retraces this one backwards: the in and out forms swap.
Easing mirrored(Easing easing);
/// The easing of that name ("linear", "inOutQuad"), matched exactly.
std::optional<Easing> easingNamed(std::string_view name);

/// A named easing, or any function of (elapsed, duration, start, change) that gives the value in between.
class EasingFunction {
public:
    EasingFunction(Easing named = Easing::linear) : named_(named) {}
    template <std::invocable<double, double, double, double> Function>
    EasingFunction(Function custom) : custom_(std::move(custom)) {}

    double operator()(double elapsed, double duration, double start, double change) const {
        if (custom_) return custom_(elapsed, duration, start, change);
        return start + change * ease(named_, duration > 0 ? elapsed / duration : 1);
    }

private:
    Easing named_ = Easing::linear;
    std::function<double(double, double, double, double)> custom_;
};

}  // namespace engine
