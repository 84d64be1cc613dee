#pragma once

#include "engine/audio/Audio.hpp"

namespace engine {

/// The two older, simpler players, which know no channels, volumes or loops.
class MediaPlayer {
public:
    /// Plays a short, loaded sound to its end.
    void playEventSound(Ref<Sound> sound) { audio().play(std::move(sound)); }

    /// Plays a long sound from its resource file, in place of the last one.
    void playSound(std::string_view name);
    void stopSound();

private:
    Ref<Sound> longSound_;
    Channel channel_ = 0;
};

}  // namespace engine
