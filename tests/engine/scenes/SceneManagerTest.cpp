/*
 * Drives the scene manager through scene changes, cross-fades and overlays, and compares the order
 * of the callbacks that the scenes receive. Each Witness writes its name and the event to the log
 * of the test, then runs the reaction stored under that same line, which lets a test change scenes
 * or throw in the middle of a change. happened() hands over the log and empties it, so each
 * expectation covers only what came after the previous call.
 */
#include "engine/base/Error.hpp"
#include "engine/display/TouchArea.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneManagerTest : public EngineTest {
protected:
    /// Reports all that happens to it; the left half of the screen of a full scene takes touches.
    class Witness : public Scene {
    public:
        Witness(SceneManagerTest& test, std::string name) : test_(test), name_(std::move(name)) {}

        void onCreate() override {
            // The overlay gets no touch area, so a tap that misses the scene below was held back
            // by the manager and not by the overlay's content.
            if (name_ != "overlay") emplace<TouchArea>(Bounds{0, 0, 160, 480});
            addEventListener<TapEvent>(*this, [this](const TapEvent&) { note("tap"); });
            note("create");
        }
        void onWillEnter() override { note("willEnter"); }
        void onEnter() override { note("enter"); }
        void onWillExit() override { note("willExit"); }
        void onExit() override { note("exit"); }
        void onDestroy() override { note("destroy"); }
        void onOverlayBegan() override { note("overlayBegan"); }
        void onOverlayEnded() override { note("overlayEnded"); }

    private:
        void note(const std::string& what) {
            test_.log.push_back(name_ + " " + what);
            // Looking up an unknown line adds an empty function, which tests as false. The entry
            // is logged before the reaction runs, so it stays in the log even if the reaction
            // throws.
            if (const auto reaction = test_.reactions[test_.log.back()]) reaction();
        }

        SceneManagerTest& test_;
        std::string name_;
    };

    SceneRecipe named(const std::string& name) {
        return {name, [this, name] { return std::make_shared<Witness>(*this, name); }};
    }
    std::vector<std::string> happened() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    std::map<std::string, std::function<void()>> reactions;
};

TEST_F(SceneManagerTest, CrossFadesWithTouchesBlockedAndPurgesWhatItLeft) {
    scenes().purgeOnSceneChange = true;
    scenes().gotoScene(named("a"));
    EXPECT_THAT(happened(), ElementsAre("a create", "a willEnter", "a enter"));
    tick();
    const LiveCounts withOneScene = runtime().liveCounts();

    scenes().gotoScene(named("b"), {.crossFade = 400ms});
    advance(200ms);
    EXPECT_NEAR(scenes().currentScene()->alpha, 0.5, 1e-6);
    tap({50, 50});
    // Halfway through the fade the tap leaves no trace, and neither "a exit" nor "b enter" has
    // come yet; both wait for the end of the fade.
    EXPECT_THAT(happened(), ElementsAre("a willExit", "b create", "b willEnter"));

    advance(200ms);
    tap({50, 50});
    EXPECT_THAT(happened(), ElementsAre("a exit", "a destroy", "b enter", "b tap"));
    EXPECT_EQ(runtime().liveCounts(), withOneScene);
}

TEST_F(SceneManagerTest, KeptAndPreloadedScenesAreBuiltOnceAndStayOutOfReach) {
    scenes().loadScene(named("a"));
    tap({50, 50});
    EXPECT_THAT(happened(), ElementsAre("a create"));
    for (const char* name : {"a", "b", "a"}) scenes().gotoScene(named(name));
    // The visit to "a" after preloading and the return from "b" both reuse the first instance.
    EXPECT_THAT(happened(), testing::Each(testing::Ne("a create")));
}

TEST_F(SceneManagerTest, OnlyAModalOverlayKeepsTouchesFromTheScene) {
    scenes().gotoScene(named("a"));
    happened();
    scenes().showOverlay(named("overlay"));
    tap({50, 50});
    EXPECT_THAT(happened(),
                ElementsAre("overlay create", "overlay willEnter", "overlay enter", "a overlayBegan", "a tap"));

    scenes().showOverlay(named("overlay"), {.isModal = true});
    happened();
    tap({50, 50});
    EXPECT_THAT(happened(), IsEmpty());

    // The second call comes while the first is still fading. It neither cuts the fade short nor
    // repeats the exit events, and the overlay keeps its name until the fade is over.
    scenes().hideOverlay({.crossFade = 100ms});
    scenes().hideOverlay();
    EXPECT_EQ(scenes().overlayName(), "overlay");
    advance(100ms);
    tap({50, 50});
    EXPECT_THAT(happened(),
                ElementsAre("overlay willExit", "overlay exit", "overlay destroy", "a overlayEnded", "a tap"));
}

TEST_F(SceneManagerTest, ChangesNeverInterleaveAndSurviveAFailingScene) {
    // The request for "b" comes while "a" is still entering, so it has to wait until "a enter" is
    // done.
    reactions["a willEnter"] = [this] { scenes().gotoScene(named("b")); };
    // The error strikes between the two scenes; it is reported, and "b" enters all the same.
    reactions["a exit"] = [] { throw Error("spilt"); };
    scenes().gotoScene(named("a"), {.crossFade = 400ms});
    EXPECT_THAT(happened(), ElementsAre("a create", "a willEnter", "a enter", "a willExit", "b create", "b willEnter",
                                        "a exit", "b enter"));
    EXPECT_THAT(takeErrors(), ElementsAre("spilt"));
    advance(1s);
    EXPECT_THAT(happened(), IsEmpty());
    EXPECT_FALSE(scenes().isChanging());
}

}  // namespace
}  // namespace engine
