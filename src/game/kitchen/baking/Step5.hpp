#pragma once

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/baking/Mold.hpp"
#include "game/kitchen/mixing/Recipient.hpp"
#include "game/kitchen/pickers/ItemPicker.hpp"

namespace mellotop {

/// The player chooses the shape of the pan, or keeps the one that the iron has.
class Step5 : public GameStep {
public:
    Step5(Ref<Recipient> recipient, Ref<Mold> mold, Completion onComplete);

private:
    void onStart() override;
    ItemPicker::Item newItem(MoldShape shape);
    void itemButtonEvent(MoldShape shape);
    void nextButtonEvent();

    Ref<Recipient> recipient_;
    Ref<Mold> mold_;
    Ref<ItemPicker> picker_;
    Ref<DisplayObject> nextButton_;
};

}  // namespace mellotop
