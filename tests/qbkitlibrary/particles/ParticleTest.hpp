#pragma once

#include "qbkitlibrary/particles/QBParticles.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {

MATCHER_P2(isNear, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

/// A running particle engine with the emitter "e" at (160, 240) in a group of its own.
class ParticleTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        particles().StartAutoUpdate();
        particles().CreateEmitter("e", {.x = 160, .y = 240});
        group = newGroup();
        group->insert(emitter());
        tick();
    }

    static Ref<ParticleEmitter> emitter() { return particles().GetEmitter("e"); }

    /// Makes the type "t", which shows a frame unless it has other looks, the emitter's only one.
    static void attach(ParticleProperties properties, Emission emission) {
        if (!properties.text && !properties.SpriteSet && properties.imagePath.empty()) {
            const SheetData data{.frames = {{0, 0, 8, 8}, {8, 0, 4, 4}}, .frameIndex = {{"big", 1}, {"small", 2}}};
            properties.ImageSheet = std::make_shared<ImageSheet>(Picture{nullptr, {12, 8}}, data);
            if (properties.frames.empty()) properties.frames = {"big"};
        }
        particles().DeleteParticleType("t");
        particles().CreateParticleType("t", std::move(properties));
        particles().AttachParticleType("e", "t", emission);
    }

    /// Emits that many at once, and runs the tick of their birth.
    void burst(ParticleProperties properties, double count = 1) {
        attach(std::move(properties), {.emissionRate = count});
        particles().StartEmitter("e", true);
        tick();
    }

    static DisplayObject& shown(int index = 1) { return *particles().GetParticle(index)->object; }
    /// In points per second.
    static Point velocity() { return particles().GetParticle(1)->speed * 1000; }
    int alive() const { return group->numChildren() - (emitter() ? 1 : 0); }

    Weak<Group> group;
};

}  // namespace qb
