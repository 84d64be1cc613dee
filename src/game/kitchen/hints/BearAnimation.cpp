/*
 * Shows a helper that slides up, opens a speech balloon and sinks again. Each stage starts the
 * next when it ends: the rise opens the balloon, the balloon starts the optional wait, and the
 * wait calls stopAnimation, which ends in gameObject_stop and so removes the group. A caller may
 * cut in with stopAnimation at any stage.
 */
#include "game/kitchen/hints/BearAnimation.hpp"

#include "game/config/Palette.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/SettingsKeys.hpp"
#include "game/config/Sheets.hpp"
#include "game/text/UtilsText.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

constexpr Millis bearMoveTime = 400ms;

}  // namespace

BearAnimation::BearAnimation(const BearParams& params)
    : GameObject(GameConstants::kGameObjectNotifications), duration_(params.duration) {
    bear_ = add(QBStyle::newImage({sheets::general, fmt::format("bear{}", params.bearImgNum)}));
    bear_->x = params.x.value_or(screen().screenRight - bear_->width() / 2 - 10);
    // The top edge waits 20 below the screen: with the bottom at 480 and a height of 120, y is
    // 560, and onStart raises it to 425. The value is kept for the way back.
    bear_->y = hiddenY_ = params.y.value_or(screen().screenBottom + bear_->height() / 2 + 20);

    balloon_ = emplace<Group>();
    balloon_->setPosition(screen().center());
    balloon_->alpha = 0;
    balloon_->insert(QBStyle::newImage({sheets::general, "penguin_balloon"}));
    const TextStyle style{palette::font, params.labelSize, palette::inkBlue};
    const auto text =
        balloon_->add(UtilsText::newLineSpacedText({.style = style, .label = params.label}, params.lineSpacing));
    text->anchorChildren = false;
    text->y = -12;
}

void BearAnimation::onStart() {
    startTimer(100ms, [] { qbAudio().playSound(sounds::kSFXPenguinInOut); });
    transitionTo(bear_, {.y = screen().screenBottom - bear_->height() / 2 + 5,
                         .time = bearMoveTime,
                         .easing = Easing::inQuad,
                         .onComplete = [this] { openBalloon(); }});
}

void BearAnimation::openBalloon() {
    // Placed only now, because the bear has just reached its final position.
    balloon_->setPosition(bear_->position() - Point{120, 30});
    balloon_->setScale(0.001);
    balloon_->alpha = 1;
    // Sounds while the balloon is growing, which lasts from 200 to 500 ms.
    startTimer(350ms, [] { qbAudio().playSound(sounds::kSFXBalloonPop); });
    const auto stay = [this] {
        if (duration_ > 0ms) startTimer(duration_, [this] { stopAnimation(); });
    };
    transitionTo(
        balloon_,
        {.xScale = 1, .yScale = 1, .time = 300ms, .delay = 200ms, .easing = Easing::outBack, .onComplete = stay});
}

void BearAnimation::stopAnimation() {
    // The wait and the owner may both ask for the end; only the first request counts.
    if (std::exchange(isLeaving_, true)) return;
    // A rise or wait still under way would otherwise open the balloon or act again while the bear
    // is sinking.
    cancelAllTransitions();
    stopAllTimers();
    transitionTo(balloon_, {.alpha = 0, .time = 200ms, .easing = Easing::inExpo});
    const auto vanish = [this] { gameObject_stop(); };
    transitionTo(bear_, {.y = hiddenY_, .time = bearMoveTime, .easing = Easing::inQuad, .onComplete = vanish});
}

Ref<BearAnimation> startBearIn(Group& parent, const BearParams& params) {
    if (!settings().read(settingsKeys::isHelperEnable, true)) return nullptr;
    auto bear = parent.emplace<BearAnimation>(params);
    bear->gameObject_start();
    return bear;
}

}  // namespace mellotop
