#pragma once

#include <functional>

#include "game/kitchen/GameConstants.hpp"
#include "game/screens/PhotoSubject.hpp"

namespace mellotop {

/// One stage of making a waffle. The driver builds, starts, stops and removes it, and decides what follows: a step only
/// reports that its goal is reached. What it puts on the bowl, the iron or the waffle stays there for later steps.
class GameStep : public Group, public GameObject, public PhotoSubject {
public:
    using Completion = std::function<void()>;

    /// From the end of the entry animation until the leaving begins. The end-of-game buttons wait for it.
    bool started = false;
    /// From the stars that mark the goal until the next button has faded in. The back action waits meanwhile.
    bool starParticleShot = false;

    /// Such as "Step7".
    const std::string& name() const { return name_; }
    /// Lets the player begin, in a step that waits to be told.
    virtual void enableTouch() {}
    /// Undoes what the player has done, in a step that offers the reset button.
    virtual void resetCanvas() {}

protected:
    GameStep(std::string name, Completion onComplete,
             const GameObjectNotifications& signals = GameConstants::kGameObjectNotifications);

    /// Deletes the stars; an override calls it too.
    void onStop() override;

    /// Reports the goal as reached, the first time only. The driver may stop and remove the step within the call.
    void complete();
    /// Puts the next button into the bottom right corner, hidden.
    Ref<DisplayObject> addNextButton(std::function<void()> onRelease, double margin = 3);
    /// Makes an object visible and fades it to full opacity, from nothing if it was hidden.
    void fadeIn(DisplayObject& object, Millis time, std::function<void()> onComplete = {});
    /// Bursts stars, with their sound, on top of the step.
    void showStarParticle(Point at);

private:
    std::string name_;
    Completion onComplete_;
};

}  // namespace mellotop
