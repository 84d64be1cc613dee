#pragma once

#include <functional>

#include "game/kitchen/mixing/IngredientList.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/runtime/TransitionControls.hpp"

namespace mellotop {

/// An egg, a bag of flour or the like, which knows how to pour itself out.
class BaseIngredient : public Group, public TimerControls, public TransitionControls {
public:
    BaseIngredient(BaseIngredientKey name, BaseIngredientConfiguration configuration);

    BaseIngredientKey name() const { return name_; }
    const BaseIngredientConfiguration& configuration() const { return configuration_; }

    /// Plays the pouring, and calls back once the ingredient may be removed.
    void animateIn(std::function<void()> callback);
    /// A new picture of what it leaves in the bowl: tiny, transparent, and for the bowl to take.
    Ref<DisplayObject> getSpillImage();

private:
    void onRemoved() override;

    void crack();
    void shake();
    void riseAway();
    void pour();
    void put();
    void tipOver();
    Ref<DisplayObject> addUnseen(const std::string& frame);
    void playSound() const;

    BaseIngredientKey name_;
    BaseIngredientConfiguration configuration_;
    Ref<DisplayObject> image_;
    std::function<void()> onPoured_;
};

}  // namespace mellotop
