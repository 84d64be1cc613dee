#pragma once

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/Grip.hpp"
#include "game/kitchen/baking/Mold.hpp"
#include "game/kitchen/hints/HandTutorial.hpp"

namespace mellotop {

/// The player sprays oil into the iron. Each move of the can leaves a faint stamp, and the stamps add up to a sheen.
class Step6 : public GameStep {
public:
    Step6(Ref<Mold> mold, Completion onComplete);

private:
    void onStart() override;
    void onStop() override;

    void addCan();
    void startSpraying();
    void moveCan(const TouchEvent& event);
    void dropCan();
    /// Where the system took the finger away, the can stays, shut.
    void closeCan();
    void returnCan();
    void stopSpraySound();
    void layStamp();
    void reachGoal();
    bool isFinished() const;
    void nextButtonEvent();

    Ref<Mold> mold_;
    Ref<Sprite> can_;
    Ref<DisplayObject> nextButton_;
    Ref<HandTutorial> handTutorial_;
    Grip grip_;
    int totalBrushes_ = 0;
};

}  // namespace mellotop
