/*
 * Checks particle emitters through the settings of their files, reading colours off the screen and
 * counting live particles. The fixture starts from one particle that stands still, and each test
 * lays its own keys over those settings before it lets time pass. A loop that makes several
 * emitters removes each one before the next, so that none is seen in another's place.
 */
#include <nlohmann/json.hpp>

#include "RenderTest.hpp"
#include "engine/display/particles/Emitter.hpp"

namespace engine {
namespace {

class EmitterTest : public RenderTest {
protected:
    /// An emitter at 100, 100 of one white particle that is 10 across and lives 2 s, unless `changes` says otherwise.
    Ref<Emitter> emitter(const Json& changes) {
        writeResource("dot.png", pngOf({4, 4}, white));
        Json file{{"textureFileName", "dot.png"},
                  {"maxParticles", 1},
                  {"particleLifespan", 2},
                  {"startParticleSize", 10},
                  {"finishParticleSize", 10}};
        file.update(changes);
        auto made = make<Emitter>(EmitterParams::fromJson(file));
        made->setPosition({100, 100});
        return made;
    }
};

TEST_F(EmitterTest, ParticlesMoveAndChangeAsTheFileSays) {
    struct Case {
        Json file;
        Point afterASecond;
        Color color = white;
    };
    // Each probe comes halfway through the 2 s life and lies inside the particle. Gravity of -100
    // lifts it by 100 / 2 = 50; radial acceleration adds about 100 to the 20 from speed; a radius
    // shrinking from 80 to 20 is 50 after half a turn. Values of the wrong type leave it at rest.
    for (const auto& [file, afterASecond, color] : std::vector<Case>{
             {{{"angle", 90}, {"speed", 50}}, {100, 150}},
             {{{"speed", 50}, {"gravityy", -100}}, {150, 50}},
             {{{"speed", 20}, {"radialAcceleration", 200}}, {217, 100}},
             {{{"emitterType", 1}, {"maxRadius", 80}, {"minRadius", 20}, {"rotatePerSecond", 180}}, {50, 100}},
             {{{"finishParticleSize", 190}, {"finishColorRed", 0}}, {145, 145}, {0.5, 1, 1}},
             {{{"speed", "fast"}, {"gravityx", nullptr}}, {100, 100}},
         }) {
        const auto made = emitter(file);
        advance(1s);
        EXPECT_THAT(colorAt(afterASecond), isColor(color)) << file;
        made->removeSelf();
    }
}

TEST_F(EmitterTest, EmitsEvenlyForItsDurationAndLetsItsParticlesLiveOut) {
    // 100 particles of 2 s each means 50 a second, so 25 in half a second. The long pause may use
    // up neither the duration nor the lives, or the later count would fall short of 50.
    const auto made = emitter({{"maxParticles", 100}, {"duration", 1}});
    advance(500ms);
    EXPECT_NEAR(made->particleCount(), 25, 1);
    made->pause();
    advance(5s);
    made->start();
    advance(1s);
    EXPECT_EQ(made->state(), Emitter::State::stopped);
    EXPECT_NEAR(made->particleCount(), 50, 1);

    advance(2s);
    EXPECT_EQ(made->particleCount(), 0);
    made->start();
    advance(500ms);
    EXPECT_NEAR(made->particleCount(), 25, 1);
}

TEST_F(EmitterTest, AnEndlessOneNeverExceedsItsMostAndTakesNoTouches) {
    // The wide variance makes lives very uneven, which is what could push the count past its
    // limit.
    const auto made = emitter({{"maxParticles", 30}, {"particleLifespanVariance", 1.9}, {"blendFuncDestination", 1}});
    made->addEventListener<TouchEvent>(*this, [](const TouchEvent&) { ADD_FAILURE(); });
    for (int i = 0; i < 300; ++i) {
        tap({100, 100});
        ASSERT_LE(made->particleCount(), 30);
    }
    EXPECT_GT(made->particleCount(), 15);
    EXPECT_EQ(made->blendMode, BlendMode::add);
}

}  // namespace
}  // namespace engine
