#pragma once

#include <optional>

#include "game/kitchen/GameConstants.hpp"

namespace mellotop {

struct BearParams {
    int bearImgNum = 1;          ///< The pose, from 1 to 3.
    std::optional<double> x, y;  ///< Where it rises from; by default below the bottom right corner.
    std::string label;
    double labelSize = 16;
    double lineSpacing = 16;
    Millis duration = 2000ms;  ///< How long the balloon stays open; 0 or less: until the bear is stopped.
};

/// The helper: it rises into view, says a few words in a balloon, and sinks again. Stopping it removes it at once.
class BearAnimation : public Group, public GameObject {
public:
    explicit BearAnimation(const BearParams& params = {});

    /// Lets the bear sink out of sight, and then stops it. A second call does nothing.
    void stopAnimation();

private:
    void onStart() override;
    void onStop() override { removeSelf(); }
    void openBalloon();

    Ref<DisplayObject> bear_;
    Ref<Group> balloon_;
    double hiddenY_ = 0;
    Millis duration_;
    bool isLeaving_ = false;
};

/// A started bear on top of that group; null if the player has switched the helper off.
Ref<BearAnimation> startBearIn(Group& parent, const BearParams& params);

}  // namespace mellotop
