/*
 * Runs bursts of particles through the engine tick by tick and compares their velocity, place,
 * look and end with values worked out by hand. burst() replaces the type "t", starts the emitter
 * "e" and already runs one tick, so later tick counts come on top of that one. A tick is a 60th of
 * a second; direction 0 points up and 90 to the right. Later cases cover listeners that clear the
 * engine in mid-step, the reuse of slots, and the clock around freezes and clean-ups.
 */
#include "ParticleTest.hpp"
#include "engine/physics/Physics.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using ParticleLife = ParticleTest;

TEST_F(ParticleLife, FliesFallsSlowsAndSpins) {
    burst({.velocityStart = 60, .directionStart = 90, .weight = 0.1, .rotationChange = 90, .lifeTime = 2s});
    // The birth tick and these 59 make one second. Each step moves by the speed held before that
    // step's gain from weight, so the fall is 98 / 3600 * (0 + 1 + ... + 59) = 49 * 59 / 60, a
    // little short of 49.
    tick(59);
    EXPECT_THAT(velocity(), isNear(60, 98));
    EXPECT_THAT(shown().position(), isNear(220, 240 + 49 * 59 / 60.0));
    EXPECT_NEAR(shown().rotation, 90, 1e-6);

    // The change counts per tick, not per second: a single tick takes x from 60 to 54.
    particles().SetParticleProperty("t", &ParticleProperties::velocityChange, -6);
    tick();
    EXPECT_NEAR(velocity().x, 54, 1e-6);

    burst({.velocityStart = 60, .directionStart = 270, .autoOrientation = true});
    EXPECT_NEAR(shown().rotation, -90, 1e-6);
}

TEST_F(ParticleLife, WandersFromItsRotationAtItsOwnSpeed) {
    for (const auto mode : {RandomMotion::jumps, RandomMotion::smooth}) {
        // The direction is left at its default, yet the particle flies to the right: with a random
        // motion mode the heading comes from the rotation, here 90.
        burst({.velocityStart = 60, .randomMotionMode = mode, .rotationStart = 90});
        EXPECT_THAT(velocity(), isNear(60, 0));
        particles().SetParticleProperty("t", &ParticleProperties::randomMotionAmount, 90);
        tick(10);
        EXPECT_NE(std::round(velocity().y * 10), 0);
        EXPECT_NEAR(std::hypot(velocity().x, velocity().y), 60, 1e-6);
    }
}

// Expected ticks exclude the birth tick. Fading by 3 per second takes 0.05 a tick, so alpha 1
// lasts 20 ticks, 19 of them counted; a delay of 100ms adds 6. At 1500 points per second a
// particle rises 25 a tick and passes the top from y 240 on its tenth move. The cases of 60 have
// nothing else to end them, so they run for the default life time.
TEST_F(ParticleLife, EndsWhenItsTimeIsUpOrItHasVanishedOrLeft) {
    const std::pair<ParticleProperties, int> cases[] = {
        {{.lifeTime = 0ms}, 0},
        {{.lifeTime = 500ms}, 30},
        {{.fadeOutSpeed = -3}, 19},
        {{.fadeOutSpeed = -3, .fadeOutDelay = 100ms}, 25},
        {{.fadeInSpeed = 3, .fadeOutSpeed = -30, .fadeLoop = true}, 60},
        {{.scaleInSpeed = 60, .scaleMax = 2, .scaleOutSpeed = -6, .scaleOutDelay = 100ms}, 25},
        {{.scaleOutSpeed = -30, .scaleLoop = true}, 60},
        {{.velocityStart = 1500}, 9},
        {{.velocityStart = 1500, .killOutsideScreen = false}, 60},
        {{.velocityStart = 1500, .bounceY = true}, 60}};
    for (const auto& [properties, expected] : cases) {
        burst(properties);
        int ticks = 0;
        // The limit of 100 lets a particle that fails to die show up as a wrong count instead of
        // an endless loop.
        for (; alive() > 0 && ticks < 100; ++ticks) tick();
        EXPECT_EQ(ticks, expected) << "case " << &properties - &cases[0].first;
    }
}

TEST_F(ParticleLife, BouncesAtTheEdgeInContentCoordinatesAndChangesColour) {
    group->x = 150;
    emitter()->alpha = 0.5;
    // The emitter sits at content x 310, and one step of 15 would reach 325, past the right edge.
    // Inside the group that is only 175, so the bounce happens only if the edge is tested in
    // content coordinates. The particle goes back to 160 and keeps half its speed.
    burst({.velocityStart = 900,
           .directionStart = 90,
           .colorStart = {1, 0, 0},
           .colorChange = Color{-6, 6, -6},
           .bounceX = true,
           .bounciness = 0.5});
    EXPECT_EQ(shown().x, 160);
    EXPECT_THAT(velocity(), isNear(-450, 0));
    EXPECT_EQ(shown().alpha, 0.5);
    const Color color = dynamic_cast<Image&>(shown()).fillColor();
    // Changes of 6 per second are 0.1 a tick: red falls to 0.9 and green rises to 0.1, while blue
    // is held at 0 instead of going negative.
    EXPECT_THAT((Point{color.r, color.g}), isNear(0.9, 0.1));
    EXPECT_EQ(color.b, 0);
}

TEST_F(ParticleLife, FieldsActByTheirMode) {
    // The particle has reached (160, 239), half-way between the field's centre and its rim.
    const std::pair<FXMode, Point> cases[] = {{FXMode::attraction, {0, -60 - 40 * 50}},
                                              {FXMode::repulsion, {0, 60}},
                                              {FXMode::directionalPull, {50, -57}},
                                              {FXMode::redirection, {150, 0}}};
    for (const auto& [mode, expected] : cases) {
        particles().CreateFXField("f", {.mode = mode, .x = 160, .y = 199, .strength = 150, .radius = 80});
        particles().GetFXField("f")->rotation = 90;
        burst({.velocityStart = 60});
        EXPECT_THAT(velocity(), isNear(expected.x, expected.y));
        // The move starts from the birth point at 240 and uses only the velocity the field has
        // left, so the field's effect replaces the plain first step to 239.
        EXPECT_THAT(shown().position(), isNear(160 + expected.x / 60, 240 + expected.y / 60));
        particles().DeleteFXField("f");
    }

    particles().CreateFXField("f", {.mode = FXMode::kill, .x = 160, .y = 240, .fxID = 7});
    burst({});
    // One, although earlier bursts came just before: replacing the type in burst() takes its old
    // particles away.
    EXPECT_EQ(alive(), 1);
    burst({.fxID = 7});
    EXPECT_EQ(alive(), 0);
}

TEST_F(ParticleLife, CountsAsInsideOneFieldAtATime) {
    std::vector<std::string> heard;
    // A field that nobody listens to takes no part in the counting, even when it comes first.
    particles().CreateFXField("silent", {.x = 160, .y = 240, .strength = 0, .radius = 10});
    for (const auto& [name, radius] : {std::pair("small", 5), std::pair("large", 10)}) {
        particles().CreateFXField(name, {.x = 160, .y = 240, .strength = 0, .radius = 1.0 * radius});
        particles().AddFXListener(name, {*this, [&](const FXFieldEvent& event) {
                                             const bool enters = event.phase == FXFieldEvent::Phase::enter;
                                             heard.push_back((enters ? "enter " : "leave ") + event.field.name());
                                         }});
    }
    burst({.velocityStart = 60});
    // The particle rises 21 points in all. At 5 it leaves the small field but is still within the
    // large one, so nothing is reported until it is more than 10 away.
    tick(20);
    EXPECT_THAT(heard, ElementsAre("enter small", "leave large"));
}

TEST_F(ParticleLife, PhysicsParticlesAreMovedByTheirBodies) {
    physics().start();
    burst({.velocityStart = 60,
           .scaleStart = 3,
           .PhysicsMaterial = BodyPart{},
           .PhysicsProperties = ParticleBodyProperties{.gravityScale = 0}});
    tick(30);
    EXPECT_NEAR(shown().y, 210, 1.5);
    // The start scale of 3 is not applied to a particle that has a body.
    EXPECT_EQ(shown().xScale, 1);
    particles().CreateFXField("f", {.mode = FXMode::redirection, .x = 160, .y = 210, .strength = 30, .radius = 20});
    tick();
    EXPECT_THAT(physics().bodyOf(shown())->linearVelocity(), isNear(0, -30));
}

TEST_F(ParticleLife, ListenersMayTearEverythingDownInTheMiddleOfAStep) {
    int deaths = 0;
    particles().SetEmitterListener("e", {*this, [&](const ParticleKilledEvent& event) {
                                             // The particle can still be looked up by its index
                                             // while its own death is being reported.
                                             EXPECT_TRUE(particles().GetParticle(event.particleIndex));
                                             EXPECT_EQ(event.emitterName, "e");
                                             // Clearing at the second death drops the other three
                                             // without an event, so the count stays at 2.
                                             if (++deaths == 2) particles().ClearParticles();
                                         }});
    burst({.lifeTime = 0ms}, 5);
    EXPECT_EQ(deaths, 2);

    particles().CreateFXField("f", {.x = 160, .y = 240});
    // The engine is emptied from inside the step that is still walking over the five new
    // particles.
    particles().AddFXListener("f", {*this, [](const FXFieldEvent&) { particles().CleanUp(); }});
    burst({}, 5);
    EXPECT_EQ(group->numChildren(), 0);
    EXPECT_EQ(particles().GetMaxParticles(), 0);
}

TEST_F(ParticleLife, SlotsAreReusedLowestFirstAndOutliveTheEmitter) {
    burst({}, 3);
    particles().DeleteParticle(1);
    particles().DeleteParticle(3);
    particles().ChangeEmissionRate("e", "t", 1);
    particles().StartEmitter("e", true);
    // The new particle takes slot 1, the lowest free one, so the highest slot in use is 2.
    tick();
    EXPECT_TRUE(particles().GetParticle(1));
    EXPECT_EQ(particles().GetMaxParticles(), 2);

    particles().DeleteEmitter("e");
    particles().ClearParticles("other");
    tick();
    EXPECT_EQ(alive(), 2);
    // Particles are still found by their emitter's name after that emitter has been deleted.
    particles().ClearParticles("e");
    EXPECT_EQ(alive(), 0);
}

TEST_F(ParticleLife, ARemovedGroupFreesItsSlotsAndStopsItsEmitter) {
    attach({}, {.emissionRate = 600, .duration = 1h});
    particles().StartEmitter("e");
    // 600 per second are 10 a tick, so five ticks leave 50 particles.
    tick(5);
    const std::size_t objects = runtime().liveCounts().objects;
    group->removeSelf();
    tick();
    EXPECT_EQ(particles().CountParticles(), 0);
    EXPECT_FALSE(particles().EmitterIsActive("e"));
    EXPECT_EQ(runtime().liveCounts().objects, objects - 50 - 1);
}

TEST_F(ParticleLife, AFreezeStopsItsClockAndOutlastsASuspend) {
    burst({.velocityStart = 60, .lifeTime = 100ms});
    particles().Freeze();
    runtime().suspend();
    runtime().resume();
    particles().StartEmitter("e");
    // The frozen second is ten times the life time, so the particle survives only if its age
    // stands still as well.
    advance(1s);
    EXPECT_FALSE(particles().EmitterIsActive("e"));
    particles().WakeUp();
    particles().timeScale = 0.5;
    // Two ticks at half speed add one point to the one from the birth tick: 240 - 1 - 1 = 238.
    tick(2);
    EXPECT_THAT(shown().position(), isNear(160, 238));
}

TEST_F(ParticleLife, TheFirstStepAfterACleanUpAndANewEmitterMeasuresNoTime) {
    particles().CleanUp();
    particles().StartAutoUpdate();
    tick();
    particles().CreateEmitter("e", {.x = 160, .y = 240});
    burst({.velocityStart = 1000});
    // At 1000 points per second one point is one millisecond, so the first step counted 1ms and
    // not a tick's 16.7ms.
    EXPECT_THAT(shown().position(), isNear(160, 239));
}

TEST_F(ParticleLife, TheFirstStepAfterAFreezeGoesForward) {
    particles().CleanUp();
    particles().Freeze();
    advance(1s);
    particles().WakeUp();
    particles().CreateEmitter("e", {.x = 160, .y = 240});
    particles().StartAutoUpdate();
    burst({.velocityStart = 1000});
    // A step that counted the frozen second backwards would put the particle below 240.
    EXPECT_THAT(shown().position(), isNear(160, 239));
}

}  // namespace
}  // namespace qb
