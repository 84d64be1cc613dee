/*
 * Runs tweens on a small box with time moved by hand, and checks the values midway, at the end and
 * after a pause or a lost owner. The easing functions are checked on their own against known
 * values.
 */
#include "engine/display/TouchArea.hpp"
#include "engine/time/Tween.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    static Ref<DisplayObject> box() { return make<TouchArea>(Bounds::around({}, {10, 10})); }
};

TEST_F(TweenTest, StartsFromWhereTheDelayLeavesItAndEndsExactlyOnTheGoal) {
    const auto object = box();
    int completions = 0;
    tweenTo(*this, object,
            {.x = 0.3, .width = 30, .time = 200ms, .delay = 100ms, .onComplete = [&] { ++completions; }});
    // Moved during the delay, so the tween must read its start when the delay ends: halfway from
    // 100.3 to 0.3 is 50.3.
    object->x = 100.3;
    advance(200ms);
    EXPECT_NEAR(object->x, 50.3, 1e-6);
    EXPECT_NEAR(object->width(), 20, 1e-6);
    advance(100ms);
    // Compared without tolerance: the last step has to set the goal itself, not a sum with
    // rounding errors.
    EXPECT_EQ(object->x, 0.3);
    advance(1s);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RunsFromGivenValuesRepeatsAndPauses) {
    const auto object = box();
    int repeats = 0;
    const Tween tween = tweenFrom(
        *this, object, {.y = 60, .time = 100ms, .delta = true, .iterations = 3, .onRepeat = [&] { ++repeats; }});
    // With delta the 60 is an offset from the present place, applied at once, and the tween runs
    // back to 0. After 150 ms it is halfway through the second run, at 30.
    EXPECT_EQ(object->y, 60);
    advance(150ms);
    tween.pause();
    advance(1s);
    EXPECT_NEAR(object->y, 30, 1e-6);
    tween.resume();
    advance(150ms);
    // Three runs have two repeats between them; the end of the last run is not one.
    EXPECT_EQ(repeats, 2);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrItsTarget) {
    const TweenParams params{.x = 60, .time = 100ms, .onComplete = [] { ADD_FAILURE(); }};
    auto owner = std::make_unique<Owner>();
    const auto kept = box();
    const auto removed = box();
    tweenTo(*owner, kept, params);
    tweenTo(*this, removed, params);
    tick();
    owner.reset();
    removed->removeSelf();
    advance(1s);
    // One frame is a sixth of the 100 ms, so x has reached 10 of 60 and stays there.
    EXPECT_NEAR(kept->x, 10, 1e-6);
    EXPECT_NEAR(removed->x, 10, 1e-6);
    EXPECT_EQ(runtime().liveCounts().tweens, 0);
}

TEST(EasingTest, MatchesTheClassicEquations) {
    const std::tuple<const char*, double, double> cases[] = {
        {"linear", 0.3, 0.3},           {"inQuad", 0.5, 0.25},        {"outCubic", 0.5, 0.875},
        {"inOutQuart", 0.25, 0.03125},  {"inOutQuint", 0.75, 0.9844}, {"outExpo", 0.5, 0.96875},
        {"outSine", 0.5, 0.7071},       {"inCirc", 0.6, 0.2},         {"outElastic", 0.15, 1.3536},
        {"inOutElastic", 0.4, -0.1175}, {"inBack", 0.5, -0.0877},     {"inOutBack", 0.25, -0.0997},
        {"outBounce", 0.5, 0.7656},
    };
    for (const auto& [name, progress, expected] : cases) {
        const Easing easing = easingNamed(name).value();
        EXPECT_NEAR(ease(easing, progress), expected, 1e-4) << name;
        // A mirrored easing is the same curve turned about its middle: outCubic gives 0.875 at
        // 0.5, so its mirror must give 0.125 there.
        EXPECT_NEAR(ease(mirrored(easing), 1 - progress), 1 - expected, 1e-4) << name;
    }
    EXPECT_EQ(easingNamed("inOutBounce"), Easing::inOutBounce);
    EXPECT_FALSE(easingNamed("inquad"));
}

}  // namespace
}  // namespace engine
