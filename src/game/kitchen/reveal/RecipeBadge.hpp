#pragma once

#include <functional>

#include "game/config/Constants.hpp"
#include "qbkitlibrary/runtime/GameObject.hpp"
#include "qbkitlibrary/ui/buttons/QBStateButton.hpp"

namespace mellotop {

/// A new recipe's name above the recipe book, which rocks in a turning light until it is tapped. Then the name flies
/// into the book and its counter steps up.
class RecipeBadge : public Group, public GameObject {
public:
    struct Params {
        std::string recipe;  ///< It has been recorded already.
        std::function<void()> onTapped;
        std::function<void()> onCounted;  ///< The name has arrived in the book.
    };

    explicit RecipeBadge(Params params);

    /// Fades the light and the book away, and removes the badge.
    void fadeAway();

private:
    void onStart() override;
    void onStop() override { removeSelf(); }

    void showCookBook();
    void cookBookButtonEvent();
    void count();

    Params params_;
    Ref<DisplayObject> recipeNameHolder_;
    Ref<DisplayObject> spinLight_;
    Ref<Group> cookBookButtonGroup_;
    Ref<StateButton> cookBookButton_;
};

}  // namespace mellotop
