/*
 * Shows a level label beside a bar and moves the bar's fill between two x positions. One move runs
 * at a time, guarded by isBusy_; calls made meanwhile go into actionBuffer_. Each move ends in
 * complete, which frees the bar and then runs the move's callback or, without one, the oldest
 * waiting call. levelUp is built from two such moves, one up to 100 and one back to 0.
 */
#include "qbkitlibrary/ui/panels/LevelBar.hpp"

#include "engine/display/Mask.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Format.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"
#include "qbkitlibrary/ui/text/StyleTexts.hpp"

namespace qb {
namespace {

Ref<DisplayObject> newBarPicture(const ImageReference& image, const std::string& what) {
    return QBStyle::explainingFailure("ERROR : QBStyle : newLevelBar - Cant find level bar " + what,
                                      [&] { return QBStyle::newPicture(image); });
}

}  // namespace

LevelBar::LevelBar(const LevelBarParams& params)
    : levelStringFormat_(params.levelStringFormat), minX_(params.minX), maxX_(params.maxX) {
    const auto style =
        QBStyle::getStyle(params.style, params.styleSheet, {&StyleSheet::levelBar, "levelBar"}, "newLevelBar");
    // Anchored at its right end, the label ends at x 0 and grows leftwards, so longer text does
    // not run into the bar.
    levelTextLabel_ = add(QBStyle::newText({.style = style.text, .referencePoint = ReferencePoint::centerRight}));
    const auto frame = add(newBarPicture(style.background, "background"));
    // The frame's left edge lands at xOffset: a width of 120 and an offset of 5 put its centre at
    // 65.
    frame->setPosition({frame->width() / 2 + params.xOffset, params.yOffset});
    // The text is set before the centring below, so that its width counts in the bounds.
    setLevelString(params.initialLevel);
    // Centred now and for good: the fill's hidden end would move the bounds, and drag the whole bar about.
    setReferencePoint(ReferencePoint::center);
    setPosition({params.x, params.y});

    const auto window = emplace<Group>();
    window->setPosition(frame->position());
    // The mask sits on the group, not on the fill, so it stays still while the fill slides beneath
    // it.
    if (!style.mask.empty()) window->mask = newMask(style.mask);
    fill_ = window->add(newBarPicture(style.fill, "fill"));

    addImprovedTransitionControls();
    setPercentComplete({.percent = params.initialPercent, .notAnimated = true});
}

std::string LevelBar::levelString(int level) const { return formatText(levelStringFormat_, level); }

void LevelBar::setPercentComplete(const Move& move) {
    if (isBusy_) {
        addCallbackToActionBuffer([this, move] { setPercentComplete(move); });
        return;
    }
    // Set before onStart, so that a move asked for from within it waits in the buffer.
    isBusy_ = true;
    if (move.onStart) move.onStart();
    cancelAllTransitions();
    stopAllTimers();

    // With minX -100 and maxX 0, 25 percent gives -75.
    const double targetX = minX_ + move.percent / 100 * (maxX_ - minX_);
    // The time follows the distance: from 20 to 70 percent at 12 ms each takes 600 ms. A downward
    // move gives a negative time.
    const Millis time = move.timeFactor * (move.percent - currentPercent_);
    // Set first: a move that completes at once may start the next from within.
    currentPercent_ = move.percent;
    if (move.notAnimated) {
        complete(move, targetX);
    } else {
        startTransition("kFillTransition", fill_,
                        {.x = targetX, .time = time, .onComplete = [this, move, targetX] { complete(move, targetX); }});
    }
    if (move.sound) {
        sounds_.push_back(move.sound);
        qbAudio().playSound(move.sound, move.soundVolume);
    }
}

void LevelBar::levelUp(const LevelUp& levelUp) {
    if (isBusy_) {
        addCallbackToActionBuffer([this, levelUp] { this->levelUp(levelUp); });
        return;
    }
    if (levelUp.onStart) levelUp.onStart();
    // By the time this runs, complete has cleared isBusy_, so the move to 0 starts at once instead
    // of being queued. That move has no callback, so its end takes up the next waiting call.
    const auto whenFull = [this, levelUp] {
        if (levelUp.sound) qbAudio().playSound(levelUp.sound, levelUp.soundVolume);
        setLevelString(levelUp.level);
        setPercentComplete(0);
        if (levelUp.callback) levelUp.callback();
    };
    setPercentComplete(
        {.percent = 100, .callback = whenFull, .sound = levelUp.barSound, .soundVolume = levelUp.barSoundVolume});
}

std::function<void()> LevelBar::getCallbackFromActionBuffer() {
    // The empty function tests false, which is how complete knows that nothing waits.
    if (actionBuffer_.empty()) return {};
    auto oldest = std::move(actionBuffer_.front());
    actionBuffer_.pop_front();
    return oldest;
}

void LevelBar::pause() {
    pauseAllTimers();
    pauseAllTransitions();
    for (const auto& sound : sounds_) qbAudio().pauseSound(sound);
}

void LevelBar::resume() {
    resumeAllTimers();
    resumeAllTransitions();
    for (const auto& sound : sounds_) qbAudio().resumeSound(sound);
}

void LevelBar::stop() {
    stopAllTimers();
    cancelAllTransitions();
    stopAllSounds();
    actionBuffer_.clear();
    // The cancelled transition does not reach complete, so the flag is cleared here; otherwise
    // every later move would queue for good.
    isBusy_ = false;
}

void LevelBar::stopAllSounds() {
    for (const auto& sound : sounds_) qbAudio().stopSound(sound);
}

void LevelBar::complete(const Move& move, double targetX) {
    // Places the fill for a move without animation, which has no transition to do it.
    fill_->x = targetX;
    // Must come before next(): a waiting move that still found the bar busy would put itself back
    // into the buffer.
    isBusy_ = false;
    if (const auto next = move.callback ? move.callback : getCallbackFromActionBuffer()) next();
    if (move.sound) qbAudio().stopSound(move.sound);
}

}  // namespace qb
