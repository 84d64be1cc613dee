/*
 * Keeps up to 32 playings in numbered slots and moves them along once per frame event. Loading
 * hands out a sound at once and leaves the file to another thread; play takes a voice from that
 * sound, fills a free slot and unpauses the voice. From then on step advances the voice, the
 * duration and the fade of each unpaused slot. A playing leaves its slot through end, which also
 * schedules its completion callback.
 */
#include "engine/audio/Audio.hpp"

#include <algorithm>
#include <cmath>
#include <future>

#include "engine/Runtime.hpp"
#include "engine/base/Console.hpp"
#include "engine/files/Files.hpp"
#include "engine/time/Timer.hpp"

namespace engine {
namespace {

// The comparison is written so that a volume that is not a number also gives 0.
double unitVolume(double volume) { return volume > 0 ? std::min(volume, 1.0) : 0; }

// At no pitch at all a sound would hold its channel for ever.
double audiblePitch(double pitch) { return pitch > 0.01 ? std::min(pitch, 100.0) : 0.01; }

/// A sound whose file is opened, and decoded if it is short, on a thread of its own: a screen that loads a dozen sounds
/// waits for none of them, and whoever first needs one waits for that one alone.
class LoadingSound final : public Sound {
public:
    // The task holds its own copies of the mixer handle and the path, so it does not depend on the
    // caller's. A future from std::async waits in its destructor, so dropping the sound early
    // still waits for the load to finish.
    LoadingSound(const std::shared_ptr<Mixer>& mixer, const std::filesystem::path& path, bool streamed,
                 std::string_view name)
        : Sound(Millis::zero(), streamed),
          loading_(std::async(std::launch::async, [mixer, path, streamed] { return mixer->load(path, streamed); })),
          name_(name) {}

    Millis length() const override {
        const auto& sound = loaded();
        return sound ? sound->length() : Millis::zero();
    }

    std::unique_ptr<Voice> newVoice(int loops) const override {
        const auto& sound = loaded();
        return sound ? sound->newVoice(loops) : nullptr;
    }

private:
    const std::shared_ptr<Sound>& loaded() const {
        // Taking the result leaves the future invalid, so the wait and the warning happen at the
        // first use only, and later calls return the kept sound or null.
        if (loading_.valid()) {
            loaded_ = loading_.get();
            if (!loaded_) print("WARNING : Audio - cannot load the sound '{}'", name_);
        }
        return loaded_;
    }

    mutable std::future<std::shared_ptr<Sound>> loading_;
    mutable std::shared_ptr<Sound> loaded_;
    std::string name_;
};

}  // namespace

Audio& audio() { return require<Audio>(); }

Audio::Audio(std::shared_ptr<Mixer> mixer) : mixer_(mixer ? std::move(mixer) : Mixer::silent()) {
    runtime().addEventListener<EnterFrameEvent>(*this, [this](const auto&) { step(); });
    runtime().addEventListener<SystemEvent>(*this, [this](const SystemEvent& event) {
        // No ticks come during a suspension, so a device that runs on its own clock would
        // otherwise play on ahead of the engine.
        if (event.type == SystemEvent::Type::applicationSuspend) mixer_->setAsleep(true);
        if (event.type == SystemEvent::Type::applicationResume) mixer_->setAsleep(false);
    });
}

Ref<Sound> Audio::loadSound(std::string_view name, Directory directory) { return load(name, directory, false); }

Ref<Sound> Audio::loadStream(std::string_view name, Directory directory) { return load(name, directory, true); }

Ref<Sound> Audio::load(std::string_view name, Directory directory, bool streamed) {
    // Only a missing file is reported here. One that exists but fails to load is found out at its
    // first use, where it yields no voice and play gives 0.
    if (const auto path = files().pathFor(name, directory); path && files().exists(name, directory)) {
        return std::make_shared<LoadingSound>(mixer_, *path, streamed, name);
    }
    print("WARNING : Audio - cannot load the sound '{}'", name);
    return nullptr;
}

Channel Audio::play(Ref<Sound> sound, const PlayOptions& options) {
    const Channel channel = freeChannel(options.channel);
    if (!sound || channel == 0 || isStreaming(*sound)) return 0;
    // This waits for the sound if it is still loading. The slot is filled only afterwards, so a
    // failure leaves the channel free.
    auto voice = sound->newVoice(options.loops);
    if (!voice) return 0;

    channels_[channel - 1] = std::make_unique<Playing>(Playing{std::move(sound), std::move(voice), options});
    const bool fadesIn = options.fadeIn > 0ms;
    // The fade starts from the stored volume, which therefore has to be 0 first. With a volume of
    // 0.8 and a fadeIn of 500 ms, the playing's own copy drops to 0 and the fade runs from 0 to
    // 0.8, read from the caller's untouched options.
    setVolume(channel, fadesIn ? 0 : options.volume);
    if (fadesIn) fade(channel, options.volume, options.fadeIn);
    setPitch(channel, options.pitch);
    // The voice began paused, so its gain and pitch are set before anything is heard.
    playingOn(channel)->voice->setPaused(false);
    return channel;
}

bool Audio::stop(Channel channel) {
    if (!playingOn(channel)) return false;
    end(channel, false);
    return true;
}

bool Audio::setPaused(Channel channel, bool paused) {
    Playing* playing = playingOn(channel);
    if (!playing || std::exchange(playing->isPaused, paused) == paused) return false;
    playing->voice->setPaused(paused);
    return true;
}

void Audio::setVolume(Channel channel, double volume) {
    Playing* playing = playingOn(channel);
    // A fade-out cannot be called off: later volumes and fades are ignored until it ends.
    if (!playing || playing->isFadingOut) return;
    playing->fade.reset();
    playing->options.volume = unitVolume(volume);
    applyGain(*playing);
}

void Audio::setPitch(Channel channel, double pitch) {
    if (const Playing* playing = playingOn(channel)) playing->voice->setPitch(audiblePitch(pitch));
}

void Audio::fade(Channel channel, double volume, Millis time) {
    Playing* playing = playingOn(channel);
    if (playing && !playing->isFadingOut) playing->fade = Fade{playing->options.volume, unitVolume(volume), time, 0ms};
}

void Audio::fadeOut(Channel channel, Millis time) {
    Playing* playing = playingOn(channel);
    if (!playing) return;
    // A paused channel is not advanced, so its fade would never finish.
    if (playing->isPaused) return end(channel, false);
    // Starting from the capped volume makes the fade audible at once. From a volume of 1 under a
    // cap of 0.5, the first half of the time would stay at 0.5.
    playing->fade = Fade{std::min(playing->options.volume, unitVolume(playing->options.maxVolume)), 0, time, 0ms};
    playing->isFadingOut = true;
}

void Audio::setMasterVolume(double volume) {
    masterVolume_ = unitVolume(volume);
    for (const auto& playing : channels_) {
        if (playing) applyGain(*playing);
    }
}

bool Audio::isPlaying(Channel channel) const { return playingOn(channel) && !playingOn(channel)->isPaused; }

const Sound* Audio::soundOn(Channel channel) const {
    return playingOn(channel) ? playingOn(channel)->sound.get() : nullptr;
}

Audio::Playing* Audio::playingOn(Channel channel) const {
    // Channel 0 and numbers above the last channel give null, so a result of 0 from play can be
    // passed to the other methods and does nothing.
    return channel >= 1 && channel <= channelCount ? channels_[channel - 1].get() : nullptr;
}

Channel Audio::freeChannel(Channel wanted) const {
    for (Channel channel = 1; channel <= channelCount; ++channel) {
        if ((wanted == 0 || wanted == channel) && !playingOn(channel)) return channel;
    }
    return 0;
}

bool Audio::isStreaming(const Sound& sound) const {
    return sound.isStream() && std::ranges::any_of(channels_, [&](const auto& playing) {
               return playing && playing->sound.get() == &sound && !playing->isFadingOut;
           });
}

void Audio::applyGain(const Playing& playing) const {
    // The master volume applies after the cap: volume 0.9, cap 0.5 and master 0.5 give 0.25.
    playing.voice->setGain(std::min(playing.options.volume, unitVolume(playing.options.maxVolume)) * masterVolume_);
}

void Audio::step() {
    mixer_->advance(tickLength);
    for (Channel channel = 1; channel <= channelCount; ++channel) {
        if (isPlaying(channel)) advance(channel, *playingOn(channel));
    }
}

// Calling end destroys the playing, so each such call returns at once and the reference is not
// used again. Paused time does not count against the duration, since step passes over paused
// channels.
void Audio::advance(Channel channel, Playing& playing) {
    auto& timeLeft = playing.options.duration;
    if (timeLeft) *timeLeft -= tickLength;
    if (!playing.voice->advance(tickLength) || (timeLeft && hasReached(0ms, *timeLeft))) return end(channel, true);
    if (!playing.fade) return;

    Fade& fade = *playing.fade;
    fade.elapsed += tickLength;
    const bool isOver = hasReached(fade.elapsed, fade.time);
    if (isOver && playing.isFadingOut) return end(channel, false);
    // A fade from 0.2 to 1 over 400 ms stands at 0.4 after 100 ms. A fade with no time is already
    // over here, so nothing is divided by zero.
    playing.options.volume = isOver ? fade.to : std::lerp(fade.from, fade.to, fade.elapsed / fade.time);
    applyGain(playing);
    if (isOver) playing.fade.reset();
}

void Audio::end(Channel channel, bool completed) {
    // The slot is emptied first, so the channel is free again when the callback runs. The callback
    // is copied into a timer, as the playing and its options die on return, and so it does not run
    // in the middle of the channel loop.
    const auto ended = std::move(channels_[channel - 1]);
    if (const auto& onComplete = ended->options.onComplete) {
        performWithDelay(*this, 0ms, [=] { onComplete({channel, completed}); });
    }
}

}  // namespace engine
