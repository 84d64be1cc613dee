#pragma once

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/decorating/DecorateTableViews.hpp"
#include "game/kitchen/waffle/Waffle.hpp"

namespace mellotop {

/// The player pulls decorations out of a panel and drops them on the waffle; what is let go elsewhere falls off.
/// One item is carried at a time, by the finger that took it.
class Step13 : public GameStep {
public:
    Step13(Ref<Waffle> waffle, Completion onComplete);

private:
    class Item;

    void onStart() override;
    void onStop() override;

    void startAnimation();
    void addZone();

    void createTopping(const DecorateTableViews::PulledItem& pulled);
    bool itemTouchEventListener(Item& item, const TouchEvent& event);
    void carry(Item& item, TouchId touch, Point finger);
    void letGo();
    void insertToppingOnWaffle(const Ref<Item>& item);
    void removeToppingOnWaffle(Item& item);
    void destroyTopping(const Ref<Item>& item);

    void nextButtonEvent();
    void endAnimation();
    void endStepFeedback();
    void finish();

    Ref<Waffle> waffle_;
    Ref<DisplayObject> nextButton_;
    Ref<Group> baseTabView_;
    Ref<Group> feedback_;
    Ref<Item> currentItem_;
    TouchId carryingTouch_ = 0;
    Point lastTouched_;
    bool skippedStep_ = true;
};

}  // namespace mellotop
