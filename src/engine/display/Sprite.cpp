/*
 * Plays sequences by counting steps from the start of the current one and deriving the frame from
 * that count. While the sprite plays, each frame event runs `tick`, which adds up time and lets
 * `stepOn` advance or end the sequence and name the phase to raise. Listeners may change the
 * sprite in the middle of a tick, so its state is read afresh on every pass.
 */
#include "engine/display/Sprite.hpp"

#include <algorithm>

#include "engine/Runtime.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Error.hpp"

namespace engine {

Sprite::Sprite(Ref<ImageSheet> sheet, std::vector<SpriteSequence> sequences)
    : Image(std::move(sheet), 1), sequences_(std::move(sequences)) {
    expect(!sequences_.empty(), "ERROR : Sprite : new - no sequence given");
    for (const SpriteSequence& sequence : sequences_) {
        // The parameter `sheet` has been moved into the base class by now, so the sheet is read
        // back from there.
        const auto exists = [&](int index) { return this->sheet()->data().frame(index) != nullptr; };
        expect(!sequence.frames.empty() && std::ranges::all_of(sequence.frames, exists),
               "ERROR : Sprite : new - the sequence \"{}\" lacks frames", sequence.name);
    }
    goTo(0);
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &SpriteSequence::name);
    if (found == sequences_.end()) return print("WARNING : Sprite : setSequence - there is no sequence {}", name);
    pause();
    sequence_ = static_cast<std::size_t>(found - sequences_.begin());
    hasBegun_ = false;
    // Must follow the change of `sequence_`, because the frame is clamped to the length of the
    // current sequence.
    setFrame(1);
}

void Sprite::play() {
    if (isPlaying() || isRemoved()) return;
    if (hasEnded_) setFrame(1);
    ticking_ = runtime().addEventListener<EnterFrameEvent>(*this, [this](const EnterFrameEvent&) { tick(); });
}

void Sprite::pause() { ticking_.remove(); }

void Sprite::setFrame(int frame) {
    shownFor_ = {};
    hasEnded_ = false;
    goTo(std::clamp(frame, 1, numFrames()) - 1);
}

int Sprite::frame() const {
    // A bounce of 4 frames has 6 steps, 0 to 5, which show frames 1, 2, 3, 4, 3, 2. Step 5 gives 6
    // - 5 + 1 = 2.
    const long inLoop = step_ % stepsPerLoop();
    return static_cast<int>(inLoop < numFrames() ? inLoop : stepsPerLoop() - inLoop) + 1;
}

long Sprite::stepsPerLoop() const {
    const bool bounces = current().loopDirection == SpriteSequence::Direction::bounce;
    // The two end frames are shown once per round trip. A single frame would give 0 steps, and a
    // division by zero in `frame`, without the lower limit of 1.
    return bounces ? std::max(1, 2 * numFrames() - 2) : numFrames();
}

void Sprite::goTo(long step) {
    step_ = step;
    showFrame(current().frames[static_cast<std::size_t>(frame() - 1)]);
}

void Sprite::tick() {
    const auto frameTime = [&] {
        // At least 1 ms, or a very short sequence would keep the loop below from ending.
        return current().time > 0ms ? std::max<Millis>(current().time / numFrames(), 1ms) : tickLength;
    };
    shownFor_ += tickLength;
    if (!std::exchange(hasBegun_, true)) raiseEvent(SpriteEvent{SpriteEvent::Phase::began, this});
    // Any listener may pause the sprite, remove it or give it another sequence.
    while (isPlaying() && hasReached(shownFor_, frameTime())) {
        // Taken off before the event, since a listener that calls `setFrame` resets the time. What
        // is left over counts towards the next frame.
        shownFor_ -= frameTime();
        raiseEvent(SpriteEvent{stepOn(), this});
    }
}

SpriteEvent::Phase Sprite::stepOn() {
    using enum SpriteEvent::Phase;
    const bool bounces = stepsPerLoop() > 1 && current().loopDirection == SpriteSequence::Direction::bounce;
    // A bounce comes to rest on the frame that it set out from.
    const long lastStep = current().loopCount * stepsPerLoop() - (bounces ? 0 : 1);
    // With 4 frames and 2 loops, the last step is 7 forward and 12 in a bounce.
    if (current().loopCount > 0 && step_ >= lastStep) {
        pause();
        hasBegun_ = false;
        hasEnded_ = true;
        return ended;
    }
    goTo(step_ + 1);
    // The return to frame 1 that closes the last bounce starts no new loop, so it is reported as
    // `next`.
    if (frame() == 1) return step_ == lastStep && bounces ? next : loop;
    return bounces && frame() == numFrames() ? bounce : next;
}

}  // namespace engine
