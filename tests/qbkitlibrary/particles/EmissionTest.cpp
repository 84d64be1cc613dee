/*
 * Checks when particle emitters emit, where particles appear, how they look and what is printed on
 * wrong use. Emitter "e" and particle type "t" are the usual pair; burst() emits from them, and
 * shown(n) reads the nth particle. The emitter stands at 160, 240 unless a test moves it, so
 * expected places are offsets from there. A particle may already have moved for one frame when it
 * is read: a velocity of 60 a second then adds 1.
 */
#include "ParticleTest.hpp"
#include "engine/display/Text.hpp"
#include "support/engine/Listening.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using Emitting = ParticleTest;

TEST_F(Emitting, WaitsForItsDelayAndEmitsAtItsRateForItsDuration) {
    attach({}, {.emissionRate = 60, .duration = 250ms, .startDelay = 100ms});
    particles().StartEmitter("e");
    tick(6);
    EXPECT_EQ(alive(), 0);
    tick(30);
    // The first particle comes at once and the others 16.7ms apart: 250ms holds 15 such steps,
    // which makes 16. At 15 a second the steps are 66.7ms, three fit, and 4 particles come.
    EXPECT_EQ(alive(), 16);
    EXPECT_FALSE(particles().EmitterIsActive("e"));

    particles().ClearParticles();
    particles().ChangeEmissionRate("e", "t", 15);
    particles().StartEmitter("e");
    tick(36);
    EXPECT_EQ(alive(), 4);
}

TEST_F(Emitting, LoopsOrDeletesItselfWithoutSkippingTheNextEmitter) {
    attach({}, {});
    particles().CreateEmitter("once", {.autoDestroy = true});
    particles().CreateEmitter("loop", {.loop = true});
    for (const char* name : {"once", "loop"}) {
        particles().AttachParticleType(name, "t", {.emissionRate = 2.5});
        particles().StartEmitter(name, true);
    }
    tick(3);
    // A rate of 2.5 gives 2 whole particles a burst. The first emitter bursts once and is deleted;
    // the looping one bursts on each of 3 ticks, and would fall short if that deletion made the
    // update skip it.
    EXPECT_EQ(particles().CountParticles(), 2 + 3 * 2);
    EXPECT_FALSE(particles().GetEmitter("once"));
    EXPECT_EQ(particles().CountEmitters(true), 1);
}

TEST_F(Emitting, StepsAlongLinesAndRings) {
    emitter()->rotation = 90;
    burst({.emissionShape = EmissionShape::line, .emissionRadius = 10, .emissionStep = 10}, 4);
    // Turned by 90 the line runs vertically from -10 to 10. Steps of 10 give three places, and the
    // fourth particle starts over.
    EXPECT_THAT((std::vector{shown(1).position(), shown(2).position(), shown(3).position(), shown(4).position()}),
                ElementsAre(isNear(160, 230), isNear(160, 240), isNear(160, 250), isNear(160, 230)));

    particles().SetEmitterScale("e", 2);
    burst({.emissionShape = EmissionShape::ring, .emissionRadius = 10, .emissionStep = 90, .xOffset = 1}, 7);
    // The scale doubles the radius to 20 and the offset to 2. The steps run from 0 to 360 with
    // both ends, so the fifth particle falls on the first place and the sixth starts the round
    // again there.
    EXPECT_THAT((std::vector{shown(1).position(), shown(2).position(), shown(6).position(), shown(7).position()}),
                ElementsAre(isNear(162, 220), isNear(182, 240), isNear(162, 220), isNear(182, 240)));
    EXPECT_EQ(shown().xScale, 2);
}

TEST_F(Emitting, FillsADiscEvenlyByDistance) {
    burst({.emissionShape = EmissionShape::disc, .emissionRadius = 100}, 1000);
    int inner = 0;
    for (int index = 1; index <= 1000; ++index) {
        const double distance = std::hypot(shown(index).x - 160, shown(index).y - 240);
        ASSERT_LE(distance, 100);
        inner += distance < 50;
    }
    // Even by distance puts half of the particles within half the radius; even by area would put
    // only about 250 there. The places are random, and 60 is nearly four standard deviations.
    EXPECT_NEAR(inner, 500, 60);
}

TEST_F(Emitting, FacesTheEmitterOrAway) {
    for (const bool inward : {false, true}) {
        burst({.velocityStart = 60,
               .faceEmitter = inward,
               .emissionShape = EmissionShape::ring,
               .emissionRadius = 10,
               .emissionStep = 90,
               .lastEmissionStep = 90});
        EXPECT_NEAR(shown().rotation, inward ? -90 : 90, 1e-6);
        // The particle starts at 170 and has moved by 1 in one frame, away from the emitter or
        // towards it.
        EXPECT_THAT(shown().position(), isNear(inward ? 169 : 171, 240));
    }
}

TEST_F(Emitting, EmitsFromTheCornersOfItsOwnShapeInTheirDirections) {
    particles().DefineEmissionShape("e", {.lines = {{40, 0}, {30, 90}}, .cornersOnly = true});
    burst({.velocityStart = 60}, 30);
    std::vector<Point> places;
    for (int index = 1; index <= 30; ++index) places.push_back(shown(index).position());
    // The corners lie at 160, 240 and 200, 240. Each particle moves 1 in the direction of its
    // corner's line: 0 leads up to 239, 90 leads right to 201.
    EXPECT_THAT(places, testing::Each(testing::AnyOf(isNear(160, 239), isNear(201, 240))));
    EXPECT_THAT(places, testing::IsSupersetOf({isNear(160, 239), isNear(201, 240)}));
}

TEST_F(Emitting, FollowsItsTargetAndDrawsIntoAnotherGroup) {
    const auto elsewhere = newGroup();
    elsewhere->setPosition({100, 0});
    const auto target = elsewhere->emplace<Group>();
    target->setPosition({10, 50});
    target->rotation = 30;
    group->setPosition({0, 20});
    particles().SetEmitterTarget("e", {target, true, 5, 1, 2});
    burst({.DrawParent = elsewhere});
    // The target stands at 110, 50 on the stage, which is 110, 30 in the group moved down by 20.
    // The offsets 1 and 2 are added to that.
    EXPECT_THAT(emitter()->position(), isNear(111, 32));
    EXPECT_EQ(shown().parent(), elsewhere.get());
    // The same place on the stage is 111, 52, and the drawing group starts at 100. The rotation is
    // the target's 30 plus 5.
    EXPECT_THAT(shown().position(), isNear(11, 52));
    EXPECT_EQ(shown().rotation, 35);
}

TEST_F(Emitting, TakesEachKindOfLooks) {
    burst({.frames = {"small"}, .xReference = 0, .blendMode = BlendMode::add});
    EXPECT_EQ(std::tuple(shown().width(), shown().anchorX, shown().blendMode), std::tuple(4, 0, BlendMode::add));
    burst({.AnimationInfo = {{.name = "spin", .frames = {1, 2}}}});
    // The cast to a reference throws if the particle is of another kind, so it checks the type as
    // well.
    EXPECT_TRUE(dynamic_cast<Sprite&>(shown()).isPlaying());
    burst({.text = "+1", .colorStart = {1, 0, 0}});
    EXPECT_EQ(dynamic_cast<Text&>(shown()).fillColor(), (Color{1, 0, 0}));
    burst({.imagePath = {"assets/Particles/heart.png"}, .imageWidth = 20});
    EXPECT_EQ(shown().width(), 20);

    burst({.SpriteSet = "sparks"}, 2);
    EXPECT_EQ(alive(), 0);
    EXPECT_TRUE(printed("!!! Particles.Update(): SPRITE API NOT SET!"));
}

TEST_F(Emitting, PlaysItsSoundOnceAfterItsDelayAndStopsItWithItself) {
    writeResource("tone.wav", toneFile(600, 2s));
    attach({}, {.duration = 1s});
    // The tone lasts 2s and the emitter 1s, so the silence at the end comes from autoStop and not
    // from the tone running out.
    particles().SetEmitterSound("e", {.sound = audio().loadSound("tone.wav"), .soundDelay = 100ms, .autoStop = true});
    particles().StartEmitter("e");
    tick(6);
    EXPECT_FALSE(audio().isPlaying(1));
    tick();
    EXPECT_TRUE(audio().isPlaying(1));
    advance(1s);
    EXPECT_FALSE(audio().isPlaying(1));
}

TEST_F(Emitting, RefusesWrongNamesWithOneLine) {
    attach({}, {.emissionRate = 1});
    // Drops whatever the setup printed, since the whole console is compared below.
    console.clear();
    particles().CreateEmitter("e", {.x = 1});
    particles().StopEmitter("x");
    particles().AttachParticleType("e", "t", {});
    particles().EnableFXField("x", true);
    particles().SetParticleProperty("t", &ParticleProperties::text, "no");
    // The line about a property that was set is printed because debugging is on; the refusals
    // above come without it.
    particles().EnableDebug(true);
    particles().SetParticleProperty("t", &ParticleProperties::lifeTime, 5ms);
    EXPECT_THAT(
        console,
        ElementsAre("!!! Particles.CreateEmitter(): EMITTER 'e' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.",
                    "!!! Particles.StopEmitter(): EMITTER 'x' NOT FOUND!",
                    "!!! Particles.AddParticleType(): PARTICLE TYPE 't' ALREADY ATTACHED TO EMITTER 'e'.",
                    "--> Particles.EnableFXField(): SPECIFIED FX FIELD 'x' DOES NOT EXIST.",
                    "!!! Particles.SetParticleProperty(): YOU TRIED TO SET AN UNKNOWN PROPERTY: ", "text",
                    "--> Particles.SetParticleProperty(): SET t.lifeTime (number)."));
    // The refused second creation left the first emitter untouched, so x is not 1.
    EXPECT_EQ(emitter()->x, 160);
}

}  // namespace
}  // namespace qb
