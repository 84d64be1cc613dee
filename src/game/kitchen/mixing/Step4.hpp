/*
 * Whisks the chosen flavour in by fading its raw layer into the mixed one, which has to be
 * prepared beforehand.
 */
#pragma once

#include "game/kitchen/mixing/WhiskingStep.hpp"

namespace mellotop {

/// The player whisks the flavour into the batter.
class Step4 : public WhiskingStep {
public:
    Step4(Ref<Recipient> recipient, Completion onComplete)
        : WhiskingStep("Step4", std::move(recipient), std::move(onComplete)) {}

private:
    void onStart() override {
        recipient().resetRotation();
        createWhisker(600ms);
    }

    bool stir() override { return recipient().mixFlavour(); }

    void onMixed() override {
        // The raw layer has faded to 0 by now, and the mixed one stays as the batter.
        recipient().removeFirstFlavour();
        returnWhisker();
        celebrate();
    }
};

}  // namespace mellotop
