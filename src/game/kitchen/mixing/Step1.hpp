/*
 * Declares the dragging step, whose state is the shared bowl, the order of ingredients, the
 * position in that order and the one ingredient on screen.
 */
#pragma once

#include <vector>

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/Grip.hpp"
#include "game/kitchen/hints/HandTutorial.hpp"
#include "game/kitchen/mixing/BaseIngredient.hpp"
#include "game/kitchen/mixing/Recipient.hpp"

namespace mellotop {

/// The player drags the base ingredients into the bowl, one after the other.
class Step1 : public GameStep {
public:
    // The order needs at least one ingredient, because starting the step looks up the first.
    Step1(Ref<Recipient> recipient, std::vector<BaseIngredientKey> ingredientOrder, Completion onComplete);

private:
    void onStart() override;
    void onStop() override;

    void setupCurrentIngredient();
    void moveIngredient(const TouchEvent& event);
    void dropIngredient();
    void returnIngredient();
    void addIngredient();
    void pourIngredient();
    void onCompleteAddIngredient();
    Point waitingPlace() const;

    Ref<Recipient> recipient_;
    std::vector<BaseIngredientKey> ingredientOrder_;
    std::size_t currentIngredientIndex_ = 0;
    // Empty once the step has stopped, and after the last ingredient has been poured.
    Ref<BaseIngredient> currentIngredient_;
    Ref<HandTutorial> handTutorial_;
    // Declared last and so destroyed first, before the members that its callbacks use.
    Grip grip_;
};

}  // namespace mellotop
