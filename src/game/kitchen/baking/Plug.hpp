#pragma once

#include <functional>

#include "game/kitchen/GameConstants.hpp"

namespace mellotop {

/// The iron's cable, around the group's origin, with its plug and the socket above. The plug is pushed in once and
/// pulled out once. It takes no focus: a finger that slides off it leaves it where it is.
class Plug : public Group, public TransitionControls {
public:
    struct Handlers {
        std::function<void()> onTouched;  ///< A finger works on the plug, which has yet to give.
        std::function<void()> onPluggedIn;
        std::function<void()> onPulledOut;
    };

    explicit Plug(Handlers handlers);

    /// Whether it has ever been pushed in.
    bool isInserted() const { return isInserted_; }
    /// Lets the player pull it out; until then a plug that is in answers no touch.
    void allowPullingOut();

private:
    void onPush(const TouchEvent& event);
    void onPull(const TouchEvent& event);
    /// How far the plug stands above its place of rest.
    double lift() const { return initialY_ - plugImage_->y; }
    void setLift(double lift) { plugImage_->y = initialY_ - lift; }

    Handlers handlers_;
    Ref<DisplayObject> plugImage_;
    Listener listener_;
    double initialY_ = 0;
    bool isInserted_ = false;
};

}  // namespace mellotop
