/*
 * Plays, stops and pauses sounds on the engine's audio channels, or on older players for some
 * sounds on old Android versions. Two maps carry the state: `loaded_` holds the data of each
 * loaded sound, and `channelMap_` tells which sound was last started on a channel. Playing settles
 * on a concrete sound, checks the switches and muted groups, loads the data if need be and records
 * the channel; stopping, pausing and changing the volume find their channels through that record.
 * Videos and suspensions pause the channels and later resume those they paused.
 */
#include "qbkitlibrary/audio/QBAudio.hpp"

#include <algorithm>

#include "engine/audio/MediaPlayer.hpp"
#include "qbkitlibrary/audio/VideoSignals.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"

namespace qb {
namespace {

/// The older player that the sound goes to on this device, if any.
std::optional<MediaApiType> olderPlayerOf(const SoundInfo& sound) {
    // Only Android before version 5 qualifies, and only for sounds that are not background music
    // and name a player.
    const bool hasOlderPlayers = platform().android && platform().majorVersion < 5;
    return hasOlderPlayers && !sound.isBackground ? sound.mediaAPIType : std::nullopt;
}

/// Whether a sound or a group was given; prints the warning when not.
bool isGiven(const auto& handle, std::string_view warning) {
    if (!handle) printLine(warning);
    return handle != nullptr;
}

// Applies the change to every channel and counts those for which the engine returned true.
int countChanged(const std::vector<Channel>& channels, bool (Audio::*change)(Channel)) {
    return static_cast<int>(
        std::ranges::count_if(channels, [&](Channel channel) { return (audio().*change)(channel); }));
}

}  // namespace

QBAudio::QBAudio() {
    if (platform().ios) {
        audio().mixesWithOtherAudio = true;
        isOtherAudioPlaying_ = audio().isOtherAudioPlaying;
    }
    initSwitches();
    listenForInterruptions();
    audio().setMasterVolume(1);
}

// Videos and suspensions keep separate lists, so the end of one does not resume what the other
// paused. Exchanging a list for an empty one makes the next interruption start afresh.
void QBAudio::listenForInterruptions() {
    notifications().registerListener(kQBAdsWillStartVideo, *this, [this] {
        temporarilyDisabled = true;
        hold(heldForVideo_);
    });
    notifications().registerListener(kQBAdsDidStopVideo, *this, [this] {
        temporarilyDisabled = false;
        resumeChannels(std::exchange(heldForVideo_, {}));
    });
    runtime().addEventListener<SystemEvent>(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::applicationSuspend) hold(heldForSuspension_);
        if (event.type == SystemEvent::Type::applicationResume) resumeChannels(std::exchange(heldForSuspension_, {}));
    });
}

void QBAudio::hold(std::vector<Channel>& held) {
    for (const Channel channel : allChannels()) {
        // A channel whose pause reports false is not remembered, and so is not resumed later.
        if (audio().pause(channel)) held.push_back(channel);
    }
}

// Gives no channel when the sound is refused or goes to an older player, and channel 0 when the
// engine could not play it.
std::optional<Channel> QBAudio::playSound(const SoundRef& request, double volume, double pitch,
                                          const Callback<SoundEndedEvent>& onComplete) {
    if (!isGiven(request, "WARNING : QBAudio : playSound - soundInfo is nil!")) return std::nullopt;
    // A request may be a set of variants; from here on only the chosen sound counts, for muting,
    // loading and the channel record alike.
    const SoundRef sound = chooser_.choose(request);
    if (!sound || isRefused(sound)) return std::nullopt;

    // Sounds for the `sound` player are played from their file and need no loading.
    if (!soundIsLoaded(sound) && sound->mediaAPIType != MediaApiType::sound) {
        print("WARNING : QBAudio : playSound - playing sound was not loaded (will load sound file: '{}')", sound->file);
        loadSound(sound);
    }
    // These players receive only the data or the file, so volume, pitch, fades and the completion
    // callback do not apply.
    if (const auto olderPlayer = olderPlayerOf(*sound)) {
        auto& player = require<MediaPlayer>();
        olderPlayer == MediaApiType::sfx ? player.playEventSound(loadedData(sound)) : player.playSound(sound->file);
        return std::nullopt;
    }
    // With a fade-in, the requested volume is passed only as the maximum.
    return playOnChannel(sound, {.loops = sound->loops,
                                 .duration = sound->duration,
                                 .volume = sound->fadein ? 1 : volume,
                                 .maxVolume = volume,
                                 .pitch = pitch,
                                 .fadeIn = sound->fadein.value_or(0ms),
                                 .onComplete = onComplete});
}

// Music and effects have separate switches. Being in a single muted group is enough to refuse a
// sound, even if other groups holding it are not muted.
bool QBAudio::isRefused(const SoundRef& sound) const {
    if (!(sound->isBackground ? getEnableBgm() : getEnableSfx())) return true;
    return std::ranges::any_of(mutedGroups,
                               [&](const SoundGroup& group) { return std::ranges::count(*group, sound) > 0; });
}

// Tries the sound's channels in order, or 0 when it names none, until one accepts. With channels 3
// and 4, a result of 0 for 3 leads to an attempt on 4. The record of the channel then passes to
// the new sound.
Channel QBAudio::playOnChannel(const SoundRef& sound, PlayOptions options) {
    for (const Channel wanted : sound->channel.empty() ? std::vector{0} : sound->channel) {
        options.channel = wanted;
        if (const Channel channel = audio().play(loadedData(sound), options)) {
            channelMap_[channel] = sound;
            return channel;
        }
    }
    print("WARNING: QBAudio : playSound - Failed on Audio::play!");
    return 0;
}

StopResult QBAudio::stopSound(const SoundRef& request, bool shouldDispose) {
    if (!isGiven(request, "QBAudio : WARNING : Trying to stop nil sound")) return {0, false};
    // For a set of variants, the chooser says which sound to stop; if it has none, nothing is
    // stopped and the result is a failure.
    const SoundRef sound = request->isVariantSet() ? chooser_.forget(request) : request;
    if (!sound) return {0, false};

    if (const auto olderPlayer = olderPlayerOf(*sound)) {
        if (olderPlayer == MediaApiType::sound) require<MediaPlayer>().stopSound();
        return {1, true};
    }
    // A fade-out set on the sound takes precedence over stopping at once, and then the count is 0,
    // since no channel has stopped yet.
    if (sound->fadeout) return stopWithFadeOut(sound, *sound->fadeout, shouldDispose);
    const int count = stopChannels(channelsOf(sound));
    if (shouldDispose) loaded_.erase(sound);
    return {count, true};
}

StopResult QBAudio::stopWithFadeOut(const SoundRef& sound, Millis time, bool shouldDispose) {
    if (!isGiven(sound, "QBAudio : WARNING : Trying to stop nil sound")) return {0, false};
    // This cannot go round in circles: `stopSound` returns for such a sound before it reaches its
    // own fade-out.
    if (olderPlayerOf(*sound)) return stopSound(sound);

    const std::vector<Channel> channels = channelsOf(sound);
    for (const Channel channel : channels) {
        audio().fadeOut(channel, time);
        // The record is dropped as the fade begins, so later calls to pause, resume or stop the
        // sound no longer reach this channel.
        channelMap_.erase(channel);
    }
    // The data stays loaded while channels are still fading with it; it is disposed of here only
    // if none was found.
    if (channels.empty() && shouldDispose) loaded_.erase(sound);
    return {0, true};
}

void QBAudio::pauseSound(const SoundRef& sound) {
    if (isGiven(sound, "QBAudio : WARNING : Trying to pause nil sound")) pauseChannels(channelsOf(sound));
}

void QBAudio::resumeSound(const SoundRef& sound) {
    if (isGiven(sound, "QBAudio : WARNING : Trying to resume nil sound")) resumeChannels(channelsOf(sound));
}

void QBAudio::setSoundVolume(const SoundRef& sound, double volume) {
    if (!isGiven(sound, "QBAudio : WARNING : Trying to set volume of nil sound")) return;
    for (const Channel channel : channelsOf(sound)) audio().setVolume(channel, volume);
}

// Null does not always mean failure: it is also the answer for a sound that is already loaded, and
// for one whose player reads the file itself.
Ref<Sound> QBAudio::loadSound(const SoundRef& sound) {
    if (!isGiven(sound, "QBAudio : WARNING : Trying to load nil sound") || soundIsLoaded(sound)) return nullptr;
    if (sound->isVariantSet()) {
        print("QBAudio : WARNING : Trying to load an array of sounds, skipped.");
        return nullptr;
    }
    expect(!sound->file.empty(), "ERROR : QBAudio : loadSound - sound.file not found!");

    const auto olderPlayer = olderPlayerOf(*sound);
    if (olderPlayer == MediaApiType::sound) return nullptr;
    if (olderPlayer) print("QBAudio : loading sound with old media api : \t{}", sound->file);
    // Music is streamed, effects are loaded whole. A failed load leaves no entry, so the next
    // attempt tries again.
    auto data = sound->isBackground ? audio().loadStream(sound->file) : audio().loadSound(sound->file);
    if (data) loaded_[sound] = data;
    return data;
}

bool QBAudio::soundIsLoaded(const SoundRef& sound) const {
    return isGiven(sound, "QBAudio : WARNING : Trying to check if nil sound is loaded") && loaded_.contains(sound);
}

void QBAudio::loadSoundGroup(const SoundGroup& group) {
    if (!isGiven(group, "WARNING : QBAudio : Trying to load nil Sound Group")) return;
    for (const SoundRef& sound : *group) loadSound(sound);
}

void QBAudio::pauseGroup(const SoundGroup& group) {
    if (!isGiven(group, "WARNING : QBAudio : Trying to pause nil Sound Group")) return;
    for (const SoundRef& sound : *group) pauseSound(sound);
}

void QBAudio::resumeGroup(const SoundGroup& group) {
    if (!isGiven(group, "WARNING : QBAudio : Trying to resume nil Sound Group")) return;
    for (const SoundRef& sound : *group) resumeSound(sound);
}

void QBAudio::stopGroup(const SoundGroup& group, bool shouldDispose) {
    if (!isGiven(group, "WARNING : QBAudio : Trying to stop nil Sound Group")) return;
    for (const SoundRef& sound : *group) stopSound(sound, shouldDispose);
}

// Muting keeps new sounds of the group from starting, through `isRefused`; with `keepPlaying`,
// those already running go on.
void QBAudio::muteGroup(const SoundGroup& group, bool keepPlaying) {
    if (!isGiven(group, "QBAudio : WARNING : Trying to mute nil sound group")) return;
    if (!keepPlaying) stopGroup(group);
    mutedGroups.insert(group);
}

// Sounds that muting stopped are not started again.
void QBAudio::unmuteGroup(const SoundGroup& group) {
    if (isGiven(group, "QBAudio : WARNING : Trying to unmute nil sound group")) mutedGroups.erase(group);
}

bool QBAudio::isGroupMuted(const SoundGroup& group) const {
    return isGiven(group, "QBAudio : WARNING : Trying to check if nil sound group is mute") &&
           mutedGroups.contains(group);
}

StopResult QBAudio::stopBgm(bool shouldDispose) {
    return stopLoaded([](const SoundInfo& sound) { return sound.isBackground; }, shouldDispose);
}

StopResult QBAudio::stopSfx(bool shouldDispose) {
    return stopLoaded(
        [](const SoundInfo& sound) { return !sound.isBackground && !sound.dontStopSoundWhenDisablingSfx; },
        shouldDispose);
}

StopResult QBAudio::stopAll(bool shouldDispose) {
    return stopLoaded([](const SoundInfo&) { return true; }, shouldDispose);
}

// Walks over a copy, because `stopSound` may erase entries from `loaded_` on the way. The counts
// are added up, and the total succeeds only if no single stop failed.
StopResult QBAudio::stopLoaded(bool (*isMeant)(const SoundInfo&), bool shouldDispose) {
    StopResult total;
    for (const auto& [sound, data] : std::map(loaded_)) {
        if (!isMeant(*sound)) continue;
        const StopResult result = stopSound(sound, shouldDispose);
        total = {total.count + result.count, total.succeeded && result.succeeded};
    }
    return total;
}

int QBAudio::stopChannels(const std::vector<Channel>& channels) {
    for (const Channel channel : channels) channelMap_.erase(channel);
    return countChanged(channels, &Audio::stop);
}

int QBAudio::pauseChannels(const std::vector<Channel>& channels) { return countChanged(channels, &Audio::pause); }

int QBAudio::resumeChannels(const std::vector<Channel>& channels) { return countChanged(channels, &Audio::resume); }

void QBAudio::pauseAllChannels() { pauseChannels(allChannels()); }

void QBAudio::resumeAllChannels() { resumeChannels(allChannels()); }

// Null when the sound is not loaded.
Ref<Sound> QBAudio::loadedData(const SoundRef& sound) const {
    return loaded_.contains(sound) ? loaded_.at(sound) : nullptr;
}

// A set of variants counts as playing when any of its variants does, at any depth. The sound must
// not be null.
bool QBAudio::isPlaying(const SoundRef& sound) const {
    return std::ranges::any_of(channelsOf(sound), [](Channel channel) { return audio().isPlaying(channel); }) ||
           std::ranges::any_of(sound->variants, [this](const SoundRef& variant) { return isPlaying(variant); });
}

// Compares with the sound recorded at the start, which for a set is the chosen variant, so the set
// itself matches no channel.
std::vector<Channel> QBAudio::channelsOf(const SoundRef& sound) const {
    std::vector<Channel> channels = allChannels();
    std::erase_if(channels, [&](Channel channel) { return channelMap_.at(channel) != sound; });
    return channels;
}

// Returns a copy, which lets callers erase from `channelMap_` while they go through the channels.
std::vector<Channel> QBAudio::allChannels() const {
    std::vector<Channel> channels;
    for (const auto& [channel, sound] : channelMap_) channels.push_back(channel);
    return channels;
}

}  // namespace qb
