#pragma once

#include "engine/display/Colorable.hpp"
#include "engine/time/Tween.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// A colour that need not say how opaque it is.
struct ColorChannels {
    double r = 1;
    double g = 1;
    double b = 1;
    std::optional<double> a;
};

struct ColorTransitionParams {
    ColorChannels colorFrom{1, 1, 1, 1};  ///< Without an alpha, the object keeps its own.
    ColorChannels colorTo{0, 0, 0, 1};    ///< Without an alpha, that of the start stays.
    Millis time = 1000ms;
    Millis delay = 0ms;
    EasingFunction ease;
    std::function<void()> onComplete;
};

/// Tweens fill colours.
class QBColorTransition {
public:
    /// Starts the tweens; another facility may be put in its place.
    std::function<Tween(const Owner&, TweenParams)> callback = tweenValue;

    /// Takes the object's fill from one colour to another. On an object that has none, only the time runs.
    Tween colorTransition(DisplayObject& object, const ColorTransitionParams& params = {}) const;
};

/// Holds a colour, white at first, that can be changed a channel at a time; each change is applied to the target.
class ColorFeatures {
public:
    /// The target must outlive this object.
    explicit ColorFeatures(Colorable& target) : target_(target) {}

    const Color& color() const { return color_; }
    void setColor(Color color);
    /// Sets one channel, such as `&Color::a`: from a tween's `onUpdate`, this animates the target.
    void setChannel(double Color::*channel, double value);

private:
    Colorable& target_;
    Color color_;
};

}  // namespace qb
