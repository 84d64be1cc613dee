/*
 * Holds the state of the pouring step. The bowl and hints exist from onStart on, while the
 * emitter, batter group and pictures stay null until the first pour.
 */
#pragma once

#include "engine/display/particles/Emitter.hpp"
#include "game/catalogues/Ingredient.hpp"
#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/Grip.hpp"
#include "game/kitchen/baking/Mold.hpp"
#include "game/kitchen/hints/HandTutorial.hpp"
#include "game/kitchen/hints/RisingArrow.hpp"

namespace mellotop {

/// The player tilts a bowl by dragging it upwards, and pours the batter until the pan is full.
class Step7 : public GameStep {
public:
    Step7(Ref<Mold> mold, Ingredient firstFlavour, Completion onComplete);

    // Needs the bowl, so it must not be called before onStart.
    void enableTouch() override { grip_.enable(*bowl_); }

private:
    void onStart() override;
    void onStop() override;

    void addHints();
    void tiltBowl(const TouchEvent& event);
    void releaseBowl();
    void startDoughParticles();
    void stopDoughParticles();
    void countPouring();
    void showDough();
    Ref<Image> addDough(const std::string& frame);
    void finishPouring();

    Ref<Mold> mold_;
    Ingredient firstFlavour_;
    Ref<Image> bowl_;
    Ref<HandTutorial> handTutorialBowl_;
    Ref<RisingArrow> arrow_;
    Grip grip_;

    Ref<Emitter> doughEmitter_;
    Ref<Group> doughGroup_;
    Ref<Image> smallDough_, moldDough_;
    // Set only while batter flows, and read as the flag for that.
    Listener pouring_;
    // The sum over all pours; it is never set back.
    Seconds dropingTime_{};
    // The last instant already counted in dropingTime_.
    WallTime lastDropInstant_;
};

}  // namespace mellotop
