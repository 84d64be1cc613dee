#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Owner.hpp"
#include "engine/base/Time.hpp"
#include "engine/time/Easing.hpp"

namespace engine {

class DisplayObject;
namespace detail {
struct TweenState;
}

/// What a tween changes, and how. The values that it starts from are read when its delay is over.
struct TweenParams {
    std::optional<double> x, y, width, height, xScale, yScale, rotation, alpha;
    std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
    Millis time = 500ms;
    Millis delay = 0ms;
    EasingFunction easing;
    bool delta = false;  ///< The values are changes, not goals.
    int iterations = 1;  ///< 0 or less: until cancelled.
    std::function<void()> onStart;
    std::function<void(double)> onUpdate;  ///< Hears the eased progress each tick: for colours, fills and the like.
    std::function<void()> onRepeat;
    std::function<void()> onCancel;
    std::function<void()> onComplete;
};

/// A handle to a tween. Dropping it does not cancel the tween; on an ended tween every operation does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    /// Ends the tween where it stands.
    void cancel() const;
    void pause() const;
    void resume() const;
    /// Whether the tween has yet to end; a paused tween counts.
    explicit operator bool() const;

private:
    std::weak_ptr<detail::TweenState> state_;
};

/// Moves `target` to the given values. It ends without a word once the owner is destroyed or the target removed.
Tween tweenTo(const Owner& owner, Weak<DisplayObject> target, TweenParams params);
/// Puts `target` at the given values now, and moves it back to those that it had.
Tween tweenFrom(const Owner& owner, Weak<DisplayObject> target, TweenParams params);
/// A tween of no display object, which works through `onUpdate` alone.
Tween tweenValue(const Owner& owner, TweenParams params);
/// Cancels every tween of `target`, whoever started it.
void cancelTweensOf(const DisplayObject& target);

}  // namespace engine
