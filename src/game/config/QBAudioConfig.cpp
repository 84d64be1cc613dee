/*
 * Turns short sound names into file paths and sound records, and gathers those records into
 * variant sets and load groups.
 */
#include "game/config/QBAudioConfig.hpp"

namespace mellotop::sounds::detail {

SoundRef music(std::string_view name) {
    return newSound({.file = fmt::format("{}mus_{}.ogg", soundsResourcesFolder, name),
                     .isBackground = true,
                     .loops = endlessly,
                     .fadein = 500ms});
}

SoundRef effect(std::string_view name, int loops) {
    return newSound({.file = fmt::format("{}snd_kzm_{}.ogg", soundsResourcesFolder, name),
                     .loops = loops,
                     .mediaAPIType = MediaApiType::sfx});
}

SoundRef variants(std::string_view name, int count) {
    std::vector<SoundRef> all;
    // Numbers start at 1 and are padded to two digits: "ingame_bite" with a count of 3 ends in
    // "_var_01", "_var_02" and "_var_03".
    for (int number = 1; number <= count; ++number) all.push_back(effect(fmt::format("{}_var_{:02}", name, number)));
    return newVariants(std::move(all));
}

SoundGroup groupOf(std::initializer_list<SoundRef> sounds) {
    std::vector<SoundRef> members;
    for (const SoundRef& sound : sounds) {
        // A set is skipped itself and stands in the group through its variants; a plain sound goes
        // in directly.
        if (!sound->isVariantSet()) members.push_back(sound);
        members.insert(members.end(), sound->variants.begin(), sound->variants.end());
    }
    return newSoundGroup(std::move(members));
}

}  // namespace mellotop::sounds::detail
