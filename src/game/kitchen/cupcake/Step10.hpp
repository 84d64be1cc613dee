#pragma once

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/cupcake/Cupcake.hpp"
#include "game/kitchen/cupcake/Syringe.hpp"

namespace mellotop {

/// The player fills four cupcakes with a syringe, one after the other. It is not on the waffle's road.
class Step10 : public GameStep {
public:
    /// `vanishBackButton` is called after the first cupcake.
    Step10(Ref<Cupcake> cupcake, Ingredient fillingFlavour, std::function<void()> vanishBackButton,
           Completion onComplete);

private:
    void onStart() override;
    void onStop() override;

    void offerSyringe();
    void withdrawSyringe();
    void celebrate(std::function<void()> then);
    void moveCupCake();

    Ref<Cupcake> cupcake_;
    std::function<void()> vanishBackButton_;
    Ref<DisplayObject> target_;
    Ref<Syringe> syringe_;
    int filledCount_ = 0;
};

}  // namespace mellotop
