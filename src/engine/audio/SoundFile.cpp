#include "engine/audio/SoundFile.hpp"

#include <cmath>

#include <sndfile.h>

namespace engine {
namespace {

// A damaged header may claim any length, and a whole sound is allocated by that claim.
constexpr std::int64_t mostFrames = std::int64_t{48'000} * 60 * 60;

}  // namespace

void SoundFile::Closer::operator()(sf_private_tag* file) const { sf_close(file); }

std::unique_ptr<SoundFile> SoundFile::open(const std::filesystem::path& path) {
    SF_INFO info{};
    std::unique_ptr<SoundFile> sound(new SoundFile);
    sound->file_.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!sound->file_ || info.channels > 2 || info.frames <= 0 || info.frames > mostFrames) return nullptr;
    sound->channels_ = info.channels;
    sound->sampleRate_ = info.samplerate;
    sound->frames_ = info.frames;
    return sound;
}

std::vector<std::int16_t> SoundFile::read(std::int64_t frames) {
    // Lossy files overshoot full scale; libsndfile's own conversion would wrap those peaks round into clicks.
    std::vector<float> decoded(static_cast<std::size_t>(frames * channels_));
    decoded.resize(static_cast<std::size_t>(sf_readf_float(file_.get(), decoded.data(), frames) * channels_));
    std::vector<std::int16_t> samples;
    samples.reserve(2 * static_cast<std::size_t>(frames));
    for (const float sample : decoded) {
        samples.push_back(static_cast<std::int16_t>(std::fmax(-1.0f, std::fmin(sample, 1.0f)) * 32767));
        if (channels_ == 1) samples.push_back(samples.back());
    }
    return samples;
}

void SoundFile::rewind() { sf_seek(file_.get(), 0, SEEK_SET); }

}  // namespace engine
