/*
 * Plays generated tones through a loopback mixer and measures what comes out. launch() writes a
 * 300 Hz and a 1200 Hz tone, each one second long, so two sounds in one mix can be told apart by
 * their frequency. Tests start sounds, let engine time pass with listen() and then read the level
 * of a frequency from the recording. Ends of playings arrive as events, which noteEnd() gathers in
 * a list shared by the whole test. The last test runs the same playings with the mixer and in
 * silence, and compares their lengths.
 */
#include <fmt/format.h>

#include "engine/audio/Audio.hpp"
#include "engine/files/Files.hpp"
#include "support/engine/EngineTest.hpp"
#include "support/engine/Listening.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class AudioTest : public EngineTest {
protected:
    void launch() override {
        provideLoopbackAudio();
        writeResource("low.wav", toneFile(300, 1s));
        writeResource("high.wav", toneFile(1200, 1s));
    }

    // The first takeRecording() throws away what has sounded so far, so the result holds just the
    // given time and earlier settings can't colour it.
    Recording listen(Millis time = 100ms) {
        takeRecording();
        advance(time);
        return takeRecording();
    }

    Callback<SoundEndedEvent> noteEnd() {
        return {*this, [this](const SoundEndedEvent& event) { ends.push_back(event); }};
    }

    std::vector<SoundEndedEvent> ends;
};

TEST_F(AudioTest, MixesEachChannelAtItsOwnVolumeUnderItsCapAndTheMasterVolume) {
    audio().play(audio().loadSound("low.wav"));
    const Channel high = audio().play(audio().loadStream("high.wav"), {.volume = 0.25, .maxVolume = 0.5});
    Recording mix = listen();
    EXPECT_NEAR(mix.levelOf(300), 1, 0.02);
    EXPECT_NEAR(mix.levelOf(1200), 0.25, 0.02);

    // The cap holds volume 1 at 0.5 and the master volume halves that to 0.25. The low tone has no
    // cap here and goes from 1 to 0.5.
    audio().setVolume(high, 1);
    audio().setMasterVolume(0.5);
    // This tick's sound is dropped by listen(), so the measurement starts after the new volumes
    // are set.
    tick();
    mix = listen();
    EXPECT_NEAR(mix.levelOf(300), 0.5, 0.02);
    EXPECT_NEAR(mix.levelOf(1200), 0.25, 0.02);
}

TEST_F(AudioTest, PitchRaisesTheTone) {
    // Double pitch moves 300 Hz to 600 Hz, so nothing may be left at 300.
    audio().play(audio().loadSound("low.wav"), {.pitch = 2});
    const Recording mix = listen();
    EXPECT_NEAR(mix.levelOf(600), 1, 0.03);
    EXPECT_LT(mix.levelOf(300), 0.01);
}

TEST_F(AudioTest, FadesInAndOutEvenlyAndThenFreesTheChannel) {
    // The endless loop keeps the tone going past its one second, so only the fade-out can end it.
    // A straight rise from 0 to 1 averages 0.25 over its first half and 0.75 over its second.
    const Channel channel =
        audio().play(audio().loadSound("low.wav"), {.loops = -1, .fadeIn = 1s, .onComplete = noteEnd()});
    EXPECT_NEAR(listen(500ms).levelOf(300), 0.25, 0.03);
    EXPECT_NEAR(listen(500ms).levelOf(300), 0.75, 0.03);
    EXPECT_NEAR(listen().levelOf(300), 1, 0.02);

    audio().fadeOut(channel, 400ms);
    // A volume set during a fade-out must not cancel it: the fall from 1 to 0 still averages 0.5,
    // and the end is still reported, with false because the sound was cut short.
    audio().setVolume(channel, 1);
    EXPECT_NEAR(listen(400ms).levelOf(300), 0.5, 0.06);
    EXPECT_LT(listen().levelOf(300), 0.01);
    EXPECT_THAT(ends, ElementsAre(FieldsAre(channel, false)));
    EXPECT_EQ(audio().soundOn(channel), nullptr);
}

TEST_F(AudioTest, LoopsWithoutASeam) {
    // Stereo, and not a whole number of a stream's buffers.
    writeResource("tune.wav", toneFile(300, 250ms, 2));
    // The tone has 300 x 0.25 = 75 whole waves, so its end fits its start, and a jump in the mix
    // can come only from the looping. Four seconds hold 16 rounds.
    for (const auto& sound : {audio().loadStream("tune.wav"), audio().loadSound("tune.wav")}) {
        const Channel channel = audio().play(sound, {.loops = -1});
        const Recording mix = listen(4s);
        EXPECT_NEAR(mix.levelOf(300), 1, 0.02);
        EXPECT_LT(mix.steepestStep(), 0.01);
        audio().stop(channel);
        tick(2);
    }
}

TEST_F(AudioTest, AStreamPlaysOnceAtATimeUnlessItIsFadingOut) {
    const auto tune = audio().loadStream("low.wav");
    const Channel first = audio().play(tune);
    EXPECT_EQ(audio().play(tune), 0);
    // A fading stream still holds channel 1, so the new playing gets channel 2. Before the fade,
    // the same call gives 0, which means refused.
    audio().fadeOut(first, 500ms);
    EXPECT_EQ(audio().play(tune), 2);
}

TEST_F(AudioTest, ASoundPlaysOnAfterItsHandleIsDropped) {
    audio().play(audio().loadSound("low.wav"));
    // This handle is still held when kill() runs and is released only at the end of the scope.
    const auto outlivesTheRuntime = audio().loadSound("high.wav");
    EXPECT_NEAR(listen().levelOf(300), 1, 0.02);
    kill();
}

TEST_F(AudioTest, RefusesTakenChannelsAndWhatIsNoSound) {
    const auto sound = audio().loadSound("low.wav");
    EXPECT_EQ(audio().play(sound, {.channel = 2}), 2);
    // One channel is taken and the other two numbers lie just outside the valid range of 1 to
    // channelCount.
    for (const Channel refused : {2, -1, Audio::channelCount + 1})
        EXPECT_EQ(audio().play(sound, {.channel = refused}), 0);
    // Channel 2 is in use, so channelCount - 1 more playings fill the rest and the next one is
    // refused.
    for (int i = 1; i < Audio::channelCount; ++i) EXPECT_NE(audio().play(sound), 0);
    EXPECT_EQ(audio().play(sound), 0);

    writeResource("noise.ogg", "OggS and nothing more");
    // A free channel makes sure that the 0 below comes from the bad file and not from a full set
    // of channels.
    audio().stop(1);
    for (const char* name : {"noise.ogg", "missing.ogg"}) {
        EXPECT_EQ(audio().play(audio().loadSound(name)), 0);
        EXPECT_TRUE(printed(name));
    }
}

TEST_F(AudioTest, CompletionComesLaterAndNotToADestroyedOwner) {
    const auto sound = audio().loadSound("low.wav");
    auto owner = std::make_unique<Owner>();
    audio().stop(audio().play(sound, {.onComplete = {*owner, [](const auto&) { FAIL(); }}}));
    // The stop before this frees channel 1 at once, so this playing gets it again, though neither
    // end has been told yet. The first callback's owner dies before the tick that delivers the
    // ends.
    audio().stop(audio().play(sound, {.onComplete = noteEnd()}));
    owner.reset();
    EXPECT_TRUE(ends.empty());
    tick();
    EXPECT_THAT(ends, ElementsAre(FieldsAre(1, false)));
}

TEST_F(AudioTest, EveryShippedSoundIsAudible) {
    const auto names = files().list("Sounds", Directory::resources);
    // Without this check an empty folder would pass, as the loop would test nothing.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        if (!name.ends_with(".ogg")) continue;
        const Channel channel = audio().play(audio().loadStream("Sounds/" + name));
        EXPECT_GT(std::ranges::max(listen(700ms).samples), 0.01) << name;
        audio().stop(channel);
        tick(2);
    }
}

TEST_F(AudioTest, TheMixerSleepsWhileTheApplicationIsSuspended) {
    struct Sleeper : Mixer {
        std::shared_ptr<Sound> load(const std::filesystem::path&, bool) override { return nullptr; }
        void setAsleep(bool asleep) override { isAsleep = asleep; }
        bool isAsleep = false;
    };
    const auto mixer = std::make_shared<Sleeper>();
    // The test keeps its own pointer to the mixer, to read the flag that the audio module sets
    // through it.
    provide<Audio>(mixer);
    runtime().suspend();
    EXPECT_TRUE(mixer->isAsleep);
    runtime().resume();
    EXPECT_FALSE(mixer->isAsleep);
}

/// A game must run the same with a sound device and without one.
TEST_F(AudioTest, PlayingsLastAsLongInSilenceAsInARealMix) {
    struct Case {
        const char* name;
        PlayOptions options;
        Millis pause, expected;
    };
    // Two loops are two repeats after the first round, so 3 s. Pitch 2 halves the second, the
    // duration cuts off an endless loop, and a pause of 700 ms is added to the 1 s of sound.
    const Case cases[] = {{"once", {}, 0ms, 1s},
                          {"loops", {.loops = 2}, 0ms, 3s},
                          {"pitch", {.pitch = 2}, 0ms, 500ms},
                          {"duration", {.loops = -1, .duration = 1300ms}, 0ms, 1300ms},
                          {"pause", {}, 700ms, 1700ms}};
    for (const bool isSilent : {false, true}) {
        if (isSilent) provide<Audio>();
        for (const auto& sound : {audio().loadSound("low.wav"), audio().loadStream("low.wav")}) {
            // Each case is copied, since the callback is put into its options while the table
            // stays constant.
            for (auto [name, options, pause, expected] : cases) {
                SCOPED_TRACE(fmt::format("{}, silent {}, stream {}", name, isSilent, sound->isStream()));
                const Millis start = now();
                options.onComplete = noteEnd();
                const Channel channel = audio().play(sound, options);
                // Even the shortest case, 500 ms, is still playing after 200 ms, so pausing must
                // succeed.
                advance(200ms);
                EXPECT_TRUE(audio().pause(channel));
                advance(pause);
                EXPECT_TRUE(audio().resume(channel));
                while (ends.empty() && now() < start + 5s) tick();
                EXPECT_NEAR((now() - start).count(), expected.count(), 40);
                // Emptying the list here lets the wait of the next case start afresh.
                EXPECT_THAT(std::exchange(ends, {}), ElementsAre(FieldsAre(channel, true)));
            }
        }
    }
}

}  // namespace
}  // namespace engine
