#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/base/Time.hpp"

struct sf_private_tag;

namespace engine {

/// Decodes a mono or stereo sound file into 16-bit stereo, so that both kinds are mixed at the level they have.
class SoundFile {
public:
    /// Null when the file is missing, is not a sound, or is empty.
    static std::unique_ptr<SoundFile> open(const std::filesystem::path& path);

    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return frames_; }
    Millis length() const { return Millis(1000.0 * static_cast<double>(frames_) / sampleRate_); }

    /// The next `frames` frames, interleaved; fewer at the end of the file.
    std::vector<std::int16_t> read(std::int64_t frames);

    /// Goes back to the first frame.
    void rewind();

private:
    struct Closer {
        void operator()(sf_private_tag* file) const;
    };

    SoundFile() = default;

    std::unique_ptr<sf_private_tag, Closer> file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace engine
