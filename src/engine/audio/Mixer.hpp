#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Time.hpp"

namespace engine {

/// One playing of a sound. It begins paused, and falls silent when destroyed.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void setGain(double gain) = 0;
    virtual void setPitch(double pitch) = 0;
    virtual void setPaused(bool paused) = 0;

    /// Keeps an unpaused voice going after `elapsed` of engine time; false once it has played to its end.
    virtual bool advance(Millis elapsed) = 0;
};

/// A loaded sound: decoded whole, or streamed from its file while it plays.
class Sound {
public:
    Sound(Millis length, bool streamed) : length_(length), streamed_(streamed) {}
    virtual ~Sound() = default;

    /// How long one pass takes at normal pitch.
    virtual Millis length() const { return length_; }
    bool isStream() const { return streamed_; }

    /// A voice that plays the sound from its start, then `loops` more times (negative: for ever); null on failure.
    virtual std::unique_ptr<Voice> newVoice(int loops) const = 0;

private:
    Millis length_;
    bool streamed_;
};

/// Has the sound libraries keep to themselves what they say, for the rest of the process; a log level that the user has
/// set stays as he set it. It changes the environment: call it before a device opens, while only the main thread runs.
void quietSoundLibraries();

/// Where the channels of `Audio` end up.
class Mixer {
public:
    /// The sample rate of `takeRecording`.
    static constexpr int recordingRate = 44'100;

    /// Makes no sound and decodes nothing, but its voices last as long as real ones.
    static std::shared_ptr<Mixer> silent();

    /// Plays on the default sound device; null when there is none.
    static std::shared_ptr<Mixer> openDevice();

    /// Mixes into memory, in step with the engine clock; null when OpenAL cannot.
    static std::shared_ptr<Mixer> openLoopback();

    virtual ~Mixer() = default;

    /// Null when the file is not a sound.
    virtual std::shared_ptr<Sound> load(const std::filesystem::path& path, bool streamed) = 0;

    /// Lets `elapsed` of engine time pass; only a loopback mixer has no clock of its own.
    virtual void advance(Millis /*elapsed*/) {}

    /// Stops or restarts all mixing.
    virtual void setAsleep(bool /*asleep*/) {}

    /// What a loopback mixer has mixed since the last call, as mono samples.
    virtual std::vector<float> takeRecording() { return {}; }
};

}  // namespace engine
