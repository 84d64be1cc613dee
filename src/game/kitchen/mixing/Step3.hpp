#pragma once

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/mixing/Recipient.hpp"
#include "game/kitchen/pickers/IngredientPicker.hpp"

namespace mellotop {

/// The player chooses the flavour of the dough.
class Step3 : public GameStep {
public:
    Step3(Ref<Recipient> recipient, Completion onComplete);

private:
    void onStart() override;
    void itemButtonEvent(Ingredient ingredient);
    void nextButtonEvent();

    Ref<Recipient> recipient_;
    Ref<IngredientPicker> picker_;
    Ref<DisplayObject> nextButton_;
};

}  // namespace mellotop
