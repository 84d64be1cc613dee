#pragma once

#include <optional>

#include "game/kitchen/GameConstants.hpp"

namespace mellotop {

/// The points are those of the hand's centre, in the tutorial's parent.
struct HandTutorialParams {
    Point from;
    std::optional<Point> to;  ///< Without it the hand taps.
    Millis time{};            ///< The pause before each showing.
    Millis startDelay{};
    std::optional<Easing> easing;  ///< Makes the drag twice as long, and the hand jump back as it lifts.
};

/// A hand that shows a gesture, over and over, until it is stopped or removed.
class HandTutorial : public Group, public GameObject {
public:
    explicit HandTutorial(HandTutorialParams params);

    /// Begins anew, with a full pause; a hand that is showing goes at once.
    void startTutorial();
    /// Takes the hand away at once.
    void stopTutorial();
    bool isTutorialActive() const { return handGroup_ != nullptr; }

    /// Puts the hand back where its gesture begins.
    void resetPosition();
    /// Changes the points that are given, and puts the hand back.
    void setNewPosition(std::optional<Point> from, std::optional<Point> to = {});

private:
    void onStart() override { startTutorial(); }
    void onStop() override { stopTutorial(); }
    void onRemoved() override { stopTutorial(); }

    void runCycle();
    void press();
    void drag();
    void lift();
    void showPressing(bool isPressing);

    HandTutorialParams params_;
    Ref<Group> handGroup_;
    Weak<DisplayObject> hand_, pressingHand_;
};

}  // namespace mellotop
