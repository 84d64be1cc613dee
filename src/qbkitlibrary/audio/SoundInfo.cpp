/*
 * Wraps each description, set or group in a shared constant object of its own, so equal contents
 * still give different identities.
 */
#include "qbkitlibrary/audio/SoundInfo.hpp"

namespace qb {

SoundRef newSound(SoundInfo info) { return std::make_shared<const SoundInfo>(std::move(info)); }

SoundRef newVariants(std::vector<SoundRef> variants, VariantMode mode) {
    return newSound({.variants = std::move(variants), .mode = mode});
}

SoundGroup newSoundGroup(std::vector<SoundRef> sounds) {
    return std::make_shared<const std::vector<SoundRef>>(std::move(sounds));
}

}  // namespace qb
