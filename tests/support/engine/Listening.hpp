#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"

// Lets a test hear the real mix. Each sound is a tone of its own, so one recording tells how loud each was.
namespace engine {

/// A WAV file of a sine tone. Multiples of 60 Hz fit a tick exactly, and so measure cleanly.
std::string toneFile(double hertz, Millis length, int channels = 1);

/// Gives the current runtime audio that is mixed into memory, tick by tick.
void provideLoopbackAudio();

/// A stretch of the mix.
struct Recording {
    std::vector<float> samples;

    /// How loud a `toneFile` of that frequency is in it: 1 at full volume throughout, 0 when absent.
    double levelOf(double hertz) const;
    /// The greatest step from one sample to the next, which a gap or a click makes large.
    double steepestStep() const;
};

/// What has been mixed since the last call.
Recording takeRecording();

}  // namespace engine
