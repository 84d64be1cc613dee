#pragma once

#include "engine/display/particles/Emitter.hpp"
#include "game/catalogues/Ingredient.hpp"
#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/baking/Mold.hpp"
#include "game/kitchen/baking/Plug.hpp"
#include "game/kitchen/hints/HandTutorial.hpp"

namespace mellotop {

/// The player closes the iron, plugs it in, waits, unplugs it and opens it with a glove. The step brings its own corner
/// of the kitchen and takes the iron into it, so the iron leaves the screen with the step.
class Step8 : public GameStep {
public:
    Step8(Ref<Mold> mold, Ingredient doughFlavour, Completion onCompleteStep);

    /// Lets the player close the lid.
    void enableTouch() override;

private:
    void onStart() override;
    void onStop() override;

    void addBackdrop();
    void createOvenGroup();
    void addHints();

    void grillTouch(const TouchEvent& event);
    void stopAskingForLid();
    void heatOven();
    void heatCompleted();
    void startGlove();
    void openLidMoveCake();
    void showSmokeParticle();
    void showOvenStars();

    void pausePlugHint();
    void resumePlugHint();
    /// Changes which of the plug's hints is due, if any.
    void setPlugHint(Ref<HandTutorial> hint);

    Ref<Mold> mold_;
    Ingredient doughFlavour_;
    Ref<Group> ovenGroup_;
    Ref<Plug> plug_;
    Ref<Emitter> smokeEmitter_;
    Listener lidListener_;
    Ref<HandTutorial> lidHint_, gloveHint_, plugInHint_, plugOutHint_;
    Ref<HandTutorial> duePlugHint_;
    bool isPlugHintPaused_ = false;
};

}  // namespace mellotop
