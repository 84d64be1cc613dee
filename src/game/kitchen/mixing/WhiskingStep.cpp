/*
 * Turns drags of the whisk into stirring. A move with the tip inside the bowl calls `stir`, and
 * once that returns true the grip is released and `onMixed` takes over. The derived step then
 * calls `returnWhisker` and `celebrate`, and the latter leads through the whisk's exit to the
 * step's completion. The mixing sound follows the moves, inside the bowl or not.
 */
#include "game/kitchen/mixing/WhiskingStep.hpp"

#include <cmath>

#include "game/config/QBAudioConfig.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

Point whiskerPlace() { return {screen().centerX, screen().screenTop + 120}; }

}  // namespace

WhiskingStep::WhiskingStep(std::string name, Ref<Recipient> recipient, Completion onComplete)
    : GameStep(std::move(name), std::move(onComplete)),
      recipient_(std::move(recipient)),
      grip_({.onMove = [this](const TouchEvent& event) { moveWhisker(event); },
             .onRelease = [this](const TouchEvent&) { dropWhisker(); }}) {
    addImprovedTransitionControls();
}

void WhiskingStep::onStop() {
    GameStep::onStop();
    // Keeps the loop from playing on when the step ends in the middle of a drag.
    stopSound();
}

void WhiskingStep::createWhisker(Millis time) {
    whisker_ = add(QBStyle::newImage({.sheet = sheets::mixing, .name = "utensil_whisker", .rotation = -25}));
    whisker_->setPosition({screen().screenRight + whisker_->width() / 2, whiskerPlace().y});
    const auto arrive = [this] {
        grip_.enable(*whisker_);
        onWhiskerIdle();
    };
    startTransition(whisker_, {.x = whiskerPlace().x, .time = time, .easing = Easing::outQuart, .onComplete = arrive});
}

void WhiskingStep::moveWhisker(const TouchEvent& event) {
    keepSoundPlaying();
    onWhiskerMoved();
    // The player can catch the whisk on its way back, and the flight would then pull it from the
    // finger.
    cancelTransition("returnWhisker");
    whisker_->setPosition(event.position());
    // The order matters: `stir` advances the batter, so it must not run for a move outside the
    // bowl.
    if (!isWhiskerInRecipient() || !stir()) return;
    stopSound();
    grip_.disable();
    onMixed();
}

void WhiskingStep::dropWhisker() {
    stopSound();
    // Let go inside the bowl, the whisk stays where it is.
    if (!isWhiskerInRecipient()) returnWhisker();
    onWhiskerIdle();
}

bool WhiskingStep::isWhiskerInRecipient() const {
    // The tip is taken as the middle of the picture's lower edge. It must lie within a circle as
    // wide as the bowl: with a radius of 100, a tip 60 across and 80 down is at distance 100 and
    // still counts.
    const Point tip = whisker_->position() + Point{0, whisker_->height() / 2} - recipient_->position();
    return std::hypot(tip.x, tip.y) <= recipient_->contentBounds().xMax - recipient_->x;
}

void WhiskingStep::returnWhisker(std::function<void()> callback) {
    const auto [toX, toY] = whiskerPlace();
    startTransition("returnWhisker", whisker_, {.x = toX, .y = toY, .time = 500ms, .onComplete = std::move(callback)});
}

void WhiskingStep::celebrate() {
    showStarParticle(recipient_->position());
    // Leaves time for the stars and for the 500 ms flight back.
    startTimer(1500ms, [this] { hideWhisker(); });
}

void WhiskingStep::hideWhisker() {
    startTransition(whisker_, {.x = screen().screenLeft - whisker_->width(),
                               .time = 400ms,
                               .easing = Easing::inOutQuart,
                               .onComplete = [this] { complete(); }});
}

void WhiskingStep::keepSoundPlaying() {
    if (!std::exchange(playingSound_, true)) qbAudio().playSound(sounds::kSFXMixingLoop);
    // A finger that holds still sends neither a move nor a release, so a timer has to end the
    // loop.
    startTimer("stopMixingSoundTimer", 500ms, [this] { stopSound(); });
}

void WhiskingStep::stopSound() {
    if (std::exchange(playingSound_, false)) qbAudio().stopSound(sounds::kSFXMixingLoop);
}

}  // namespace mellotop
