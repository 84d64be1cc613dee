#pragma once

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/Grip.hpp"
#include "game/kitchen/cupcake/Cupcake.hpp"

namespace mellotop {

class HandTutorial;

/// The player frosts a cupcake by dragging a piping bag over it. It is not on the waffle's road.
class Step12 : public GameStep {
public:
    Step12(Ref<Cupcake> cupcake, Completion onComplete);

private:
    void onStart() override;
    void onStop() override;

    void pickUpBag();
    void pipe(Point finger);
    void stopPiping();
    void releaseBag();
    void sendBagHome();
    void stamp(const std::string& picture, Color tint);
    void saveAfter(Millis delay);
    void celebrate();
    void nextButtonEvent();

    Ref<Cupcake> cupcake_;
    Ref<DisplayObject> nextButton_;
    Ref<Group> bag_;
    Ref<HandTutorial> hint_;
    Grip grip_;
    int totalBrushes_ = 0;
};

}  // namespace mellotop
