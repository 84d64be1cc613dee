/*
 * Plays one of four pouring animations, chosen by the configuration, and tells the owner when the
 * ingredient may go. animateIn stores the callback, and each animation hangs it on a single
 * transition, the one that marks the end for the owner. Sounds and later stages run from timers
 * and transitions that belong to this object, and removal cancels them.
 */
#include "game/kitchen/mixing/BaseIngredient.hpp"

#include "game/config/Sheets.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {

BaseIngredient::BaseIngredient(BaseIngredientKey name, BaseIngredientConfiguration configuration)
    : name_(name),
      configuration_(std::move(configuration)),
      image_(add(QBStyle::newImage({sheets::mixing, configuration_.image1}))) {}

// The pending callbacks hold a plain pointer to this object, so they must not outlive its removal.
void BaseIngredient::onRemoved() {
    stopAllTimers();
    cancelAllTransitions();
}

void BaseIngredient::animateIn(std::function<void()> callback) {
    onPoured_ = std::move(callback);
    switch (configuration_.animation) {
        case PouringAnimation::eggCrack: return crack();
        case PouringAnimation::saltShake: return shake();
        case PouringAnimation::bottlePour: return pour();
        case PouringAnimation::put: return put();
    }
}

Ref<DisplayObject> BaseIngredient::getSpillImage() {
    auto spill = addUnseen(configuration_.spillImage);
    spill->setScale(0.01);
    return spill;
}

// Swaps the whole image for two halves within 10 ms, then drives them apart. Only the right half
// carries the callback, which therefore comes once, after about 530 ms.
void BaseIngredient::crack() {
    const Weak<DisplayObject> left = addUnseen(configuration_.image2);
    const Weak<DisplayObject> right = addUnseen(configuration_.image3);
    const auto part = [this, left, right] {
        startTransition(left, {.x = -50, .alpha = 0, .time = 500ms, .delay = 20ms});
        startTransition(right, {.x = 50, .alpha = 0, .time = 500ms, .delay = 20ms, .onComplete = onPoured_});
    };
    playSound();
    startTransition(image_, {.alpha = 0, .time = 10ms});
    startTransition(left, {.alpha = 1, .time = 10ms});
    startTransition(right, {.alpha = 1, .time = 10ms, .onComplete = part});
}

void BaseIngredient::shake() {
    const auto upAndDown = [this] {
        playSound();
        startTransition(image_, {.y = image_->y - 30,
                                 .time = 80ms,
                                 .loopCount = 3,
                                 .loopDirection = LoopDirection::bounce,
                                 .onComplete = [this] { riseAway(); }});
    };
    startTransition(image_, {.rotation = -120, .time = 200ms, .onComplete = upAndDown});
}

// The image is already invisible at 650 ms, but the callback waits for the end of the rise at 800
// ms.
void BaseIngredient::riseAway() {
    startTransition(image_, {.y = -400, .time = 800ms, .onComplete = onPoured_});
    startTransition(image_, {.alpha = 0, .time = 250ms, .delay = 400ms});
}

void BaseIngredient::pour() {
    tipOver();
    // Starts together with the tilt; inBack first moves a little the other way, so the image dips
    // before it rises.
    startTransition(image_, {.y = -300, .time = 1000ms, .easing = Easing::inBack, .onComplete = onPoured_});
    startTransition(image_, {.alpha = 0, .time = 250ms, .delay = 1200ms});
}

// The tilt, the drop and the squeeze overlap: the drop ends at 250 ms, the tilt at 400 ms, and the
// squeeze runs from 200 to 700 ms, when the callback comes.
void BaseIngredient::put() {
    tipOver();
    startTransition(image_, {.y = image_->y + 40, .time = 250ms, .easing = Easing::inBack});
    startTransition(image_,
                    {.xScale = 0.3, .yScale = 2, .alpha = 0, .time = 500ms, .delay = 200ms, .onComplete = onPoured_});
}

// Returns at once, so the callers' own movements run alongside the tilt; the sound comes as the
// tilt ends.
void BaseIngredient::tipOver() {
    startTransition(image_, {.rotation = -80, .time = 400ms});
    startTimer(400ms, [this] { playSound(); });
}

Ref<DisplayObject> BaseIngredient::addUnseen(const std::string& frame) {
    const auto image = add(QBStyle::newImage({sheets::mixing, frame}));
    image->alpha = 0;
    return image;
}

void BaseIngredient::playSound() const { qbAudio().playSound(configuration_.sound); }

}  // namespace mellotop
