#pragma once

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/waffle/Waffle.hpp"

namespace qb {
class QBContentStack;
class TimedEmitter;
}  // namespace qb

namespace mellotop {

class BearAnimation;

/// The player eats the waffle, a bite a touch. It never completes: the way out is the home button.
class Step15 : public GameStep {
public:
    /// The feedback prompt lies on top of the step, beneath the end-of-game buttons.
    Step15(Ref<Waffle> waffle, std::function<void()> addResetButton, std::function<void()> removeResetButton);

    /// Makes the waffle whole again.
    void resetCanvas() override;
    /// Leaves the feedback prompt out of the photo, and the bear out of it and of the rest of the step.
    void onEntryPhotoScreen(Group& background) override;
    /// Shows the feedback prompt again.
    void onExitPhotoScreen() override;

private:
    void onStart() override;
    void onStop() override;

    void startAnimation();
    void addToSnapShot();
    bool restoreSnapshot();
    void bite(Point at);
    void showRating();

    Ref<Waffle> waffle_;
    std::function<void()> addResetButton_, removeResetButton_;
    Ref<DisplayObject> biteArea_;
    Ref<Canvas> snapshot_;
    Ref<DisplayObject> emitter_;
    std::string emitterId_;
    Ref<BearAnimation> bearAnimation_;
    Ref<TimedEmitter> sparksEmitter_;
    Ref<QBContentStack> contentStack_;
    Listener resumeListener_;
    bool firstBite_ = false;
};

}  // namespace mellotop
