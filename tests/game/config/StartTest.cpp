/*
 * Starts the game over a faked native layer and checks what the player and the system then get:
 * the first scene, the status bar and idle timer, the build settings, a pending reminder and the
 * analytics address. The tests move time themselves through advance and settle, so a scene that
 * comes late is seen both before and after its delay.
 */
#include "engine/scenes/SceneManager.hpp"
#include "game/Start.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/QBConfigSelectorByStore.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/game/GameTest.hpp"

namespace mellotop {
namespace {

using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

using StartTest = GameTest;

TEST_F(StartTest, OnTheDesktopTheHomeScreenComesAtOnceAndWithoutComplaint) {
    start();
    EXPECT_EQ(scenes().currentSceneName(), "ScreenHome");
    EXPECT_TRUE(fakeNative().isStatusBarHidden);
    EXPECT_FALSE(fakeNative().isIdleTimerOn);
    EXPECT_EQ(require<QBConfigSelectorByStore>().getCurrentStore(), Store::google);
    EXPECT_THAT(buildSettings(), Optional(Field(&QBBuildSettingsInfo::appName, "Mellotop")));
    settle();
    EXPECT_FALSE(printed("was not loaded"));
}

TEST_F(StartTest, OnAPhoneTheHomeScreenWaitsBehindTheLaunchImage) {
    restartOn("Android", "7.0");
    startGame();
    EXPECT_EQ(scenes().currentSceneName(), "");
    advance(1600ms);
    settle();
    EXPECT_TRUE(findText("0/54"));
}

TEST_F(StartTest, OneReminderIsPendingAndOnlyInTheBackground) {
    startGame();
    // The second round shows that resuming really withdrew the first reminder: were it left, the
    // next suspension would leave two pending.
    for (int round = 0; round < 2; ++round) {
        runtime().suspend();
        const auto pending = fakeNative().notifications().pending();
        ASSERT_EQ(pending.size(), 1);
        // 604800 seconds are seven days (7 * 86400), counted from the wall time at the suspension.
        EXPECT_NEAR(Seconds(pending[0].due - wallTime).count(), 604800, 1);
        EXPECT_THAT(pending[0].notification.alert, HasSubstr("Mellotop"));

        fakeNative().badge = 1;
        runtime().resume();
        EXPECT_THAT(fakeNative().notifications().pending(), IsEmpty());
        EXPECT_EQ(fakeNative().badge, 0);
    }
}

TEST_F(StartTest, ServicesHaveNoAddressUntilTheirHostIsSet) {
    EXPECT_EQ(require<QBAnalyticsConfig>().url, "");
    setHostSetting("analytics.host", "http://127.0.0.1:1");
    setHostSetting("analytics.propertyId.android", "P-1");
    // The host settings go in before the restart, and the configuration is read again after it.
    restart();
    EXPECT_EQ(require<QBAnalyticsConfig>().url, "http://127.0.0.1:1/json/mellotop.json");
    EXPECT_EQ(require<QBAnalyticsConfig>().propertyId.at("android"), "P-1");
}

}  // namespace
}  // namespace mellotop
