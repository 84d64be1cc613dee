#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "qbkitlibrary/audio/SoundChooser.hpp"
#include "qbkitlibrary/audio/SoundInfo.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// How many channels a stop has silenced at once, and whether it found something to stop.
struct StopResult {
    int count = 0;
    bool succeeded = true;

    bool operator==(const StopResult&) const = default;
};

/// Plays sounds by their descriptions, under the player's switches for music and effects. It holds the playing sounds
/// while the application is suspended or a video advertisement runs. Given no sound or group, an operation only warns.
class QBAudio : public Owner {
public:
    QBAudio();

    /// Plays a sound, or one variant of a set. Gives its channel, 0 when the engine did not play it, and nothing when
    /// the request was refused or went to an older player.
    std::optional<Channel> playSound(const SoundRef& request, double volume = 1, double pitch = 1,
                                     const Callback<SoundEndedEvent>& onComplete = {});
    /// Stops a sound, with its fade-out if it has one; of a set, the variant played last.
    StopResult stopSound(const SoundRef& request, bool shouldDispose = false);
    /// Fades a sound out. Only one that is silent already is disposed of.
    StopResult stopWithFadeOut(const SoundRef& sound, Millis time, bool shouldDispose = false);
    void pauseSound(const SoundRef& sound);
    void resumeSound(const SoundRef& sound);
    /// Changes the volume, up to the one that the sound was played at.
    void setSoundVolume(const SoundRef& sound, double volume);
    /// Loads a sound ahead of its first play. Gives null when it was loaded already or cannot be.
    Ref<Sound> loadSound(const SoundRef& sound);
    bool soundIsLoaded(const SoundRef& sound) const;
    /// Whether a channel is playing the sound, or a variant of it.
    bool isPlaying(const SoundRef& sound) const;

    void loadSoundGroup(const SoundGroup& group);
    void pauseGroup(const SoundGroup& group);
    void resumeGroup(const SoundGroup& group);
    void stopGroup(const SoundGroup& group, bool shouldDispose = false);
    /// Refuses the group's sounds from now on, and stops them unless `keepPlaying`.
    void muteGroup(const SoundGroup& group, bool keepPlaying = false);
    void unmuteGroup(const SoundGroup& group);
    bool isGroupMuted(const SoundGroup& group) const;

    /// Each reads its switch from the settings and gives it; the constructor does so once.
    bool initEnableBgm();
    bool initEnableSfx();
    /// Whether the switch is on and no video advertisement runs.
    bool getEnableBgm() const { return isBgmEnabled && !temporarilyDisabled; }
    bool getEnableSfx() const { return isSfxEnabled && !temporarilyDisabled; }
    /// Turns and stores a switch. Off stops its sounds; on starts nothing.
    void setEnableBgm(bool enabled, bool force = false);
    void setEnableSfx(bool enabled, bool force = false);
    /// Whether the next launches report the switches to analytics.
    void setAudioEventLog(bool enabled);

    StopResult stopBgm(bool shouldDispose = false);
    /// Stops the effects, except those marked `dontStopSoundWhenDisablingSfx`.
    StopResult stopSfx(bool shouldDispose = false);
    StopResult stopAll(bool shouldDispose = false);

    /// Each gives the number of channels that it changed.
    int stopChannels(const std::vector<Channel>& channels);
    int pauseChannels(const std::vector<Channel>& channels);
    int resumeChannels(const std::vector<Channel>& channels);
    void pauseAllChannels();
    void resumeAllChannels();

    bool isBgmEnabled = true;
    bool isSfxEnabled = true;
    bool temporarilyDisabled = false;  ///< While a video advertisement runs.
    std::set<SoundGroup> mutedGroups;

private:
    struct Switch;
    static const Switch bgmSwitch, sfxSwitch;

    void initSwitches();
    bool initSwitch(const Switch& which);
    void setSwitch(const Switch& which, bool enabled, bool force);
    void listenForInterruptions();
    void hold(std::vector<Channel>& held);

    bool isRefused(const SoundRef& sound) const;
    Channel playOnChannel(const SoundRef& sound, PlayOptions options);
    StopResult stopLoaded(bool (*isMeant)(const SoundInfo&), bool shouldDispose);
    Ref<Sound> loadedData(const SoundRef& sound) const;
    std::vector<Channel> channelsOf(const SoundRef& sound) const;
    std::vector<Channel> allChannels() const;

    std::map<SoundRef, Ref<Sound>> loaded_;
    std::map<Channel, SoundRef> channelMap_;  // A sound that ends by itself stays until its channel is used again.
    SoundChooser chooser_;
    std::vector<Channel> heldForVideo_, heldForSuspension_;
    bool logsEvents_ = true;
    bool isOtherAudioPlaying_ = false;
};

/// The application's sound manager.
inline QBAudio& qbAudio() { return require<QBAudio>(); }

}  // namespace qb
