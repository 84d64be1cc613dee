/*
 * Loads emitters from JSON files, both shipped ones and ones written by the tests, and checks what
 * the loader makes of them and when they stop and end. load() attaches a listener that appends
 * each event with its frame number to one string, so a single comparison covers both order and
 * timing. "Stopped" means that emission is over; "ended" follows 60 ticks later, when the
 * longest-lived particle (0.75 + 0.25 seconds) must be gone.
 */
#include "engine/files/Files.hpp"
#include "qbkitlibrary/particles/QBParticleLoader.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

class ParticleLoader : public LibraryTest {
protected:
    /// An emitter that emits for 30 ticks and whose particles live for up to 60.
    Ref<TimedEmitter> load(QBParticleLoader::Config config = {}) {
        writeResource("p.json", R"({"configName": "p", "textureFileName": "heart.png", "duration": 0.5,
            "particleLifespan": 0.75, "particleLifespanVariance": 0.25, "maxParticles": 9, "startColorAlpha": 0.5})");
        config.filePath = "p.json";
        auto emitter = QBParticleLoader::newEmitter(config);
        emitter->addEventListener<EmitterEvent>(*this, [this](const EmitterEvent& event) {
            heard += fmt::format("{}@{} ", event.phase == EmitterEvent::Phase::ended ? "ended" : "stopped",
                                 runtime().frame());
        });
        return emitter;
    }

    std::string heard;
};

TEST_F(ParticleLoader, EveryShippedFileEmitsWithItsTexture) {
    const auto names = files().list("assets/Particles", Directory::resources);
    // Guards against an empty listing, with which the loop below would pass without testing
    // anything.
    ASSERT_THAT(names, testing::Contains("hotsmoke.json"));
    for (const std::string& name : names) {
        if (!name.ends_with(".json")) continue;
        const auto emitter = QBParticleLoader::newEmitter({.filePath = "assets/Particles/" + name});
        tick(20);
        EXPECT_GT(emitter->particleCount(), 0u) << name;
    }
    EXPECT_THAT(console, testing::IsEmpty());
}

TEST_F(ParticleLoader, AFileThatCannotBeReadGivesAnEmitterOfNothingAndIsReported) {
    writeResource("damaged.json", R"({"configName": "p", "dura)");
    for (const char* name : {"none.json", "damaged.json"}) {
        const auto emitter = QBParticleLoader::newEmitter({.filePath = name});
        emitter->start();
        tick(20);
        emitter->stop();
        EXPECT_EQ(emitter->particleCount(), 0u) << name;
        EXPECT_THAT(takeErrorHits(), testing::Contains(testing::HasSubstr(fmt::format("cannot read '{}'", name))));
    }
    // Unlike an unreadable file, one that parses but lacks needed entries throws.
    writeResource("other.json", R"({"duration": 1})");
    EXPECT_THROW(QBParticleLoader::newEmitter({.filePath = "other.json"}), Error);
}

TEST_F(ParticleLoader, TheConfigurationReplacesTextureAndColours) {
    const auto emitter = load({.textureFileName = "other.png", .startColor = {1, 0, 0}});
    EXPECT_EQ(emitter->params().textureFileName, "assets/Particles/other.png");
    // The red comes from the configuration, while the alpha of 0.5 still comes from the file.
    EXPECT_EQ(emitter->params().startColor.mean, (Color{1, 0, 0, 0.5}));
}

TEST_F(ParticleLoader, StopsEndsAndRemovesItselfOnTimeAcrossAPause) {
    const auto emitter = load();
    emitter->addOnCompleteToEmmiter({.callback = [&] { heard += "done"; }});
    emitter->start();
    tick(10);
    emitter->pause();
    tick(100);
    emitter->resume();
    EXPECT_EQ(emitter->state(), Emitter::State::playing);
    // Ten of the 30 ticks of emission were used before the pause, which lasts from 10 to 110. The
    // other 20 end at 130, and the last particle 60 later at 190.
    tick(200);
    EXPECT_EQ(heard, "stopped@130 ended@190 done");
    EXPECT_TRUE(emitter->isRemoved());
}

TEST_F(ParticleLoader, ASecondStopKeepsTheEnd) {
    const auto emitter = load();
    // A stop before the start leaves no event behind.
    emitter->stop();
    emitter->start();
    tick(10);
    emitter->stop();
    tick(10);
    // The end stays at 10 + 60 = 70; this later stop does not move it to 80.
    emitter->stop();
    tick(100);
    EXPECT_EQ(heard, "stopped@10 ended@70 ");
}

TEST_F(ParticleLoader, ARestartForgetsTheEarlierEnd) {
    const auto emitter = load();
    emitter->start();
    tick(10);
    emitter->stop();
    tick(50);
    // This start at 60 comes before the end due at 70 and cancels it. Emission then stops at 90,
    // and the start at 100 cancels the end due at 150 in the same way.
    emitter->start();
    tick(40);
    emitter->start();
    tick(200);
    EXPECT_EQ(heard, "stopped@10 stopped@90 stopped@130 ended@190 ");
}

}  // namespace
}  // namespace qb
