/*
 * Keeps one long sound going at a time, and stops its channel only if that channel still carries
 * this sound.
 */
#include "engine/audio/MediaPlayer.hpp"

namespace engine {

void MediaPlayer::playSound(std::string_view name) {
    stopSound();
    longSound_ = audio().loadStream(name);
    channel_ = audio().play(longSound_);
}

void MediaPlayer::stopSound() {
    if (longSound_ && audio().soundOn(channel_) == longSound_.get()) audio().stop(channel_);
    longSound_.reset();
}

}  // namespace engine
