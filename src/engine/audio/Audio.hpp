#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "engine/base/Callback.hpp"
#include "engine/files/Directory.hpp"

namespace engine {

/// Channels count from 1; 0 stands for none.
using Channel = int;

/// Tells that a playing has ended.
struct SoundEndedEvent {
    Channel channel = 0;
    bool completed = false;  ///< False when it was stopped or faded out.
};

struct PlayOptions {
    Channel channel = 0;             ///< 0 takes the lowest free one.
    int loops = 0;                   ///< Passes after the first; negative for ever.
    std::optional<Millis> duration;  ///< Ends the playing early.
    double volume = 1;
    double maxVolume = 1;  ///< Caps the volume, whatever sets or fades it.
    double pitch = 1;
    Millis fadeIn{};  ///< Rises from silence to `volume` over this time.
    Callback<SoundEndedEvent> onComplete;
};

/// Plays sounds on numbered channels. Fades, durations and completions run on the engine clock, with or without a sound
/// device. Volume and pitch belong to one playing, so an operation on a free channel does nothing.
class Audio : public Owner {
public:
    static constexpr int channelCount = 32;

    /// Without a mixer, as in replays or without a sound device, it is silent.
    explicit Audio(std::shared_ptr<Mixer> mixer = nullptr);

    /// Decodes a sound whole; null, with a warning, when that fails. It is freed with its last handle and playing.
    Ref<Sound> loadSound(std::string_view name, Directory directory = Directory::resources);
    /// Opens a sound to be decoded while it plays. It plays once at a time, not counting a playing that fades out.
    Ref<Sound> loadStream(std::string_view name, Directory directory = Directory::resources);

    /// Plays from the start and gives the channel; 0 when there is no sound or the channel is taken.
    Channel play(Ref<Sound> sound, const PlayOptions& options = {});

    /// Each says whether it changed anything.
    bool stop(Channel channel);
    bool pause(Channel channel) { return setPaused(channel, true); }
    bool resume(Channel channel) { return setPaused(channel, false); }

    /// Sets the volume, from 0 to 1, and ends a fade that is not a fade-out.
    void setVolume(Channel channel, double volume);
    void setPitch(Channel channel, double pitch);
    void fade(Channel channel, double volume, Millis time);
    /// Fades to silence and then stops; a paused channel stops at once.
    void fadeOut(Channel channel, Millis time);
    void setMasterVolume(double volume);

    /// Whether the channel is taken and not paused.
    bool isPlaying(Channel channel) const;
    /// The sound that takes up the channel, or null.
    const Sound* soundOn(Channel channel) const;

    /// Whether the game's sound should mix with that of other applications. A desktop always mixes.
    bool mixesWithOtherAudio = false;
    /// Whether another application is playing, on platforms that tell.
    bool isOtherAudioPlaying = false;

private:
    struct Fade {
        double from, to;
        Millis time, elapsed;
    };
    struct Playing {
        Ref<Sound> sound;
        std::unique_ptr<Voice> voice;
        PlayOptions options;  // Its volume and duration are kept current.
        std::optional<Fade> fade;
        bool isFadingOut = false;
        bool isPaused = false;
    };

    Ref<Sound> load(std::string_view name, Directory directory, bool streamed);
    Playing* playingOn(Channel channel) const;
    Channel freeChannel(Channel wanted) const;
    bool isStreaming(const Sound& sound) const;
    bool setPaused(Channel channel, bool paused);
    void applyGain(const Playing& playing) const;
    void step();
    void advance(Channel channel, Playing& playing);
    void end(Channel channel, bool completed);

    std::shared_ptr<Mixer> mixer_;
    std::array<std::unique_ptr<Playing>, channelCount> channels_;
    double masterVolume_ = 1;
};

/// The current runtime's audio. The window provides one on the sound device.
Audio& audio();

}  // namespace engine
