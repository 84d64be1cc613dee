/*
 * Stands in for real playback by letting voices run out on time without a sound. Loading still
 * opens the file, so a bad one gives null, but keeps only its length. A voice then counts that
 * length down as it is advanced.
 */
#include <limits>

#include "engine/audio/Mixer.hpp"
#include "engine/audio/SoundFile.hpp"

namespace engine {
namespace {

class SilentVoice final : public Voice {
public:
    explicit SilentVoice(Millis length) : left_(length) {}

    void setGain(double) override {}
    void setPitch(double pitch) override { pitch_ = pitch; }
    void setPaused(bool) override {}

    bool advance(Millis elapsed) override {
        // At pitch 2, 100 ms of elapsed time use up 200 ms of sound.
        left_ -= elapsed * pitch_;
        return left_ > Millis::zero();
    }

private:
    Millis left_;
    double pitch_ = 1;
};

class SilentSound final : public Sound {
public:
    using Sound::Sound;

    std::unique_ptr<Voice> newVoice(int loops) const override {
        // Two loops of a 500 ms sound last 1500 ms; a negative count never runs out.
        return std::make_unique<SilentVoice>(length() *
                                             (loops < 0 ? std::numeric_limits<double>::infinity() : loops + 1.0));
    }
};

class SilentMixer final : public Mixer {
public:
    std::shared_ptr<Sound> load(const std::filesystem::path& path, bool streamed) override {
        const auto file = SoundFile::open(path);
        return file ? std::make_shared<SilentSound>(file->length(), streamed) : nullptr;
    }
};

}  // namespace

std::shared_ptr<Mixer> Mixer::silent() { return std::make_shared<SilentMixer>(); }

}  // namespace engine
