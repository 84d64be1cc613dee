#pragma once

#include <deque>
#include <vector>

#include "game/catalogues/Ingredient.hpp"
#include "game/config/Constants.hpp"
#include "qbkitlibrary/runtime/GameObject.hpp"

namespace mellotop {

/// The pop-up, about its origin, that presents newly unlocked ingredients one by one and then removes itself. It keeps
/// every touch from what lies beneath.
class UnlockedIngredients : public Group, public GameObject {
public:
    explicit UnlockedIngredients(const std::vector<Ingredient>& list = {});

private:
    void onStart() override;
    void onStop() override { removeSelf(); }

    void nextUnlockedIngredient();
    void showIngredient(Ingredient id);
    void showOkButton();

    std::deque<Ingredient> ingredientsList_;
    Ref<Group> box_;
    Ref<Group> imageGroup_;
    Ref<DisplayObject> okButton_;
};

}  // namespace mellotop
