/*
 * Tests the sound layer by ear: sounds are sine-like test tones of distinct pitch, a loopback
 * device records the mix, and the level at each frequency tells what is playing. A test changes
 * something through qbAudio(), then calls listen() or audible(), which move time forward and
 * evaluate the new recording. Because time passes while listening, one-second sounds may run out
 * during a test, whereas the looping ones last until something stops them. Restarts show which
 * switches are remembered.
 */
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/audio/VideoSignals.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "support/engine/Listening.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTones[] = {300, 600, 900, 1200};

std::string fileOf(int hertz) { return fmt::format("assets/Sounds/{}.wav", hertz); }

class QBAudioTest : public LibraryTest {
protected:
    // The files are written first, so that they exist by the time the library launches.
    void SetUp() override {
        for (const int hertz : kTones) writeResource(fileOf(hertz), toneFile(hertz, 1s));
        LibraryTest::SetUp();
    }

    void launch() override {
        LibraryTest::launch();
        provideLoopbackAudio();
    }

    // The tick lets pending changes reach the mix, and the first takeRecording() throws away what
    // was heard before. The result covers just the given time.
    Recording listen(Millis time = 50ms) {
        tick();
        takeRecording();
        advance(time);
        return takeRecording();
    }

    /// The tones that can be heard from the next tick on.
    std::vector<int> audible() {
        const Recording mix = listen();
        std::vector<int> tones;
        // Counts a tone as heard above 0.05, which ignores faint traces of the neighbouring tones.
        // A sound played at another pitch falls outside kTones and is not found here.
        std::ranges::copy_if(kTones, std::back_inserter(tones), [&](int hertz) { return mix.levelOf(hertz) > 0.05; });
        return tones;
    }

    /// Plays a set, and gives the tone of the variant that it chose.
    int toneChosenFrom(const SoundRef& set) {
        // value() throws if the play was refused, so use this where a variant must start.
        const Channel channel = qbAudio().playSound(set).value();
        const std::vector<int> tones = audible();
        // Stops by channel and not through the set, which leaves a sequence at its position for
        // the next call.
        qbAudio().stopChannels({channel});
        // Zero stands for silence as well as for several tones at once.
        return tones.size() == 1 ? tones[0] : 0;
    }

    // One sound for each kind that the switches treat differently: looping music, a looping
    // effect, a single effect, and an effect that keeps playing when effects are turned off.
    const SoundRef music = newSound({.file = fileOf(300), .isBackground = true, .loops = -1});
    const SoundRef whisk = newSound({.file = fileOf(600), .loops = -1});
    const SoundRef pop = newSound({.file = fileOf(900)});
    const SoundRef click = newSound({.file = fileOf(1200), .dontStopSoundWhenDisablingSfx = true});
};

TEST_F(QBAudioTest, PlaysAtTheGivenVolumeAndPitchLoadsOnDemandAndReportsTheEnd) {
    int ends = 0;
    EXPECT_EQ(qbAudio().playSound(pop, 0.5, 2, {*this, [&](const auto&) { ++ends; }}), 1);
    EXPECT_TRUE(printed("playing sound was not loaded (will load sound file: 'assets/Sounds/900.wav')"));
    // Pitch 2 raises 900 Hz to 1800 and shortens the second to half a second, which is why the end
    // is reported before the test has run for a full second.
    EXPECT_NEAR(listen().levelOf(1800), 0.5, 0.03);

    // The volume given at play time acts as a ceiling and not as a factor: 0.2 is heard as 0.2
    // rather than 0.1, and 1 comes out as 0.5.
    qbAudio().setSoundVolume(pop, 0.2);
    EXPECT_NEAR(listen().levelOf(1800), 0.2, 0.03);
    qbAudio().setSoundVolume(pop, 1);
    EXPECT_NEAR(listen().levelOf(1800), 0.5, 0.03);
    advance(400ms);
    EXPECT_EQ(ends, 1);
}

TEST_F(QBAudioTest, TwoDescriptionsOfOneFileAreTwoSounds) {
    // A copy of the description is a sound of its own. Loading, stopping and unloading whisk, with
    // both of its plays, therefore leave the twin untouched although the file is the same.
    const SoundRef twin = newSound(*whisk);
    qbAudio().playSound(whisk);
    qbAudio().playSound(whisk);
    EXPECT_FALSE(qbAudio().soundIsLoaded(twin));
    qbAudio().playSound(twin, 0.5);
    EXPECT_EQ(qbAudio().stopSound(whisk, true), (StopResult{2, true}));
    EXPECT_FALSE(qbAudio().soundIsLoaded(whisk));
    EXPECT_NEAR(listen().levelOf(600), 0.5, 0.03);
}

TEST_F(QBAudioTest, FadesInUpToThePlayedVolumeAndOutWhenStopped) {
    const SoundRef tune =
        newSound({.file = fileOf(300), .isBackground = true, .loops = -1, .fadein = 1s, .fadeout = 1s});
    qbAudio().playSound(tune, 0.6);
    EXPECT_NEAR(listen(500ms).levelOf(300), 0.25, 0.03);
    advance(200ms);
    EXPECT_NEAR(listen(1s).levelOf(300), 0.6, 0.02);

    // A sound that fades out has not stopped yet, so the count is 0 and the unloading asked for
    // does not happen. The second stop finds nothing left to fade and unloads it.
    EXPECT_EQ(qbAudio().stopSound(tune, true), (StopResult{0, true}));
    EXPECT_NEAR(listen(1s).levelOf(300), 0.3, 0.03);
    EXPECT_THAT(audible(), IsEmpty());
    EXPECT_TRUE(qbAudio().soundIsLoaded(tune));
    qbAudio().stopSound(tune, true);
    EXPECT_FALSE(qbAudio().soundIsLoaded(tune));
}

TEST_F(QBAudioTest, TheMinimumIntervalCountsFromTheLastAcceptedRequestAndNotFromTheLaunch) {
    const SoundRef sparse = newSound({.file = fileOf(900), .minimumInterval = 500ms});
    EXPECT_TRUE(qbAudio().playSound(sparse));
    advance(500ms);
    // Refused after 500 ms and accepted one tick later, so the interval has to be exceeded. Had
    // the refused request restarted the interval, the next one would be refused as well.
    EXPECT_FALSE(qbAudio().playSound(sparse));
    tick();
    EXPECT_TRUE(qbAudio().playSound(sparse));
}

TEST_F(QBAudioTest, RandomVariantsAllComeUpButNeverTwiceInARow) {
    const SoundRef set = newVariants({whisk, pop, click});
    // Without repeats, leaving out one of three variants for 30 draws would take a strict
    // alternation of the other two, so a missing tone is very unlikely to be chance.
    std::vector<int> tones(30);
    for (int& tone : tones) tone = toneChosenFrom(set);
    EXPECT_EQ(std::ranges::adjacent_find(tones), tones.end());
    EXPECT_THAT(std::set(tones.begin(), tones.end()), ElementsAre(600, 900, 1200));

    // A set of one has to repeat itself: 900 + 900 = 1800.
    const SoundRef single = newVariants({pop});
    EXPECT_EQ(toneChosenFrom(single) + toneChosenFrom(single), 1800);
}

TEST_F(QBAudioTest, ASequenceWrapsAdvancesWhenRefusedAndStartsOverWhenStopped) {
    const SoundRef set = newVariants({whisk, pop, click}, VariantMode::sequentialLoop);
    EXPECT_EQ(qbAudio().stopSound(set), (StopResult{0, false}));
    for (const int expected : {600, 900, 1200, 600}) EXPECT_EQ(toneChosenFrom(set), expected);

    qbAudio().setEnableSfx(false);
    // The sequence stands at 900 after the loop. This refused play still uses up that turn, so the
    // next two plays give 1200 and then 600, and stopping the set ends the latest one, 600.
    qbAudio().playSound(set);
    qbAudio().setEnableSfx(true);
    qbAudio().playSound(set);
    qbAudio().playSound(set);
    EXPECT_EQ(qbAudio().stopSound(set), (StopResult{1, true}));
    EXPECT_THAT(audible(), ElementsAre(1200));
    qbAudio().stopAll();
    // Without the start-over the next tone would be 900.
    EXPECT_EQ(toneChosenFrom(set), 600);

    const SoundRef tunes = newVariants({music, pop}, VariantMode::sequentialLoop);
    EXPECT_EQ(toneChosenFrom(tunes) + toneChosenFrom(tunes), 600) << "looping music stays the choice";
}

TEST_F(QBAudioTest, TriesTheListedChannelsInOrder) {
    const SoundRef listed = newSound({.file = fileOf(900), .channel = {4, 6, 5}});
    // The plays follow each other without time passing, so the three listed channels are all busy
    // at the fourth, which gets 0 and a warning.
    for (const Channel expected : {4, 6, 5, 0}) EXPECT_EQ(qbAudio().playSound(listed), expected);
    EXPECT_TRUE(printed("WARNING: QBAudio : playSound - Failed on "));
}

TEST_F(QBAudioTest, EachSwitchSilencesItsOwnKindAndIsRemembered) {
    const auto playAll = [this] {
        for (const SoundRef& sound : {music, whisk, click}) qbAudio().playSound(sound);
    };
    playAll();
    qbAudio().setEnableSfx(false);
    qbAudio().playSound(pop);
    EXPECT_THAT(audible(), ElementsAre(300, 1200));
    qbAudio().setEnableBgm(false);
    EXPECT_THAT(audible(), ElementsAre(1200));
    // Turning a switch back on does not revive what it silenced: whisk stays quiet until it is
    // played again.
    qbAudio().setEnableSfx(true);
    EXPECT_THAT(audible(), ElementsAre(1200));

    kill();
    restart();
    playAll();
    // Just the music switch was off at the end of the last run, so whisk and click are heard and
    // the music is not.
    EXPECT_THAT(audible(), ElementsAre(600, 1200));
}

TEST_F(QBAudioTest, ReportsTheSwitchesAtLaunchUnlessToldNotToAndEveryRealChange) {
    struct Tracker : AnalyticsTracker {
        void sendEventHit(const EventHit& hit) override {
            events.push_back(hit.category + "/" + hit.action + "/" + hit.label.value());
        }
        std::vector<std::string> events;
    };
    // The explicit auto& hands out the tracker's own list, which goes on filling after the call.
    // Each run needs its own, since the plugin is provided anew.
    const auto track = []() -> auto& {
        auto& tracker = providePlugin<Tracker>(AnalyticsTracker::name);
        provide<QBAnalyticsConfig>(QBAnalyticsConfig{.propertyId = {{"android", "property"}}});
        analytics().initCollectingHits();
        return tracker.events;
    };

    const auto& first = track();
    // The music is on already, so this is no change and gives no event. In the second run the
    // extra argument makes the same call report.
    qbAudio().setEnableBgm(true);
    qbAudio().setEnableSfx(false);
    // Remembered across the restart, where the two session-start events are missing.
    qbAudio().setAudioEventLog(false);
    EXPECT_THAT(first, ElementsAre("QB-Audio/BGM on Session Start/Enabled", "QB-Audio/SFX on Session Start/Enabled",
                                   "QB-Audio/SFX State changed/Disabled"));
    restart();
    const auto& second = track();
    qbAudio().setEnableBgm(true, true);
    EXPECT_THAT(second, ElementsAre("QB-Audio/BGM State changed/Enabled"));
}

TEST_F(QBAudioTest, OtherAudioOnIosTurnsBothSwitchesOffForOneRun) {
    restartOn("iPhone OS");
    audio().isOtherAudioPlaying = true;
    EXPECT_FALSE(qbAudio().getEnableBgm() || qbAudio().getEnableSfx());
    EXPECT_TRUE(audio().mixesWithOtherAudio);
    // The switches were off for that run without being stored, so the next run has both on.
    restart();
    EXPECT_TRUE(qbAudio().getEnableBgm() && qbAudio().getEnableSfx());
}

TEST_F(QBAudioTest, GroupsAreLoadedPausedAndMutedTogether) {
    const SoundGroup group = newSoundGroup({whisk, pop, newVariants({click})});
    qbAudio().loadSoundGroup(group);
    // A set of variants inside a group is passed over when loading, hence click stays unloaded
    // while pop is loaded.
    EXPECT_TRUE(printed("Trying to load an array of sounds, skipped."));
    EXPECT_TRUE(qbAudio().soundIsLoaded(pop) && !qbAudio().soundIsLoaded(click));

    for (const SoundRef& sound : {music, whisk}) qbAudio().playSound(sound);
    qbAudio().pauseGroup(group);
    EXPECT_THAT(audible(), ElementsAre(300));
    qbAudio().resumeGroup(group);
    // With true, the running whisk goes on and just the new pop is silent. The later call without
    // it ends whisk as well, and unmuting does not bring whisk back.
    qbAudio().muteGroup(group, true);
    qbAudio().playSound(pop);
    EXPECT_THAT(audible(), ElementsAre(300, 600));
    qbAudio().muteGroup(group);
    qbAudio().unmuteGroup(group);
    qbAudio().playSound(pop);
    EXPECT_THAT(audible(), ElementsAre(300, 900));
}

TEST_F(QBAudioTest, AResumeBringsBackExactlyWhatTheSuspensionHeld) {
    for (const SoundRef& sound : {music, whisk}) qbAudio().playSound(sound);
    // Paused by hand before the suspension, so the resume leaves it paused; it takes its own
    // resumeSound() to be heard again.
    qbAudio().pauseSound(whisk);
    runtime().suspend();
    EXPECT_FALSE(audio().isPlaying(1));
    runtime().resume();
    EXPECT_THAT(audible(), ElementsAre(300));
    qbAudio().resumeSound(whisk);
    EXPECT_THAT(audible(), ElementsAre(300, 600));
}

TEST_F(QBAudioTest, AVideoSilencesEverythingUntilItStopsAlsoAcrossASecondStartAndASuspension) {
    for (const SoundRef& sound : {music, whisk}) qbAudio().playSound(sound);
    qbAudio().pauseSound(whisk);
    notifications().notify(kQBAdsWillStartVideo);
    // The starts are not counted: one stop ends the silence after two of them. The suspension in
    // between must not let its resume bring the music back early.
    notifications().notify(kQBAdsWillStartVideo);
    runtime().suspend();
    runtime().resume();
    EXPECT_FALSE(qbAudio().playSound(pop));
    EXPECT_THAT(audible(), IsEmpty());

    notifications().notify(kQBAdsDidStopVideo);
    qbAudio().playSound(pop);
    // The music returns by itself, while whisk keeps the pause it had before the video.
    EXPECT_THAT(audible(), ElementsAre(300, 900));
}

TEST_F(QBAudioTest, OldAndroidUsesItsOlderPlayers) {
    const SoundRef event = newSound({.file = fileOf(600), .mediaAPIType = MediaApiType::sfx});
    const SoundRef speech = newSound({.file = fileOf(900), .mediaAPIType = MediaApiType::sound});
    EXPECT_EQ(qbAudio().playSound(speech), 0) << "never loaded on demand";

    restartOn("Android", "4.4");
    // These players give no channel, so the empty result does not mean silence: both tones are
    // heard. The volume of 0 has no effect on the event.
    EXPECT_FALSE(qbAudio().playSound(event, 0));
    EXPECT_FALSE(qbAudio().playSound(speech));
    EXPECT_THAT(audible(), ElementsAre(600, 900));
    for (const SoundRef& sound : {event, speech}) EXPECT_EQ(qbAudio().stopSound(sound), (StopResult{1, true}));
    // Stopping reports success for both, but the event that has begun plays on, while the speech
    // is silent.
    EXPECT_THAT(audible(), ElementsAre(600));
}

TEST_F(QBAudioTest, MissingSoundsAndFilesOnlyWarn) {
    EXPECT_FALSE(qbAudio().playSound(nullptr));
    qbAudio().stopSound(nullptr);
    qbAudio().muteGroup(nullptr);
    EXPECT_TRUE(printed("soundInfo is nil!") && printed("stop nil sound") && printed("mute nil sound group"));
    // A missing file still gives a result, channel 0, unlike the empty one for a null sound. A
    // description that names no file makes loadSound() throw.
    EXPECT_EQ(qbAudio().playSound(newSound({.file = "assets/Sounds/gone.ogg"})), 0);
    EXPECT_THROW(qbAudio().loadSound(newSound({})), Error);
}

}  // namespace
}  // namespace qb
