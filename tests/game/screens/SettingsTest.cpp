/*
 * Checks the settings screen: four switches that act at once and are remembered, the sounds that
 * accompany them, and a user name that has to fit its space. Switches are found by their labels,
 * so the tests do not depend on the height of a row. One fixture replaces the audio module before
 * launch with a mixer that logs what begins, because the order of two sounds cannot be told from
 * whether they are playing.
 */
#include "engine/audio/Audio.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "game/config/QBAudioConfig.hpp"
#include "game/config/SettingsKeys.hpp"
#include "game/screens/settings/FacebookConnector.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/notifications/QBLocalNotifications.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/game/GameTest.hpp"

namespace mellotop {
namespace {

class SettingsTest : public GameTest {
protected:
    void openSettings() {
        startGame();
        tapFrame("bt_settings_notpressed");
        settle();
    }
    void toggle(std::string_view label) { tap({240, findText(label)->contentBounds().center().y}); }
    bool isTicked(std::string_view label) {
        // findFrame yields one tick even when several rows have one, so the answer holds just for
        // the row whose tick it finds. Without a tick the result is false; otherwise the centres
        // must lie within 10 points of each other.
        const auto tick = findFrame("bt_checkboxon_notpressed");
        return tick && std::abs(tick->contentBounds().center().y - findText(label)->contentBounds().center().y) < 10;
    }
};

TEST_F(SettingsTest, EachSwitchTakesEffectAndSurvivesBeingKilled) {
    const std::pair<const char*, bool (*)()> switches[] = {
        {"Notifications", [] { return localNotifications().getEnableLocalNotifications(); }},
        {"Sound Effects", [] { return qbAudio().getEnableSfx(); }},
        {"Music", [] { return qbAudio().getEnableBgm(); }},
        {"Hide Helper", [] { return settings().read(settingsKeys::isHelperEnable, true); }},
    };
    openSettings();
    // From the bottom up, so that the row in hand is the lowest that can be ticked.
    for (const auto& [label, isOn] : switches) {
        SCOPED_TRACE(label);
        // This switch is worded the other way round. While the features are on, Music is ticked
        // and Hide Helper is not; after the toggle, Music is clear and Hide Helper is ticked.
        const bool ticksWhenOff = std::string_view(label) == "Hide Helper";
        EXPECT_TRUE(isOn());
        EXPECT_NE(isTicked(label), ticksWhenOff);
        toggle(label);
        EXPECT_FALSE(isOn());

        // The game is killed straight after the toggle, so the choice must have been stored at the
        // tap and not on the way out.
        kill();
        restart();
        openSettings();
        EXPECT_FALSE(isOn());
        EXPECT_EQ(isTicked(label), ticksWhenOff);
    }
    // The loop turns nothing back on, so music and notifications are both off here, and suspending
    // the game must leave no notification pending.
    EXPECT_FALSE(qbAudio().isPlaying(sounds::kBGMMenu));
    runtime().suspend();
    EXPECT_TRUE(fakeNative().notifications().pending().empty());
}

TEST_F(SettingsTest, TheSoundSwitchesAreHeardAtOnce) {
    openSettings();
    toggle("Sound Effects");
    // The switch takes effect before its own click would sound: turning effects off is silent,
    // turning them on is heard.
    EXPECT_FALSE(qbAudio().isPlaying(sounds::kSFXButtonGeneric));
    toggle("Sound Effects");
    EXPECT_TRUE(qbAudio().isPlaying(sounds::kSFXButtonGeneric));

    toggle("Music");
    EXPECT_FALSE(qbAudio().isPlaying(sounds::kBGMMenu));
    toggle("Music");
    EXPECT_TRUE(qbAudio().isPlaying(sounds::kBGMMenu));
}

/// A mixer that makes no sound, and notes the file of each sound as it begins.
class LoggingMixer : public Mixer {
public:
    std::shared_ptr<engine::Sound> load(const std::filesystem::path& path, bool streamed) override {
        auto sound = silent_->load(path, streamed);
        // A file that the silent mixer cannot load stays null here too, instead of becoming a
        // wrapper around nothing.
        return sound ? std::make_shared<LoggedSound>(std::move(sound), path.filename().string(), begun) : nullptr;
    }

    std::vector<std::string> begun;

private:
    class LoggedSound : public engine::Sound {
    public:
        // The base class is initialised before the members, so the length and stream flag are read
        // before the sound is moved away.
        LoggedSound(std::shared_ptr<engine::Sound> sound, std::string name, std::vector<std::string>& log)
            : Sound(sound->length(), sound->isStream()), sound_(std::move(sound)), name_(std::move(name)), log_(log) {}
        std::unique_ptr<Voice> newVoice(int loops) const override {
            // Logged for each new voice, so merely loading a sound leaves no trace.
            log_.push_back(name_);
            return sound_->newVoice(loops);
        }

    private:
        std::shared_ptr<engine::Sound> sound_;
        std::string name_;
        // Refers to the mixer's own list, so the mixer must outlive any sound that still starts
        // voices.
        std::vector<std::string>& log_;
    };

    std::shared_ptr<Mixer> silent_ = Mixer::silent();
};

class SwitchSoundsTest : public SettingsTest {
protected:
    void launch() override {
        // Must come before the launch, so that the game finds this mixer when it starts.
        provide<Audio>(mixer);
        SettingsTest::launch();
    }

    const std::shared_ptr<LoggingMixer> mixer = std::make_shared<LoggingMixer>();
};

TEST_F(SwitchSoundsTest, TheMenuMusicIsAskedForAfterTheClick) {
    const auto fileName = [](const SoundRef& sound) { return std::filesystem::path(sound->file).filename().string(); };
    openSettings();
    // Forgets the sounds made on the way to the settings, so that the comparison sees this toggle
    // alone.
    mixer->begun.clear();
    toggle("Music");
    EXPECT_THAT(mixer->begun, testing::ElementsAre(fileName(sounds::kSFXButtonGeneric))) << "music switched off";
    mixer->begun.clear();
    toggle("Music");
    EXPECT_THAT(mixer->begun, testing::ElementsAre(fileName(sounds::kSFXButtonGeneric), fileName(sounds::kBGMMenu)));
}

TEST_F(SettingsTest, ALongUserNameShrinksToFitAndAShortOneGrowsBack) {
    const auto connector = make<FacebookConnector>();
    connector->setPosition({160, 240});
    connector->showLoggedIn(true);
    connector->showUserName("Maximiliana Theodora von Waffelhausen-Sirup");
    // The long name is held to 300 points.
    EXPECT_NEAR(connector->contentWidth(), 300, 0.01);
    EXPECT_TRUE(findText("LOGOUT"));

    connector->showUserName("Al");
    // Equal scaled and unscaled widths mean a scale of 1, so the shrinking for the long name has
    // been undone.
    EXPECT_DOUBLE_EQ(findText("Logged in as: Al")->contentWidth(), findText("Logged in as: Al")->width());
}

}  // namespace
}  // namespace mellotop
