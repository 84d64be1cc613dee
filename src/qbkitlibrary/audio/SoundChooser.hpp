#pragma once

#include <map>

#include "qbkitlibrary/audio/SoundInfo.hpp"

namespace qb {

/// Turns a request to play into one sound: it keeps the minimum intervals and takes turns among variants.
class SoundChooser {
public:
    /// The sound to play now; null when the request comes too soon.
    SoundRef choose(const SoundRef& request);
    /// Makes a set start afresh, and gives the variant that it played last, or null.
    SoundRef forget(const SoundRef& set);

private:
    struct Memory {
        std::optional<engine::Millis> lastPlay;
        std::optional<int> lastVariant;
    };

    Memory& memoryOf(const SoundRef& sound);

    std::map<std::weak_ptr<const SoundInfo>, Memory, std::owner_less<>> memories_;
};

}  // namespace qb
