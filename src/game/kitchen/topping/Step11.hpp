#pragma once

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/pickers/IngredientPicker.hpp"
#include "game/kitchen/waffle/Waffle.hpp"

namespace mellotop {

/// The player chooses the topping, which is laid over the waffle at once.
class Step11 : public GameStep {
public:
    Step11(Ref<Waffle> waffle, Completion onComplete);

private:
    void onStart() override;
    void onStop() override;

    void itemButtonEvent(Ingredient topping);

    Ref<Waffle> waffle_;
    Ref<IngredientPicker> picker_;
    Ref<DisplayObject> nextButton_;
};

}  // namespace mellotop
