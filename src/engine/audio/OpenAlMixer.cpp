#define AL_ALEXT_PROTOTYPES

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Mixer.hpp"
#include "engine/audio/SoundFile.hpp"
#include "engine/base/LibrarySymbols.hpp"

namespace engine {
namespace {

// A stream runs about a second and a half ahead, so that music outlasts a slow change of scene.
constexpr std::int64_t streamBufferFrames = 8192;
constexpr std::size_t streamBuffers = 8;
constexpr ALint mostQueuedPasses = 64;

/// An open device with its context. Buffers and sources share it, so it closes after the last of them.
class AlDevice {
public:
    AlDevice(ALCdevice* device, const ALCint* attributes)
        : device_(device), context_(alcCreateContext(device, attributes)) {
        alcMakeContextCurrent(context_);
    }
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;
    ~AlDevice() {
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    static std::shared_ptr<AlDevice> adopt(ALCdevice* device, const ALCint* attributes) {
        auto adopted = device ? std::make_shared<AlDevice>(device, attributes) : nullptr;
        return adopted && adopted->context_ ? adopted : nullptr;
    }

    ALCdevice* handle() const { return device_; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

class AlBuffer {
public:
    explicit AlBuffer(std::shared_ptr<AlDevice> device) : device_(std::move(device)) { alGenBuffers(1, &id_); }
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;
    ~AlBuffer() { alDeleteBuffers(1, &id_); }

    ALuint id() const { return id_; }

    /// Fills the buffer with the next `frames` of `file`; false when there are none.
    bool fill(SoundFile& file, std::int64_t frames) {
        const auto samples = file.read(frames);
        if (samples.empty()) return false;
        alBufferData(id_, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof samples[0]),
                     file.sampleRate());
        return true;
    }

private:
    std::shared_ptr<AlDevice> device_;
    ALuint id_ = 0;
};

/// A source whose queue of buffers is topped up as it drains.
class AlVoice : public Voice {
public:
    explicit AlVoice(std::shared_ptr<AlDevice> device) : device_(std::move(device)) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    AlVoice(const AlVoice&) = delete;
    AlVoice& operator=(const AlVoice&) = delete;
    ~AlVoice() override { alDeleteSources(1, &source_); }

    void setGain(double gain) override { alSourcef(source_, AL_GAIN, static_cast<float>(gain)); }
    void setPitch(double pitch) override { alSourcef(source_, AL_PITCH, static_cast<float>(pitch)); }

    void setPaused(bool paused) override {
        if (paused) return alSourcePause(source_);
        // Playing a source that has just run out would start its queue over.
        if (property(AL_SOURCE_STATE) != AL_STOPPED) alSourcePlay(source_);
    }

    bool advance(Millis) override {
        const bool ranDry = property(AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint played = property(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
        }
        topUp();
        if (queued() == 0) return false;
        if (ranDry) alSourcePlay(source_);
        return true;
    }

protected:
    virtual void topUp() = 0;

    ALint queued() const { return property(AL_BUFFERS_QUEUED); }

    /// The voice keeps `buffer` alive, since OpenAL cannot delete a buffer before the source that holds it.
    AlBuffer& keep(std::shared_ptr<AlBuffer> buffer) { return *buffers_.emplace_back(std::move(buffer)); }
    AlBuffer& kept(std::size_t index) { return *buffers_[index]; }

    void enqueue(const AlBuffer& buffer) {
        const ALuint id = buffer.id();
        alSourceQueueBuffers(source_, 1, &id);
    }

    void loopQueue() { alSourcei(source_, AL_LOOPING, AL_TRUE); }

private:
    ALint property(ALenum which) const {
        ALint value = 0;
        alGetSourcei(source_, which, &value);
        return value;
    }

    std::shared_ptr<AlDevice> device_;
    std::vector<std::shared_ptr<AlBuffer>> buffers_;
    ALuint source_ = 0;
};

class WholeVoice final : public AlVoice {
public:
    WholeVoice(std::shared_ptr<AlDevice> device, std::shared_ptr<AlBuffer> buffer, int loops)
        : AlVoice(std::move(device)), loopsLeft_(loops) {
        enqueue(keep(std::move(buffer)));
        if (loops < 0) loopQueue();
        topUp();
    }

private:
    void topUp() override {
        for (; loopsLeft_ > 0 && queued() < mostQueuedPasses; --loopsLeft_) enqueue(kept(0));
    }

    int loopsLeft_;
};

class StreamVoice final : public AlVoice {
public:
    StreamVoice(const std::shared_ptr<AlDevice>& device, std::unique_ptr<SoundFile> file, int loops)
        : AlVoice(device), file_(std::move(file)), loopsLeft_(loops) {
        for (std::size_t i = 0; i < streamBuffers; ++i) keep(std::make_shared<AlBuffer>(device));
        topUp();
    }

private:
    void topUp() override {
        for (auto count = static_cast<std::size_t>(queued()); count < streamBuffers && decodeInto(kept(next_));
             ++count) {
            enqueue(kept(next_));
            next_ = (next_ + 1) % streamBuffers;
        }
    }

    bool decodeInto(AlBuffer& buffer) {
        if (buffer.fill(*file_, streamBufferFrames)) return true;
        if (loopsLeft_ == 0) return false;
        if (loopsLeft_ > 0) --loopsLeft_;
        file_->rewind();
        return buffer.fill(*file_, streamBufferFrames);
    }

    std::unique_ptr<SoundFile> file_;
    int loopsLeft_;
    std::size_t next_ = 0;
};

class WholeSound final : public Sound {
public:
    WholeSound(const std::shared_ptr<AlDevice>& device, SoundFile& file)
        : Sound(file.length(), false), device_(device), buffer_(std::make_shared<AlBuffer>(device)) {
        buffer_->fill(file, file.frames());
    }

    std::unique_ptr<Voice> newVoice(int loops) const override {
        return std::make_unique<WholeVoice>(device_, buffer_, loops);
    }

private:
    std::shared_ptr<AlDevice> device_;
    std::shared_ptr<AlBuffer> buffer_;
};

class StreamedSound final : public Sound {
public:
    StreamedSound(std::shared_ptr<AlDevice> device, std::filesystem::path path, Millis length)
        : Sound(length, true), device_(std::move(device)), path_(std::move(path)) {}

    std::unique_ptr<Voice> newVoice(int loops) const override {
        auto file = SoundFile::open(path_);
        return file ? std::make_unique<StreamVoice>(device_, std::move(file), loops) : nullptr;
    }

private:
    std::shared_ptr<AlDevice> device_;
    std::filesystem::path path_;
};

class OpenAlMixer : public Mixer {
public:
    explicit OpenAlMixer(std::shared_ptr<AlDevice> device) : device_(std::move(device)) {}

    std::shared_ptr<Sound> load(const std::filesystem::path& path, bool streamed) override {
        const auto file = SoundFile::open(path);
        if (!file) return nullptr;
        if (streamed) return std::make_shared<StreamedSound>(device_, path, file->length());
        return std::make_shared<WholeSound>(device_, *file);
    }

protected:
    ALCdevice* device() const { return device_->handle(); }

private:
    std::shared_ptr<AlDevice> device_;
};

class DeviceMixer final : public OpenAlMixer {
public:
    using OpenAlMixer::OpenAlMixer;

    void setAsleep(bool asleep) override { asleep ? alcDevicePauseSOFT(device()) : alcDeviceResumeSOFT(device()); }
};

class LoopbackMixer final : public OpenAlMixer {
public:
    using OpenAlMixer::OpenAlMixer;

    void advance(Millis elapsed) override {
        const auto frames = static_cast<std::size_t>(std::lround(elapsed.count() * recordingRate / 1000));
        std::vector<std::array<float, 2>> stereo(frames);
        alcRenderSamplesSOFT(device(), stereo.data(), static_cast<ALCsizei>(frames));
        for (const auto& [left, right] : stereo) recording_.push_back((left + right) / 2);
    }

    std::vector<float> takeRecording() override { return std::exchange(recording_, {}); }

private:
    std::vector<float> recording_;
};

// NOLINTNEXTLINE(cert-dcl50-cpp): the form of ALSA's handler for its messages
void dropAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

}  // namespace

// The sound libraries fill the terminal with their attempts to find a device, where one line of ours about the outcome
// serves the user better. OpenAL is told by its log level, a variable of the environment that it reads once, as it is
// first called, and that a user who has set it keeps as he set it. ALSA, which OpenAL opens for a device, is given a
// handler that drops all it says for as long as the process lives: an underrun in the middle of a game as much as its
// search for a device. Setting a variable may move the whole environment while another thread reads it, as the sound
// server's client does on OpenAL's mixing thread, hence the call at the start, before there is any other thread.
void quietSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    setLibraryHandler<int (*)(decltype(&dropAlsaMessage))>("libasound.so.2", "snd_lib_error_set_handler",
                                                           dropAlsaMessage);
}

std::shared_ptr<Mixer> Mixer::openDevice() {
    // Nothing has a position, so the filters for headphones would only colour the sound.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto device = AlDevice::adopt(alcOpenDevice(nullptr), attributes);
    return device ? std::make_shared<DeviceMixer>(std::move(device)) : nullptr;
}

std::shared_ptr<Mixer> Mixer::openLoopback() {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 recordingRate,
                                 0};
    auto device = AlDevice::adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    return device ? std::make_shared<LoopbackMixer>(std::move(device)) : nullptr;
}

}  // namespace engine
