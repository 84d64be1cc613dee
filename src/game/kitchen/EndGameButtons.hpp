#pragma once

#include <functional>

#include "game/kitchen/GameConstants.hpp"

namespace mellotop {

/// The buttons along the top of the screen once the waffle is finished: home, recipe book, reset and photo. They fade
/// in by themselves, all but the reset button.
class EndGameButtons : public Group, public TransitionControls {
public:
    struct Actions {
        std::function<void()> goHome, reset, takePhoto;
    };

    explicit EndGameButtons(const Actions& actions);

    /// Fades the reset button in.
    void animateResetButton();
    /// Fades the reset button out.
    void removeResetButton();

private:
    Ref<DisplayObject> addButton(const std::string& id, const std::string& style, std::function<void()> onRelease,
                                 ReferencePoint corner, Point margin);

    Ref<DisplayObject> resetButton_;
};

}  // namespace mellotop
