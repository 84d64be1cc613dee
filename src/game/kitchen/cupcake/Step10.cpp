/*
 * Runs four fillings in a row on a single cupcake object. The syringe slides in, takes touches
 * once it has arrived and calls back when emptied; it then withdraws while stars are shown. The
 * cupcake slides out and in again to stand for the next one, or, after the fourth filling, the
 * step completes.
 */
#include "game/kitchen/cupcake/Step10.hpp"

#include "game/catalogues/IngredientManager.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

constexpr int cupcakesToFill = 4;
constexpr Millis syringeSlide = 900ms;
constexpr Millis cupcakeSlide = 720ms;

}  // namespace

Step10::Step10(Ref<Cupcake> cupcake, Ingredient fillingFlavour, std::function<void()> vanishBackButton,
               Completion onComplete)
    : GameStep("Step10", std::move(onComplete)),
      cupcake_(std::move(cupcake)),
      vanishBackButton_(std::move(vanishBackButton)) {
    expect(cupcake_, "ERROR : Step10 - there is no cupcake to fill");
    addImprovedTransitionControls();
    target_ = add(QBStyle::newImage({.sheet = sheets::syringe, .name = "target"}));
    target_->setPosition(cupcake_->position());
    target_->alpha = 0;
    syringe_ = emplace<Syringe>(ingredientManager().getIngredientTintRaw(fillingFlavour));
}

void Step10::onStart() {
    startTimer(500ms, [this] { offerSyringe(); });
}

void Step10::onStop() {
    // Otherwise a finger still on the syringe could finish its stroke and start the next stage
    // after the step has stopped.
    syringe_->disableTouch();
    GameStep::onStop();
}

void Step10::offerSyringe() {
    const auto awaitFinger = [this] { syringe_->enableTouch([this] { withdrawSyringe(); }); };
    startTransition("target", target_, {.alpha = 1, .time = 500ms});
    startTransition(syringe_->barrel, {.y = 0, .time = syringeSlide, .onComplete = awaitFinger});
}

void Step10::withdrawSyringe() {
    if (++filledCount_ == 1) vanishBackButton_();
    startTransition("target", target_, {.alpha = 0, .time = 500ms});
    // The plunger is drawn back only when the barrel is out of sight, after 900 ms. The next offer
    // comes after 2000 + 360 + 720 + 720 = 3800 ms, so the syringe is full again by then.
    startTransition(syringe_->barrel,
                    {.y = Syringe::hiddenY(), .time = syringeSlide, .onComplete = [this] { syringe_->refill(); }});
    if (filledCount_ < cupcakesToFill) {
        celebrate([this] { moveCupCake(); });
    } else {
        startTimer(200ms, [this] { celebrate([this] { complete(); }); });
    }
}

void Step10::celebrate(std::function<void()> then) {
    showStarParticle(screen().center());
    startTimer(2000ms, std::move(then));
}

void Step10::moveCupCake() {
    const double margin = screen().screenWidth / 2;
    const auto bringNext = [this, margin] {
        // The same cupcake changes sides while it is off screen. On a screen from 0 to 320 it
        // leaves towards x 480 and comes back from -160.
        cupcake_->x = screen().screenLeft - margin;
        startTransition(cupcake_,
                        {.x = screen().centerX, .time = cupcakeSlide, .onComplete = [this] { offerSyringe(); }});
    };
    startTransition(
        cupcake_, {.x = screen().screenRight + margin, .time = cupcakeSlide, .delay = 360ms, .onComplete = bringNext});
}

}  // namespace mellotop
