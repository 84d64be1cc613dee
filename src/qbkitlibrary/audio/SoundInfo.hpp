#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Time.hpp"

namespace qb {

struct SoundInfo;

/// Names a sound, or none. The description itself is the sound's identity: two that name one file are two sounds.
using SoundRef = std::shared_ptr<const SoundInfo>;

/// Sounds that are loaded, paused and muted together. It names the variants of a set one by one.
using SoundGroup = std::shared_ptr<const std::vector<SoundRef>>;

/// Which of the older players an effect uses on Android before version 5.
enum class MediaApiType {
    sfx,    ///< The player of event sounds.
    sound,  ///< The single player of long sounds, which plays by file name.
};

enum class VariantMode {
    random,  ///< Any but the one played last.
    sequentialLoop,
};

/// Describes one sound or, when it has `variants`, a set from which each play takes one.
struct SoundInfo {
    std::string file;           ///< Among the resources.
    bool isBackground = false;  ///< Music: streamed, and governed by the music switch.
    int loops = 0;              ///< -1 repeats without end.
    std::optional<engine::Millis> duration;
    std::optional<engine::Millis> fadein;
    std::optional<engine::Millis> fadeout;          ///< Used whenever the sound is stopped.
    std::vector<int> channel;                       ///< Tried in this order; empty leaves the choice to the engine.
    std::optional<engine::Millis> minimumInterval;  ///< A request no later than this after the last one is ignored.
    std::optional<MediaApiType> mediaAPIType;
    bool dontStopSoundWhenDisablingSfx = false;

    std::vector<SoundRef> variants;
    VariantMode mode = VariantMode::random;

    bool isVariantSet() const { return !variants.empty(); }
};

/// A new sound, different from every other.
SoundRef newSound(SoundInfo info);
/// A new set of variants.
SoundRef newVariants(std::vector<SoundRef> variants, VariantMode mode = VariantMode::random);
/// A new group, different from every other.
SoundGroup newSoundGroup(std::vector<SoundRef> sounds);

}  // namespace qb
