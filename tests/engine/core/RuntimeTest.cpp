/*
 * Checks the lifetime of modules, the clock and system events around suspension, and the fitting
 * of the picture to a screen. The small module types write to a diary as they die, which makes the
 * order of destruction visible.
 */
#include "engine/base/Error.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using RuntimeTest = EngineTest;

struct Diary {
    // Points to the test's own list, so the lines can be read after restart() has destroyed the
    // modules.
    std::vector<std::string>* lines;
};

struct Oven {
    Oven() = default;
    ~Oven() { require<Diary>().lines->push_back("oven"); }
    Oven(const Oven&) = delete;
    Oven& operator=(const Oven&) = delete;
};

struct Kitchen {
    // Asking for the oven while the kitchen is being built makes the oven the older module, so it
    // dies later.
    Oven& oven = require<Oven>();
    Kitchen() = default;
    ~Kitchen() { require<Diary>().lines->push_back("kitchen"); }
    Kitchen(const Kitchen&) = delete;
    Kitchen& operator=(const Kitchen&) = delete;
};

struct Ouroboros {
    Ouroboros() { require<Ouroboros>(); }
};

TEST_F(RuntimeTest, ModulesAreBuiltOnceAtFirstUseAndDieBeforeWhatTheyUse) {
    std::vector<std::string> lines;
    provide<Diary>(Diary{&lines});
    EXPECT_EQ(findModule<Oven>(), nullptr);
    EXPECT_EQ(&require<Kitchen>(), &require<Kitchen>());
    EXPECT_EQ(findModule<Oven>(), &require<Kitchen>().oven);
    restart();
    EXPECT_THAT(lines, ElementsAre("kitchen", "oven"));
    EXPECT_EQ(findModule<Kitchen>(), nullptr);
}

TEST_F(RuntimeTest, AModuleThatNeedsItselfFailsAndLeavesNothingBehind) {
    EXPECT_THROW(require<Ouroboros>(), Error);
    EXPECT_EQ(findModule<Ouroboros>(), nullptr);
}

TEST_F(RuntimeTest, SuspendingStopsTheClockAndEachChangeIsToldOnce) {
    using enum SystemEvent::Type;
    std::vector<SystemEvent::Type> told;
    runtime().addEventListener<SystemEvent>(*this, [&](const SystemEvent& event) { told.push_back(event.type); });
    // Nothing is suspended yet, so this tells nothing, and neither does the second suspend.
    runtime().resume();
    runtime().suspend();
    runtime().suspend();
    tick(60);
    runtime().resume();
    tick(60);
    // Only the 60 ticks after resuming count, at 60 a second.
    EXPECT_EQ(now(), 1s);
    runtime().exit();
    quit();
    EXPECT_THAT(told, ElementsAre(applicationSuspend, applicationResume, applicationExit));
}

TEST(ViewportTest, FollowsTheScreenBetweenItsLimitsAndHasBarsBeyond) {
    // 640 by 1136 at scale 2 shows 568 units, 88 more than 480, so 44 at each end. At 1080 high
    // the scale is 2.25: the widest view, 360 units, fills 810 of 1920 pixels and leaves bars of
    // 555.
    const std::tuple<Size, Bounds, double> cases[] = {
        {{640, 960}, {0, 0, 320, 480}, 0},
        {{640, 1136}, {0, -44, 320, 524}, 0},
        {{768, 1024}, {-20, 0, 340, 480}, 0},
        {{1920, 1080}, {-20, 0, 340, 480}, 555},
    };
    for (const auto& [pixels, visible, bar] : cases) {
        const Viewport view = Viewport::forScreen(pixels);
        EXPECT_NEAR(view.visible.xMin, visible.xMin, 1e-9);
        EXPECT_NEAR(view.visible.yMax, visible.yMax, 1e-9);
        EXPECT_NEAR(view.picture().xMin, bar, 1e-9);
        EXPECT_NEAR(view.pixelToContent({bar, 0}).x, visible.xMin, 1e-9);
    }
    EXPECT_NEAR(Viewport::forScreen({100, 1000}).visible.height(), 320 * 19.5 / 9, 1e-9);
}

}  // namespace
}  // namespace engine
