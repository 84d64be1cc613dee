/*
 * Makes test tones and measures them again in the mixed output. Tones are written and analysed
 * with the same phase formula, rate and amplitude, which is what makes a level of 1 mean full
 * volume. provideLoopbackAudio() must have run on the current runtime before takeRecording() can
 * find the mixer.
 */
#include "support/engine/Listening.hpp"

#include <complex>
#include <cstdint>
#include <numbers>

#include "engine/Runtime.hpp"
#include "engine/base/Error.hpp"

namespace engine {
namespace {

constexpr int rate = Mixer::recordingRate;
constexpr double toneAmplitude = 0.2;  // Leaves room for several tones below the mixer's limiter.

struct Loopback {
    std::shared_ptr<Mixer> mixer;
};

void appendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    // Lowest byte first: 0x1234 in two bytes becomes 0x34, 0x12.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

double phaseAt(std::size_t sample, double hertz) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / rate;
}

}  // namespace

std::string toneFile(double hertz, Millis length, int channels) {
    const auto frames = static_cast<std::uint32_t>(std::lround(length.count() * rate / 1000));
    const std::uint32_t frameSize = 2 * channels;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    appendLittleEndian(wav, 36 + frames * frameSize, 4);
    wav += "WAVEfmt ";
    // Each pair is a value and its width in bytes: chunk length, PCM, channels, frames per second,
    // bytes per second, bytes per frame, bits per sample.
    const std::pair<std::uint32_t, int> format[] = {
        {16, 4}, {1, 2}, {channels, 2}, {rate, 4}, {rate * frameSize, 4}, {frameSize, 2}, {16, 2}};
    for (const auto& [value, size] : format) appendLittleEndian(wav, value, size);
    wav += "data";
    appendLittleEndian(wav, frames * frameSize, 4);
    // Samples are interleaved, so i / channels gives all channels of a frame the same phase.
    for (std::uint32_t i = 0; i < frames * channels; ++i) {
        appendLittleEndian(wav, std::lround(32767 * toneAmplitude * std::sin(phaseAt(i / channels, hertz))), 2);
    }
    return wav;
}

void provideLoopbackAudio() {
    const auto mixer = Mixer::openLoopback();
    expect(mixer, "OpenAL has no loopback device");
    // Kept beside Audio, so that takeRecording() reads the very mixer that the application plays
    // through.
    provide<Loopback>(Loopback{mixer});
    provide<Audio>(mixer);
}

Recording takeRecording() { return {require<Loopback>().mixer->takeRecording()}; }

double Recording::levelOf(double hertz) const {
    std::complex<double> sum;
    // Correlates with a rotating unit vector, a single Fourier term, so the tone's starting phase
    // does not matter. Over whole cycles a sine of amplitude 0.1 sums to 0.1 * N / 2, which the
    // next line turns into 0.1 / 0.2 = 0.5.
    for (std::size_t i = 0; i < samples.size(); ++i) sum += std::polar(1.0, phaseAt(i, hertz)) * double{samples[i]};
    return 2 * std::abs(sum) / static_cast<double>(samples.size()) / toneAmplitude;
}

double Recording::steepestStep() const {
    double steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max<double>(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

}  // namespace engine
