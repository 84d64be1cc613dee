#pragma once

#include "engine/base/Time.hpp"
#include "engine/display/Image.hpp"

namespace engine {

class Sprite;

/// A named run of a sheet's frames.
struct SpriteSequence {
    enum class Direction { forward, bounce };

    std::string name;
    std::vector<int> frames;
    Millis time{};      ///< For all the frames, one way. Without it each lasts a tick.
    int loopCount = 0;  ///< How often it is played; 0 is without end.
    Direction loopDirection = Direction::forward;
};

/// Raised on a playing sprite: when it begins, and then whenever a frame's time is up.
struct SpriteEvent {
    enum class Phase { began, next, bounce, loop, ended };

    Phase phase = Phase::began;
    Sprite* target = nullptr;
};

/// An image that plays sequences of frames. It starts on the first frame of its first sequence, standing still.
class Sprite : public Image {
public:
    Sprite(Ref<ImageSheet> sheet, std::vector<SpriteSequence> sequences);

    /// Stops and shows the first frame of that sequence. An unknown name only prints a warning.
    void setSequence(std::string_view name);
    /// Plays on from the frame shown; a sequence that has ended starts again.
    void play();
    void pause();
    /// Shows a frame of the sequence, counted from 1.
    void setFrame(int frame);

    const std::string& sequence() const { return current().name; }
    /// The frame shown, counted from 1 within the sequence.
    int frame() const;
    int numFrames() const { return static_cast<int>(current().frames.size()); }
    bool isPlaying() const { return static_cast<bool>(ticking_); }

protected:
    void onRemoved() override { pause(); }

private:
    const SpriteSequence& current() const { return sequences_[sequence_]; }
    long stepsPerLoop() const;
    void goTo(long step);
    void tick();
    SpriteEvent::Phase stepOn();

    std::vector<SpriteSequence> sequences_;
    std::size_t sequence_ = 0;
    long step_ = 0;  // Frames shown since the sequence began.
    Millis shownFor_{};
    bool hasBegun_ = false;
    bool hasEnded_ = false;
    Listener ticking_;
};

}  // namespace engine
