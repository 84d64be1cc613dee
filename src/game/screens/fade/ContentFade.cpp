/*
 * Runs a black rectangle's alpha through two halves. Starting it leads through `fadeTo` to
 * `onFadeIn` and on to `finish`, which fades again and ends in `onFadeOut`. The two factory
 * functions are the same fade with one half cut down to a tick.
 */
#include "game/screens/fade/ContentFade.hpp"

#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/images/Backgrounds.hpp"

namespace mellotop {

ContentFade::ContentFade(FadeParams params) : params_(std::move(params)) {
    alpha = params_.initialAlpha;
    const BackgroundStyle fadeOverlay{
        .color = Color::gray(0), .width = screen().screenWidth, .height = screen().screenHeight};
    add(QBStyle::newBackground({.style = fadeOverlay}))->setPosition(screen().center());
}

void ContentFade::onStart() {
    fadeTo(params_.fadeInAlpha, params_.fadeInTime, [this] {
        if (params_.onFadeIn) params_.onFadeIn();
        // `onFadeIn` may have ended the fade itself, in which case the second half must not start.
        if (!gameObject_isDead()) finish();
    });
}

void ContentFade::finish() {
    fadeTo(params_.fadeOutAlpha, params_.fadeOutTime, [this] {
        if (!params_.keepAlive) {
            gameObject_stop();
            removeSelf();
        }
        if (params_.onFadeOut) params_.onFadeOut();
    });
}

void ContentFade::fadeTo(double goal, std::optional<Millis> time, std::function<void()> atEnd) {
    const auto arrive = [this, goal, atEnd = std::move(atEnd)] {
        alpha = goal;
        atEnd();
    };
    if (time) {
        transitionTo(this, {.alpha = goal, .time = *time, .onComplete = arrive});
    } else {
        // Even without a time the arrival goes through a timer, so the callbacks do not run inside
        // the caller's own call.
        startTimer(0ms, arrive);
    }
}

Ref<ContentFade> newContentFadeToBlack(FadeParams params) {
    params.fadeOutAlpha = 1;
    // Goal 1 with no time keeps the overlay black until it is removed.
    params.fadeOutTime.reset();
    return make<ContentFade>(std::move(params));
}

Ref<ContentFade> newContentFadeFromBlack(FadeParams params) {
    params.initialAlpha = params.fadeInAlpha = 1;
    params.fadeInTime.reset();
    return make<ContentFade>(std::move(params));
}

}  // namespace mellotop
