/*
 * Easings are built here as closures over other easings, most of which change the time, the start
 * or the change before passing the call on. A combinator takes over or copies the easings it is
 * given, so the result can outlive them. Cutting out a stretch first samples the easing at both
 * ends of the stretch, then solves for a start and change that stretch it over the full move.
 * Times are expected to run from 0 to maxTime.
 */
#include "qbkitlibrary/core/math/QBEasing.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "qbkitlibrary/core/math/Numbers.hpp"

namespace qb::QBEasing {
namespace {

// The result takes the sign of the modulus, unlike std::fmod, so negative times wrap too: -1
// modulo 4 gives -1 + 4 = 3.
double flooredModulo(double value, double modulus) { return value - modulus * std::floor(value / modulus); }

/// The easing read at the time that `warp(time, maxTime)` gives.
Function retimed(Function easing, auto warp) {
    return [easing = std::move(easing), warp](double time, double maxTime, double fromX, double deltaX) {
        return easing(warp(time, maxTime), maxTime, fromX, deltaX);
    };
}

// Turns Bezier control points into the coefficients of a polynomial in time / maxTime, lowest
// power first. The points {0, 0, 1} give {0, 0, 1}, which is a quadratic ease-in. An empty list
// has degree -1 and gives no coefficients, so the curve stays at the start value.
std::vector<double> bezierCoefficients(std::span<const double> points) {
    const int degree = static_cast<int>(points.size()) - 1;
    std::vector<double> coefficients;
    for (int j = 0; j <= degree; ++j) {
        double sum = 0;
        for (int i = 0; i <= j; ++i) sum += ((i + j) % 2 ? -points[i] : points[i]) / (factorial(i) * factorial(j - i));
        coefficients.push_back(factorial(degree) / factorial(degree - j) * sum);
    }
    return coefficients;
}

/// A stretch of an easing, with the start and change that make it cover the caller's whole change.
class Chop {
public:
    // This relies on the easing being linear in its start and change. For a quadratic ease-in cut
    // from 0.5 to 1, with start 0 and change 100, first_ is 25, rise_ is 75 and gain is 4/3. The
    // adjusted start is then -33.3 and the change 133.3, so the stretch runs from 0 to 100.
    Chop(const Function& easing, double startFrac, double endFrac, double maxTime, double fromX, double deltaX)
        : startTime_(startFrac * maxTime),
          rate_(endFrac - startFrac),
          first_(easing(startTime_, maxTime, fromX, deltaX)),
          rise_(easing(endFrac * maxTime, maxTime, fromX, deltaX) - first_) {
        // A stretch that ends where it began cannot be scaled up, and dividing by its rise would
        // fail; at() then holds first_.
        if (rise_ == 0) return;
        const double gain = deltaX / rise_;
        fromX_ = fromX + gain * (fromX - first_);
        deltaX_ = gain * deltaX;
    }

    double at(const Function& easing, double time, double maxTime) const {
        return rise_ == 0 ? first_ : easing(rate_ * time + startTime_, maxTime, fromX_, deltaX_);
    }

private:
    // The order of these fields matters, since first_ is initialised from startTime_, and rise_
    // from first_.
    double startTime_;
    double rate_;
    double first_;
    double rise_;
    double fromX_ = 0;
    double deltaX_ = 0;
};

}  // namespace

double continuousLoop(double time, double maxTime, double fromX, double deltaX) {
    const double half = maxTime / 2;
    return fromX + deltaX * (1 - std::abs(time - half) / half);
}

double constantFrom(double, double, double fromX, double) { return fromX; }

Function constant(double value) {
    return [value](double, double, double, double) { return value; };
}

// The coefficients are worked out once, here, so the control points need not outlive this call.
Function bezier1D(std::span<const double> controlPoints) {
    return
        [coefficients = bezierCoefficients(controlPoints)](double time, double maxTime, double fromX, double deltaX) {
            double value = fromX;
            double power = 1;
            for (const double coefficient : coefficients) {
                value += coefficient * power * deltaX;
                power *= time / maxTime;
            }
            return value;
        };
}

Function loopEasing(const Function& easing) { return zigZagEasings(easing, easing); }

// With a phase of 250 and a maxTime of 1000, time 900 becomes 1150 and wraps to 150.
Function phaseEasing(Function easing, double phase) {
    return retimed(std::move(easing),
                   [phase](double time, double maxTime) { return flooredModulo(time + phase, maxTime); });
}

Function phaseFracEasing(Function easing, double phaseFrac) {
    return retimed(std::move(easing), [phaseFrac](double time, double maxTime) {
        return flooredModulo(time + phaseFrac * maxTime, maxTime);
    });
}

Function reverseEasing(Function easing) {
    return retimed(std::move(easing), [](double time, double maxTime) { return maxTime - time; });
}

// Differs from reverseEasing in which end is slow. A quarter into a quadratic ease-in from 0 to
// 100, the mirrored easing gives 100 - 6.25 = 93.75, the reversed one 56.25.
Function mirrorEasing(Function easing) {
    return [easing = std::move(easing)](double time, double maxTime, double fromX, double deltaX) {
        return easing(time, maxTime, fromX + deltaX, -deltaX);
    };
}

// The duration, start and change are known only at the call, so each evaluation samples the easing
// twice before the actual reading.
Function chopEasing(Function easing, double startFrac, double endFrac) {
    return [=, easing = std::move(easing)](double time, double maxTime, double fromX, double deltaX) {
        return Chop(easing, startFrac, endFrac, maxTime, fromX, deltaX).at(easing, time, maxTime);
    };
}

Function1D chopEasing1D(Function easing, double startFrac, double endFrac, double maxTime, double fromX,
                        double deltaX) {
    // The cut is made before the easing is moved into the closure. Its start time is fixed from
    // maxTime, so the duration passed later has to be the same.
    const Chop chop(easing, startFrac, endFrac, maxTime, fromX, deltaX);
    return [chop, easing = std::move(easing)](double time, double duration) { return chop.at(easing, time, duration); };
}

Function zigZagEasings(Function out, Function back) {
    return [out = std::move(out), back = std::move(back)](double time, double maxTime, double fromX, double deltaX) {
        if (time <= maxTime / 2) return out(2 * time, maxTime, fromX, deltaX);
        // The second half reads its easing from maxTime down to 0: at three quarters of the
        // duration it is read at half time.
        return back(2 * (maxTime - time), maxTime, fromX, deltaX);
    };
}

Function concatEasingsFrac(Function first, Function second, double fraction) {
    return [first = std::move(first), second = std::move(second), fraction](double time, double maxTime, double fromX,
                                                                            double deltaX) {
        const double joint = fraction * maxTime;
        // The test on the fraction avoids dividing by 0 and leaves everything to the second
        // easing. With a fraction of 1, times up to maxTime stay in this branch, so the division
        // by 1 - fraction is not reached.
        if (fraction > 0 && time <= joint) return first(time / fraction, maxTime, fromX, deltaX);
        return second((time - joint) / (1 - fraction), maxTime, fromX, deltaX);
    };
}

}  // namespace qb::QBEasing
