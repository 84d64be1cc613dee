#pragma once

#include "game/kitchen/GameStep.hpp"
#include "game/kitchen/Grip.hpp"
#include "game/kitchen/mixing/Recipient.hpp"

namespace mellotop {

/// A step in which every move of the whisk inside the bowl brings the batter a little further.
class WhiskingStep : public GameStep {
protected:
    WhiskingStep(std::string name, Ref<Recipient> recipient, Completion onComplete);

    void onStop() override;

    /// Counts one move, and says whether the batter is done.
    virtual bool stir() = 0;
    /// The batter is done and the whisk is out of the player's hand: call `returnWhisker` and `celebrate`.
    virtual void onMixed() = 0;
    /// The whisk has come to lie still: it has arrived, or the player has let go of it.
    virtual void onWhiskerIdle() {}
    virtual void onWhiskerMoved() {}

    /// Slides the whisk in from the right.
    void createWhisker(Millis time);
    /// Flies the whisk back to its place.
    void returnWhisker(std::function<void()> callback = {});
    /// Bursts the stars, sends the whisk away after a while and completes the step.
    void celebrate();
    Recipient& recipient() const { return *recipient_; }

private:
    void moveWhisker(const TouchEvent& event);
    void dropWhisker();
    void hideWhisker();
    bool isWhiskerInRecipient() const;
    void keepSoundPlaying();
    void stopSound();

    Ref<Recipient> recipient_;
    Ref<DisplayObject> whisker_;
    Grip grip_;
    bool playingSound_ = false;
};

}  // namespace mellotop
