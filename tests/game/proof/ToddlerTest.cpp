// The long form is 204 runs of 5000 gestures, TODDLER_SEEDS=204 TODDLER_GESTURES=5000, one process to a seed; the
// README gives the command.

#include "ProofTest.hpp"
#include "replay/Monkey.hpp"

namespace mellotop {
namespace {

/// Where the toddler takes over: in a step, or in the overlay that a tap opens there.
struct Handover {
    std::string_view place;
    std::string_view overlay = "none";
    Point button;
};

constexpr Handover handovers[] = {
    {"scene=ScreenHome"},
    {"scene=ScreenHome", "ScreenSettings", {30, 450}},
    {"step=Step1"},
    {"step=Step2"},
    {"step=Step3"},
    {"step=Step3", "ScreenCookBook", {295, 28}},
    {"step=Step4"},
    {"step=Step5"},
    {"step=Step6"},
    {"step=Step7"},
    {"step=Step8"},
    {"step=Step9"},
    {"step=Step11"},
    {"step=Step13"},
    {"step=Step14"},
    {"step=Step15"},
    {"step=Step15", "ScreenPhoto", {290, 30}},
};
constexpr int handoverCount = std::size(handovers);

class ToddlerTest : public ProofTest, public testing::WithParamInterface<int> {};

TEST_P(ToddlerTest, LeavesAWaffleThatCanBeFinished) {
    // However long the toddler plays, no visit is longer than this, so that many different states are put to the test.
    constexpr int longestVisit = 250;
    const Handover& handover = handovers[GetParam() % handoverCount];
    options_.seed = GetParam();
    options_.isSimulator = GetParam() / handoverCount % 3 == 2;
    replay::Player player(options_);
    Cook cook(player);

    for (int left = numberFromEnvironment("TODDLER_GESTURES", 40); left > 0; left -= longestVisit) {
        cook.playUntil(handover.place);
        if (handover.overlay != "none") {
            player.wait(3300ms);
            player.tap(handover.button);
            player.wait(500ms);
        }
        ASSERT_THAT(player.state(), testing::HasSubstr(fmt::format("overlay={}", handover.overlay)));
        replay::monkeyAround(player, std::min(left, longestVisit));
        cook.goHome();
    }
    player.quit();
    player.throwIfUnhandled();
}

INSTANTIATE_TEST_SUITE_P(Seed, ToddlerTest, testing::Range(0, numberFromEnvironment("TODDLER_SEEDS", handoverCount)));

/// Moments that the long form came upon, played again on purpose.
using ToddlerMomentTest = ProofTest;

TEST_F(ToddlerMomentTest, TheCanThatATakenTouchLeftHighUpIsFoundAgain) {
    replay::Player player(options_);
    Cook cook(player);
    cook.playUntil("step=Step6");
    player.wait(1000ms);
    player.touch(TouchPhase::began, {280, 200});
    player.glide({177, 50}, 10);
    player.touch(TouchPhase::cancelled, player.fingerPosition());
    cook.goHome();
    player.throwIfUnhandled();
}

}  // namespace
}  // namespace mellotop
