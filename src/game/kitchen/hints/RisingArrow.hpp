#pragma once

#include "game/kitchen/GameConstants.hpp"

namespace mellotop {

/// A hint: an arrow that appears at the group's origin, rises and fades, again and again until it is stopped.
class RisingArrow : public Group, public TimerControls, public TransitionControls {
public:
    static constexpr Millis pause = 1500ms;

    RisingArrow();

    /// Shows the arrow after that wait, and from then on after every pause. Does nothing while it runs.
    void startTutorial(Millis firstWait = pause);
    /// Takes the arrow away at once.
    void stopTutorial();

private:
    void animateTutorial();

    Ref<DisplayObject> arrowImage_;
    bool isTutorialActive_ = false;
};

}  // namespace mellotop
