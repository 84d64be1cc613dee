/*
 * Checks a fade that raises its alpha to 1, lowers it again and calls back at the end of each
 * half. The tests build one through start, move a simulated clock and compare the logged calls,
 * which record the alpha at that moment and whether the fade was already removed.
 */
#include "game/screens/fade/ContentFade.hpp"
#include "support/game/GameTest.hpp"

namespace mellotop {
namespace {

using testing::ElementsAre;

class ContentFadeTest : public GameTest {
protected:
    Ref<ContentFade> start(Ref<ContentFade> (*build)(FadeParams), FadeParams params) {
        params.onFadeIn = [this] { calls.push_back(fmt::format("in at {}", fade->alpha)); };
        params.onFadeOut = [this] {
            calls.push_back(fmt::format("out at {}{}", fade->alpha, fade->isRemoved() ? ", removed" : ""));
        };
        auto built = build(std::move(params));
        // The callbacks read this field, so it must be set before the fade is started.
        fade = built;
        built->gameObject_start();
        return built;
    }
    static Ref<ContentFade> plain(FadeParams params) { return make<ContentFade>(std::move(params)); }

    Weak<ContentFade> fade;
    std::vector<std::string> calls;
};

TEST_F(ContentFadeTest, DarkensThenClearsAndLetsTouchesThrough) {
    int taps = 0;
    runtime().addEventListener<TapEvent>(*this, [&](const TapEvent&) { ++taps; });
    start(plain, {.fadeInTime = 500ms, .fadeOutTime = 200ms});
    advance(250ms);
    EXPECT_NEAR(fade->alpha, 0.5, 0.04);
    tap({160, 240});
    EXPECT_EQ(taps, 1);
    // 570 ms in, the 500 ms rise is over and the 200 ms fall is under way; the next 150 ms pass
    // its end at 700 ms.
    advance(320ms);
    EXPECT_NEAR(fade->alpha, 0.5, 0.1);
    EXPECT_THAT(calls, ElementsAre("in at 1"));
    advance(150ms);
    EXPECT_THAT(calls, ElementsAre("in at 1", "out at 0, removed"));
}

TEST_F(ContentFadeTest, HalvesWithoutATimeTakeOneTickEachAndKeepAliveStays) {
    start(plain, {.fadeOutAlpha = 0.25, .keepAlive = true});
    tick();
    EXPECT_THAT(calls, ElementsAre("in at 1"));
    tick();
    EXPECT_THAT(calls, ElementsAre("in at 1", "out at 0.25"));
    EXPECT_FALSE(fade->gameObject_isDead());
}

TEST_F(ContentFadeTest, ToBlackEndsBlackWhateverFadeOutIsAskedFor) {
    // Both calls arrive within 140 ms, so the 900 ms asked for the second half has no effect.
    start(newContentFadeToBlack, {.fadeInTime = 100ms, .fadeOutTime = 900ms});
    advance(140ms);
    EXPECT_THAT(calls, ElementsAre("in at 1", "out at 1, removed"));
}

TEST_F(ContentFadeTest, FromBlackIsBlackAtOnceAndSaysNoMoreOnceStopped) {
    start(newContentFadeFromBlack, {.fadeOutTime = 500ms});
    EXPECT_EQ(fade->alpha, 1);
    advance(100ms);
    // Stopped 100 ms into a 500 ms fall, the fade must never make its second call.
    fade->gameObject_stop();
    advance(1s);
    EXPECT_THAT(calls, ElementsAre("in at 1"));
}

}  // namespace
}  // namespace mellotop
