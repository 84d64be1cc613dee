#pragma once

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/plating/BaseTableViews.hpp"
#include "game/kitchen/waffle/Waffle.hpp"

namespace mellotop {

/// The player chooses a plate, and how many layers the waffle has.
class Step9 : public GameStep {
public:
    Step9(Ref<Waffle> waffle, Completion onComplete);

private:
    void onStart() override;
    void onStop() override;

    void startAnimation();
    void clickedItem(const BaseTableViews::Item& item);
    void nextButtonEvent();

    Ref<Waffle> waffle_;
    Ref<DisplayObject> nextButton_;
    Ref<Group> baseTabView_;
    bool skippedStep_ = true;
};

}  // namespace mellotop
