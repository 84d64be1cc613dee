/*
 * Tests the helpers that guide and reward the player on their own: the speaking bear, the hand
 * that shows a gesture, and the pools of particles. They are placed straight on the stage or in a
 * bare group, so whatever a kitchen would start for them is started here by the test.
 */
#include "KitchenTest.hpp"
#include "game/kitchen/hints/BearAnimation.hpp"
#include "game/kitchen/hints/HandTutorial.hpp"
#include "game/kitchen/particles/ParticlePools.hpp"
#include "qbkitlibrary/particles/QBParticles.hpp"

namespace mellotop {
namespace {

using HintsTest = KitchenTest;

TEST_F(HintsTest, TheBearSpeaksForItsDurationAndRemovesItself) {
    const auto bear = startBearIn(stage(), {.label = "Good!\nMix it", .lineSpacing = 23});
    advance(1000ms);
    const Point balloon = placeOf("penguin_balloon");
    // The two lines stand at -12 and +11 around the balloon's centre, which is the line spacing of
    // 23.
    EXPECT_NEAR(findText("Good!")->localToContent().y, balloon.y - 12, 0.01);
    EXPECT_NEAR(findText("Mix it")->localToContent().y, balloon.y + 11, 0.01);
    EXPECT_NEAR(1000 + waitFor([&] { return bear->isRemoved(); }), 3300, fewTicks);

    // A duration of zero means no end of its own: the bear stays until it is stopped.
    const auto patient = startBearIn(stage(), {.duration = 0ms});
    advance(10s);
    EXPECT_TRUE(findFrame("penguin_balloon"));
    patient->stopAnimation();
    advance(200ms);
    // A second stop changes nothing about the exit already running, which ends 200 + 200 = 400 ms
    // after the first.
    patient->stopAnimation();
    EXPECT_NEAR(waitFor([&] { return patient->isRemoved(); }), 200, fewTicks);
}

TEST_F(HintsTest, TheHandDragsInCyclesUntilItIsStoppedOrRemoved) {
    const auto hand = make<HandTutorial>(HandTutorialParams{.from = {100, 100}, .to = Point{100, 300}, .time = 1s});
    const auto isPressing = [] { return findFrame("tutorialhand_touch") != nullptr; };
    hand->startTutorial();
    EXPECT_NEAR(waitFor(isPressing), 1200, fewTicks);
    EXPECT_EQ(placeOf("tutorialhand_touch"), (Point{100, 100}));
    const double pressed = waitFor(std::not_fn(isPressing));
    EXPECT_EQ(placeOf("tutorialhand_normal"), (Point{100, 300}));
    // A whole cycle, from one press to the next, is the time pressed plus the pause after it: 1950
    // ms.
    EXPECT_NEAR(pressed + waitFor(isPressing), 1950, fewTicks);

    hand->setNewPosition(Point{200, 50});
    // Starting again drops the cycle under way and begins with the full 1200 ms before the press.
    hand->startTutorial();
    EXPECT_NEAR(waitFor(isPressing), 1200, fewTicks);
    EXPECT_EQ(placeOf("tutorialhand_touch"), (Point{200, 50}));

    hand->removeSelf();
    // The wait gives up after ten seconds, so more than 9000 ms means that the removed hand made
    // no sound.
    EXPECT_GT(waitFor([] { return hears(sounds::kSFXTutorial); }), 9000);
}

TEST_F(HintsTest, ThePoolsThrowTheirParticlesAndClearUpAfterThemselves) {
    // No kitchen is entered here, so the particles' updates and the sound group have to be started
    // by hand.
    particles().StartAutoUpdate();
    qbAudio().loadSoundGroup(sounds::kGameSoundGroup);
    const auto step = newGroup();
    starParticle().burst(*step, {160, 240});
    EXPECT_TRUE(hears(sounds::kSFXStars));
    advance(300ms);
    EXPECT_NEAR(particles().CountParticles(), 15, 2);
    starParticle().deleteEmitters();
    EXPECT_EQ(step->numChildren(), 0);
    // Clearing the pool also starts its numbering afresh.
    EXPECT_EQ(starParticle().retrieveEmitter().id, "starEmitterId1");

    const auto [emitter, id] = biteParticle().retrieveEmitter();
    step->insert(emitter);
    console.clear();
    // The first two colours are the same and the third differs, so the emitter is used again both
    // with and without a change.
    for (const Color color : {Color{1, 0, 0}, Color{1, 0, 0}, Color{0, 0, 1}}) {
        biteParticle().setEmitterColor(id, color);
        biteParticle().startEmitter(id);
        tick(2);
    }
    EXPECT_EQ(particles().CountParticles(), 15);
    // The emitter is deleted behind the pool's back; the pool must then clear up without printing
    // a complaint.
    particles().DeleteEmitter(id);
    biteParticle().deleteEmitters();
    EXPECT_THAT(console, testing::IsEmpty());
}

}  // namespace
}  // namespace mellotop
