#pragma once

#include "game/kitchen/mixing/WhiskingStep.hpp"

namespace mellotop {

/// The player whisks the ingredients into a plain batter. A rocking whisk over the bowl shows how.
class Step2 : public WhiskingStep {
public:
    Step2(Ref<Recipient> recipient, Completion onComplete)
        : WhiskingStep("Step2", std::move(recipient), std::move(onComplete)) {}

private:
    void onStart() override;
    bool stir() override { return recipient().mix(); }
    void onMixed() override;
    void onWhiskerIdle() override { startTutorial(); }
    void onWhiskerMoved() override { stopTutorial(); }

    void startTutorial();
    void animateTutorial();
    void stopTutorial();

    Ref<DisplayObject> tutorialImage_;
    bool isTutorialActive_ = false;
};

}  // namespace mellotop
